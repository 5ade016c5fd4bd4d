#include "engine/render/SdlRenderer.h"

#include <algorithm>

#include "engine/render/Texture.h"

namespace engine {

namespace {

// SDL's software renderer (the offscreen one, and the window's fallback) can sample the row
// before the first when a triangle's texture coordinate lies exactly on the picture's top edge,
// reading outside the picture (a crash for large ones). Starting on the first row's far edge
// keeps the samples inside; it costs at most the top pixel row of a picture.
float belowTopRow(float v, int rows) {
    if (rows <= 0) return v;
    const float first = 1.0f / static_cast<float>(rows);
    return v < first ? first : v;
}

// The software renderer's texture mapping drifts across large triangles (a visible seam along a
// big quad's diagonal, words shifted in a large label); triangles no wider or higher than this
// many pixels map true.
constexpr float kLargestSoftwareSpan = 96.0f;

SDL_Vertex midpoint(const SDL_Vertex& a, const SDL_Vertex& b) {
    auto mix = [](Uint8 x, Uint8 y) { return static_cast<Uint8>((x + y + 1) / 2); };
    return {{0.5f * (a.position.x + b.position.x), 0.5f * (a.position.y + b.position.y)},
            {mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b),
             mix(a.color.a, b.color.a)},
            {0.5f * (a.tex_coord.x + b.tex_coord.x), 0.5f * (a.tex_coord.y + b.tex_coord.y)}};
}

bool tooLarge(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    const float width = std::max({a.position.x, b.position.x, c.position.x}) -
                        std::min({a.position.x, b.position.x, c.position.x});
    const float height = std::max({a.position.y, b.position.y, c.position.y}) -
                         std::min({a.position.y, b.position.y, c.position.y});
    return width > kLargestSoftwareSpan || height > kLargestSoftwareSpan;
}

// Appends the triangle (a, b, c), cut into four at its edges' midpoints while it is too large.
void appendSubdivided(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices, int a, int b,
                      int c, int depth) {
    if (depth == 0 || !tooLarge(vertices[a], vertices[b], vertices[c])) {
        indices.insert(indices.end(), {a, b, c});
        return;
    }
    const int ab = static_cast<int>(vertices.size());
    vertices.push_back(midpoint(vertices[a], vertices[b]));
    vertices.push_back(midpoint(vertices[b], vertices[c]));
    vertices.push_back(midpoint(vertices[c], vertices[a]));
    const int bc = ab + 1;
    const int ca = ab + 2;
    appendSubdivided(vertices, indices, a, ab, ca, depth - 1);
    appendSubdivided(vertices, indices, ab, b, bc, depth - 1);
    appendSubdivided(vertices, indices, ca, bc, c, depth - 1);
    appendSubdivided(vertices, indices, ab, bc, ca, depth - 1);
}

}  // namespace

void SdlRenderer::beginFrame(Size pixelSize, Size visibleSize, Color4B clearColor) {
    scale_ = visibleSize.width > 0 ? pixelSize.width / visibleSize.width : 1.0f;
    visibleHeight_ = visibleSize.height;
    batchTexture_ = nullptr;
    vertices_.clear();
    indices_.clear();
    batches_ = 0;
    SDL_RendererInfo info;
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    SDL_SetRenderDrawColor(renderer_, clearColor.r, clearColor.g, clearColor.b, clearColor.a);
    SDL_RenderClear(renderer_);
}

void SdlRenderer::drawTriangles(Texture* texture, const Vertex* vertices, int vertexCount,
                                const int* indices, int indexCount) {
    if (vertexCount <= 0 || indexCount <= 0) return;
    if (texture != batchTexture_) {
        flush();
        batchTexture_ = texture;
    }
    const int base = static_cast<int>(vertices_.size());
    const int rows = texture && software_ ? texture->getPixelHeight() : 0;
    for (int i = 0; i < vertexCount; ++i) {
        const Vertex& v = vertices[i];
        vertices_.push_back({{v.position.x * scale_, (visibleHeight_ - v.position.y) * scale_},
                             {v.color.r, v.color.g, v.color.b, v.color.a},
                             {v.uv.x, belowTopRow(v.uv.y, rows)}});
    }
    if (!software_ || !texture) {
        for (int i = 0; i < indexCount; ++i) indices_.push_back(base + indices[i]);
        return;
    }
    for (int i = 0; i + 2 < indexCount; i += 3) {
        appendSubdivided(vertices_, indices_, base + indices[i], base + indices[i + 1],
                         base + indices[i + 2], 6);
    }
}

void SdlRenderer::flush() {
    if (indices_.empty()) return;
    SDL_Texture* device = batchTexture_ ? batchTexture_->getDeviceTexture() : nullptr;
    if (!batchTexture_ || device) {
        SDL_RenderGeometry(renderer_, device, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
        ++batches_;
    }
    vertices_.clear();
    indices_.clear();
}

}  // namespace engine
