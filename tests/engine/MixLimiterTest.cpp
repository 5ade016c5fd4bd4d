/*
 * Runs synthetic stereo buffers through the limiter and checks level, delay, recovery and
 * independence from chunk size. The test signals come from a sine generator or are set by hand,
 * pass through a fresh limiter in chunks, and are compared with the input or measured by their
 * peak. Frames and samples are different units here: a frame holds one sample per channel, so
 * buffer indices are frames times the channel count. All tests share one shape, so their expected
 * numbers follow from its gain, ceiling and look-ahead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/audio/MixLimiter.h"

using engine::MixLimiter;

namespace {

constexpr int kChannels = 2;
constexpr float kPi = 3.14159265f;

// With a gain of 0.5 and a ceiling of 0.9, limiting starts at an input of 1.8. An amplitude of
// 1.79 comes out at 0.895, just below it.
MixLimiter::Shape testShape() {
    MixLimiter::Shape shape;
    shape.headroomGain = 0.5f;
    shape.ceiling = 0.9f;
    shape.lookAheadFrames = 88;
    shape.releaseFrames = 5512;
    return shape;
}

// Stereo sine of the given amplitude, frames long; the right channel a little quieter.
std::vector<float> sine(float amplitude, std::size_t frames, float period = 100.0f) {
    std::vector<float> samples(frames * kChannels);
    for (std::size_t i = 0; i < frames; ++i) {
        const float value = amplitude * std::sin(2.0f * kPi * static_cast<float>(i) / period);
        samples[i * kChannels] = value;
        samples[i * kChannels + 1] = 0.8f * value;
    }
    return samples;
}

// Takes its buffer by value because process works in place and callers still need their input. The
// last chunk may be short: 20000 frames in chunks of 333 end with one of 20.
std::vector<float> limited(std::vector<float> samples, std::size_t chunkFrames = 1024) {
    MixLimiter limiter(testShape(), kChannels);
    const std::size_t frames = samples.size() / kChannels;
    for (std::size_t start = 0; start < frames; start += chunkFrames)
        limiter.process(samples.data() + start * kChannels, std::min(chunkFrames, frames - start));
    return samples;
}

float peakOf(const std::vector<float>& samples, std::size_t from, std::size_t to) {
    float peak = 0.0f;
    for (std::size_t i = from * kChannels; i < to * kChannels; ++i)
        peak = std::max(peak, std::fabs(samples[i]));
    return peak;
}

}  // namespace

TEST(MixLimiter, QuietSignalsPassOnlyScaledAndDelayed) {
    const auto shape = testShape();
    // At the headroom gain these stay under the ceiling, so nothing but the gain may touch them.
    for (float amplitude : {0.0f, 0.3f, 1.0f, 1.79f}) {
        SCOPED_TRACE(amplitude);
        const auto input = sine(amplitude, 20000);
        const auto output = limited(input, 333);
        const std::size_t delay = static_cast<std::size_t>(shape.lookAheadFrames);
        for (std::size_t i = 0; i < delay * kChannels; ++i) EXPECT_EQ(output[i], 0.0f);
        for (std::size_t i = delay * kChannels; i < output.size(); ++i)
            ASSERT_NEAR(output[i], input[i - delay * kChannels] * shape.headroomGain, 1e-6f);
    }
}

TEST(MixLimiter, LoudBurstsStayUnderTheCeilingWithoutFlatTops) {
    const auto shape = testShape();
    struct Case {
        const char* name;
        float amplitude;
        float period;
    };
    for (const Case& c : {Case{"twice too loud", 3.6f, 100.0f}, Case{"ten times", 18.0f, 37.0f},
                          Case{"a low thump", 8.0f, 900.0f}}) {
        SCOPED_TRACE(c.name);
        // Quiet, then a loud burst, then quiet again.
        auto input = sine(0.5f, 60000, c.period);
        const auto burst = sine(c.amplitude, 4000, c.period);
        // The burst replaces input frames 10000 to 13999. Delayed by 88 frames it comes out at
        // 10088 to 14087, which the peak window ending at 14100 covers.
        std::copy(burst.begin(), burst.end(), input.begin() + 10000 * kChannels);
        const auto output = limited(input);

        EXPECT_LE(peakOf(output, 0, 60000), shape.ceiling);
        EXPECT_GT(peakOf(output, 10000, 14100), 0.8f * shape.ceiling);
        // No flat top: never two samples in a row at the ceiling, as a clipped wave would have.
        // The gain was already down when each crest came.
        int flat = 0;
        // Starts one frame in, so that i - kChannels is the previous sample of the same channel.
        for (std::size_t i = kChannels; i < output.size(); ++i)
            flat += std::fabs(output[i]) >= shape.ceiling - 1e-6f &&
                    std::fabs(output[i - kChannels]) >= shape.ceiling - 1e-6f;
        EXPECT_EQ(flat, 0);
        // Well after the burst the gain is back: the quiet part is as it was.
        EXPECT_NEAR(peakOf(output, 55000, 60000), 0.5f * shape.headroomGain, 0.002f);
    }
}

TEST(MixLimiter, ASingleSpikeIsCaughtWhateverTheChunkSizes) {
    const auto shape = testShape();
    std::vector<float> input(5000 * kChannels, 0.0f);
    // After the headroom gain the spike is 20, so the limiter must reach about 0.045 to hold it at
    // 0.9. The second spike tests the other channel and sign.
    input[2000 * kChannels] = 40.0f;
    input[2001 * kChannels + 1] = -40.0f;
    const auto whole = limited(input, 5000);
    for (std::size_t chunk : {1u, 7u, 64u, 1024u}) {
        SCOPED_TRACE(chunk);
        const auto pieces = limited(input, chunk);
        ASSERT_EQ(pieces.size(), whole.size());
        for (std::size_t i = 0; i < whole.size(); ++i) ASSERT_FLOAT_EQ(pieces[i], whole[i]);
    }
    EXPECT_LE(peakOf(whole, 0, 5000), shape.ceiling);
    EXPECT_GT(peakOf(whole, 0, 5000), 0.99f * shape.ceiling);
}

TEST(MixLimiter, ResetForgetsTheDelayAndTheGain) {
    MixLimiter limiter(testShape(), kChannels);
    auto loud = sine(20.0f, 2000);
    limiter.process(loud.data(), 2000);
    EXPECT_LT(limiter.currentGain(), 0.1f);
    limiter.reset();
    EXPECT_EQ(limiter.currentGain(), 1.0f);
    // 200 frames outlast the delay of 88, so any loud sample left in it would come out here.
    std::vector<float> silence(200 * kChannels, 0.0f);
    limiter.process(silence.data(), 200);
    for (float value : silence) EXPECT_EQ(value, 0.0f);
}
