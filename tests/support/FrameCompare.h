#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class HeadlessHost;
}

// The last frame a headless host drew, as 0xAARRGGBB pixels row by row from the top.
struct Frame {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};
Frame grabFrame(const engine::HeadlessHost& host);

// A PNG file read back the same way; an empty frame when it cannot be decoded.
Frame readPng(const std::string& path);

// How many different colours a sample of every fourth pixel of every fourth row holds.
std::size_t coloursIn(const Frame& frame);

// The share (0..1) of a's pixels that no pixel of b within one pixel of the same place matches
// to within tolerance in every colour channel. Two drawings of the same picture that differ
// only in how an edge falls between pixels share almost every pixel.
double shareOffByMoreThan(const Frame& a, const Frame& b, int tolerance);
