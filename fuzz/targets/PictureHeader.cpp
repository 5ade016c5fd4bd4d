// A picture file: its PNG header measured, and the picture decoded when the header allows it,
// as the texture cache and the window icon load every picture.
#include <SDL.h>

#include <cstdlib>

#include "FuzzTargets.h"
#include "engine/files/PictureFile.h"

namespace fuzz_targets {

int pictureFile(const std::uint8_t* data, std::size_t size) {
    int width = 0, height = 0;
    const bool png = engine::PictureFile::readPngSize(data, size, width, height);
    if (png && (width <= 0 || height <= 0)) std::abort();
    SDL_RWops* stream = SDL_RWFromConstMem(data, static_cast<int>(size));
    std::string error;
    SDL_Surface* surface = engine::PictureFile::decode(stream, "fuzz.png", error);
    if (surface) {
        // A decoded picture is within the limits and has the size its header promised.
        if (!png || surface->w != width || surface->h != height ||
            !engine::PictureFile::sizeProblem(width, height).empty())
            std::abort();
        SDL_FreeSurface(surface);
    } else if (error.empty()) {
        std::abort();
    }
    return 0;
}

}  // namespace fuzz_targets
