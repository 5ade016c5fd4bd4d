#include "engine/platform/FrameClock.h"

#include <algorithm>
#include <cmath>

namespace engine {

int FrameClock::advance(double elapsedSeconds) {
    elapsedSeconds = std::max(0.0, elapsedSeconds);
    // With vsync a frame lasts a whole number of ticks give or take timer jitter; snapping such
    // frames to the whole number keeps a steady 2-2-2 on a 60 Hz display instead of 1-3-1-3.
    const double wholeTicks = std::round(elapsedSeconds / tick_);
    if (wholeTicks >= 1.0 && std::abs(elapsedSeconds - wholeTicks * tick_) < tick_ * kSnap) {
        elapsedSeconds = wholeTicks * tick_;
    }
    owed_ += elapsedSeconds;
    int due = static_cast<int>((owed_ + tick_ * 1e-6) / tick_);
    if (due > maxCatchUp_) {
        // Too far behind: run the cap and let the rest go, so the game slows down.
        owed_ = 0.0;
        return maxCatchUp_;
    }
    owed_ = std::max(0.0, owed_ - due * tick_);
    return due;
}

}  // namespace engine
