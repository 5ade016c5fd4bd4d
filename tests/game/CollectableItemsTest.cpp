// Rum bottles, coins and chests: their make-up, how they bob and drift in the sea, and how the
// factory places them in the sea or hands them to a parrot.
#include <algorithm>

#include "EnemyTestWorld.h"
#include "data/ObjectInfo.h"
#include "engine/base/RefPtr.h"
#include "game/GameObjectFactory.h"
#include "objects/GameTags.h"
#include "objects/PlayField.h"
#include "objects/items/Chest.h"
#include "objects/items/Coin.h"
#include "objects/items/PirateParrot.h"
#include "objects/items/RumBottle.h"

using namespace engine;

namespace {

// Puts items into the scene by hand, standing in for the factory in the tests that need no level
// place. Ticks run at 120 a second, so tick(120) is one second of play throughout.
class CollectableItems : public EnemyTestWorld {
protected:
    // Puts an item into the scene as the spawner places one by itself.
    CollectableItem* place(CollectableItem* item, Vec2 at, bool drifting) {
        // An item with this flag unset stays where it is even when it is set moving and updated,
        // as the carried bottle further down shows. Items built straight from their create
        // functions therefore need it set here before they bob or drift.
        item->placed = true;
        item->setMoving(drifting);
        item->setPosition(at);
        item->scheduleUpdate();
        scene->addChild(item, 5);
        return item;
    }
};

using Maker = CollectableItem* (*)();
// One row per kind of item, with what a fresh one must report. The name goes into failure
// messages, since the loops run all kinds within one test.
struct Kind {
    const char* name;
    Maker make;
    int tag;
    // The bottle's 0 is never compared, because a bottle is not a CoinItem and the cast in the
    // loop gives null for it.
    int coins;
};
// The lambdas capture nothing, so they convert to the plain function pointer Maker. The casts give
// them its exact return type, which that conversion needs. A chest carries the same tag as a coin,
// so the two differ by their value and not by their tag.
const Kind kKinds[] = {
    {"bottle", [] { return static_cast<CollectableItem*>(RumBottle::createRumBottle()); },
     TagRumBottle, 0},
    {"coin", [] { return static_cast<CollectableItem*>(Coin::createCoin()); }, TagCoinItem, 1},
    {"chest", [] { return static_cast<CollectableItem*>(Chest::createChest(5)); }, TagCoinItem, 5},
};

TEST_F(CollectableItems, EachKindIsAPointlessGameObjectThatOnlyTheCaptainTouches) {
    for (const Kind& kind : kKinds) {
        CollectableItem* item = kind.make();
        ASSERT_NE(item, nullptr) << kind.name;
        EXPECT_EQ(item->getTag(), kind.tag) << kind.name;
        EXPECT_EQ(item->getName(), kGameObjectName) << kind.name;
        EXPECT_EQ(item->getPointsDue(), 0) << kind.name;
        EXPECT_EQ(item->getMaxScore(), 0) << kind.name;
        if (auto* coins = dynamic_cast<CoinItem*>(item)) {
            EXPECT_EQ(coins->coinValue, kind.coins);
        }
        auto* body = bodyOf(item);
        ASSERT_NE(body, nullptr) << kind.name;
        // A body that is not dynamic and has an empty collision mask neither falls nor pushes
        // anything. What is left is the contact report, asked for against the captain alone.
        EXPECT_FALSE(body->isDynamic());
        EXPECT_EQ(body->getContactTestBitmask(), CategoryCaptain);
        EXPECT_EQ(body->getCollisionBitmask(), 0u);
        // With all bits set the item matches any nonzero mask of another body, so contacts with
        // things other than the captain have to be ignored where they are handled.
        EXPECT_EQ(body->getCategoryBitmask(), 0xFFFFFFFFu) << "left at the default";
    }
    // The picture follows the value: a chest of one shows a coin.
    Chest* small = Chest::createChest(1);
    Coin* coin = Coin::createCoin();
    ASSERT_NE(small, nullptr);
    // The width stands for the picture here: equal widths for a chest of 1 and a coin, different
    // ones for a chest of 5 and a coin.
    EXPECT_EQ(small->getContentSize().width, coin->getContentSize().width);
    EXPECT_NE(Chest::createChest(5)->getContentSize().width, coin->getContentSize().width);
}

TEST_F(CollectableItems, APlacedItemBobsAndOnlyAMovingOneDrifts) {
    struct Case {
        const char* name;
        bool drifting;
        float xAfterSecond;
    };
    // Drifting moves an item 5 units left per tick, so 120 ticks take it from 1000 to 400. A still
    // one must keep its x exactly where it was put, within the tolerance below.
    const Case cases[] = {{"still", false, 1000.0f}, {"drifting", true, 1000.0f - 5.0f * 120}};
    for (const Kind& kind : kKinds) {
        for (const Case& c : cases) {
            CollectableItem* item = place(kind.make(), {1000.0f, 200.0f}, c.drifting);
            // One tick is enough for the item to start its single action. The other 119 complete
            // the first second before the position is read.
            tick(1);
            EXPECT_EQ(item->getNumberOfRunningActions(), 1) << kind.name << " " << c.name;
            tick(119);
            EXPECT_NEAR(item->getPositionX(), c.xAfterSecond, 0.01f) << kind.name << c.name;
            EXPECT_NEAR(item->getRotation(), 20.0f, 0.5f) << "rocked to 20 degrees in 1 s";
            EXPECT_GT(item->getPositionY(), 200.0f) << "bobbing";
            tick(120);
            EXPECT_NEAR(item->getRotation(), -20.0f, 0.5f);
            EXPECT_NEAR(item->getPositionY(), 200.0f, 0.5f) << "one bob is 1.6 s";
            // After 240 ticks a drifting item has reached 1000 - 5 * 240 = -200. That is off the
            // screen but not yet half a screen past its left edge, so it must not be marked.
            EXPECT_FALSE(item->isMarkedToDelete());
            // Taken out so that the next case runs with no other item in the scene.
            item->removeFromParent();
        }
    }
}

TEST_F(CollectableItems, ACarriedItemKeepsStillAndAnItemIsMarkedJustPastHalfAScreenLeft) {
    // Built without place(), so the placed flag stays unset. If it drifted like a placed item, 60
    // ticks would move it 300 units left, and bobbing would show as a running action.
    CollectableItem* carried = RumBottle::createRumBottle();
    carried->setPosition(20, -30);
    carried->setMoving(true);
    carried->scheduleUpdate();
    scene->addChild(carried);
    tick(60);
    EXPECT_EQ(carried->getPosition(), Vec2(20, -30));
    EXPECT_EQ(carried->getNumberOfRunningActions(), 0);

    // Neither item drifts, so the tick does not carry one across the limit. The comparison is
    // strict: exactly -W / 2 is kept, and half a unit further left is marked.
    CollectableItem* atEdge = place(Coin::createCoin(), {-W / 2, 100}, false);
    CollectableItem* past = place(Coin::createCoin(), {-W / 2 - 0.5f, 100}, false);
    tick(1);
    EXPECT_FALSE(atEdge->isMarkedToDelete());
    EXPECT_TRUE(past->isMarkedToDelete());
}

TEST_F(CollectableItems, InTheSeaAnItemRisesAfterTwoSecondsInTheSkyAParrotBringsIt) {
    RefPtr<ObjectInfo> sea(ObjectInfo::createObjectInfo("bottle", "left;0", "1"));
    // The factory's choice between sea and sky depends on this height. The test stops here if the
    // place is not in the lower half, as the checks below would then be about the wrong case.
    ASSERT_LT(sea->pos.y, H / 2);
    auto* bottle = dynamic_cast<RumBottle*>(GameObjectFactory::createGameObject(sea.get(), target));
    ASSERT_NE(bottle, nullptr);
    EXPECT_TRUE(bottle->placed);
    EXPECT_FALSE(bottle->isMoving());
    scene->addChild(bottle, 5);
    // It rises to its place, or higher where all of it floats above the front wave.
    const float floating =
        std::max(sea->pos.y, PlayField::floatingHeight(bottle->getContentSize().height));
    // The position is the item's centre, so subtracting half its height gives its lower edge,
    // which must clear the surface.
    EXPECT_GT(floating - bottle->getContentSize().height / 2, PlayField::seaSurface());
    EXPECT_EQ(bottle->getPosition(), Vec2(sea->pos.x, floating - H / 2));
    // One tick short of the 2 s wait, which is 240 ticks. The next 97 bring the total to 336, that
    // is 240 plus the 96 ticks of a 0.8 s rise.
    tick(239);
    EXPECT_EQ(bottle->getPosition(), Vec2(sea->pos.x, floating - H / 2)) << "waits 2 s";
    tick(97);
    EXPECT_NEAR(bottle->getPositionY(), floating, 0.5f) << "then rises in 0.8 s";

    RefPtr<ObjectInfo> drifting(ObjectInfo::createObjectInfo("chest", "move;0", "1"));
    ASSERT_TRUE(drifting->moving);
    ASSERT_LT(drifting->pos.y, H / 2);
    auto* chest = dynamic_cast<Chest*>(GameObjectFactory::createGameObject(drifting.get(), target));
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->coinValue, 5);
    // A drifting item gets no wait and no rise: it stands at its final height from the start, with
    // the same lower limit as the still bottle.
    EXPECT_EQ(
        chest->getPosition(),
        Vec2(drifting->pos.x,
             std::max(drifting->pos.y, PlayField::floatingHeight(chest->getContentSize().height))));

    RefPtr<ObjectInfo> sky(ObjectInfo::createObjectInfo("bottle", "up-left;0", "1"));
    ASSERT_GE(sky->pos.y, H / 2);
    auto* parrot =
        dynamic_cast<PirateParrot*>(GameObjectFactory::createGameObject(sky.get(), target));
    ASSERT_NE(parrot, nullptr);
    // The parrot comes out of the factory paused, and it flies in only after resume() is called on
    // it in the scene.
    EXPECT_TRUE(parrot->isPaused());
    auto* load = dynamic_cast<RumBottle*>(parrot->getChildByName(kGameObjectName));
    ASSERT_NE(load, nullptr);
    EXPECT_FALSE(load->placed);
    // A negative order among the children draws the load behind the parrot. Its centre is half its
    // height below the parrot's origin, so its top edge is level with that origin.
    EXPECT_EQ(load->getLocalZOrder(), -1);
    EXPECT_EQ(load->getPosition(), Vec2(20, -load->getContentSize().height / 2));
    EXPECT_EQ(parrot->getPosition(), Vec2(sky->pos.x, sky->pos.y + H / 2));
    scene->addChild(parrot, 5);
    parrot->resume();
    // The flight down covers H / 2 in 96 ticks, and the 97th leaves room for the step that starts
    // it.
    tick(97);
    EXPECT_NEAR(parrot->getPositionY(), sky->pos.y, 0.5f) << "reaches its place in 0.8 s";
    // The position is relative to the parrot, so it must not change in flight. The load is
    // unplaced, and the parrot's motion alone carries it.
    EXPECT_EQ(load->getPosition(), Vec2(20, -load->getContentSize().height / 2));
}

}  // namespace
