// The built-in player's choice of throws: it spends energy only for a reason, gets out of the
// way of a leap, and foresees that a leaping fish leaps again.
#include <gtest/gtest.h>

#include <cmath>

#include "app/autoplay/Sight.h"
#include "app/autoplay/ThrowPlanner.h"

using autoplay::CaptainMotion;
using autoplay::SeenBox;
using autoplay::Sight;
using autoplay::ThrowPlanner;
using engine::Vec2;

namespace {

// The captain of a 1920 x 1080 screen on his rope, as the game builds him.
CaptainMotion captainOnHisRope() {
    CaptainMotion motion;
    motion.mast = {545.0f, 625.0f};
    motion.ropeLength = 1000.0f;
    motion.gravity = 3920.0f;
    motion.throwSpeed = 5.0f * 1080.0f;
    motion.speedLimit = 2.0f * 1080.0f;
    motion.liftBelow = 50.0f + 253.0f;
    motion.liftPerTick = 100.01f;
    motion.radius = 50.0f;
    motion.top = 1080.0f;
    return motion;
}

const Vec2 kFloating{600.0f, 300.0f};  // held up in the waves by the boat

}  // namespace

TEST(ThrowPlanner, LetsHimSwingWhenNothingComes) {
    Sight sight;
    const ThrowPlanner::Plan plan =
        ThrowPlanner{}.choose(captainOnHisRope(), kFloating, {0.0f, 0.0f}, 10.0f, sight);
    EXPECT_FALSE(plan.direction) << "a throw costs energy and wins nothing here";
}

TEST(ThrowPlanner, ThrowsHimOutOfTheWayOfACrocodileLeapingUnderHim) {
    Sight sight;
    SeenBox jaws;
    jaws.low = {kFloating.x - 70.0f, -20.0f};
    jaws.high = {kFloating.x + 70.0f, 110.0f};
    jaws.velocity = {-600.0f, 2200.0f};
    jaws.gravity = 3920.0f;
    sight.setSeen({jaws});
    const CaptainMotion motion = captainOnHisRope();
    const ThrowPlanner planner;
    // Without energy he can only wait for the bite; that is the cost to beat.
    const float staying = planner.choose(motion, kFloating, {0.0f, 0.0f}, 0.0f, sight).cost;
    ASSERT_GT(staying, 1000.0f) << "the forecast does not see the leap coming";
    const ThrowPlanner::Plan plan = planner.choose(motion, kFloating, {0.0f, 0.0f}, 10.0f, sight);
    ASSERT_TRUE(plan.direction);
    EXPECT_LT(plan.cost, 500.0f) << "the chosen throw still meets the jaws";
}

TEST(SeenBox, ALeapingFishIsForeseenToLeapAgainFromTheWater) {
    SeenBox fish;
    fish.low = {1000.0f, -80.0f};  // resting, its bottom under the surface
    fish.high = {1380.0f, 80.0f};
    fish.gravity = 3920.0f;
    fish.leapSpeed = std::sqrt(2.0f * 3920.0f * 720.0f);
    fish.restBottom = -80.0f;
    fish.velocity = {-600.0f, fish.leapSpeed};  // the leap starts now
    const float period = 2.0f * fish.leapSpeed / fish.gravity;
    struct Moment {
        float t;
        float bottom;
    };
    const Moment moments[] = {
        {0.0f, -80.0f},
        {period / 2.0f, -80.0f + 720.0f},  // the top of the leap
        {period, -80.0f},                  // back in the water...
        {1.5f * period, -80.0f + 720.0f},  // ...and up again, not sunk
    };
    for (const Moment& m : moments) {
        const SeenBox then = fish.at(m.t, 0.0f);
        EXPECT_NEAR(then.low.y, m.bottom, 2.0f) << "at " << m.t << " s";
        EXPECT_NEAR(then.low.x, 1000.0f - 600.0f * m.t, 0.5f);
    }
}
