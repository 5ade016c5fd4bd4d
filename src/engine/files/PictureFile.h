#pragma once

#include <cstddef>
#include <string>

struct SDL_RWops;
struct SDL_Surface;

namespace engine {

// Pictures are PNG files. Before one is decoded its size is read from its header, so that a
// small file claiming a huge picture is refused instead of taking gigabytes (or crashing the
// decoder).
class PictureFile {
public:
    static constexpr int kLargestSide = 8192;
    static constexpr long long kLargestDecodedBytes = 64LL * 1024 * 1024;

    // The width and height in a PNG file's first bytes (signature and header chunk); false when
    // the bytes do not start a PNG file.
    static bool readPngSize(const unsigned char* bytes, std::size_t size, int& width, int& height);
    // Why a picture of that size is refused, or empty when it is within the limits.
    static std::string sizeProblem(long long width, long long height);

    // The picture at an asset path, decoded (the caller frees the surface), or null with what
    // went wrong in error, naming the path. Safe to call from any thread.
    static SDL_Surface* load(const std::string& assetPath, std::string& error);
    // The same for an open stream, which it closes; name is the file's name for the messages.
    static SDL_Surface* decode(SDL_RWops* stream, const std::string& name, std::string& error);
};

}  // namespace engine
