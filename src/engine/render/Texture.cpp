#include "engine/render/Texture.h"

#include <SDL.h>

#include <cstring>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/files/PictureFile.h"
#include "engine/render/RenderDevice.h"

namespace engine {

namespace {

// Fully transparent pixels next to visible ones take their neighbours' colour (alpha stays 0):
// a filtered, scaled picture then blends its edge with its own colour rather than with black.
void bleedIntoTransparentEdges(SDL_Surface* surface) {
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
    const int w = surface->w, h = surface->h;
    auto pixel = [&](int x, int y) -> Uint32& {
        return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) +
                                         y * surface->pitch)[x];
    };
    std::vector<std::pair<int, Uint32>> changes;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (pixel(x, y) >> 24) continue;
            Uint32 r = 0, g = 0, b = 0, n = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                    const Uint32 p = pixel(nx, ny);
                    if (!(p >> 24)) continue;
                    r += (p >> 16) & 0xFF;
                    g += (p >> 8) & 0xFF;
                    b += p & 0xFF;
                    ++n;
                }
            }
            if (n) changes.emplace_back(y * w + x, ((r / n) << 16) | ((g / n) << 8) | (b / n));
        }
    }
    for (const auto& [index, colour] : changes) pixel(index % w, index / w) = colour;
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
}

}  // namespace

Texture* Texture::createWithSurface(SDL_Surface* surface, const std::string& name) {
    return createWith<Texture>([&](Texture* t) { return t->initWithSurface(surface, name); });
}

Texture* Texture::createWithRgba(int width, int height, const std::uint8_t* rgba,
                                 const std::string& name) {
    if (width <= 0 || height <= 0 || !rgba) return nullptr;
    SDL_Surface* wrapped = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(rgba), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!wrapped) return nullptr;
    Texture* texture = createWithSurface(wrapped, name);
    SDL_FreeSurface(wrapped);
    return texture;
}

Texture* Texture::createFromFile(const std::string& assetPath, std::string& error) {
    return createWith<Texture>([&](Texture* t) {
        t->name_ = assetPath;
        t->fromFile_ = true;
        if (!t->loadPixels(error)) return false;
        RenderDevice::instance().registerTexture(t);
        t->registered_ = true;
        return true;
    });
}

bool Texture::loadPixels(std::string& error) {
    SDL_Surface* loaded = PictureFile::load(name_, error);
    if (!loaded) return false;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!converted || converted->w <= 0 || converted->h <= 0 ||
        (surface_ == nullptr && width_ > 0 &&
         (converted->w != width_ || converted->h != height_))) {
        error = "broken picture \"" + name_ +
                "\": " + (converted ? "its size changed" : SDL_GetError());
        if (converted) SDL_FreeSurface(converted);
        return false;
    }
    bleedIntoTransparentEdges(converted);
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = converted;
    width_ = surface_->w;
    height_ = surface_->h;
    return true;
}

bool Texture::initWithSurface(SDL_Surface* surface, const std::string& name) {
    if (!surface || surface->w <= 0 || surface->h <= 0) return false;
    surface_ = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!surface_) return false;
    bleedIntoTransparentEdges(surface_);
    width_ = surface_->w;
    height_ = surface_->h;
    name_ = name;
    RenderDevice::instance().registerTexture(this);
    registered_ = true;
    return true;
}

Texture::~Texture() {
    releaseDeviceTexture();
    if (registered_) RenderDevice::instance().unregisterTexture(this);
    if (surface_) SDL_FreeSurface(surface_);
}

SDL_Surface* Texture::getSurface() {
    if (!surface_ && fromFile_) {
        std::string error;
        if (!loadPixels(error)) reportProblem(error);
    }
    return surface_;
}

SDL_Texture* Texture::getDeviceTexture() {
    RenderDevice& device = RenderDevice::instance();
    if (device_ && deviceGeneration_ == device.generation()) return device_;
    releaseDeviceTexture();
    if (!device.get()) return nullptr;
    SDL_Surface* pixels = getSurface();
    if (!pixels) return nullptr;
    device_ = SDL_CreateTextureFromSurface(device.get(), pixels);
    if (device_) {
        SDL_SetTextureBlendMode(device_, SDL_BLENDMODE_BLEND);
        deviceGeneration_ = device.generation();
        // The renderer has its own copy now; the file can give the pixels again.
        if (fromFile_) {
            SDL_FreeSurface(surface_);
            surface_ = nullptr;
        }
    } else {
        reportProblem("cannot upload the picture \"" + name_ + "\" (" + std::to_string(width_) +
                      "x" + std::to_string(height_) + "): " + SDL_GetError());
    }
    return device_;
}

void Texture::releaseDeviceTexture() {
    if (device_) SDL_DestroyTexture(device_);
    device_ = nullptr;
}

}  // namespace engine
