#pragma once

#include <functional>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Renderer.h"

namespace engine {

// Lines and shapes in the node's own space, kept as coloured triangles until cleared. Thick
// lines are quads; the segments of a curve are joined with mitres so the curve has no gaps.
//
// A shape that changes all the time (a rope) is not redrawn in the tick: give the node a
// builder and mark it stale whenever what it shows has moved. Drawing a frame then clears the
// node and calls the builder, once per drawn frame at most and only if stale.
class DrawNode : public Node {
public:
    using Builder = std::function<void(DrawNode&)>;
    static DrawNode* create();

    void setBuilder(Builder build);
    void markStale() { stale_ = true; }
    bool isStale() const { return stale_; }
    // What drawing does first: with a builder and stale, clears and builds.
    void buildIfStale();

    void clear();
    // In design units; applies to what is drawn afterwards. At least 1.
    void setLineWidth(float width);
    float getLineWidth() const { return lineWidth_; }

    void drawLine(Vec2 from, Vec2 to, Color4F color);
    // A connected line through the points.
    void drawPolyline(const std::vector<Vec2>& points, Color4F color);
    // The quadratic Bezier curve from origin to destination pulled towards control, as
    // `segments` straight pieces (at least 1).
    void drawQuadBezier(Vec2 origin, Vec2 control, Vec2 destination, int segments, Color4F color);
    void drawSolidRect(Vec2 lowerLeft, Vec2 upperRight, Color4F color);
    void drawDot(Vec2 centre, float radius, Color4F color);

    // What is stored, in node space (tests look at it).
    const std::vector<Vertex>& getVertices() const { return vertices_; }
    const std::vector<int>& getIndices() const { return indices_; }

    void draw(Renderer& renderer, const AffineTransform& world, std::uint8_t opacity) override;

    DrawNode() = default;

private:
    void addQuad(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Color4B color);

    float lineWidth_ = 1.0f;
    Builder builder_;
    bool stale_ = false;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Vertex> scratch_;
    // Kept between calls so that redrawing a line allocates nothing.
    std::vector<Vec2> curvePoints_, polylinePoints_, polylineLeft_, polylineRight_;
};

}  // namespace engine
