#include "engine/render/Texture.h"

#include <SDL.h>

#include <cstring>

#include "engine/render/RenderDevice.h"

namespace engine {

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

bool Texture::initWithSurface(SDL_Surface* surface, const std::string& name) {
    if (!surface || surface->w <= 0 || surface->h <= 0) return false;
    surface_ = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!surface_) return false;
    width_ = surface_->w;
    height_ = surface_->h;
    name_ = name;
    RenderDevice::instance().registerTexture(this);
    return true;
}

Texture::~Texture() {
    if (surface_) {
        releaseDeviceTexture();
        RenderDevice::instance().unregisterTexture(this);
        SDL_FreeSurface(surface_);
    }
}

SDL_Texture* Texture::getDeviceTexture() {
    RenderDevice& device = RenderDevice::instance();
    if (device_ && deviceGeneration_ == device.generation()) return device_;
    releaseDeviceTexture();
    if (!device.get() || !surface_) return nullptr;
    device_ = SDL_CreateTextureFromSurface(device.get(), surface_);
    if (device_) {
        SDL_SetTextureBlendMode(device_, SDL_BLENDMODE_BLEND);
        deviceGeneration_ = device.generation();
    }
    return device_;
}

void Texture::releaseDeviceTexture() {
    if (device_) SDL_DestroyTexture(device_);
    device_ = nullptr;
}

}  // namespace engine
