#include "engine/render/SdlRenderer.h"

#include "engine/render/Texture.h"

namespace engine {

void SdlRenderer::beginFrame(Size pixelSize, Size visibleSize, Color4B clearColor) {
    scale_ = visibleSize.width > 0 ? pixelSize.width / visibleSize.width : 1.0f;
    visibleHeight_ = visibleSize.height;
    batchTexture_ = nullptr;
    vertices_.clear();
    indices_.clear();
    batches_ = 0;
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
    for (int i = 0; i < vertexCount; ++i) {
        const Vertex& v = vertices[i];
        vertices_.push_back({{v.position.x * scale_, (visibleHeight_ - v.position.y) * scale_},
                             {v.color.r, v.color.g, v.color.b, v.color.a},
                             {v.uv.x, v.uv.y}});
    }
    for (int i = 0; i < indexCount; ++i) indices_.push_back(base + indices[i]);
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
