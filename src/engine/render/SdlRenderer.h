#pragma once

#include <SDL.h>

#include <vector>

#include "engine/core/Renderer.h"
#include "engine/core/ViewFit.h"

namespace engine {

// engine::Renderer over SDL's renderer: design units (y up) become pixels (y down), and
// consecutive triangles of one texture go out in a single SDL_RenderGeometry call.
class SdlRenderer : public Renderer {
public:
    explicit SdlRenderer(SDL_Renderer* renderer);
    ~SdlRenderer() override = default;

    // Sets up the design-to-pixel mapping for this frame (the layout fitted into the target, see
    // ViewFit) and clears the target.
    void beginFrame(Size pixelSize, Size layoutSize, Color4B clearColor = {0, 0, 0, 255});
    void drawTriangles(Texture* texture, const Vertex* vertices, int vertexCount,
                       const int* indices, int indexCount) override;
    // Sends what is still batched.
    void flush();
    void endFrame() { flush(); }

    SDL_Renderer* get() const { return renderer_; }
    // The number of SDL_RenderGeometry calls since beginFrame (tests check the batching).
    int batchCount() const { return batches_; }

private:
    SDL_Renderer* renderer_;
    bool software_ = false;
    ViewFit fit_;
    Size target_{1920.0f, 1080.0f};
    Texture* batchTexture_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    int batches_ = 0;
};

}  // namespace engine
