#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/core/Renderer.h"
#include "engine/core/ViewFit.h"
#include "engine/render/ScaledPieces.h"
#include "engine/render/Texture.h"

namespace engine {

// engine::Renderer over SDL's renderer: design units (y up) become pixels (y down).
//
// A quad that is a rectangle of its picture (sprites, labels, skeleton slots: moved, scaled,
// turned or flipped, one colour) takes SDL's copy path, SDL_RenderCopyF or SDL_RenderCopyExF,
// with its colour and opacity as the texture's modulation: on the software renderer that is a
// plain blit instead of a triangle rasteriser. Opaque pictures, and the opaque rows of a large
// mostly opaque one, are copied without blending; fully transparent margins are left out.
// A one-colour picture (a flat layer) is no copy at all: its upright rectangle is filled
// (SDL_RenderFillRectF), anything else of it drawn as untextured triangles of its colour.
// Everything else (meshes, skewed quads, untextured shapes) goes through SDL_RenderGeometry,
// consecutive triangles of one texture in one call.
//
// On the software renderer a large picture drawn at the same size frame after frame is
// stretched once and copied 1:1 (ScaledPieces).
//
// The frame is kept until endFrame and sent then: whatever lies under the last opaque picture
// that covers the whole target (a splash, a slide) is not drawn at all, nor uploaded.
class SdlRenderer : public Renderer {
public:
    explicit SdlRenderer(SDL_Renderer* renderer);
    ~SdlRenderer() override = default;

    // Starts a frame: the design-to-pixel mapping (the layout fitted into the target, see
    // ViewFit), and the colour the target is cleared to.
    void beginFrame(Size pixelSize, Size layoutSize, Color4B clearColor = {0, 0, 0, 255});
    void drawTriangles(Texture* texture, const Vertex* vertices, int vertexCount,
                       const int* indices, int indexCount) override;
    void drawQuads(Texture* texture, const Vertex* corners, int quadCount) override;
    // Sends the frame to SDL (what is drawn after it is sent by the next flush).
    void flush();
    void endFrame() { flush(); }

    SDL_Renderer* get() const { return renderer_; }
    bool isSoftware() const { return software_; }
    // Off: every quad is drawn as two triangles, as a mesh is (to compare the two ways, and to
    // measure them). On by default.
    void setCopyPathEnabled(bool enabled) { copyPath_ = enabled; }
    bool isCopyPathEnabled() const { return copyPath_; }
    // What the last frame sent: SDL_RenderGeometry calls (tests check the batching), copies,
    // and the draws left out under an opaque picture covering the target.
    int batchCount() const { return batches_; }
    int copyCount() const { return copies_; }
    // Upright rectangles of one-colour pictures, filled.
    int fillCount() const { return fills_; }
    int hiddenCount() const { return hidden_; }
    // The software renderer's stretched pieces (null on any other renderer).
    const ScaledPieces* scaledPieces() const { return pieces_.get(); }

private:
    // One SDL call to come: a copy, a fill, or a batch of triangles of one texture.
    struct Command {
        RefPtr<Texture> texture;
        bool triangles = false;
        bool fill = false;  // dst filled with colour, no texture
        // A copy.
        SDL_Rect src{};
        SDL_FRect dst{};
        double angle = 0.0;
        SDL_RendererFlip flip = SDL_FLIP_NONE;
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        Color4B colour;
        // Triangles: indices_[first, first + count).
        int first = 0;
        int count = 0;
    };

    // Draws the quad by copying, if it is a rectangle of its picture; false leaves it to
    // the triangles.
    bool copyQuad(Texture* texture, const Vertex* corners);
    // Fills the quad if it is an upright rectangle of one colour; false leaves it to the
    // triangles.
    bool fillQuad(const Vertex* corners);
    // The vertices with the flat picture's colour multiplied in, to be drawn untextured.
    static std::vector<Vertex> inFlatColour(Texture* texture, const Vertex* vertices,
                                            int vertexCount);
    // One copy of the source rows [top, bottom) of src into the destination rows they cover.
    void copyRows(Texture* texture, Color4B colour, const SDL_Rect& src, const SDL_FRect& dst,
                  bool flipX, bool flipY, int top, int bottom, SDL_BlendMode blend);
    void addCopy(Texture* texture, Color4B colour, const SDL_Rect& src, const SDL_FRect& dst,
                 double angle, SDL_RendererFlip flip, SDL_BlendMode blend);
    void appendTriangles(Texture* texture, const Vertex* vertices, int vertexCount,
                         const int* indices, int indexCount);
    // Ends the batch of triangles being gathered.
    void closeBatch();
    bool coversTarget(const Command& command) const;
    void send(const Command& command);

    SDL_Renderer* renderer_;
    bool software_ = false;
    bool copyPath_ = true;
    std::unique_ptr<ScaledPieces> pieces_;
    ViewFit fit_;
    Size target_{1920.0f, 1080.0f};
    Color4B clearColour_{0, 0, 0, 255};
    bool cleared_ = false;
    std::vector<Command> commands_;
    // Triangles of the whole frame; a batch is a range of indices.
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    Texture* batchTexture_ = nullptr;
    int batchFirst_ = 0;
    int batches_ = 0;
    int copies_ = 0;
    int fills_ = 0;
    int hidden_ = 0;
};

}  // namespace engine
