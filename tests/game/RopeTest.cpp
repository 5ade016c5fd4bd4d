// The rope: 15 hidden segments under the mast top, joined by distance joints, drawn as a brown
// line from the mast top to the captain.
#include <limits>

#include "GameSceneFixture.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/DrawNode.h"
#include "game/RopeGeometry.h"

using namespace gametest;
using engine::Vec2;

namespace {

// The distance from p to the nearest vertex of the drawn rope.
float nearestVertex(const engine::DrawNode* canvas, Vec2 p) {
    float best = std::numeric_limits<float>::max();
    for (const engine::Vertex& vertex : canvas->getVertices()) {
        best = std::min(best, vertex.position.distance(p));
    }
    return best;
}

TEST_F(GameSceneTest, TheRopeHangsFromTheMastTopInFifteenHiddenSegments) {
    GameScene* scene = start(1, 1);
    ASSERT_EQ(GameSceneProbe::ropeSegments(scene).size(), 15u);
    const Vec2 mast = scene->getMastTop();
    const float h = GameSceneProbe::ropeSegments(scene)[0]->getContentSize().height;
    for (std::size_t i = 0; i < GameSceneProbe::ropeSegments(scene).size(); ++i) {
        engine::Sprite* segment = GameSceneProbe::ropeSegments(scene)[i];
        EXPECT_FALSE(segment->isVisible());
        EXPECT_EQ(segment->getLocalZOrder(), GameScene::kZPlay);
        EXPECT_FLOAT_EQ(segment->getPositionX(), mast.x);
        EXPECT_NEAR(segment->getPositionY(), mast.y - 1.5f * h * static_cast<float>(i), 1e-3f);
        auto* body = static_cast<engine::PhysicsBody*>(segment->getPhysicsBody());
        ASSERT_NE(body, nullptr);
        EXPECT_TRUE(body->isDynamic());
        EXPECT_EQ(body->getCollisionBitmask(), 0u);
        EXPECT_EQ(body->getContactTestBitmask(), 0u);
    }
    EXPECT_EQ(GameSceneProbe::ropeEnd(scene), GameSceneProbe::ropeSegments(scene).back());
    // 15 joints along the rope, one for the captain, and the captain's three limbs.
    int distanceJoints = 0;
    for (engine::PhysicsJoint* joint : scene->getPhysicsWorld()->getJoints()) {
        if (joint->getKind() == engine::PhysicsJoint::Kind::Distance) ++distanceJoints;
    }
    EXPECT_EQ(distanceJoints, 16);
    EXPECT_FLOAT_EQ(scene->getCaptain()->getPositionX(),
                    GameSceneProbe::ropeEnd(scene)->getPositionX() - 1.0f);
}

TEST_F(GameSceneTest, TheDrawnRopeStartsAtTheMastTopAndEndsOnTheCaptain) {
    GameScene* scene = start(1, 1);
    engine::DrawNode* canvas = GameSceneProbe::ropeCanvas(scene);
    for (int frame = 0; frame < 4; ++frame) {
        ticks(frame == 0 ? 1 : 90);
        if (frame == 2) host().tap(Vec2{1500.0f, 900.0f});
        host().drawFrame();
        const float halfWidth = canvas->getLineWidth() / 2.0f;
        EXPECT_LE(nearestVertex(canvas, scene->getMastTop()), halfWidth + 0.01f);
        EXPECT_LE(nearestVertex(canvas, scene->getCaptain()->getPosition()), halfWidth + 0.01f);
        // Seven curves through the odd segments and the last one to the captain.
        EXPECT_FALSE(canvas->getVertices().empty());
    }
}

TEST_F(GameSceneTest, TheRopeLineIsBuiltWhenAFrameIsDrawnNotInTheTick) {
    GameScene* scene = start(1, 1);
    engine::DrawNode* canvas = GameSceneProbe::ropeCanvas(scene);
    ticks(1);
    host().drawFrame();
    const std::vector<engine::Vertex> drawn = canvas->getVertices();
    ASSERT_FALSE(drawn.empty());
    // The captain swings on, but until the next frame is drawn the line stays as it was drawn.
    host().tap(Vec2{1500.0f, 900.0f});
    ticks(60);
    EXPECT_TRUE(canvas->isStale());
    ASSERT_EQ(canvas->getVertices().size(), drawn.size());
    EXPECT_EQ(canvas->getVertices().back().position, drawn.back().position);
    host().drawFrame();
    EXPECT_FALSE(canvas->isStale());
    EXPECT_NE(canvas->getVertices().back().position, drawn.back().position);
    EXPECT_LE(nearestVertex(canvas, scene->getCaptain()->getPosition()),
              canvas->getLineWidth() / 2.0f + 0.01f);
}

TEST(RopeLine, WidthFollowsTheDeviceFrame) {
    struct Case {
        int frame;
        int pixels;
    };
    for (Case c : {Case{800, 5}, Case{960, 6}, Case{1000, 6}, Case{1920, 12}, Case{400, 2}}) {
        EXPECT_EQ(RopeGeometry::lineWidthPixels(c.frame), c.pixels) << c.frame;
    }
}

TEST_F(GameSceneTest, ARisingCaptainAboveTheTopIsSlowedAndAFallingOneIsNot) {
    GameScene* scene = start(1, 1);
    ticks(1);
    const float H = scene->getVisibleSize().height;
    scene->getCaptain()->setPositionY(H + 50.0f);
    captainBody()->setVelocity(Vec2{30.0f, 400.0f});
    scene->updateRopeSystem();
    EXPECT_FLOAT_EQ(captainBody()->getVelocity().y, 360.0f);
    EXPECT_FLOAT_EQ(captainBody()->getVelocity().x, 30.0f);
    captainBody()->setVelocity(Vec2{30.0f, -400.0f});
    scene->updateRopeSystem();
    EXPECT_FLOAT_EQ(captainBody()->getVelocity().y, -400.0f);
}

}  // namespace
