#pragma once

namespace engine {

// Decides when the window loop draws a frame. Never more often than the display refreshes
// (whether or not vsync paces the loop: some drivers claim vsync and do not wait). While the
// screen is calm (a paused run, a still menu) at most kCalmRate times a second, and only when
// something changed since the last frame (an action ran, a key or a click came, the scene
// changed), with one frame every kCalmHeartbeatSeconds all the same. The logic ticks are not
// touched: they keep their own fixed rate.
class FramePacer {
public:
    static constexpr double kCalmRate = 30.0;
    static constexpr double kFallbackDisplayRate = 60.0;
    static constexpr double kCalmHeartbeatSeconds = 0.5;

    // The display's refresh rate in Hz; 0 or less when it is not known (60 is taken then).
    void setDisplayRate(double hz);
    double displayRate() const { return displayRate_; }

    // The shortest time between two frames.
    double minimumInterval(bool calm) const;
    // Whether a frame may be drawn now (seconds on any steady clock); changed tells whether
    // anything happened since the last frame.
    bool isDue(double now, bool calm, bool changed = true) const;
    // Seconds from now until a frame may be drawn; 0 when one may be drawn now.
    double secondsUntilDue(double now, bool calm) const;
    // How long the loop may sleep after a pass (drew tells whether it drew a frame): until the
    // next frame is due, or, when one was due and nothing needed drawing (a calm screen), one
    // interval. A pass that woke a little before its frame was due sleeps only the rest: one
    // that waited a whole interval instead would show every other frame twice as late.
    double secondsToSleep(double now, bool calm, bool drew) const;
    // A frame drawn a little early (within kEarlySeconds of being due) counts as drawn when it
    // was due, so that the early allowance does not add up into more frames than the display
    // shows: without vsync, frames would otherwise come every interval less that allowance.
    void frameDrawn(double now, bool calm = false);
    // The next frame is due at once (after the loop was stopped).
    void reset() { lastFrame_ = kNever; }

private:
    static constexpr double kNever = -1e9;
    // A frame may come this early, so that a loop paced by vsync does not miss a refresh by a
    // hair and fall to half the rate.
    static constexpr double kEarlySeconds = 0.002;

    double displayRate_ = kFallbackDisplayRate;
    double lastFrame_ = kNever;
};

}  // namespace engine
