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
};

}  // namespace engine
