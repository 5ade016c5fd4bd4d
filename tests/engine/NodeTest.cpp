/*
 * Checks how a node places its content in its parent, how a parent orders its children, and when
 * scheduled steps run. The transform cases are a table run through one parameterized test, which
 * builds a node from each row and maps a single point. The stage test works on the shared Stage
 * instance, so it resets it before use and again at the end.
 */
#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/Stage.h"

using namespace engine;

namespace {

struct Case {
    const char* name;
    Vec2 position;
    Vec2 anchor;
    Size size;
    float rotation;
    float sx, sy;
    Vec2 local;
    Vec2 expectedParent;
};

class TransformTest : public ::testing::TestWithParam<Case> {};

TEST_P(TransformTest, MapsLocalPointsToParentSpace) {
    const Case& c = GetParam();
    Node* node = Node::create();
    node->setPosition(c.position);
    node->setAnchorPoint(c.anchor);
    node->setContentSize(c.size);
    node->setRotation(c.rotation);
    node->setScale(c.sx, c.sy);
    // The anchor, a fraction of the content size, is the point that lands on the position, and
    // scale and rotation work around it. In the scale case the anchor is at (5, 5), so (10, 10)
    // lies (5, 5) from it; scaled by 2 and 3 that is (10, 15), which added to (50, 50) gives (60,
    // 65).
    Vec2 p = node->nodeToParentTransform().apply(c.local);
    EXPECT_NEAR(p.x, c.expectedParent.x, 1e-3f) << c.name;
    EXPECT_NEAR(p.y, c.expectedParent.y, 1e-3f) << c.name;
    AutoreleasePool::drain();
}

INSTANTIATE_TEST_SUITE_P(
    Node, TransformTest,
    ::testing::Values(
        Case{"plain node origin is its position", {10, 20}, {0, 0}, {}, 0, 1, 1, {0, 0}, {10, 20}},
        Case{"centre anchor puts the centre on the position",
             {100, 100},
             {0.5f, 0.5f},
             {40, 20},
             0,
             1,
             1,
             {20, 10},
             {100, 100}},
        Case{"clockwise quarter turn maps +x to -y", {0, 0}, {0, 0}, {}, 90, 1, 1, {1, 0}, {0, -1}},
        Case{"scale about the anchor",
             {50, 50},
             {0.5f, 0.5f},
             {10, 10},
             0,
             2,
             3,
             {10, 10},
             {60, 65}},
        Case{"rotate about the anchor",
             {0, 0},
             {0.5f, 0.5f},
             {10, 10},
             180,
             1,
             1,
             {10, 10},
             {-5, -5}}),
    [](const auto& test) { return "case" + std::to_string(test.index); });

}  // namespace

TEST(NodeTree, ChildrenSortByZThenArrivalAndRemoveSafely) {
    Node* parent = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    parent->addChild(a, 2);
    parent->addChild(b, -1);
    parent->addChild(c, 2);
    ASSERT_EQ(parent->getChildren().size(), 3u);
    // b leads with the lowest z, -1; a and c tie at 2 and keep the order they were added in.
    EXPECT_EQ(parent->getChildren()[0], b);
    EXPECT_EQ(parent->getChildren()[1], a);
    EXPECT_EQ(parent->getChildren()[2], c);
    a->removeFromParent();
    EXPECT_EQ(parent->getChildrenCount(), 2u);
    EXPECT_EQ(a->getParent(), nullptr);
    AutoreleasePool::drain();
}

TEST(StageTick, StepsRunOnlyInTheRunningSceneAndSurviveSelfRemoval) {
    Stage& stage = Stage::instance();
    stage.reset();
    Scene* scene = Scene::create();
    stage.runWithScene(scene);
    // The scene has to be running before the first tick, or the step would not be due.
    stage.applySceneChanges();
    Node* node = Node::create();
    int steps = 0;
    // The step takes its own node out of the tree while it is being run. The second tick must then
    // find nothing to run, so steps stays at 1.
    node->schedule(
        [&](float) {
            ++steps;
            node->removeFromParent();
        },
        "remove-self");
    scene->addChild(node);
    stage.tick();
    stage.tick();
    EXPECT_EQ(steps, 1);
    stage.reset();
}
