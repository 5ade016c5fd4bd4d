#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// The last stage of the mix: a fixed gain that leaves headroom, then a look-ahead peak limiter
// that keeps every sample at or below the ceiling. The signal is delayed by the look-ahead, so
// the gain is already down when a peak arrives (no sample is clipped, nothing is flattened), and
// it comes back up slowly afterwards. A signal that stays under the ceiling after the headroom
// gain passes unchanged, only scaled and delayed: music alone never makes it pump.
// Works on interleaved float samples; the channels share one gain, so the stereo image holds.
class MixLimiter {
public:
    struct Shape {
        float headroomGain = 1.0f;  // applied to everything before limiting
        float ceiling = 1.0f;       // no output sample goes above this (absolute value)
        int lookAheadFrames = 64;   // how long the gain takes to go down before a peak
        int releaseFrames = 4410;   // time constant of the gain's return, in frames
    };

    MixLimiter(const Shape& shape, int channels);

    // Limits the samples in place (frames * channels of them). Output lags input by the
    // look-ahead; the state carries over from one call to the next.
    void process(float* samples, std::size_t frames);
    // Forgets the delayed samples and lets the gain back to 1 at once.
    void reset();

    // The gain applied to the frame that was output last (1 when not limiting).
    float currentGain() const { return gain_; }
    const Shape& shape() const { return shape_; }
    int channels() const { return channels_; }

private:
    Shape shape_;
    int channels_;
    std::size_t length_;
    std::vector<float> delay_;   // length_ frames of input, oldest at position_
    std::vector<float> needed_;  // per recent frame: the gain that keeps it under the ceiling
    std::vector<double> held_;   // per frame: the lowest needed gain of the look-ahead window
    std::size_t position_ = 0;
    std::size_t neededPosition_ = 0;
    double heldSum_ = 0.0;
    float gain_ = 1.0f;
    float releaseStep_;
};

}  // namespace engine
