// The recording's float text: the hand-made form (the browser's) writes and reads exactly what
// the standard library's to_chars and from_chars do.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "engine/platform/FloatText.h"

namespace {

// Without a format argument to_chars writes the shortest text that reads back as the same float.
// It adds no closing zero, so the string is built from the end pointer.
std::string libraryText(float value) {
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    EXPECT_EQ(error, std::errc());
    return std::string(buffer, end);
}

// Copies the bits because reading an integer through a float pointer is undefined behaviour.
float fromBits(std::uint32_t bits) {
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

}  // namespace

TEST(FloatText, HandMadeTextIsTheLibrarysForChosenValues) {
    // Gathers the edges: signed zero, both sides of the switch between plain and exponent form,
    // and the smallest and largest floats. 16777217 is 2^24 + 1, which a float cannot hold; it
    // becomes 16777216.
    const float values[] = {0.0f,
                            -0.0f,
                            1.0f,
                            -1.0f,
                            0.5f,
                            100.0f,
                            1200000.0f,
                            1234500000.0f,
                            123456.0f,
                            1e-5f,
                            0.0001f,
                            0.001f,
                            3e10f,
                            1e20f,
                            0.1f,
                            960.25f,
                            -540.125f,
                            1.0f / 3.0f,
                            std::numeric_limits<float>::min(),
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::denorm_min(),
                            16777216.0f,
                            16777217.0f};
    for (const float value : values) {
        EXPECT_EQ(engine::floatTextByHand(value), libraryText(value)) << libraryText(value);
    }
}

TEST(FloatText, HandMadeTextIsTheLibrarysForRandomFloats) {
    // A fixed seed with a generator the standard defines exactly, so a failure comes back on the
    // next run.
    std::mt19937 bits(7);
    int compared = 0;
    while (compared < 20000) {
        // Random bits rather than a random range reach all exponents, tiny and huge alike.
        // Infinities and NaNs are skipped and do not count towards the 20000.
        const float value = fromBits(static_cast<std::uint32_t>(bits()));
        if (!std::isfinite(value)) continue;
        ++compared;
        const std::string text = libraryText(value);
        ASSERT_EQ(engine::floatTextByHand(value), text);
        float read = 0.0f;
        ASSERT_TRUE(engine::readFloatTextByHand(text, read)) << text;
        // Compares bytes because == would take -0 for 0.
        ASSERT_EQ(std::memcmp(&read, &value, sizeof value), 0) << text;
    }
}

TEST(FloatText, HandMadeReadingTakesWhatTheLibraryTakes) {
    const char* texts[] = {"1",  "-2.5", "1e+06", "1e6",  ".5", "0", "-0", "3.",  "",     " 1",
                           "+1", "1 ",   "1x",    "0x10", "e5", "-", "1e", "--1", "1.5.2"};
    for (const char* text : texts) {
        const std::string s = text;
        float library = 0.0f;
        const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), library);
        // from_chars stops at the first character it cannot use and still reports success: "1x"
        // gives 1 with the x left over. Only a text used up to its end counts as read, so that one
        // must be refused.
        const bool libraryRead = !s.empty() && error == std::errc() && end == s.data() + s.size();
        float byHand = 0.0f;
        EXPECT_EQ(engine::readFloatTextByHand(s, byHand), libraryRead) << '"' << s << '"';
        if (libraryRead) {
            EXPECT_EQ(byHand, library) << s;
        }
    }
}
