// The reel at the mast top, on its own: how much rope is out as the captain flies, swings and
// comes back.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/RopeReel.h"

using engine::Rect;
using engine::Vec2;

namespace {

constexpr float kDt = 1.0f / 120.0f;
const Vec2 kMast{500.0f, 600.0f};
// Where the rope's end may go: a 1920 x 1080 screen less 100 units on each side.
const Rect kInView{100.0f, 100.0f, 1720.0f, 880.0f};

RopeReel reel() {
    return RopeReel(250.0f, 1250.0f, kInView);
}

// A reel released for a throw to the right, on which he has flown out this far.
RopeReel thrownRightTo(float distance) {
    RopeReel r = reel();
    r.release();
    const Vec2 right{1.0f, 0.0f};
    for (float d = 250.0f; d <= distance; d += 10.0f) {
        r.step(kMast, kMast + right * d, right * 1200.0f, kDt);
    }
    return r;
}

TEST(RopeReel, HoldsAtRestUntilAThrowReleasesIt) {
    RopeReel r = reel();
    // Flung outwards without a throw (pushed by a wave, say), the rope holds him.
    EXPECT_FLOAT_EQ(r.step(kMast, kMast + Vec2{0.0f, -250.0f}, Vec2{0.0f, -900.0f}, kDt), 250.0f);
    r.release();
    const float out = r.step(kMast, kMast + Vec2{0.0f, -250.0f}, Vec2{0.0f, -900.0f}, kDt);
    EXPECT_FLOAT_EQ(out, 250.0f + 900.0f * RopeReel::kLead + RopeReel::kPlay)
        << "released, it is always ahead of him";
    EXPECT_TRUE(r.isRunning());
}

// Hanging under the mast, a throw across with a little height starts towards the mast: the rope
// runs out all the same once he flies away from it, and is free no longer than a flight lasts.
TEST(RopeReel, AThrowAcrossFromUnderTheMastRunsOutAsHeGoes) {
    RopeReel r = reel();
    r.release();
    const Vec2 throwing{2100.0f, 100.0f};
    Vec2 end = kMast + Vec2{0.0f, -250.0f};
    for (int tick = 0; tick < 30; ++tick) {
        end += throwing * kDt;
        r.step(kMast, end, throwing, kDt);
    }
    EXPECT_TRUE(r.isRunning());
    EXPECT_GT(r.length(), (end - kMast).length()) << "always ahead of him";
    for (int tick = 0; tick < 150; ++tick) r.step(kMast, end, {0.0f, 0.0f}, kDt);
    EXPECT_FALSE(r.isRunning()) << "free for a flight's length at most";
}

TEST(RopeReel, RunsOutNoFurtherThanWhatReachesTheEdgeOrItsFullLength) {
    struct Case {
        const char* name;
        Vec2 direction;
        float limit;
    };
    const Case cases[] = {
        {"left: the edge is 400 away", {-1.0f, 0.0f}, 400.0f},
        {"down: the bottom is 500 away", {0.0f, -1.0f}, 500.0f},
        {"up: the top is 380 away", {0.0f, 1.0f}, 380.0f},
        {"right: the full rope before the edge", {1.0f, 0.0f}, 1250.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RopeReel r = reel();
        EXPECT_FLOAT_EQ(r.limitTowards(kMast, c.direction), c.limit);
        r.release();
        float length = 0.0f;
        for (float d = 250.0f; d < 1500.0f; d += 10.0f) {
            length = r.step(kMast, kMast + c.direction * std::min(d, c.limit),
                            c.direction * 1200.0f, kDt);
            EXPECT_LE(length, c.limit + 0.01f);
        }
        EXPECT_FLOAT_EQ(length, c.limit);
        EXPECT_FALSE(r.isRunning()) << "taut at its end: it holds him from there on";
    }
}

TEST(RopeReel, TakesInSlackNoFasterThanTheReelTurnsAndNeverBelowRest) {
    RopeReel r = thrownRightTo(900.0f);
    const Vec2 right{1.0f, 0.0f};
    const float out = r.length();
    ASSERT_GT(out, 850.0f);
    // He swings back towards the mast: the reel stops running and winds the slack in.
    float length = r.step(kMast, kMast + right * 600.0f, right * -300.0f, kDt);
    EXPECT_FALSE(r.isRunning());
    EXPECT_FLOAT_EQ(length, out - RopeReel::kTakeUpSpeed * kDt);
    for (int tick = 0; tick < 600; ++tick) length = r.step(kMast, kMast + right * 600.0f, {}, kDt);
    EXPECT_FLOAT_EQ(length, 600.0f + RopeReel::kSlack) << "a little sag is left";
    for (int tick = 0; tick < 600; ++tick) length = r.step(kMast, kMast + right * 100.0f, {}, kDt);
    EXPECT_FLOAT_EQ(length, 250.0f) << "never shorter than at rest";
}

TEST(RopeReel, RopeOutTowardsAnEdgeBeyondWhatReachesItIsHauledIn) {
    RopeReel r = thrownRightTo(1250.0f);
    ASSERT_FLOAT_EQ(r.length(), 1250.0f);
    // Swung round to the left, where the edge is 400 from the mast: the slack is wound in and
    // the rest hauled in, down to what reaches the edge.
    const Vec2 left{-1.0f, 0.0f};
    const float length = r.step(kMast, kMast + left * 400.0f, {}, kDt);
    EXPECT_NEAR(length, 1250.0f - (RopeReel::kTakeUpSpeed + RopeReel::kHaulSpeed) * kDt, 0.01f);
    float last = length;
    for (int tick = 0; tick < 240; ++tick) last = r.step(kMast, kMast + left * 400.0f, {}, kDt);
    EXPECT_FLOAT_EQ(last, 400.0f);
}

}  // namespace
