#include "engine/audio/MixLimiter.h"

#include <algorithm>
#include <cmath>

namespace engine {

MixLimiter::MixLimiter(const Shape& shape, int channels)
    : shape_(shape),
      channels_(std::max(1, channels)),
      length_(static_cast<std::size_t>(std::max(1, shape.lookAheadFrames))),
      releaseStep_(1.0f - std::exp(-1.0f / static_cast<float>(std::max(1, shape.releaseFrames)))) {
    reset();
}

void MixLimiter::reset() {
    delay_.assign(length_ * channels_, 0.0f);
    // One more than the delay: the window must still hold the frame that leaves the delay.
    needed_.assign(length_ + 1, 1.0f);
    neededPosition_ = 0;
    held_.assign(length_, 1.0);
    heldSum_ = static_cast<double>(length_);
    position_ = 0;
    gain_ = 1.0f;
}

void MixLimiter::process(float* samples, std::size_t frames) {
    const float ceiling = shape_.ceiling;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        float* current = samples + frame * channels_;
        float* delayed = delay_.data() + position_ * channels_;

        // The incoming frame: after the headroom gain, how far must the gain go down for it?
        float peak = 0.0f;
        for (int c = 0; c < channels_; ++c) {
            float value = current[c] * shape_.headroomGain;
            if (!std::isfinite(value)) value = 0.0f;
            peak = std::max(peak, std::fabs(value));
            std::swap(value, delayed[c]);
            current[c] = value;  // the frame that entered one look-ahead ago
        }
        needed_[neededPosition_] = peak > ceiling ? ceiling / peak : 1.0f;
        neededPosition_ = (neededPosition_ + 1) % needed_.size();

        // The lowest need over the look-ahead window, averaged over the window again: the
        // gain slides down in a straight line and is at or below every need when its frame
        // leaves the delay.
        const double held = *std::min_element(needed_.begin(), needed_.end());
        heldSum_ += held - held_[position_];
        held_[position_] = held;
        const auto smoothed = static_cast<float>(heldSum_ / static_cast<double>(length_));
        gain_ = smoothed < gain_ ? smoothed : gain_ + (smoothed - gain_) * releaseStep_;

        for (int c = 0; c < channels_; ++c)
            current[c] = std::clamp(current[c] * gain_, -ceiling, ceiling);
        position_ = (position_ + 1) % length_;
    }
    // Rounding in the running sum must not build up over a long session.
    heldSum_ = 0.0;
    for (double value : held_) heldSum_ += value;
}

}  // namespace engine
