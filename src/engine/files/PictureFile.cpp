/*
 * Turns a PNG stream into an SDL surface, reading the size from the header first so that an
 * oversized picture is refused before its pixels are decoded. load opens the asset and hands the
 * stream to decode, which closes it on every path. A failure gives null and a message in error;
 * success leaves error untouched.
 */
#include "engine/files/PictureFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/files/AssetFiles.h"

namespace engine {

namespace {

constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// Signature, then the header chunk: its length (13), "IHDR", width, height.
constexpr std::size_t kHeaderBytes = 24;

// The bytes 00 00 07 80 give 0x780, or 1920. Each byte is widened to unsigned before the shift, as
// a high first byte would overflow a signed int.
std::uint32_t bigEndian(const unsigned char* bytes) {
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
           (std::uint32_t{bytes[2]} << 8) | std::uint32_t{bytes[3]};
}

}  // namespace

// Writes width and height only on success; a file shorter than the header is refused before any
// byte is compared.
bool PictureFile::readPngSize(const unsigned char* bytes, std::size_t size, int& width,
                              int& height) {
    if (size < kHeaderBytes || std::memcmp(bytes, kSignature, sizeof kSignature) != 0) return false;
    if (bigEndian(bytes + 8) != 13 || std::memcmp(bytes + 12, "IHDR", 4) != 0) return false;
    const std::uint32_t w = bigEndian(bytes + 16);
    const std::uint32_t h = bigEndian(bytes + 20);
    // The format allows up to 2^31 - 1 a side.
    if (w == 0 || h == 0 || w > 0x7fffffffu || h > 0x7fffffffu) return false;
    // The range check above makes these casts to int lossless.
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

// Returns an empty string when the size is acceptable.
std::string PictureFile::sizeProblem(long long width, long long height) {
    if (width <= 0 || height <= 0) return "a picture without pixels";
    // Four bytes a pixel; the sides go up to 2^31, so the bytes are counted in megabytes.
    const unsigned long long pixels =
        static_cast<unsigned long long>(width) * static_cast<unsigned long long>(height);
    // A megabyte holds 262144 pixels of four bytes, so 8192 x 8192 counts as 256 MB. The division
    // rounds down.
    const unsigned long long megabytes = pixels / (256 * 1024);
    if (width <= kLargestSide && height <= kLargestSide && pixels * 4 <= kLargestDecodedBytes)
        return {};
    return std::to_string(width) + " x " + std::to_string(height) + " pixels is too large (" +
           std::to_string(megabytes) + " MB decoded; at most " + std::to_string(kLargestSide) +
           " pixels a side and " + std::to_string(kLargestDecodedBytes / (1024 * 1024)) + " MB)";
}

SDL_Surface* PictureFile::decode(SDL_RWops* stream, const std::string& name, std::string& error) {
    if (!stream) {
        error = "missing picture \"" + name + "\"";
        return nullptr;
    }
    unsigned char header[kHeaderBytes] = {};
    // A short read is no special case: readPngSize gets the count actually read and refuses it.
    const std::size_t got = SDL_RWread(stream, header, 1, sizeof header);
    int width = 0, height = 0;
    if (!readPngSize(header, got, width, height)) {
        SDL_RWclose(stream);
        error = "broken picture \"" + name + "\": not a PNG file";
        return nullptr;
    }
    if (const std::string problem = sizeProblem(width, height); !problem.empty()) {
        SDL_RWclose(stream);
        error = "picture \"" + name + "\" refused: " + problem;
        return nullptr;
    }
    // The header read moved the stream on by 24 bytes, and the decoder has to start at the
    // signature.
    if (SDL_RWseek(stream, 0, RW_SEEK_SET) != 0) {
        SDL_RWclose(stream);
        error = "broken picture \"" + name + "\": cannot be read";
        return nullptr;
    }
    // The 1 makes SDL_image close the stream, even on failure, so nothing below may close it
    // again.
    SDL_Surface* surface = IMG_LoadTyped_RW(stream, 1, "PNG");
    if (!surface) {
        error = "broken picture \"" + name + "\": " + IMG_GetError();
        return nullptr;
    }
    // The header is what the decoder went by; a surface of another size means a broken file.
    if (surface->w != width || surface->h != height) {
        SDL_FreeSurface(surface);
        error = "broken picture \"" + name + "\": its size does not match its header";
        return nullptr;
    }
    // The caller owns the surface and frees it with SDL_FreeSurface.
    return surface;
}

SDL_Surface* PictureFile::load(const std::string& assetPath, std::string& error) {
    // A refused path also gives a null stream, so decode reports it as missing.
    return decode(AssetFiles::openFile(assetPath), assetPath, error);
}

}  // namespace engine
