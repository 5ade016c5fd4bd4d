// The parrot that brings a pickup: its arrival, hovering, loop and crossing flights, and its
// leaving once the load is taken.
#include "EnemyTestWorld.h"
#include "engine/actions/MoveActions.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/skeleton/ArmatureDisplay.h"
#include "objects/GameTags.h"
#include "objects/items/Coin.h"
#include "objects/items/PirateParrot.h"

using namespace engine;

namespace {

class ParrotFlight : public EnemyTestWorld {
protected:
    // A parrot carrying a coin, put at from and, if to differs, flying there in 0.8 s.
    PirateParrot* parrotWithCoin(Vec2 from, Vec2 to, const std::string& path = "") {
        PirateParrot* parrot = PirateParrot::createPirateParrot();
        EXPECT_NE(parrot, nullptr);
        coin = Coin::createCoin();
        coin->setPosition(20, -coin->getContentSize().height / 2);
        parrot->addChild(coin, -1);
        parrot->path = path;
        parrot->setPosition(from);
        if (from != to) parrot->runAction(MoveTo::create(0.8f, to));
        scene->addChild(parrot, 5);
        return parrot;
    }

    Coin* coin = nullptr;
};

TEST_F(ParrotFlight, AParrotIsAPointlessGameObjectWithItsAnimation) {
    PirateParrot* parrot = PirateParrot::createPirateParrot();
    ASSERT_NE(parrot, nullptr);
    EXPECT_EQ(parrot->getTag(), TagParrot);
    EXPECT_EQ(parrot->getName(), kGameObjectName);
    EXPECT_EQ(parrot->getPointsDue(), 0);
    EXPECT_EQ(parrot->getPhysicsBody(), nullptr);
    EXPECT_FALSE(parrot->isCarrying());
    ASSERT_NE(parrot->armatureDisplay, nullptr);
    EXPECT_EQ(parrot->armatureDisplay->getAnimation()->getLastAnimationName(), "fly_carry");
}

TEST_F(ParrotFlight, ALoadTakenOnTheWayInIsFollowedByTheRestOfTheMoveThenUpAndAway) {
    const Vec2 place{0.3f * W, 0.75f * H};
    PirateParrot* parrot = parrotWithCoin({place.x, place.y + H / 2}, place);
    tick(30);
    coin->removeFromParent();
    tick(66);
    EXPECT_NEAR(parrot->getPositionY(), place.y, 0.5f) << "finishes its arrival first";
    EXPECT_EQ(effectCount("sounds/parrot.mp3"), 0);
    tick(2);
    EXPECT_EQ(effectCount("sounds/parrot.mp3"), 1);
    EXPECT_FALSE(parrot->isMarkedToDelete());
    tick(94);
    EXPECT_NEAR(parrot->getPositionY(), place.y + H / 2, 0.5f) << "up by H/2 in 0.8 s";
    tick(1);
    EXPECT_TRUE(parrot->isMarkedToDelete());
    EXPECT_EQ(parrot->getPositionX(), place.x);
}

TEST_F(ParrotFlight, AHoveringParrotStaysWhileItCarries) {
    const Vec2 place{0.4f * W, 0.7f * H};
    PirateParrot* parrot = parrotWithCoin(place, place);
    tick(600);
    EXPECT_EQ(parrot->getPosition(), place);
    EXPECT_FALSE(parrot->isMarkedToDelete());
    EXPECT_TRUE(parrot->isCarrying());
}

// The island waits for the load to be taken: a hovering parrot calls the player's eye to it
// now and then, squawking and waggling the load, without leaving its place.
TEST_F(ParrotFlight, AHoveringParrotCallsForItsLoadToBeTakenUntilItIs) {
    const Vec2 place{0.3f * W, 0.7f * H};
    PirateParrot* parrot = parrotWithCoin({place.x, place.y + H / 2}, place);
    tick(96);  // arrived
    tick(static_cast<int>(PirateParrot::kFirstCallSeconds * 120) - 4);
    EXPECT_EQ(effectCount("sounds/parrot.mp3"), 0);
    EXPECT_EQ(coin->getNumberOfRunningActions(), 0);
    tick(8);
    EXPECT_EQ(effectCount("sounds/parrot.mp3"), 1);
    EXPECT_GT(coin->getNumberOfRunningActions(), 0) << "the load waggles";
    tick(120);
    EXPECT_EQ(coin->getNumberOfRunningActions(), 0);
    EXPECT_FLOAT_EQ(coin->getRotation(), 0.0f);
    EXPECT_FLOAT_EQ(coin->getScale(), 1.0f);
    EXPECT_EQ(parrot->getPosition(), place) << "it keeps its place";
    tick(static_cast<int>(PirateParrot::kCallEverySeconds * 120) - 120);
    EXPECT_EQ(effectCount("sounds/parrot.mp3"), 2) << "and calls again";

    coin->removeFromParent();
    const float due = parrot->nextCallSeconds;
    tick(static_cast<int>(PirateParrot::kCallEverySeconds * 120));
    EXPECT_EQ(parrot->nextCallSeconds, due) << "no more calls once the load is gone";
    EXPECT_GT(parrot->getPositionY(), place.y) << "it flies off";
}

TEST_F(ParrotFlight, AParrotOnItsWayNeverCalls) {
    // Circling the loop with its load, or crossing the screen: it is seen moving.
    parrotWithCoin({0.8f * W, 0.75f * H}, {0.8f * W, 0.75f * H}, "loop");
    tick(static_cast<int>((PirateParrot::kFirstCallSeconds + PirateParrot::kCallEverySeconds) *
                          120));
    EXPECT_EQ(effectCount("sounds/parrot.mp3"), 0);
}

TEST_F(ParrotFlight, AParrotWithAPathCirclesTheSharedLoopAndACrossingOneNeverDoes) {
    const std::vector<Vec2> loop = PirateParrot::getPath();
    ASSERT_EQ(loop.size(), 4u);
    EXPECT_EQ(loop[0], Vec2(0.8f * W, 0.75f * H));
    EXPECT_EQ(loop[1], Vec2(0.8f * W, 0.5f * H));
    EXPECT_EQ(loop[2], Vec2(0.6f * W, 0.5f * H));
    EXPECT_EQ(loop[3], Vec2(0.6f * W, 0.75f * H));

    const Vec2 place{0.7f * W, 0.7f * H};
    PirateParrot* first = parrotWithCoin({place.x, place.y + H / 2}, place, "loop");
    PirateParrot* second = parrotWithCoin({place.x, place.y + H / 2}, place, "loop");
    PirateParrot* crossing = parrotWithCoin({1.1f * W, 0.8f * H}, {1.1f * W, 0.8f * H}, "loop");
    tick(96);  // arrived; each leg starts on the frame after the last one ended
    const Vec2 legs[] = {loop[1], loop[2], loop[3], loop[0], loop[1]};
    for (const Vec2& point : legs) {
        tick(180);
        EXPECT_NEAR(first->getPositionX(), point.x, 0.5f);
        EXPECT_NEAR(first->getPositionY(), point.y, 0.5f);
        EXPECT_EQ(first->getPosition(), second->getPosition()) << "the same loop points";
    }
    EXPECT_FALSE(first->isMarkedToDelete());
    // 4 s to cross 1.5 W to the left, load and all, on a straight line.
    EXPECT_NEAR(crossing->getPositionY(), 0.8f * H, 0.01f);
    EXPECT_TRUE(crossing->isMarkedToDelete());
    EXPECT_NEAR(crossing->getPositionX(), 1.1f * W - 1.5f * W, 0.5f);
    EXPECT_TRUE(crossing->isCarrying());
}

}  // namespace
