/*
 * Turns lines, curves, rectangles and dots into coloured triangles in node space and hands them to
 * the renderer when the node is drawn. Curves become polylines, and polylines become one quad per
 * segment. The drawing methods add to the stored vertices and indices until clear is called; a
 * builder, if set, refills them at draw time when the node is stale. Drawing transforms a scratch
 * copy, so the stored shapes can be reused in later frames.
 */
#include "engine/render/DrawNode.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {

Color4B toBytes(Color4F c) {
    auto byte = [](float v) {
        // Clamping comes first because a value outside 0 to 1 would not fit a byte. 0.5 becomes
        // 127.5 and rounds to 128.
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

Vec2 perpendicular(Vec2 v) {
    // A quarter turn that keeps the length: (1, 0) becomes (0, 1).
    return {-v.y, v.x};
}

}  // namespace

DrawNode* DrawNode::create() {
    return createWith<DrawNode>([](DrawNode* n) { return n->init(); });
}

void DrawNode::setBuilder(Builder build) {
    builder_ = std::move(build);
    stale_ = true;
}

void DrawNode::buildIfStale() {
    if (!builder_ || !stale_) return;
    // The flag is cleared before the builder runs, so a builder that calls markStale gets another
    // build at the next draw.
    stale_ = false;
    clear();
    builder_(*this);
}

void DrawNode::clear() {
    // The line width is not reset, so a width set by a builder still holds when its next build
    // starts.
    vertices_.clear();
    indices_.clear();
}

void DrawNode::setLineWidth(float width) {
    lineWidth_ = std::max(1.0f, width);
}

void DrawNode::addQuad(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Color4B color) {
    // The indices count from the vertices already stored. With 4 present, the new quad adds 4, 5,
    // 6 and 4, 6, 7, two triangles sharing the side from a to c. The corners must therefore come
    // in order round the shape.
    const int base = static_cast<int>(vertices_.size());
    for (Vec2 p : {a, b, c, d}) vertices_.push_back({p, color, {0, 0}});
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
}

void DrawNode::drawLine(Vec2 from, Vec2 to, Color4F color) {
    drawPolyline({from, to}, color);
}

void DrawNode::drawPolyline(const std::vector<Vec2>& points, Color4F color) {
    // Drop repeated points: they have no direction.
    std::vector<Vec2>& pts = polylinePoints_;
    pts.clear();
    for (Vec2 p : points) {
        if (pts.empty() || p.distance(pts.back()) > 1e-4f) pts.push_back(p);
    }
    if (pts.size() < 2) return;
    const Color4B bytes = toBytes(color);
    const float half = lineWidth_ * 0.5f;
    // One offset pair per point: the mitre of the two neighbouring segments, limited so that
    // sharp turns do not shoot spikes.
    std::vector<Vec2>& left = polylineLeft_;
    std::vector<Vec2>& right = polylineRight_;
    left.resize(pts.size());
    right.resize(pts.size());
    for (std::size_t i = 0; i < pts.size(); ++i) {
        // An end point has one segment, whose direction serves as both, so the line ends square
        // there.
        Vec2 inDir = i > 0 ? (pts[i] - pts[i - 1]).normalized() : (pts[1] - pts[0]).normalized();
        Vec2 outDir = i + 1 < pts.size() ? (pts[i + 1] - pts[i]).normalized() : inDir;
        Vec2 normal = perpendicular((inDir + outDir).normalized());
        // When the line turns straight back, the two directions cancel out and give no usable
        // normal; the incoming segment's own is taken instead.
        if (normal.lengthSquared() < 1e-8f) normal = perpendicular(inDir);
        float cosHalf = normal.dot(perpendicular(inDir));
        // Dividing by the cosine keeps the line's width through a bend: at a right angle it is
        // about 0.707, so the corner lies 1.41 half widths out. The floor of 0.25 stops that at 4
        // half widths.
        float length = half / std::max(cosHalf, 0.25f);
        left[i] = pts[i] + normal * length;
        right[i] = pts[i] - normal * length;
    }
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
        addQuad(right[i], right[i + 1], left[i + 1], left[i], bytes);
    }
}

void DrawNode::drawQuadBezier(Vec2 origin, Vec2 control, Vec2 destination, int segments,
                              Color4F color) {
    segments = std::max(1, segments);
    // This must not be polylinePoints_: drawPolyline clears that vector before it reads the points
    // passed in.
    std::vector<Vec2>& points = curvePoints_;
    points.clear();
    for (int i = 0; i <= segments; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(segments);
        float u = 1.0f - t;
        points.push_back(origin * (u * u) + control * (2.0f * u * t) + destination * (t * t));
    }
    drawPolyline(points, color);
}

void DrawNode::drawSolidRect(Vec2 lowerLeft, Vec2 upperRight, Color4F color) {
    addQuad(lowerLeft, {upperRight.x, lowerLeft.y}, upperRight, {lowerLeft.x, upperRight.y},
            toBytes(color));
}

void DrawNode::drawDot(Vec2 centre, float radius, Color4F color) {
    if (radius <= 0) return;
    const Color4B bytes = toBytes(color);
    // Larger dots get more triangles: a radius of 5 gives 12, 30 gives 30 and 200 gives 64.
    const int pieces = std::clamp(static_cast<int>(radius), 12, 64);
    const int base = static_cast<int>(vertices_.size());
    vertices_.push_back({centre, bytes, {0, 0}});
    for (int i = 0; i < pieces; ++i) {
        float angle = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(pieces);
        vertices_.push_back(
            {centre + Vec2{std::cos(angle), std::sin(angle)} * radius, bytes, {0, 0}});
    }
    for (int i = 0; i < pieces; ++i) {
        indices_.push_back(base);
        indices_.push_back(base + 1 + i);
        // The remainder closes the circle: with 12 pieces the last triangle runs from rim point 12
        // back to rim point 1.
        indices_.push_back(base + 1 + (i + 1) % pieces);
    }
}

void DrawNode::draw(Renderer& renderer, const AffineTransform& world, std::uint8_t opacity) {
    // An invisible node returns before building, so it stays stale and is built when it is next
    // drawn visibly.
    if (opacity == 0) return;
    buildIfStale();
    if (vertices_.empty()) return;
    scratch_.resize(vertices_.size());
    const Color3B tint = getColor();
    for (std::size_t i = 0; i < vertices_.size(); ++i) {
        const Vertex& v = vertices_[i];
        scratch_[i].position = world.apply(v.position);
        // Integer scaling that rounds down: 200 with a tint of 128 gives 100, and a tint of 255
        // leaves the colour unchanged.
        scratch_[i].color = {static_cast<std::uint8_t>(v.color.r * tint.r / 255),
                             static_cast<std::uint8_t>(v.color.g * tint.g / 255),
                             static_cast<std::uint8_t>(v.color.b * tint.b / 255),
                             static_cast<std::uint8_t>(v.color.a * opacity / 255)};
        scratch_[i].uv = v.uv;
    }
    renderer.drawTriangles(nullptr, scratch_.data(), static_cast<int>(scratch_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
}

}  // namespace engine
