// Picking up what the level puts out: the chest's five coins, the bottle's energy, and the
// parrot flying off once its load has been taken.
#include "ContactTestSupport.h"
#include "game/GameObjectFactory.h"
#include "objects/items/BaseWeapon.h"
#include "objects/items/Chest.h"
#include "objects/items/PirateParrot.h"
#include "objects/items/RumBottle.h"

using namespace engine;

namespace gametest {
namespace {

class CollectablePickup : public GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        scene = start(1, 1, WeaponToiletPump);
        ASSERT_NE(scene, nullptr);
        serve({1000.0f, 1000.0f});
        ticks(1);
        // Drops the sounds of starting the level, so that the counts below cover just what the
        // test itself causes.
        SoundPlayer::instance().clearPlayed();
    }
    // Makes an object through the factory, as a level does, and puts it on the play layer. The
    // resume() is needed because a parrot is created paused.
    Node* spawn(const char* type, const char* place) {
        RefPtr<ObjectInfo> info(ObjectInfo::createObjectInfo(type, place, "1"));
        Node* object = GameObjectFactory::createGameObject(info.get(), scene->getCaptain());
        EXPECT_NE(object, nullptr);
        scene->addChild(object, play_layers::kPlay);
        object->resume();
        return object;
    }

    GameScene* scene = nullptr;
};

TEST_F(CollectablePickup, AChestGivesFiveCoinsOnceAndNoPoints) {
    auto* chest = dynamic_cast<Chest*>(spawn("chest", "move;0"));
    ASSERT_NE(chest, nullptr);
    // Held so that it can still be asked for its parent once it is removed.
    RefPtr<Chest> held(chest);
    const int coins = scene->progress().getRunCoins();
    touch(scene, scene->getCaptain(), chest);
    // The second touch comes before any tick, while the chest is still in the scene. The total
    // must rise by 5 and not by 10.
    touch(scene, scene->getCaptain(), chest);
    EXPECT_EQ(scene->progress().getRunCoins(), coins + 5);
    EXPECT_TRUE(chest->isMarkedToDelete());
    int laughs = 0;
    // rfind with position 0 matches only at the start of the string, so this counts any sound file
    // whose path begins that way.
    for (const std::string& effect : effects()) laughs += effect.rfind("sounds/laugh", 0) == 0;
    EXPECT_EQ(laughs, 1);
    ticks(1);
    EXPECT_EQ(chest->getParent(), nullptr) << "removed at the next action step";
    // A full second lets points that arrived late show up as well.
    seconds(1.0f);
    EXPECT_EQ(scene->progress().getRunScore(), 0) << "collecting gives no points";
}

TEST_F(CollectablePickup, ABottleTakenFromAParrotSendsItUpAndAway) {
    auto* parrot = dynamic_cast<PirateParrot*>(spawn("bottle", "up-left;0"));
    ASSERT_NE(parrot, nullptr);
    RefPtr<PirateParrot> held(parrot);
    auto* bottle = dynamic_cast<RumBottle*>(parrot->getChildByName(kGameObjectName));
    ASSERT_NE(bottle, nullptr);
    // Longer than the 0.8 s flight in, so y is the height at which the parrot has settled and the
    // climb is measured from there.
    seconds(1.0f);
    const float y = parrot->getPositionY();
    touch(scene, scene->getCaptain(), bottle);
    EXPECT_EQ(countOf(effects(), "sounds/gulp.mp3"), 1);
    ticks(2);
    EXPECT_FALSE(parrot->isCarrying());
    EXPECT_EQ(countOf(effects(), "sounds/parrot.mp3"), 1);
    // With the 2 ticks above this makes 97, one more than the 96 ticks of the climb.
    ticks(95);  // the rest of its 0.8 s climb
    EXPECT_NEAR(parrot->getPositionY(), y + scene->getVisibleSize().height / 2, 1.0f);
    seconds(0.3f);
    EXPECT_EQ(parrot->getParent(), nullptr) << "swept once it has gone";
}

}  // namespace
}  // namespace gametest
