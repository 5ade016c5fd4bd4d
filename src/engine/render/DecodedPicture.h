#pragma once

#include <cstdint>
#include <string>

struct SDL_Surface;

namespace engine {

// Which part of a picture hides what lies under it: the renderer draws that part without
// blending, which costs the software renderer far less than a blended copy.
struct PictureCoverage {
    bool opaque = false;  // every pixel fully opaque
    // The longest run of rows [opaqueTop, opaqueBottom) that are fully opaque from edge to edge,
    // counted from the picture's top; empty when there is none.
    int opaqueTop = 0;
    int opaqueBottom = 0;
    int opaqueRows() const { return opaqueBottom - opaqueTop; }
    // The smallest box [left, right) x [top, bottom) outside which every pixel is fully
    // transparent: drawing may leave the rest out. Empty for an invisible picture.
    int visibleLeft = 0;
    int visibleTop = 0;
    int visibleRight = 0;
    int visibleBottom = 0;
    // Every pixel the same colour (a flat layer): drawn as a filled rectangle of flatArgb,
    // without pixels.
    bool flat = false;
    std::uint32_t flatArgb = 0;
};

// Pixels ready to become a texture.
struct DecodedPicture {
    SDL_Surface* surface = nullptr;  // ARGB8888, owned by whoever holds the picture
    PictureCoverage coverage;
    // Pixels a design unit (the picture set it came from, see PictureSet), and its size in
    // design units: the full set's picture's size.
    float scale = 1.0f;
    int designWidth = 0;
    int designHeight = 0;
};

// Reads and decodes the picture file at an asset path (PictureFile::load, with its checks) into
// ARGB8888 pixels made ready for drawing (see preparePixels). Every picture file the engine
// shows is read here, on the main thread or on the texture cache's workers: it touches no
// renderer and no other shared state.
// On failure the surface is null and error says why (nothing is reported).
// The picture comes from the set in use (PictureSet::current), or from the full set where that
// set has no file for it.
DecodedPicture decodePicture(const std::string& assetPath, std::string& error);
// The same from the set of the given scale.
DecodedPicture decodePictureInSet(const std::string& assetPath, float scale, std::string& error);

// Gets ARGB8888 pixels ready for drawing: fully transparent pixels next to visible ones take
// their neighbours' colour (alpha stays 0), so that a filtered, scaled picture blends its edge
// with its own colour rather than with black; and tells which part is opaque.
PictureCoverage preparePixels(SDL_Surface* surface);

}  // namespace engine
