/*
 * Turns a headless stage's picture or a PNG into the same kind of Frame, then measures frames by
 * their colours. Pixel (x, y) is at y * width + x, an order that both readers keep and both
 * measures rely on. The measures use the low 24 bits of a pixel and leave the alpha out.
 */
#include "support/FrameCompare.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <unordered_set>

#include "engine/platform/HeadlessHost.h"

Frame grabFrame(const engine::HeadlessHost& host) {
    Frame frame;
    const engine::Size size = host.getPixelSize();
    frame.width = static_cast<int>(size.width);
    frame.height = static_cast<int>(size.height);
    frame.pixels.reserve(static_cast<std::size_t>(frame.width * frame.height));
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) frame.pixels.push_back(host.pixelAt(x, y));
    }
    return frame;
}

Frame readPng(const std::string& path) {
    Frame frame;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    // A file that cannot be loaded or converted gives an empty frame, which the comparison counts
    // as wholly different.
    if (!loaded) return frame;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb) return frame;
    frame.width = argb->w;
    frame.height = argb->h;
    frame.pixels.reserve(static_cast<std::size_t>(frame.width * frame.height));
    for (int y = 0; y < frame.height; ++y) {
        // Rows are found by the pitch in bytes, since a surface may pad its rows beyond width * 4.
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch);
        frame.pixels.insert(frame.pixels.end(), row, row + frame.width);
    }
    SDL_FreeSurface(argb);
    return frame;
}

// Samples every fourth pixel both ways, so a 1920 x 1080 frame costs 129,600 lookups; a colour
// that falls only between the samples is not counted.
std::size_t coloursIn(const Frame& frame) {
    std::unordered_set<std::uint32_t> colours;
    for (int y = 0; y < frame.height; y += 4) {
        for (int x = 0; x < frame.width; x += 4)
            colours.insert(frame.pixels[static_cast<std::size_t>(y * frame.width + x)] & 0xFFFFFFu);
    }
    return colours.size();
}

namespace {

// The largest difference in one channel, not the sum: 0x102030 and 0x102533 differ by 0, 5 and 3,
// which gives 5.
int channelDistance(std::uint32_t p, std::uint32_t q) {
    int most = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        most = std::max(most, std::abs(static_cast<int>((p >> shift) & 0xFF) -
                                       static_cast<int>((q >> shift) & 0xFF)));
    }
    return most;
}

}  // namespace

double shareOffByMoreThan(const Frame& a, const Frame& b, int tolerance) {
    // Returning early for an empty frame also avoids dividing by zero at the end.
    if (a.width != b.width || a.height != b.height || a.pixels.empty()) return 1.0;
    long long off = 0;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            const std::uint32_t p = a.pixels[static_cast<std::size_t>(y * a.width + x)];
            bool matched = false;
            // A match within one pixel in any direction is enough, so edges shifted by a pixel do
            // not count. Only pixels of a look for a partner, so swapping the frames can change
            // the result.
            for (int dy = -1; dy <= 1 && !matched; ++dy) {
                for (int dx = -1; dx <= 1 && !matched; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= a.width || ny >= a.height) continue;
                    matched =
                        channelDistance(p, b.pixels[static_cast<std::size_t>(ny * a.width + nx)]) <=
                        tolerance;
                }
            }
            if (!matched) ++off;
        }
    }
    return static_cast<double>(off) / static_cast<double>(a.pixels.size());
}
