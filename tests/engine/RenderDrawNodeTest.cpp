/*
 * Checks which triangles a DrawNode makes for lines, curves and rectangles, and at what moment it
 * makes them. Shapes are stored as vertex and index lists in the node's own space; visit() hands
 * them to a renderer with position and opacity applied. So the tests either read the lists
 * directly or catch the submission in a RecordingRenderer, and one goes through a Scene, the Stage
 * and a HeadlessHost to read real pixels. No test deletes a node: the fixture drains the
 * autorelease pool after each test body.
 */
#include <gtest/gtest.h>

#include "RenderRecording.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Scene.h"
#include "engine/core/Stage.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/render/DrawNode.h"

using namespace engine;

namespace {
// The two vertices either side of a curve point are offset by half the width in opposite
// directions, so averaging cancels the width: (0, -5) and (0, 5) give (0, 0).
Vec2 midpoint(const Vertex& a, const Vertex& b) {
    return (a.position + b.position) * 0.5f;
}
}  // namespace

class DrawNodeTest : public ::testing::Test {
protected:
    // Runs after the test body, so a node that no parent holds can be used up to the body's last
    // line.
    void TearDown() override { AutoreleasePool::drain(); }
};

TEST_F(DrawNodeTest, ThickLineIsAQuadOfTheLineWidth) {
    DrawNode* node = DrawNode::create();
    node->setLineWidth(10);
    node->drawLine({0, 0}, {100, 0}, {1, 0, 0, 1});
    // Two triangles share the quad's four corners, hence six indices. Both counts are asserted
    // before the corners are looked at.
    ASSERT_EQ(node->getVertices().size(), 4u);
    ASSERT_EQ(node->getIndices().size(), 6u);
    // The bounds start far outside the drawing, so the first vertex replaces all four.
    float minY = 1e9f, maxY = -1e9f, minX = 1e9f, maxX = -1e9f;
    for (const Vertex& v : node->getVertices()) {
        minY = std::min(minY, v.position.y);
        maxY = std::max(maxY, v.position.y);
        minX = std::min(minX, v.position.x);
        maxX = std::max(maxX, v.position.x);
        EXPECT_EQ(v.color, (Color4B{255, 0, 0, 255}));
    }
    // The width straddles the line: 10 gives 5 on each side. Along the line nothing is added, so
    // the ends stay at 0 and 100.
    EXPECT_FLOAT_EQ(minY, -5);
    EXPECT_FLOAT_EQ(maxY, 5);
    EXPECT_FLOAT_EQ(minX, 0);
    EXPECT_FLOAT_EQ(maxX, 100);
    // A width of 0 is not kept but read back as 1, so a line cannot vanish through its width.
    node->setLineWidth(0);
    EXPECT_EQ(node->getLineWidth(), 1.0f);
    node->clear();
    EXPECT_TRUE(node->getVertices().empty());
    // The indices have to go with the vertices; any left over would point at vertices that are
    // gone.
    EXPECT_TRUE(node->getIndices().empty());
}

// One quadratic curve and how it is cut up. The test divides by segments, so it must be at least
// 1.
struct BezierCase {
    Vec2 origin, control, destination;
    int segments;
    float width;
};

class DrawNodeBezierTest : public DrawNodeTest, public ::testing::WithParamInterface<BezierCase> {};

TEST_P(DrawNodeBezierTest, FollowsTheCurveInTheGivenNumberOfPieces) {
    const BezierCase& c = GetParam();
    DrawNode* node = DrawNode::create();
    node->setLineWidth(c.width);
    node->drawQuadBezier(c.origin, c.control, c.destination, c.segments, {1, 1, 1, 1});
    const auto& v = node->getVertices();
    // The loop below reads up to v[4 * segments - 1], so a wrong count must stop the test here.
    // Ten pieces make 40 vertices and 60 indices.
    ASSERT_EQ(v.size(), static_cast<std::size_t>(4 * c.segments));
    ASSERT_EQ(node->getIndices().size(), static_cast<std::size_t>(6 * c.segments));
    // Quad i runs from curve point i to point i + 1; its first and last vertex sit either side
    // of point i, its second and third either side of point i + 1.
    for (int i = 0; i <= c.segments; ++i) {
        // The cast keeps this from being an integer division, which would give 0 for every point
        // but the last.
        float t = static_cast<float>(i) / c.segments;
        float u = 1 - t;
        // The three weights add up to 1. In the first case, point 5 of 10 has t = 0.5 and lands on
        // 0.25 * (0, 0) + 0.5 * (50, 100) + 0.25 * (100, 0) = (50, 50).
        Vec2 expected = c.origin * (u * u) + c.control * (2 * u * t) + c.destination * (t * t);
        // There is one point more than there are quads, so no quad starts at the last point and it
        // is read from the end of the quad before. With ten pieces, point 10 uses v[37] and v[38].
        Vec2 centre = i < c.segments ? midpoint(v[4 * i], v[4 * i + 3])
                                     : midpoint(v[4 * (i - 1) + 1], v[4 * (i - 1) + 2]);
        EXPECT_NEAR(centre.x, expected.x, 1e-2f) << "point " << i;
        EXPECT_NEAR(centre.y, expected.y, 1e-2f) << "point " << i;
        if (i > 0 && i < c.segments) {
            // Neighbouring pieces share their joint: no gap in a thick curve.
            EXPECT_NEAR(v[4 * (i - 1) + 1].position.x, v[4 * i].position.x, 1e-4f);
            EXPECT_NEAR(v[4 * (i - 1) + 2].position.y, v[4 * i + 3].position.y, 1e-4f);
        }
    }
}

// A single piece is just the straight line from origin to destination. In the last case the
// control point equals the origin, so the curve has no direction of its own at t = 0 and the first
// joint cannot rely on one.
INSTANTIATE_TEST_SUITE_P(DrawNode, DrawNodeBezierTest,
                         ::testing::Values(BezierCase{{0, 0}, {50, 100}, {100, 0}, 10, 4},
                                           BezierCase{{0, 0}, {50, 100}, {100, 0}, 1, 1},
                                           BezierCase{{300, 200}, {100, -50}, {-40, 400}, 32, 12},
                                           BezierCase{{0, 0}, {0, 0}, {0, 300}, 3, 6}));

TEST_F(DrawNodeTest, DrawsWithTheNodesTransformAndOpacity) {
    DrawNode* node = DrawNode::create();
    node->drawSolidRect({0, 0}, {10, 10}, {1, 1, 1, 1});
    // Set after the rectangle was drawn: the stored shape stays at (0, 0) to (10, 10) and is moved
    // only when visited, to (100, 50) and (110, 60).
    node->setPosition(100, 50);
    node->setOpacity(128);
    RecordingRenderer recorder;
    // The parent adds nothing here, with an identity transform and full opacity, so what the
    // recorder gets shows the node's own position and alpha alone.
    node->visit(recorder, AffineTransform::identity(), 255, false);
    ASSERT_EQ(recorder.draws.size(), 1u);
    EXPECT_EQ(recorder.draws[0].texture, nullptr);
    EXPECT_EQ(recorder.draws[0].vertices[0].position, Vec2(100, 50));
    EXPECT_EQ(recorder.draws[0].vertices[2].position, Vec2(110, 60));
    EXPECT_EQ(recorder.draws[0].vertices[0].color.a, 128);
}

TEST_F(DrawNodeTest, ThickCurveReachesThePixels) {
    HeadlessHost host(192, 108);
    Scene* scene = Scene::create();
    Stage::instance().runWithScene(scene);
    Stage::instance().applySceneChanges();
    DrawNode* node = DrawNode::create();
    // The shape is laid out on a 1920 wide stage but the host has 192 pixels, a tenth. The flat
    // curve at y = 540 with width 40 becomes a band 4 pixels high around row 54, far from row 20.
    node->setLineWidth(40);
    node->drawQuadBezier({0, 540}, {960, 540}, {1920, 540}, 8, {0, 1, 0, 1});
    scene->addChild(node);
    host.drawFrame();
    EXPECT_EQ(host.pixelAt(96, 54), 0xFF00FF00u) << std::hex << host.pixelAt(96, 54);
    // The mask drops the alpha byte, so only the colour has to be black.
    EXPECT_EQ(host.pixelAt(96, 20) & 0x00FFFFFFu, 0u);
}

TEST_F(DrawNodeTest, ABuiltShapeIsBuiltWhenDrawnOnlyIfStaleAndOncePerFrame) {
    DrawNode* node = DrawNode::create();
    node->drawDot({0, 0}, 5, {1, 1, 1, 1});  // cleared before the first build
    int builds = 0;
    float reach = 10.0f;
    // The lambda refers to builds and reach instead of copying them, so both must outlive every
    // visit that may build, and a later change to reach is seen by the next build.
    node->setBuilder([&](DrawNode& canvas) {
        ++builds;
        canvas.drawLine({0, 0}, {reach, 0}, {1, 0, 0, 1});
    });
    EXPECT_EQ(builds, 0) << "nothing is built before a frame is drawn";
    RecordingRenderer recorder;
    node->visit(recorder, AffineTransform::identity(), 255, false);
    EXPECT_EQ(builds, 1);
    ASSERT_EQ(recorder.draws.size(), 1u);
    EXPECT_EQ(recorder.draws[0].vertices.size(), 4u) << "the line only, the dot was cleared";

    // Not stale: drawn again as it is.
    node->visit(recorder, AffineTransform::identity(), 255, false);
    EXPECT_EQ(builds, 1);
    // Marked stale any number of times between two frames: built once.
    reach = 50.0f;
    node->markStale();
    node->markStale();
    // Marking only sets a flag; the build itself waits for the next visit, which clears it.
    EXPECT_TRUE(node->isStale());
    node->visit(recorder, AffineTransform::identity(), 255, false);
    node->visit(recorder, AffineTransform::identity(), 255, false);
    EXPECT_EQ(builds, 2);
    float far = 0;
    for (const Vertex& v : node->getVertices()) far = std::max(far, v.position.x);
    // The first build reached only to 10, so 50 shows that the rebuild ran with the new reach.
    EXPECT_FLOAT_EQ(far, 50.0f);
    // An invisible node draws nothing, and builds nothing.
    node->markStale();
    node->setVisible(false);
    node->visit(recorder, AffineTransform::identity(), 255, false);
    // The node is stale again, yet the count stays at 2, because building is part of drawing and a
    // hidden node is not drawn.
    EXPECT_EQ(builds, 2);
}
