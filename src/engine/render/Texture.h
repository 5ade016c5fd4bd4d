#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

struct SDL_Surface;
struct SDL_Texture;

namespace engine {

// A picture in memory. It keeps its pixels so that the renderer's copy can be made on first
// use and made again when the renderer changes (a new window, a headless host in a test).
class Texture : public Ref {
public:
    // Takes its own copy of the surface's pixels; null for a null or empty surface.
    static Texture* createWithSurface(SDL_Surface* surface, const std::string& name = "");
    // RGBA bytes, row by row from the top, 4 bytes a pixel.
    static Texture* createWithRgba(int width, int height, const std::uint8_t* rgba,
                                   const std::string& name = "");

    int getPixelWidth() const { return width_; }
    int getPixelHeight() const { return height_; }
    Size getSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    // The asset path it was loaded from, or a description.
    const std::string& getName() const { return name_; }

    // The pixels (ARGB8888); owned by the texture.
    SDL_Surface* getSurface() const { return surface_; }
    // The renderer's copy, made on demand; null when no renderer is attached.
    SDL_Texture* getDeviceTexture();
    // Forgets the renderer's copy (the render device calls this before the renderer goes).
    void releaseDeviceTexture();

    Texture() = default;

protected:
    ~Texture() override;

private:
    bool initWithSurface(SDL_Surface* surface, const std::string& name);

    SDL_Surface* surface_ = nullptr;
    SDL_Texture* device_ = nullptr;
    std::uint64_t deviceGeneration_ = 0;
    int width_ = 0;
    int height_ = 0;
    std::string name_;
};

}  // namespace engine
