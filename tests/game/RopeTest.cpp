// The rope: 15 hidden segments under the mast top, tied to it and to the captain by distance
// joints and to each other by joints that may slacken, drawn as a brown line from the mast top
// to the captain; the reel at the mast top pays it out for a throw and takes it in again.
#include <algorithm>
#include <limits>
#include <vector>

#include "GameSceneFixture.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/DrawNode.h"
#include "game/RopeGeometry.h"
#include "objects/PlayField.h"
#include "objects/enemies/EnemyKind.h"
#include "objects/items/RumBottle.h"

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
    const Vec2 mast = scene->rope().getMastTop();
    const float h = GameSceneProbe::ropeSegments(scene)[0]->getContentSize().height;
    for (std::size_t i = 0; i < GameSceneProbe::ropeSegments(scene).size(); ++i) {
        engine::Sprite* segment = GameSceneProbe::ropeSegments(scene)[i];
        EXPECT_FALSE(segment->isVisible());
        EXPECT_EQ(segment->getLocalZOrder(), play_layers::kPlay);
        EXPECT_FLOAT_EQ(segment->getPositionX(), mast.x);
        EXPECT_NEAR(segment->getPositionY(), mast.y - 1.5f * h * static_cast<float>(i), 1e-3f);
        auto* body = static_cast<engine::PhysicsBody*>(segment->getPhysicsBody());
        ASSERT_NE(body, nullptr);
        EXPECT_TRUE(body->isDynamic());
        EXPECT_EQ(body->getCollisionBitmask(), 0u);
        EXPECT_EQ(body->getContactTestBitmask(), 0u);
    }
    EXPECT_EQ(GameSceneProbe::ropeEnd(scene), GameSceneProbe::ropeSegments(scene).back());
    // Tied fast at the mast top and to the captain; 14 joints between the segments and the
    // reel's hold on the captain may slacken.
    int distanceJoints = 0;
    int limitJoints = 0;
    for (engine::PhysicsJoint* joint : scene->getPhysicsWorld()->getJoints()) {
        if (joint->getKind() == engine::PhysicsJoint::Kind::Distance) ++distanceJoints;
        if (joint->getKind() == engine::PhysicsJoint::Kind::Limit) ++limitJoints;
    }
    EXPECT_EQ(distanceJoints, 2);
    EXPECT_EQ(limitJoints, 15);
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
        EXPECT_LE(nearestVertex(canvas, scene->rope().getMastTop()), halfWidth + 0.01f);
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
    GameSceneProbe::updateRopeSystem(scene);
    EXPECT_FLOAT_EQ(captainBody()->getVelocity().y, 360.0f);
    EXPECT_FLOAT_EQ(captainBody()->getVelocity().x, 30.0f);
    captainBody()->setVelocity(Vec2{30.0f, -400.0f});
    GameSceneProbe::updateRopeSystem(scene);
    EXPECT_FLOAT_EQ(captainBody()->getVelocity().y, -400.0f);
}

// At rest the captain hangs in view, just over the front wave. A throw pays the rope out as far
// as he has to go, down to a rum bottle floating at "left" and across the sea to the javelin
// thrower on the ice (who never leaves until he is killed), and the rope catches him before any
// edge of the screen: on a 16:9 screen and on the lowest the game supports (2.5:1).
TEST_F(GameSceneTest, AThrowReachesTheLowestBottleAndTheFarRightOfTheSeaWithoutLeavingTheScreen) {
    for (const int height : {1080, 768}) {
        SCOPED_TRACE(height);
        host().resize(1920, height);
        struct Throw {
            const char* name;
            std::vector<Vec2> touches;  // in screen units, one a second, as a player throws
            Vec2 reach;                 // where he must come to
            float within;               // this near
        };
        std::vector<Throw> throws;
        {
            GameScene* scene = start(1, 1);
            const float W = scene->getVisibleSize().width;
            const float H = scene->getVisibleSize().height;
            RumBottle* bottle = RumBottle::createRumBottle();
            ASSERT_NE(bottle, nullptr);
            const engine::Size chest = scene->getCaptain()->getContentSize();
            const Vec2 floating{
                0.25f * W,
                std::max(0.13f * H, PlayField::floatingHeight(bottle->getContentSize().height))};
            throws.push_back({"the bottle",
                              {floating},
                              floating,
                              (chest.width + bottle->getContentSize().width) / 2.0f});
            // The left middle of the javelin thrower's weak box, where he stands.
            const EnemyKind* skimo = findEnemyKind("Skimo");
            ASSERT_NE(skimo, nullptr);
            const engine::Size guide = skimo->guideSize;
            const BodyBox& weak = skimo->bodies.front();
            const Vec2 stand{0.9f * W, 0.6f * guide.height};
            const Vec2 weakLeft{stand.x + guide.width * (weak.centre.x - weak.size.x / 2.0f),
                                stand.y + guide.height * weak.centre.y};
            throws.push_back({"the javelin thrower", {weakLeft}, weakLeft, chest.width});
            throws.push_back({"the top left corner", {{0.0f, H}, {0.0f, H}}, {}, -1.0f});
            throws.push_back({"the top right corner", {{W, H}, {W, H}, {W, H}}, {}, -1.0f});
            throws.push_back({"the bottom right corner", {{W, 0.0f}, {W, 0.0f}}, {}, -1.0f});
        }
        for (const Throw& t : throws) {
            SCOPED_TRACE(t.name);
            GameScene* scene = start(1, 1);
            serve({1000.0f});
            seconds(2.0f);
            const float W = scene->getVisibleSize().width;
            const float H = scene->getVisibleSize().height;
            Captain* captain = scene->getCaptain();
            EXPECT_GT(captain->getPositionY(), PlayField::seaSurface()) << "at rest, over the wave";
            EXPECT_LT(captain->getPositionY(), scene->rope().getMastTop().y);
            float nearest = std::numeric_limits<float>::max();
            for (int tick = 0; tick < 120 * static_cast<int>(t.touches.size()) + 240; ++tick) {
                if (tick % 120 == 0 && tick / 120 < static_cast<int>(t.touches.size())) {
                    host().tap(t.touches[tick / 120]);
                }
                ticks(1);
                const Vec2 at = captain->getPosition();
                ASSERT_GE(at.x, 0.0f) << tick;
                ASSERT_LE(at.x, W) << tick;
                ASSERT_GE(at.y, 0.0f) << tick;
                ASSERT_LE(at.y, H) << tick;
                nearest = std::min(nearest, at.distance(t.reach));
            }
            if (t.within > 0.0f) {
                EXPECT_LT(nearest, t.within);
            }
        }
    }
}

}  // namespace
