/*
 * Turns the shape outlines reported by the physics world into thin quads, two triangles per edge,
 * gathers them in one vertex list and one index list, and hands both to the renderer in a single
 * call. The category bitmask of the body that owns a shape picks its colour. Nothing is kept
 * between calls.
 */
#include "engine/platform/BodyOutlines.h"

#include <cstdint>
#include <vector>

#include "engine/core/Renderer.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

constexpr float kLineWidth = 3.0f;

// One colour per single-bit category; bodies with several bits (the engine default) are white.
Color4B colourFor(std::uint32_t category) {
    switch (category) {
        case 1:
            return {255, 230, 0, 255};  // yellow
        case 2:
            return {0, 230, 255, 255};  // cyan
        case 4:
            return {0, 120, 255, 255};  // blue
        case 8:
            return {0, 255, 60, 255};  // green
        case 16:
            return {255, 30, 30, 255};  // red
        case 32:
            return {255, 140, 0, 255};  // orange
        case 64:
            return {255, 0, 255, 255};  // magenta
        default:
            return {255, 255, 255, 200};
    }
}

// Adds the edge from a to b as a quad centred on it. side is the edge's normal at half the line
// width: from (0, 0) to (10, 0) it is (0, 1.5), so the corners lie at y 1.5 and -1.5.
void addSegment(std::vector<Vertex>& vertices, std::vector<int>& indices, Vec2 a, Vec2 b,
                Color4B colour) {
    Vec2 along = b - a;
    // Two equal points give no direction to normalise, so they add nothing.
    if (along.lengthSquared() <= 0.0f) return;
    Vec2 side = Vec2{-along.y, along.x}.normalized() * (kLineWidth / 2);
    const int first = static_cast<int>(vertices.size());
    for (Vec2 corner : {a + side, b + side, b - side, a - side}) {
        vertices.push_back({corner, colour, {}});
    }
    // Indices count from this quad's own first corner: the second quad gets 4, 5, 6, 4, 6, 7.
    for (int index : {0, 1, 2, 0, 2, 3}) indices.push_back(first + index);
}

}  // namespace

void drawBodyOutlines(Renderer& renderer, const Scene* scene) {
    PhysicsWorld* world = PhysicsWorld::of(scene);
    if (!world) return;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    world->forEachShapeOutline([&](const PhysicsShape& shape, const std::vector<Vec2>& outline) {
        if (outline.size() < 2) return;
        const PhysicsBody* body = shape.getBody();
        Color4B colour = colourFor(body ? body->getCategoryBitmask() : PhysicsBody::kAllBits);
        // The modulo joins the last point back to the first.
        for (std::size_t i = 0; i < outline.size(); ++i) {
            addSegment(vertices, indices, outline[i], outline[(i + 1) % outline.size()], colour);
        }
    });
    if (indices.empty()) return;
    renderer.drawTriangles(nullptr, vertices.data(), static_cast<int>(vertices.size()),
                           indices.data(), static_cast<int>(indices.size()));
}

}  // namespace engine
