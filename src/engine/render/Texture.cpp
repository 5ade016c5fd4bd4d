/*
 * Holds a picture's pixels in surface_ and the renderer's copy in device_, and makes either one on
 * demand. getDeviceTexture uploads what getSurface gives; for a picture from a file it then frees
 * the surface, and a later getSurface decodes the file again through loadPixels. Decoded pixels
 * come in through adoptPixels, which takes ownership and nulls the DecodedPicture's surface. A
 * texture registers with the RenderDevice once its pixels are set and unregisters in its
 * destructor.
 */
#include "engine/render/Texture.h"

#include <SDL.h>

#include <cmath>
#include <optional>
#include <utility>

#include "engine/base/Log.h"
#include "engine/platform/MemoryTuning.h"
#include "engine/render/RenderDevice.h"

namespace engine {

Texture* Texture::createWithSurface(SDL_Surface* surface, const std::string& name, float scale) {
    return createWith<Texture>(
        [&](Texture* t) { return t->initWithSurface(surface, name, scale); });
}

Texture* Texture::createWithRgba(int width, int height, const std::uint8_t* rgba,
                                 const std::string& name) {
    if (width <= 0 || height <= 0 || !rgba) return nullptr;
    // The wrapper points at the caller's bytes without copying them, hence the const_cast.
    // initWithSurface converts it into a surface of its own, so the wrapper can be freed straight
    // after and the bytes need to live only for this call.
    SDL_Surface* wrapped = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(rgba), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!wrapped) return nullptr;
    Texture* texture = createWithSurface(wrapped, name);
    SDL_FreeSurface(wrapped);
    return texture;
}

Texture* Texture::createFromFile(const std::string& assetPath, std::string& error) {
    DecodedPicture picture = decodePicture(assetPath, error);
    return createFromDecoded(assetPath, picture);
}

Texture* Texture::createFromDecoded(const std::string& assetPath, DecodedPicture& picture) {
    if (!picture.surface) return nullptr;
    Texture* texture = createWith<Texture>([&](Texture* t) {
        t->name_ = assetPath;
        t->fromFile_ = true;
        t->adoptPixels(picture);
        // A flat picture loses its surface here; its sizes and coverage_ stay, which is all
        // isFlatColour and getFlatColour need.
        t->dropFlatPixels();
        RenderDevice::instance().registerTexture(t);
        t->registered_ = true;
        return true;
    });
    // adoptPixels has nulled picture.surface if a texture took the pixels. Without that, the
    // texture's own surface would be freed here.
    if (picture.surface) {
        GiveBackAtOnce pictureFreed;
        SDL_FreeSurface(picture.surface);  // not taken over
    }
    picture.surface = nullptr;
    return texture;
}

void Texture::adoptPixels(DecodedPicture& picture) {
    if (surface_) {
        GiveBackAtOnce pictureFreed;
        SDL_FreeSurface(surface_);
    }
    surface_ = picture.surface;
    picture.surface = nullptr;
    coverage_ = picture.coverage;
    width_ = surface_->w;
    height_ = surface_->h;
    scale_ = picture.scale;
    // With no design size given, one pixel counts as one design unit.
    designWidth_ = picture.designWidth > 0 ? picture.designWidth : width_;
    designHeight_ = picture.designHeight > 0 ? picture.designHeight : height_;
}

bool Texture::replacePixels(DecodedPicture& picture) {
    if (!fromFile_ || !picture.surface) return false;
    const int w = picture.designWidth > 0 ? picture.designWidth : picture.surface->w;
    const int h = picture.designHeight > 0 ? picture.designHeight : picture.surface->h;
    // Checked before anything is released, so a refusal leaves the texture and the caller's
    // picture as they were. Pixels of 100x50 with a design size of 200x100 fit a texture of
    // 200x100 units; without that design size they don't.
    if (w != designWidth_ || h != designHeight_) return false;
    // The renderer's copy still shows the old pixels; with it gone, the next getDeviceTexture
    // uploads the new ones.
    releaseDeviceTexture();
    adoptPixels(picture);
    dropFlatPixels();
    return true;
}

void Texture::dropFlatPixels() {
    if (!isFlatColour() || !surface_) return;
    GiveBackAtOnce pictureFreed;
    SDL_FreeSurface(surface_);
    surface_ = nullptr;
}

Color4B Texture::getFlatColour() const {
    // Alpha sits in the top byte: 0x80102030 gives red 0x10, green 0x20, blue 0x30 and alpha 0x80.
    const std::uint32_t argb = coverage_.flatArgb;
    return {static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8),
            static_cast<std::uint8_t>(argb), static_cast<std::uint8_t>(argb >> 24)};
}

bool Texture::loadPixels(std::string& error) {
    // From the set its pixels came from, whichever is in use now.
    DecodedPicture picture = decodePictureInSet(name_, scale_, error);
    if (!picture.surface) return false;
    // Callers may have built rectangles from the size given out earlier, so a file whose pixel
    // size differs is refused and surface_ stays null.
    if (picture.surface->w != width_ || picture.surface->h != height_) {
        error = "broken picture \"" + name_ + "\": its size changed";
        GiveBackAtOnce pictureFreed;
        SDL_FreeSurface(picture.surface);
        return false;
    }
    adoptPixels(picture);
    return true;
}

bool Texture::initWithSurface(SDL_Surface* surface, const std::string& name, float scale) {
    // Written as !(scale > 0) so that NaN is turned away too; the divisions below rely on it.
    if (!surface || surface->w <= 0 || surface->h <= 0 || !(scale > 0.0f)) return false;
    surface_ = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!surface_) return false;
    coverage_ = preparePixels(surface_);
    width_ = surface_->w;
    height_ = surface_->h;
    scale_ = scale;
    // Rounded to the nearest whole unit, halves upwards: 101 pixels at scale 2 are 50.5, so 51
    // units.
    designWidth_ =
        scale == 1.0f ? width_ : static_cast<int>(std::lround(static_cast<float>(width_) / scale));
    designHeight_ = scale == 1.0f
                        ? height_
                        : static_cast<int>(std::lround(static_cast<float>(height_) / scale));
    name_ = name;
    RenderDevice::instance().registerTexture(this);
    registered_ = true;
    return true;
}

Texture::~Texture() {
    // A picture from a file is let go once: its blocks go back at once. A label's are made
    // again as its text changes and may be reused.
    std::optional<GiveBackAtOnce> pictureFreed;
    // The optional lets the guard last through the releases below; one declared inside the if
    // would end before them.
    if (fromFile_) pictureFreed.emplace();
    releaseDeviceTexture();
    if (registered_) RenderDevice::instance().unregisterTexture(this);
    if (surface_) SDL_FreeSurface(surface_);
}

SDL_Surface* Texture::getSurface() {
    // After a failed read surface_ is still null, so the next call tries the file again.
    if (!surface_ && fromFile_) {
        std::string error;
        if (!loadPixels(error)) reportProblem(error);
    }
    return surface_;
}

SDL_Texture* Texture::getDeviceTexture() {
    RenderDevice& device = RenderDevice::instance();
    // A copy counts only while its generation is the device's current one; otherwise it is dropped
    // and made anew.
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
            // Reached only after a successful upload: a failed one keeps the surface, so the next
            // try needs no decoding. A pointer got earlier from getSurface is no longer valid
            // after this.
            GiveBackAtOnce pictureFreed;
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
    // Nulled so that a second call, such as the destructor's after the device's own, does nothing.
    device_ = nullptr;
}

}  // namespace engine
