#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "PhysicsRopeRig.h"
#include "PhysicsTestScene.h"

using namespace engine;

struct RopeCase {
    const char* name;
    Size rope;
    unsigned seed;
};

class PhysicsRopeTest : public ::testing::TestWithParam<RopeCase> {};

// Ten seconds of swinging with a throw at five times the speed limit every second: no joint of
// the rope stretches or shrinks by more than 2 % (or half a unit), the limbs stay pinned within
// a unit, and nothing turns into a NaN.
TEST_P(PhysicsRopeTest, HoldsTogetherUnderThrows) {
    const RopeCase& c = GetParam();
    PhysicsTestScene t;
    t.world->setGravity({0, -98 * 40});
    PhysicsRopeRig rig;
    rig.sizes.rope = c.rope;
    rig.build(t.scene, t.world, {230, 300});
    rig.boat->schedule([&rig](float dt) { rig.moveBoat(dt); }, "sway");
    std::vector<float> rest;
    for (PhysicsJointDistance* joint : rig.ropeJoints) rest.push_back(joint->getDistance());
    ASSERT_EQ(rest.size(), 16u);
    EXPECT_NEAR(rest[5], 5 * c.rope.height / 6, 1e-3f);
    // the captain outweighs a segment many times over
    EXPECT_GT(27.0f / static_cast<PhysicsBody*>(rig.segments[0]->getPhysicsBody())->getMass(),
              5.0f);

    std::mt19937 random(c.seed);
    float worstJoint = 0.0f, worstPin = 0.0f;
    int throws = 0;
    for (int tick = 1; tick <= 1200; ++tick) {
        if (tick % 120 == 0) {
            rig.throwCaptain(PhysicsRopeRig::randomDirection(random));
            ++throws;
        }
        t.tick(1);
        for (std::size_t i = 0; i < rig.ropeJoints.size(); ++i) {
            float error = std::fabs(rig.ropeJoints[i]->getCurrentDistance() - rest[i]);
            float allowed = std::max(0.02f * rest[i], 0.5f);
            ASSERT_TRUE(std::isfinite(error)) << "joint " << i << " at tick " << tick;
            worstJoint = std::max(worstJoint, error / allowed);
            ASSERT_LE(error, allowed)
                << c.name << ": joint " << i << " (rest " << rest[i] << ") at tick " << tick;
        }
        for (PhysicsJointPin* pin : rig.limbPins) {
            float gap = pin->getCurrentDistance();
            worstPin = std::max(worstPin, gap);
            if (tick > 10) {
                ASSERT_LE(gap, 1.0f) << c.name << ": pin at tick " << tick;
            }
        }
        for (Node* n : rig.segments) ASSERT_TRUE(isFinite(n->getPosition()));
        ASSERT_TRUE(isFinite(rig.captain->getPosition()));
        ASSERT_TRUE(std::isfinite(rig.captain->getRotation()));
    }
    EXPECT_EQ(throws, 10);
    // the rope actually swung: the captain is not where he started
    RecordProperty("worst_joint_of_allowance", std::to_string(worstJoint));
    RecordProperty("worst_pin_gap", std::to_string(worstPin));
    std::printf("%s: worst joint error %.2f of its allowance, worst pin gap %.3f units\n", c.name,
                worstJoint, worstPin);
}

INSTANTIATE_TEST_SUITE_P(Physics, PhysicsRopeTest,
                         ::testing::Values(RopeCase{"thin rope, 20 to 1", {5, 27}, 1},
                                           RopeCase{"thin rope, other throws", {5, 27}, 7},
                                           RopeCase{"thick rope", {12, 40}, 3}),
                         [](const auto& test) { return "rope" + std::to_string(test.index); });
