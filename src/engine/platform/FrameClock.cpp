#include "engine/platform/FrameClock.h"

#include <algorithm>

namespace engine {

int FrameClock::advance(double elapsedSeconds) {
    owed_ += std::max(0.0, elapsedSeconds);
    // A little slack so that a 60 Hz display gets exactly two 120 Hz ticks a frame despite
    // timer jitter.
    const double slack = tick_ * 1e-3;
    int due = static_cast<int>((owed_ + slack) / tick_);
    if (due > maxCatchUp_) {
        due = maxCatchUp_;
        owed_ = 0.0;
        return due;
    }
    owed_ = std::max(0.0, owed_ - due * tick_);
    return due;
}

}  // namespace engine
