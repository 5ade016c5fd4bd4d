// The javelin thrower on the ice: its entry, the rhythm of its throws and its death.
#include <set>

#include "ContactTestSupport.h"
#include "engine/skeleton/ArmatureDisplay.h"
#include "objects/enemies/Skimo.h"
#include "objects/items/BaseWeapon.h"

using namespace engine;

namespace gametest {
namespace {

class SkimoThrows : public GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        scene = start(2, 1, WeaponSword);
        ASSERT_NE(scene, nullptr);
        // Waits this long keep the island from serving anything further while a test runs.
        serve({1000.0f, 1000.0f});
        captainBody()->setContactTestBitmask(0);  // javelins fly through him here
        ticks(1);
        // Cleared after the scene has started, so that the sound counts cover only what happens
        // from the thrower's arrival on.
        SoundPlayer::instance().clearPlayed();
        skimo = Skimo::createSkimo();
        ASSERT_NE(skimo, nullptr);
        scene->addChild(skimo, play_layers::kPlay);
    }
    // Counts only the javelins in the scene now; thrown() also remembers those that have gone.
    int javelins() const {
        int found = 0;
        for (Node* child : scene->getChildren()) {
            found += child->getTag() == TagEnemyProjectile ? 1 : 0;
        }
        return found;
    }
    // Every javelin seen so far, also those gone since (a javelin leaves the screen in under
    // two seconds); held, so that no later one can take its place in memory.
    int thrown() {
        // insert() reports true only for a node not seen before, so each javelin is retained once.
        // One that appears and leaves between two calls is missed, so call this while it is still
        // flying.
        for (Node* child : scene->getChildren()) {
            if (child->getTag() == TagEnemyProjectile && seen_.insert(child).second)
                child->retain();
        }
        return static_cast<int>(seen_.size());
    }
    // Gives back the one reference thrown() took on each javelin, before the base fixture tears
    // the scene down.
    void TearDown() override {
        for (Node* javelin : seen_) javelin->release();
        seen_.clear();
        GameSceneTest::TearDown();
    }
    std::set<Node*> seen_;

    GameScene* scene = nullptr;
    Skimo* skimo = nullptr;
};

TEST_F(SkimoThrows, ItSlidesInAndThrowsAJavelinAfterEveryThrowAndPause) {
    const float W = scene->getVisibleSize().width;
    const float h = skimo->getContentSize().height;
    EXPECT_EQ(skimo->getPosition(), Vec2(1.4f * W, 0.6f * h));
    EXPECT_EQ(skimo->getAttackKind(), AttackNone);
    EXPECT_EQ(skimo->getChildByTag(TagEnemyWeapon), nullptr);
    EXPECT_NE(skimo->getChildByTag(TagEnemyWeakPoint), nullptr);
    // Half a second at 120 ticks per second is 60 ticks, with one to spare; by then it has slid
    // from 1.4 to 0.9 screen widths.
    ticks(61);
    EXPECT_EQ(skimo->getPosition(), Vec2(0.9f * W, 0.6f * h));
    EXPECT_EQ(javelins(), 0);
    // 61 + 12 = 73 ticks, one more than the 72 that make 0.6 s.
    ticks(12);
    ASSERT_EQ(thrown(), 1) << "the first javelin 0.6 s after its first frame";

    // "throw" (1 s) ends, then 1 s of idle, then the next throw and 0.6 s later its javelin.
    const float throwLength = 1.0f;
    ASSERT_EQ(skimo->armatureDisplay->getAnimation()->getLastAnimationName(), "throw");
    // From about 0.6 s to 1.06 s, just past the end of the one-second throw.
    seconds(throwLength - 0.6f + 0.05f);
    EXPECT_EQ(skimo->throwing, 0);
    EXPECT_EQ(skimo->armatureDisplay->getAnimation()->getLastAnimationName(), "idle");
    // Now at about 2.5 s. The second throw began near 2.0 s, so its javelin is due near 2.6 s, and
    // the next 0.2 s steps over that moment.
    seconds(1.0f + 0.45f);
    EXPECT_EQ(thrown(), 1);
    seconds(0.2f);
    EXPECT_EQ(thrown(), 2);
    for (Node* child : scene->getChildren()) {
        if (child->getTag() != TagEnemyProjectile) continue;
        auto* body = static_cast<PhysicsBody*>(child->getPhysicsBody());
        // Speeds from 0.5 to 1.3 screen widths per second to the left are accepted, with one unit
        // of slack at either end.
        EXPECT_LE(body->getVelocity().x, -0.5f * W + 1);
        EXPECT_GE(body->getVelocity().x, -1.3f * W - 1);
    }
}

TEST_F(SkimoThrows, HitOnItsWeakPointItCriesOutScoresThreeFallsAndItsJavelinsFlyOn) {
    // Eight ticks past the 0.6 s mark, so the first javelin is out and still in flight.
    ticks(80);
    ASSERT_EQ(javelins(), 1);
    Node* javelin = nullptr;
    for (Node* child : scene->getChildren()) {
        if (child->getTag() == TagEnemyProjectile) javelin = child;
    }
    const float javelinX = javelin->getPositionX();
    Node* sword = taggedBody(TagCaptainWeapon, scene);
    touch(scene, sword, skimo->getChildByTag(TagEnemyWeakPoint));
    EXPECT_TRUE(skimo->isKilled());
    EXPECT_EQ(countOf(effects(), "sounds/humanPain.mp3"), 1);
    // Kill score 3 x sword 2 x level 2 = 12.
    EXPECT_EQ(scene->progress().getRunScore(),
              3 * scene->getCaptain()->getWeaponScoreMultiplier() * scene->progress().getLevel());
    const float y = skimo->getPositionY();
    seconds(0.5f);
    EXPECT_TRUE(static_cast<PhysicsBody*>(skimo->getPhysicsBody())->isDynamic());
    EXPECT_LT(skimo->getPositionY(), y) << "falls";
    // Read before the longer wait below, because this test holds no reference to the javelin.
    EXPECT_LT(javelin->getPositionX(), javelinX) << "flies on";
    seconds(3.0f);
    EXPECT_EQ(javelins(), 0) << "a dead Skimo throws no more; the javelin has left the screen";
}

TEST_F(SkimoThrows, AJavelinIsRemovedOnceItHasLeftTheScreen) {
    const Size visible = scene->getVisibleSize();
    ticks(80);
    ASSERT_EQ(javelins(), 1);
    Node* javelin = nullptr;
    for (Node* child : scene->getChildren()) {
        if (child->getTag() == TagEnemyProjectile) javelin = child;
    }
    // Held so that its parent can still be asked for after the scene has removed it.
    javelin->retain();
    // Off screen means more than half a screen beyond the left or bottom edge. The other two edges
    // do not matter, as a javelin flies left and falls.
    auto offScreen = [&](Vec2 at) {
        return at.x < -visible.width / 2 || at.y < -visible.height / 2;
    };
    int ticksOffScreen = 0;
    for (int tick = 0; javelin->getParent() && tick < 120 * 10; ++tick) {
        // The position is read before the tick, so this counts the frames the javelin began out of
        // bounds. Zero means it was removed too early, more than two that it lingered.
        if (offScreen(javelin->getPosition())) ++ticksOffScreen;
        ticks(1);
    }
    EXPECT_EQ(javelin->getParent(), nullptr) << "never removed";
    EXPECT_GE(ticksOffScreen, 1) << "removed while on the screen";
    EXPECT_LE(ticksOffScreen, 2) << "kept after it had left the screen";
    javelin->release();
}

}  // namespace
}  // namespace gametest
