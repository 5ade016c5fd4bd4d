#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/DecodedPicture.h"

struct SDL_Surface;
struct SDL_Texture;

namespace engine {

// A picture. The renderer's copy is made on first use and made again when the renderer
// changes (a new window, a headless host in a test, a device reset). A picture loaded from a
// file lets go of its pixels once the renderer has them and reads the file again if they are
// needed; a picture made in memory keeps them.
class Texture : public Ref {
public:
    // The picture file at an asset path; null (and nothing reported) when it is missing or
    // broken, with the reason in error.
    static Texture* createFromFile(const std::string& assetPath, std::string& error);
    // The same from a picture decodePicture has read (on another thread, say); takes over its
    // pixels. Null for a picture without pixels.
    static Texture* createFromDecoded(const std::string& assetPath, DecodedPicture& picture);
    // Takes its own copy of the surface's pixels; null for a null or empty surface. Pixels drawn
    // at another scale than one a design unit (as text is for a picture set of that scale) give
    // a texture of their size divided by it in design units, as a picture of that set does.
    static Texture* createWithSurface(SDL_Surface* surface, const std::string& name = "",
                                      float scale = 1.0f);
    // RGBA bytes, row by row from the top, 4 bytes a pixel.
    static Texture* createWithRgba(int width, int height, const std::uint8_t* rgba,
                                   const std::string& name = "");

    int getPixelWidth() const { return width_; }
    int getPixelHeight() const { return height_; }
    // In design units: the pixels of a picture from a set of another scale than the full one
    // (see PictureSet) cover the full set's picture's size.
    Size getSize() const {
        return {static_cast<float>(designWidth_), static_cast<float>(designHeight_)};
    }
    // Pixels a design unit.
    float getScale() const { return scale_; }
    bool isFromFile() const { return fromFile_; }
    // Takes over the pixels of the same picture from another set; ignored (false) when they do
    // not cover the same design size or the picture was not loaded from a file.
    bool replacePixels(DecodedPicture& picture);
    // The asset path it was loaded from, or a description.
    const std::string& getName() const { return name_; }
    // Which part of the picture is opaque (drawn without blending where that is cheaper).
    const PictureCoverage& getCoverage() const { return coverage_; }
    bool isOpaque() const { return coverage_.opaque; }
    // A picture file of at least kFlatArea pixels, all of one colour (a layer that dims what
    // lies under it): the renderer fills its rectangle with getFlatColour() instead of copying
    // pixels, and it keeps none (getSurface reads them again). Smaller ones cost little.
    static constexpr int kFlatArea = 64 * 64;
    bool isFlatColour() const {
        return fromFile_ && coverage_.flat && width_ * height_ >= kFlatArea;
    }
    Color4B getFlatColour() const;

    // The pixels (ARGB8888), owned by the texture; read again from the file if they were let
    // go. Null only when that fails.
    SDL_Surface* getSurface();
    bool holdsPixels() const { return surface_ != nullptr; }
    // The renderer's copy, made on demand; null when no renderer is attached.
    SDL_Texture* getDeviceTexture();
    // Forgets the renderer's copy (the render device calls this before the renderer goes).
    void releaseDeviceTexture();

    Texture() = default;

protected:
    ~Texture() override;

private:
    bool initWithSurface(SDL_Surface* surface, const std::string& name, float scale);
    // Reads the file into surface_ again; false with the reason in error.
    bool loadPixels(std::string& error);
    void adoptPixels(DecodedPicture& picture);
    // A flat picture from a file needs no pixels to be drawn.
    void dropFlatPixels();

    SDL_Surface* surface_ = nullptr;
    SDL_Texture* device_ = nullptr;
    PictureCoverage coverage_;
    std::uint64_t deviceGeneration_ = 0;
    int width_ = 0;
    int height_ = 0;
    int designWidth_ = 0;
    int designHeight_ = 0;
    float scale_ = 1.0f;
    std::string name_;
    bool fromFile_ = false;
    bool registered_ = false;
};

}  // namespace engine
