/*
 * Turns a picture file into ARGB8888 pixels and a description of which parts of them matter for
 * drawing. decodePicture supplies the current scale to decodePictureInSet, which picks the file,
 * loads and converts it, and passes the pixels to preparePixels. There the edge colours are filled
 * in before the coverage is measured, so the coverage describes the final pixels.
 */
#include "engine/render/DecodedPicture.h"

#include <SDL.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/files/AssetFiles.h"
#include "engine/files/PictureFile.h"
#include "engine/render/PictureSet.h"

namespace engine {

namespace {

// The size of the full set's picture, from its file's header: what a picture of another set
// measures in design units (a half-size picture of an odd size cannot say it itself).
bool fullSetSize(const std::string& assetPath, int& width, int& height) {
    SDL_RWops* file = AssetFiles::openFile(assetPath);
    if (!file) return false;
    unsigned char header[33] = {};
    const std::size_t got = SDL_RWread(file, header, 1, sizeof header);
    SDL_RWclose(file);
    return PictureFile::readPngSize(header, got, width, height) && width > 0 && height > 0;
}

// The pitch counts bytes and may be more than four times the width, so the step is made on a byte
// pointer before the cast.
Uint32* row(SDL_Surface* surface, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
}

// Gives a fully transparent pixel the plain average of its visible neighbours among the eight
// around it: reds of 200 and 100 make 150. A faint neighbour weighs as much as an opaque one. The
// new values keep alpha 0, so they never serve as sources and the fill goes one pixel deep.
void bleedIntoTransparentEdges(SDL_Surface* surface) {
    const int w = surface->w, h = surface->h;
    std::vector<std::pair<int, Uint32>> changes;
    for (int y = 0; y < h; ++y) {
        const Uint32* line = row(surface, y);
        for (int x = 0; x < w; ++x) {
            if (line[x] >> 24) continue;
            Uint32 r = 0, g = 0, b = 0, n = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                const int ny = y + dy;
                if (ny < 0 || ny >= h) continue;
                const Uint32* near = row(surface, ny);
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx;
                    if (nx < 0 || nx >= w) continue;
                    const Uint32 p = near[nx];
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
    // The index was built from the width, not the pitch, and is taken apart the same way.
    for (const auto& [index, colour] : changes) row(surface, index / w)[index % w] = colour;
}

// Needs a surface with at least one pixel, which preparePixels has checked. The box starts
// inverted at the far edges, so the first visible row sets it through min and max.
PictureCoverage measureCoverage(SDL_Surface* surface) {
    PictureCoverage coverage;
    coverage.visibleLeft = surface->w;
    coverage.visibleTop = surface->h;
    int runStart = -1;
    auto endRun = [&](int y) {
        // Only a strictly longer run replaces the one kept, so of two equally long runs the upper
        // stays.
        if (runStart >= 0 && y - runStart > coverage.opaqueRows()) {
            coverage.opaqueTop = runStart;
            coverage.opaqueBottom = y;
        }
        runStart = -1;
    };
    for (int y = 0; y < surface->h; ++y) {
        const Uint32* line = row(surface, y);
        int first = 0;
        while (first < surface->w && !(line[first] >> 24)) ++first;
        if (first < surface->w) {
            // The search from the right needs no bound, since it stops at the latest at the
            // visible pixel found from the left.
            int last = surface->w - 1;
            while (!(line[last] >> 24)) --last;
            coverage.visibleLeft = std::min(coverage.visibleLeft, first);
            coverage.visibleRight = std::max(coverage.visibleRight, last + 1);
            coverage.visibleTop = std::min(coverage.visibleTop, y);
            coverage.visibleBottom = y + 1;
        }
        bool full = first == 0;
        for (int x = 0; x < surface->w && full; ++x) full = (line[x] >> 24) == 0xFF;
        if (full) {
            if (runStart < 0) runStart = y;
        } else {
            endRun(y);
        }
    }
    // A run that reaches the last row has no following row to end it.
    endRun(surface->h);
    // Nothing visible was found, so the inverted start values become an empty box.
    if (coverage.visibleRight == 0) coverage.visibleLeft = coverage.visibleTop = 0;
    // The whole value is compared, alpha and hidden colour included, so transparent pixels of
    // different colours do not count as flat.
    coverage.flatArgb = row(surface, 0)[0];
    coverage.flat = true;
    for (int y = 0; y < surface->h && coverage.flat; ++y) {
        const Uint32* line = row(surface, y);
        for (int x = 0; x < surface->w && coverage.flat; ++x) {
            coverage.flat = line[x] == coverage.flatArgb;
        }
    }
    if (!coverage.flat) coverage.flatArgb = 0;
    coverage.opaque = coverage.opaqueTop == 0 && coverage.opaqueBottom == surface->h;
    return coverage;
}

}  // namespace

PictureCoverage preparePixels(SDL_Surface* surface) {
    // The default coverage claims nothing opaque and nothing visible.
    if (!surface || surface->w <= 0 || surface->h <= 0) return {};
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return {};
    bleedIntoTransparentEdges(surface);
    const PictureCoverage coverage = measureCoverage(surface);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return coverage;
}

DecodedPicture decodePicture(const std::string& assetPath, std::string& error) {
    return decodePictureInSet(assetPath, PictureSet::current(), error);
}

DecodedPicture decodePictureInSet(const std::string& assetPath, float scale, std::string& error) {
    const std::string inSet = PictureSet::pathInSet(assetPath, scale);
    int designWidth = 0, designHeight = 0;
    // The header of the full set's file is read only once the other set is known to have the
    // picture; both must succeed for that set to be used.
    if (inSet != assetPath &&
        !(AssetFiles::exists(inSet) && fullSetSize(assetPath, designWidth, designHeight))) {
        scale = 1.0f;  // not in that set: the full set's picture
    }
    DecodedPicture picture;
    const std::string& file = scale == 1.0f ? assetPath : inSet;
    // The file's own checks (its header, its size) come first.
    SDL_Surface* loaded = PictureFile::load(file, error);
    if (!loaded) return picture;
    // The conversion makes a new surface, so the loaded one is freed whether or not it worked.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!converted || converted->w <= 0 || converted->h <= 0) {
        error = "broken picture \"" + assetPath + "\": " + SDL_GetError();
        if (converted) SDL_FreeSurface(converted);
        return picture;
    }
    picture.coverage = preparePixels(converted);
    picture.surface = converted;
    picture.scale = scale;
    picture.designWidth = scale == 1.0f ? converted->w : designWidth;
    picture.designHeight = scale == 1.0f ? converted->h : designHeight;
    return picture;
}

}  // namespace engine
