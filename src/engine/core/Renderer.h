#pragma once

#include "engine/base/Geometry.h"

namespace engine {

class Texture;  // defined by the render module; the core only passes it through

struct Vertex {
    Vec2 position;  // design units, y up
    Color4B color;  // multiplied with the texture (or the plain colour when untextured)
    Vec2 uv;        // texture coordinates 0..1, v down as in the picture file
};

// What the scene graph draws into. The render module implements it over SDL's renderer;
// consecutive submissions of the same texture are batched there.
class Renderer {
public:
    virtual ~Renderer() = default;
    // texture may be null for untextured, coloured triangles.
    virtual void drawTriangles(Texture* texture, const Vertex* vertices, int vertexCount,
                               const int* indices, int indexCount) = 0;
    // Textured quads, four corners each in the order lower-left, lower-right, upper-right,
    // upper-left of the picture's rectangle (as the quad is meant, before any flip). A renderer
    // may draw a quad that is a rectangle of its picture by a faster way than triangles; by
    // default they are two triangles each, all in one drawTriangles call.
    virtual void drawQuads(Texture* texture, const Vertex* corners, int quadCount);
};

}  // namespace engine
