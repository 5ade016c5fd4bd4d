// What keeps an island from waiting for ever: a Skimo withdraws from a captain who has no way to
// strike at him, and the stall watch releases any wait that nothing on the field ends.
#include <set>
#include <string>

#include "ContactTestSupport.h"
#include "engine/base/Log.h"
#include "game/GameObjectFactory.h"
#include "game/GameScene.h"
#include "game/IslandStallWatch.h"
#include "game/StayerRetreat.h"
#include "objects/enemies/Skimo.h"
#include "objects/items/BaseWeapon.h"
#include "support/GameSceneProbe.h"

using namespace engine;

namespace gametest {
namespace {

// How many of the island's objects have been served so far.
int served(GameScene* scene, int total) {
    // The advance is a share of the island's objects, so the total passed in must be the number
    // the test serves. Adding 0.5 rounds to the nearest count: a third times three may come out
    // just under 1, and the cast alone would make it 0.
    return static_cast<int>(
        scene->getIslandInfo()->getAdvancePercent() * static_cast<float>(total) + 0.5f);
}

// Counts occurrences rather than lines: a line that holds the part twice adds two. The search goes
// on one character after each find, so overlapping finds count as well.
int countLines(const std::string& text, const std::string& part) {
    int found = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++found;
    return found;
}

// One case of the standoff: what the captain has when the Skimo comes, and whether the Skimo is
// expected to give up on him.
struct Standoff {
    const char* name;
    int weapon;
    // In the table below, 2 goes with the cases of a lost arm and 6 with the others.
    int lives;
    bool pumpOnTheWay;
    bool withdraws;
};

class SkimoStandoff : public GameSceneTest, public testing::WithParamInterface<Standoff> {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        scene = start(2, 2, GetParam().weapon);
        ASSERT_NE(scene, nullptr);
        // Such long waits keep the island from sending objects of its own, so the captain faces
        // only what the test adds.
        serve({1000.0f, 1000.0f});
        captainBody()->setContactTestBitmask(0);  // javelins fly through him here
        // Set with his contacts already off, so no javelin can take a life during the watch and
        // turn one case into another.
        scene->getCaptain()->setLifesLeft(GetParam().lives);
        ticks(1);
        if (GetParam().pumpOnTheWay) {
            // A parrot bringing the pump, hovering where the rope reaches.
            ObjectInfo* info = ObjectInfo::createObjectInfo("toilet-pump", "up-left;0", "0");
            Node* parrot = GameObjectFactory::createGameObject(info, scene->getCaptain());
            ASSERT_NE(parrot, nullptr);
            scene->addChild(parrot, play_layers::kPlay);
            parrot->resume();
        }
        skimo = Skimo::createSkimo();
        ASSERT_NE(skimo, nullptr);
        // The scene sweeps a Skimo that has left; this reference keeps him alive so that the test
        // can still ask for his parent and his state.
        kept = skimo;
        scene->addChild(skimo, play_layers::kPlay);
    }
    // Gives back what thrown() retained and the hold on the Skimo while the game still stands,
    // before the base class takes it down.
    void TearDown() override {
        for (Node* javelin : seen_) javelin->release();
        seen_.clear();
        kept = nullptr;
        GameSceneTest::TearDown();
    }
    // Every javelin seen so far, held so that no later one can take its place in memory.
    int thrown() {
        for (Node* child : scene->getChildren()) {
            // The insert reports whether the pointer is new, so a javelin is retained once however
            // often it is seen, which matches its one release in TearDown.
            if (child->getTag() == TagEnemyProjectile && seen_.insert(child).second)
                child->retain();
        }
        return static_cast<int>(seen_.size());
    }
    // Looks at the field every 0.05 s, so that a javelin is counted even if it has gone by the end
    // of the watch. The sum of the float steps is not exact and may cost one step more, so the
    // tests leave margins around the moments they check.
    void watch(float duration) {
        for (float t = 0.0f; t < duration; t += 0.05f) {
            seconds(0.05f);
            thrown();
        }
    }

    GameScene* scene = nullptr;
    Skimo* skimo = nullptr;
    RefPtr<Skimo> kept;
    std::set<Node*> seen_;
};

// The checks fall half a second before the give-up time and half a second after it, then three
// seconds later, which leaves time for the slide off the field.
TEST_P(SkimoStandoff, HeWithdrawsOnlyFromACaptainWithNoWayToStrike) {
    const Standoff c = GetParam();
    watch(StayerRetreat::kGiveUpSeconds - 0.5f);
    EXPECT_FALSE(skimo->withdrawing) << "he stands and throws a while first";
    // Without a throw by now, the later check that the count stays the same would prove nothing.
    EXPECT_GT(thrown(), 0);
    watch(1.0f);
    EXPECT_EQ(skimo->withdrawing, c.withdraws);
    // Taken after the withdrawal has begun, so a javelin thrown just before it is not held against
    // him.
    const int before = thrown();
    watch(3.0f);
    if (c.withdraws) {
        EXPECT_EQ(thrown(), before) << "no javelin after he gave up";
        EXPECT_EQ(skimo->getParent(), nullptr) << "gone beyond the right edge and swept";
        EXPECT_GT(scene->progress().getRunScore(), 0)
            << "he left unharmed: his points as for any passer";
    } else {
        EXPECT_EQ(skimo->getParent(), scene);
        // With G for the give-up time, the Skimo has now stood for (G - 0.5) + 1 + 3 + 3G, or 4G +
        // 3.5 seconds, so a wait merely put off for one more spell would show here.
        watch(3.0f * StayerRetreat::kGiveUpSeconds);
        EXPECT_FALSE(skimo->withdrawing) << "he waits for the kill as long as it can come";
    }
}

// A pump counts only for a captain who can use it: at six lives one in hand or on its way keeps
// the Skimo there, at two lives neither does.
INSTANTIATE_TEST_SUITE_P(
    Captains, SkimoStandoff,
    testing::Values(Standoff{"EmptyHanded", WeaponNone, 6, false, true},
                    Standoff{"Armed", WeaponToiletPump, 6, false, false},
                    Standoff{"ArmedWithTheArmLost", WeaponToiletPump, 2, false, true},
                    Standoff{"EmptyHandedAPumpOnItsWay", WeaponNone, 6, true, false},
                    Standoff{"ArmLostAPumpOnItsWay", WeaponNone, 2, true, true}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(GameSceneTest, AWithdrawingSkimoHitOnTheWayFallsDead) {
    GameScene* scene = start(2, 2, WeaponNone);
    serve({1000.0f});
    ticks(1);
    Skimo* skimo = Skimo::createSkimo();
    ASSERT_NE(skimo, nullptr);
    // He may be swept once he has fallen, and his position is read after that.
    const RefPtr<Skimo> kept(skimo);
    scene->addChild(skimo, play_layers::kPlay);
    // Just past the give-up time: the slide has begun, but he is still on the field to be hit.
    seconds(StayerRetreat::kGiveUpSeconds + 0.2f);
    ASSERT_TRUE(skimo->withdrawing);
    const float x = skimo->getPositionX();
    scene->killEnemy(skimo);
    seconds(0.5f);
    EXPECT_NEAR(skimo->getPositionX(), x, 1.0f) << "the slide is called off";
    EXPECT_LT(skimo->getPositionY(), 0.0f) << "he falls as any dead Skimo";
}

// The level tables' own case: a Skimo whose row waits on a kill, before an empty-handed captain.
TEST_F(GameSceneTest, AnIslandWaitingOnASkimoGoesOnWhenTheCaptainCannotStrike) {
    GameScene* scene = start(2, 2, WeaponNone);
    const RefPtr<IslandInfo> island(IslandInfo::createLevelInfo(
        2, 2, 0,
        {SequenceInfo::createSequenceInfo(
            {ObjectInfo::createObjectInfo("skimo", "start;0", "-1"),
             ObjectInfo::createObjectInfo("nothing", "left;0", "0")})}));
    GameSceneProbe::serveIsland(scene, island.get());
    // Cleared here so that the count at the end holds only what this run reports.
    resetReportedProblems();
    ticks(1);
    EXPECT_EQ(served(scene, 2), 1);
    // A negative wait stands for a kill or a pickup, not for a time, so the clock alone does not
    // bring the second object.
    EXPECT_LT(GameSceneProbe::clock(scene).spawnWaitSeconds(), 0.0f);
    seconds(StayerRetreat::kGiveUpSeconds + 3.0f);
    EXPECT_EQ(served(scene, 2), 2) << "the Skimo withdrew and the wait ended with the field empty";
    EXPECT_EQ(reportedProblemCount(), 0) << "the rules did it, not the stall watch";
}

TEST_F(GameSceneTest, AWaitOnAKillThatNothingEndsIsReleasedAfterAStillSpellAndToldOnce) {
    GameScene* scene = start(1, 3);
    // The first two objects are each followed by a wait on a kill, so the watch has two waits to
    // release before the third comes.
    serve({-1.0f, -1.0f, 1000.0f});
    // Something that neither leaves nor can be killed or picked up.
    TestObject* stuck = TestObject::create(0);
    scene->addChild(stuck, play_layers::kPlay);
    resetReportedProblems();
    // The stall message is read from stderr, so the capture starts before any time has run.
    testing::internal::CaptureStderr();
    ticks(1);
    seconds(IslandStallWatch::kStallSeconds - 1.0f);
    EXPECT_EQ(served(scene, 3), 1);
    EXPECT_EQ(GameSceneProbe::clock(scene).spawnWaitSeconds(), -1.0f);
    // From one second before the stall time to one second after it: the release falls in between.
    seconds(2.0f);
    EXPECT_EQ(served(scene, 3), 2) << "released: the next object came";
    seconds(IslandStallWatch::kStallSeconds + 1.0f);
    EXPECT_EQ(served(scene, 3), 3) << "the second wait is released too";
    const std::string told = testing::internal::GetCapturedStderr();
    // Two waits were released, yet the island is reported once.
    EXPECT_EQ(countLines(told, "island 1-3 stood still"), 1) << told;
    EXPECT_NE(told.find("waiting on a kill or a pickup"), std::string::npos) << told;
    EXPECT_EQ(stuck->getParent(), scene) << "a released wait leaves the field as it is";
}

// Whatever shows the island alive starts the still spell again.
struct SignOfLife {
    const char* name;
    // A plain function pointer, so the lambdas given for it must capture nothing.
    void (*give)(GameScene* scene);
};

class StallWatchSigns : public GameSceneTest, public testing::WithParamInterface<SignOfLife> {};

TEST_P(StallWatchSigns, KeepTheWaitAsItIs) {
    GameScene* scene = start(1, 1);
    serve({-1.0f, 1000.0f});
    // Something that stays keeps the field from being empty, which would end the wait without the
    // watch.
    scene->addChild(TestObject::create(0), play_layers::kPlay);
    ticks(1);
    // Four spells of 0.75 make three stall times in all, but no stretch without a sign is longer
    // than 0.75 of one. If a sign did not start the spell again, the wait would be released during
    // the second round.
    for (int spell = 0; spell < 4; ++spell) {
        seconds(0.75f * IslandStallWatch::kStallSeconds);
        GetParam().give(scene);
    }
    EXPECT_EQ(served(scene, 2), 1);
    EXPECT_EQ(GameSceneProbe::clock(scene).spawnWaitSeconds(), -1.0f);
}

INSTANTIATE_TEST_SUITE_P(Signs, StallWatchSigns,
                         testing::Values(SignOfLife{"TheCaptainIsHurt",
                                                    [](GameScene* scene) { scene->hurtPirate(); }},
                                         SignOfLife{"SomethingComesOntoTheField",
                                                    [](GameScene* scene) {
                                                        // Added straight to the scene, it is not one of the
                                                        // island's objects and leaves the served count at 1.
                                                        scene->addChild(TestObject::create(0),
                                                                        play_layers::kPlay);
                                                    }}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(GameSceneTest, APausedRunIsNotAStalledOne) {
    GameScene* scene = start(1, 1);
    serve({-1.0f, 1000.0f});
    scene->addChild(TestObject::create(0), play_layers::kPlay);
    ticks(1);
    seconds(0.75f * IslandStallWatch::kStallSeconds);
    scene->pauseGame();
    seconds(2.0f * IslandStallWatch::kStallSeconds);
    scene->resumeGame();
    // Only 0.75 + 0.1 = 0.85 of a stall time has been played. Had the pause counted, the total
    // would be 2.85 and the wait would be released in this last stretch.
    seconds(0.1f * IslandStallWatch::kStallSeconds);
    EXPECT_EQ(served(scene, 2), 1);
    EXPECT_EQ(GameSceneProbe::clock(scene).spawnWaitSeconds(), -1.0f);
}

TEST_F(GameSceneTest, AnIslandEndHeldUpByWhatNeverLeavesComesAfterAStillSpell) {
    GameScene* scene = start(1, 1);
    // The only object has no wait after it, so the island has nothing more to serve and its end
    // hangs on the field alone.
    serve({0.0f});
    // The 4 is the score expected below once the object has been settled.
    TestObject* stuck = TestObject::create(4);
    const RefPtr<TestObject> kept(stuck);
    scene->addChild(stuck, play_layers::kPlay);
    testing::internal::CaptureStderr();
    ticks(1);
    seconds(IslandStallWatch::kStallSeconds - 1.0f);
    EXPECT_EQ(stuck->getParent(), scene);
    EXPECT_EQ(LevelManager::getCurrentIsland(), 1);
    // One second to reach the stall time, and two more for the fade, the sweep and the end of the
    // island.
    seconds(3.0f);
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_EQ(stuck->getParent(), nullptr) << "it faded out and was swept";
    EXPECT_EQ(scene->progress().getRunScore(), 4) << "settled as anything that leaves unharmed";
    EXPECT_EQ(LevelManager::getCurrentIsland(), 2) << "the island ended";
    EXPECT_NE(told.find("island 1-1 stood still"), std::string::npos) << told;
    EXPECT_NE(told.find("nothing left to serve"), std::string::npos) << told;
}

}  // namespace
}  // namespace gametest
