#include "engine/render/SdlRenderer.h"

#include <algorithm>

#include "engine/render/Texture.h"

namespace engine {

void SdlRenderer::beginFrame(Size pixelSize, Size layoutSize, Color4B clearColor) {
    fit_ = ViewFit::compute(pixelSize, layoutSize);
    target_ = pixelSize;
    batchTexture_ = nullptr;
    vertices_.clear();
    indices_.clear();
    batches_ = 0;
    SDL_SetRenderDrawColor(renderer_, clearColor.r, clearColor.g, clearColor.b, clearColor.a);
    SDL_RenderClear(renderer_);
}

namespace {

// SDL's software renderer (2.26) can crash on textured triangles that cover a large part of
// the target; such triangles are cut into pieces no bigger than this many pixels a side.
constexpr float kMaxSoftwarePiece = 256.0f;

SDL_Vertex between(const SDL_Vertex& a, const SDL_Vertex& b) {
    auto mid = [](Uint8 x, Uint8 y) { return static_cast<Uint8>((x + y + 1) / 2); };
    return {{(a.position.x + b.position.x) * 0.5f, (a.position.y + b.position.y) * 0.5f},
            {mid(a.color.r, b.color.r), mid(a.color.g, b.color.g), mid(a.color.b, b.color.b),
             mid(a.color.a, b.color.a)},
            {(a.tex_coord.x + b.tex_coord.x) * 0.5f, (a.tex_coord.y + b.tex_coord.y) * 0.5f}};
}

bool isLarge(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    const float w = std::max({a.position.x, b.position.x, c.position.x}) -
                    std::min({a.position.x, b.position.x, c.position.x});
    const float h = std::max({a.position.y, b.position.y, c.position.y}) -
                    std::min({a.position.y, b.position.y, c.position.y});
    return w > kMaxSoftwarePiece || h > kMaxSoftwarePiece;
}

bool isOutside(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, Size target) {
    return std::max({a.position.x, b.position.x, c.position.x}) < 0 ||
           std::max({a.position.y, b.position.y, c.position.y}) < 0 ||
           std::min({a.position.x, b.position.x, c.position.x}) > target.width ||
           std::min({a.position.y, b.position.y, c.position.y}) > target.height;
}

// Appends the triangle, cut into four at its edges' midpoints until the pieces are small;
// pieces off the target are dropped.
void appendSplit(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, Size target,
                 std::vector<SDL_Vertex>& vertices, std::vector<int>& indices, int depth) {
    if (isOutside(a, b, c, target)) return;
    if (depth == 0 || !isLarge(a, b, c)) {
        const int base = static_cast<int>(vertices.size());
        vertices.push_back(a);
        vertices.push_back(b);
        vertices.push_back(c);
        indices.insert(indices.end(), {base, base + 1, base + 2});
        return;
    }
    const SDL_Vertex ab = between(a, b), bc = between(b, c), ca = between(c, a);
    appendSplit(a, ab, ca, target, vertices, indices, depth - 1);
    appendSplit(ab, b, bc, target, vertices, indices, depth - 1);
    appendSplit(ca, bc, c, target, vertices, indices, depth - 1);
    appendSplit(ab, bc, ca, target, vertices, indices, depth - 1);
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info{};
    software_ = renderer && SDL_GetRendererInfo(renderer, &info) == 0 &&
                (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void SdlRenderer::drawTriangles(Texture* texture, const Vertex* vertices, int vertexCount,
                                const int* indices, int indexCount) {
    if (vertexCount <= 0 || indexCount <= 0) return;
    if (texture != batchTexture_) {
        flush();
        batchTexture_ = texture;
    }
    const int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < vertexCount; ++i) {
        const Vertex& v = vertices[i];
        const Vec2 pixel = fit_.designToPixel(v.position);
        vertices_.push_back(
            {{pixel.x, pixel.y}, {v.color.r, v.color.g, v.color.b, v.color.a}, {v.uv.x, v.uv.y}});
    }
    const bool splitLarge = software_ && texture;
    for (int i = 0; i + 2 < indexCount; i += 3) {
        const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= vertexCount || b >= vertexCount || c >= vertexCount) {
            continue;  // a broken mesh loses that triangle rather than crashing the renderer
        }
        if (splitLarge && isLarge(vertices_[base + a], vertices_[base + b], vertices_[base + c])) {
            const SDL_Vertex va = vertices_[base + a], vb = vertices_[base + b],
                             vc = vertices_[base + c];
            appendSplit(va, vb, vc, target_, vertices_, indices_, 10);
            continue;
        }
        indices_.insert(indices_.end(), {base + a, base + b, base + c});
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
