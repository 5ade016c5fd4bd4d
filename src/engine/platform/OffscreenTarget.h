#pragma once

#include <SDL.h>

#include <string>

#include "engine/platform/RendererChoice.h"

namespace engine {

// Somewhere to draw with no display. With an accelerated renderer (SDL's "offscreen" video
// driver, which reaches the GL driver through EGL with no window system): a hidden window and
// a render-target texture the frame is drawn into, read back when its pixels are asked for.
// Otherwise SDL's software renderer drawing into a surface in memory.
class OffscreenTarget {
public:
    OffscreenTarget() = default;
    ~OffscreenTarget() { destroy(); }
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    // Makes the target as kind asks (see RendererChoice), falling back to the software
    // renderer with one line on stderr when an accelerated one was wanted and cannot be made.
    bool create(int width, int height, RendererKind kind = RendererKind::Software);
    void destroy();
    SDL_Renderer* renderer() const { return renderer_; }
    // The frame's pixels (ARGB8888). An accelerated target reads them back on the first call
    // after a frame was drawn (see frameDrawn).
    SDL_Surface* surface();
    // Tells the target that the renderer has drawn into it since the last read. An accelerated
    // target then waits until the frame before this one is really drawn: with no window to
    // present to, nothing else holds the game back, and a software GL (llvmpipe) would queue
    // frame after frame it has not drawn yet, each holding its binned commands (hundreds of MB
    // over a long run, more the fewer its threads).
    void frameDrawn();
    int width() const { return width_; }
    int height() const { return height_; }
    bool isAccelerated() const { return target_ != nullptr; }
    // SDL's name of the renderer, and why it was chosen.
    const std::string& rendererName() const { return name_; }
    const std::string& rendererReason() const { return reason_; }

private:
    bool createAccelerated(RendererKind kind);
    bool createSoftware();

    int width_ = 0;
    int height_ = 0;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Window* window_ = nullptr;
    SDL_Texture* target_ = nullptr;
    void waitForEarlierFrame();

    bool stale_ = false;
    void* lastFrameFence_ = nullptr;  // GL's sync object, set when the last frame was sent
    std::string name_;
    std::string reason_;
};

// Reads what the renderer has drawn so far (before presenting) and writes it as a PNG.
// Reports and returns false on failure.
bool saveRendererPng(SDL_Renderer* renderer, const std::string& path);
bool saveSurfacePng(SDL_Surface* surface, const std::string& path);

}  // namespace engine
