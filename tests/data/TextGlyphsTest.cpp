// Every character of the shipped texts must exist in the game's font, or it shows as a box.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "data/PlayerSettings.h"

namespace {

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reads a big-endian number of the given width, the byte order of font files: the bytes 01 02 give
// 0x0102, or 258. Reading past the end gives 0, so an empty file yields a table count of 0 and no
// code points.
std::uint32_t be(const std::string& data, std::size_t at, int bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) {
        if (at + i >= data.size()) return 0;
        value = value << 8 | static_cast<unsigned char>(data[at + i]);
    }
    return value;
}

// The code points the font maps (its format 4 tables, which cover the basic plane).
std::set<std::uint32_t> fontCodePoints(const std::string& font) {
    std::set<std::uint32_t> points;
    const std::uint32_t tableCount = be(font, 4, 2);
    for (std::uint32_t t = 0; t < tableCount; ++t) {
        // The table directory follows a 12-byte header in 16-byte records, so table 2 has its
        // record at byte 44. A record starts with the four-letter tag and holds the table's file
        // offset at byte 8.
        const std::size_t record = 12 + 16 * t;
        if (font.compare(record, 4, "cmap") != 0) continue;
        const std::size_t cmap = be(font, record + 8, 4);
        const std::uint32_t subtables = be(font, cmap + 2, 2);
        for (std::uint32_t s = 0; s < subtables; ++s) {
            // The offset in a subtable record counts from the start of the cmap table, not of the
            // file.
            const std::size_t sub = cmap + be(font, cmap + 4 + 8 * s + 4, 4);
            if (be(font, sub, 2) != 4) continue;
            const std::uint32_t segments = be(font, sub + 6, 2) / 2;
            // Two padding bytes separate the end codes from the start codes. With 3 segments the
            // ends begin at sub + 14 and the starts at sub + 22.
            const std::size_t ends = sub + 14, starts = ends + 2 * segments + 2;
            for (std::uint32_t i = 0; i < segments; ++i) {
                const std::uint32_t first = be(font, starts + 2 * i, 2);
                const std::uint32_t last = be(font, ends + 2 * i, 2);
                // 0xFFFF closes the segment list of a format 4 table and is no character, so it is
                // left out.
                for (std::uint32_t c = first; c <= last && c != 0xFFFF; ++c) points.insert(c);
            }
        }
    }
    return points;
}

std::set<std::uint32_t> textCodePoints(const std::string& text) {
    std::set<std::uint32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        int length = lead < 0x80 ? 1 : lead >> 5 == 6 ? 2 : lead >> 4 == 14 ? 3 : 4;
        // Keeps the lead byte's payload bits; each following byte adds six. C3 A9 has length 2 and
        // mask 0x1F, so 3 shifted by six and joined with 0x29 gives U+00E9.
        std::uint32_t point = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (int k = 1; k < length && i + k < text.size(); ++k) {
            point = point << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        // Line breaks, tabs and other control characters need no glyph.
        if (point >= 0x20) points.insert(point);
        i += length;
    }
    return points;
}

TEST(TextGlyphs, TheFontHasEveryCharacterOfEveryLanguage) {
    const std::filesystem::path assets(BRINEHOOK_ASSET_DIR);
    const std::filesystem::path fontPath = assets / "fonts/PirataOne-Regular.ttf";
    // The tests depend on the built assets: a missing font is a fault of the build.
    ASSERT_TRUE(std::filesystem::exists(fontPath)) << fontPath << " is not built";
    const std::set<std::uint32_t> font = fontCodePoints(readFile(fontPath));
    // Without this stop an empty set would fail once for every character of every text.
    ASSERT_FALSE(font.empty());
    const std::filesystem::path texts =
        std::filesystem::path(BRINEHOOK_SOURCE_DIR) / "assets/texts";
    for (const std::string& code : PlayerSettings::languages()) {
        const std::string name = "strings." + code + ".txt";
        for (std::uint32_t point : textCodePoints(readFile(texts / name))) {
            EXPECT_TRUE(font.count(point)) << name << " uses U+" << std::hex << point;
        }
    }
}

}  // namespace
