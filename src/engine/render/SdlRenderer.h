#pragma once

#include <SDL.h>

#include <vector>

#include "engine/core/Renderer.h"
#include "engine/core/ViewFit.h"

namespace engine {

// engine::Renderer over SDL's renderer: design units (y up) become pixels (y down).
//
// A quad that is a rectangle of its picture (sprites, labels, skeleton slots: moved, scaled,
// rotated or flipped, one colour) takes SDL's copy path, SDL_RenderCopyF or SDL_RenderCopyExF,
// with its colour and opacity as the texture's modulation: on the software renderer that is a
// plain blit instead of a triangle rasteriser. Opaque pictures, and the opaque rows of a large
// mostly opaque one, are copied without blending. Everything else (meshes, skewed quads,
// untextured shapes) goes through SDL_RenderGeometry, consecutive triangles of one texture in
// one call.
class SdlRenderer : public Renderer {
public:
    explicit SdlRenderer(SDL_Renderer* renderer);
    ~SdlRenderer() override = default;

    // Sets up the design-to-pixel mapping for this frame (the layout fitted into the target, see
    // ViewFit) and clears the target.
    void beginFrame(Size pixelSize, Size layoutSize, Color4B clearColor = {0, 0, 0, 255});
    void drawTriangles(Texture* texture, const Vertex* vertices, int vertexCount,
                       const int* indices, int indexCount) override;
    void drawQuads(Texture* texture, const Vertex* corners, int quadCount) override;
    // Sends what is still batched.
    void flush();
    void endFrame() { flush(); }

    SDL_Renderer* get() const { return renderer_; }
    bool isSoftware() const { return software_; }
    // Off: every quad is drawn as two triangles, as a mesh is (to compare the two ways, and to
    // measure them). On by default.
    void setCopyPathEnabled(bool enabled) { copyPath_ = enabled; }
    bool isCopyPathEnabled() const { return copyPath_; }
    // SDL_RenderGeometry calls since beginFrame (tests check the batching), and copies.
    int batchCount() const { return batches_; }
    int copyCount() const { return copies_; }

private:
    // Draws the quad by copying, if it is a rectangle of its picture; false leaves it to
    // the triangles.
    bool copyQuad(Texture* texture, const Vertex* corners);
    // One copy of the source rows [top, bottom) of src into the destination rows they cover.
    void copyRows(SDL_Texture* device, const SDL_Rect& src, const SDL_FRect& dst, bool flipX,
                  bool flipY, int top, int bottom, SDL_BlendMode blend);
    void copy(SDL_Texture* device, const SDL_Rect& src, const SDL_FRect& dst, double angle,
              SDL_RendererFlip flip, SDL_BlendMode blend);
    void appendTriangles(Texture* texture, const Vertex* vertices, int vertexCount,
                         const int* indices, int indexCount);

    SDL_Renderer* renderer_;
    bool software_ = false;
    bool copyPath_ = true;
    ViewFit fit_;
    Size target_{1920.0f, 1080.0f};
    Texture* batchTexture_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    int batches_ = 0;
    int copies_ = 0;
};

}  // namespace engine
