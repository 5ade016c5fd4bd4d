#pragma once

#include <cstdint>
#include <string>

namespace test_support {

// The first bytes of a PNG file claiming a picture of any size (8-bit RGBA), with correct
// checksums, followed by a little image data and the end chunk: a small file that only its
// header makes large.
inline std::string pngClaiming(std::uint32_t width, std::uint32_t height) {
    auto crc = [](const std::string& bytes) {
        std::uint32_t c = 0xffffffffu;
        for (unsigned char b : bytes) {
            c ^= b;
            for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
        }
        return c ^ 0xffffffffu;
    };
    auto be = [](std::uint32_t v) {
        return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16),
                           static_cast<char>(v >> 8), static_cast<char>(v)};
    };
    auto chunk = [&](const std::string& type, const std::string& data) {
        return be(static_cast<std::uint32_t>(data.size())) + type + data + be(crc(type + data));
    };
    const std::string header = be(width) + be(height) + std::string{8, 6, 0, 0, 0};
    // A stored (uncompressed) deflate block of zeros: valid data, far too little of it.
    std::string zeros =
        std::string{
            0x78, 0x01, 0x01, 0x00, 0x04, static_cast<char>(0xff), static_cast<char>(0xfb)} +
        std::string(1024, '\0');
    return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", zeros) +
           chunk("IEND", "");
}

}  // namespace test_support
