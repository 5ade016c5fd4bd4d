#include "engine/core/Renderer.h"

#include <vector>

namespace engine {

void Renderer::drawQuads(Texture* texture, const Vertex* corners, int quadCount) {
    if (quadCount <= 0) return;
    // Drawing happens on the main thread only; the indices are kept between frames.
    static std::vector<int> indices;
    const std::size_t wanted = static_cast<std::size_t>(quadCount) * 6;
    if (indices.size() < wanted) {
        for (int q = static_cast<int>(indices.size() / 6); q < quadCount; ++q) {
            for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(q * 4 + k);
        }
    }
    drawTriangles(texture, corners, quadCount * 4, indices.data(), quadCount * 6);
}

}  // namespace engine
