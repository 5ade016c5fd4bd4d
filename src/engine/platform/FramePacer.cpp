/*
 * Spaces frames out from one stored time, lastFrame_: the queries measure the caller's clock
 * against it, and frameDrawn moves it on.
 */
#include "engine/platform/FramePacer.h"

#include <algorithm>

namespace engine {

void FramePacer::setDisplayRate(double hz) {
    displayRate_ = hz > 0.0 ? hz : kFallbackDisplayRate;
}

double FramePacer::minimumInterval(bool calm) const {
    const double display = 1.0 / displayRate_;
    return calm ? std::max(display, 1.0 / kCalmRate) : display;
}

double FramePacer::secondsUntilDue(double now, bool calm) const {
    const double due = lastFrame_ + minimumInterval(calm) - kEarlySeconds;
    return std::max(0.0, due - now);
}

void FramePacer::frameDrawn(double now, bool calm) {
    // At 60 Hz after a frame at 1.000, one drawn at 1.0157 is stored as due at 1.0167, and one at
    // 1.020 as 1.020. The limit of now + kEarlySeconds stops a long calm interval from pushing
    // lastFrame_ far ahead.
    const double due = lastFrame_ + minimumInterval(calm);
    lastFrame_ = std::max(now, std::min(due, now + kEarlySeconds));
}

double FramePacer::secondsToSleep(double now, bool calm, bool drew) const {
    const double untilDue = secondsUntilDue(now, calm);
    return drew || untilDue > 0.0 ? untilDue : minimumInterval(calm);
}

bool FramePacer::isDue(double now, bool calm, bool changed) const {
    if (secondsUntilDue(now, calm) > 0.0) return false;
    return !calm || changed || now - lastFrame_ >= kCalmHeartbeatSeconds;
}

}  // namespace engine
