// The play scene's clocks on their own: what is due when, and what each command leaves.
#include <gtest/gtest.h>

#include "game/RunClock.h"

namespace {

// With no tick or setter called, the spawn wait and the sweep countdown are both at zero, which
// counts as due. The healing differs: it begins idle, and idle must not read as due, so both
// questions are asked of it.
TEST(RunClock, StartsWithNothingLostTheNextObjectDueASweepDueAndNoHealingComing) {
    RunClock clock;
    EXPECT_FALSE(clock.isGameOver());
    EXPECT_TRUE(clock.isSpawnDue());
    EXPECT_TRUE(clock.isBossMagicIdle());
    EXPECT_FALSE(clock.isBossMagicDue());
    EXPECT_EQ(clock.sweepSeconds(), 0.0f);
}

// takeSweep answers and rearms in one call: a yes sets the countdown back to the full interval, so
// an immediate second call is refused. The two ticks add up to one and a half intervals, so a
// countdown that overshoots zero still counts as due.
TEST(RunClock, ADueSweepStartsTheNextIntervalAndIsDueAgainWhenItRunsOut) {
    RunClock clock;
    EXPECT_TRUE(clock.takeSweep());
    EXPECT_EQ(clock.sweepSeconds(), RunClock::kSweepInterval);
    EXPECT_FALSE(clock.takeSweep()) << "not twice in one interval";
    clock.tick(RunClock::kSweepInterval / 2.0f);
    EXPECT_FALSE(clock.takeSweep());
    clock.tick(RunClock::kSweepInterval);
    EXPECT_TRUE(clock.takeSweep());
}

// The first tick leaves 1 s on the countdown, and the second runs 1 s past its end.
TEST(RunClock, TheHealingComesWhenItsCountdownRunsOutAndThenIdlesAgain) {
    RunClock clock;
    clock.startBossMagic();
    EXPECT_FALSE(clock.isBossMagicIdle());
    EXPECT_EQ(clock.bossMagicSeconds(), RunClock::kBossMagicDelay);
    clock.tick(RunClock::kBossMagicDelay - 1.0f);
    EXPECT_FALSE(clock.isBossMagicDue());
    clock.tick(2.0f);
    EXPECT_TRUE(clock.isBossMagicDue());
    clock.idleBossMagic();
    EXPECT_TRUE(clock.isBossMagicIdle());
    clock.tick(10.0f);
    EXPECT_EQ(clock.bossMagicSeconds(), RunClock::kBossMagicIdle) << "an idle countdown stays";
}

struct KillWaitCase {
    const char* name;
    float before;
    float after;
};

class RunClockKillWait : public ::testing::TestWithParam<KillWaitCase> {};

TEST_P(RunClockKillWait, EndsOnlyAWaitForAKillOrAPickup) {
    RunClock clock;
    clock.setSpawnWait(GetParam().before);
    clock.endKillWait();
    // A wait of -1 stands for a kill or pickup and drops to 0, while 2.5 s is left to run.
    EXPECT_EQ(clock.spawnWaitSeconds(), GetParam().after);
    EXPECT_EQ(clock.isSpawnDue(), GetParam().after == 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, RunClockKillWait,
                         ::testing::Values(KillWaitCase{"KillWaitEnds", -1.0f, 0.0f},
                                           KillWaitCase{"TimedWaitRunsOn", 2.5f, 2.5f},
                                           KillWaitCase{"DueStaysDue", 0.0f, 0.0f}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(RunClock, AKillWaitOutlastsAnyTimeAndSpawnNowEndsEveryWait) {
    RunClock clock;
    clock.setSpawnWait(-1.0f);
    // A negative wait must not be counted down, or -1 would become -101 here.
    clock.tick(100.0f);
    EXPECT_EQ(clock.spawnWaitSeconds(), -1.0f);
    clock.setSpawnWait(3.5f);
    clock.spawnNow();
    EXPECT_TRUE(clock.isSpawnDue());
}

TEST(RunClock, TheGameOverStateIsWhatTheRunLastSaid) {
    RunClock clock;
    clock.setGameOver(true);
    EXPECT_TRUE(clock.isGameOver());
    clock.setGameOver(false);
    EXPECT_FALSE(clock.isGameOver());
}

}  // namespace
