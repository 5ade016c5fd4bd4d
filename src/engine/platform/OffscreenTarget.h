#pragma once

#include <SDL.h>

#include <string>

namespace engine {

// A software renderer drawing into a surface in memory: no display needed.
class OffscreenTarget {
public:
    OffscreenTarget() = default;
    ~OffscreenTarget() { destroy(); }
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    bool create(int width, int height);
    void destroy();
    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Surface* surface() const { return surface_; }
    int width() const { return surface_ ? surface_->w : 0; }
    int height() const { return surface_ ? surface_->h : 0; }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

// Reads what the renderer has drawn so far (before presenting) and writes it as a PNG.
// Reports and returns false on failure.
bool saveRendererPng(SDL_Renderer* renderer, const std::string& path);
bool saveSurfacePng(SDL_Surface* surface, const std::string& path);

}  // namespace engine
