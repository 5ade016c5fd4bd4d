#pragma once

namespace engine {

// Turns real elapsed time into a whole number of fixed logic ticks. Time that is not yet a
// whole tick waits for the next frame. A frame that comes very late runs at most maxCatchUp
// ticks and drops the rest, so that a slow machine slows the game down instead of spiralling
// into ever longer frames.
class FrameClock {
public:
    // The frame loop's cap: 0.1 s of 120 Hz ticks, so that a frame that takes up to 50 ms to
    // draw (the software renderer in a large window) drops no ticks with the ones it owes.
    static constexpr int kLoopCatchUp = 12;

    explicit FrameClock(double tickSeconds, int maxCatchUp = 8)
        : tick_(tickSeconds > 0 ? tickSeconds : 1.0 / 120.0), maxCatchUp_(maxCatchUp) {}

    // Adds elapsed seconds and returns the number of ticks due now.
    int advance(double elapsedSeconds);
    // Forgets the time owed (after the frame loop was stopped).
    void reset() { owed_ = 0.0; }
    double owedSeconds() const { return owed_; }
    double tickSeconds() const { return tick_; }
    void setTickSeconds(double seconds) {
        if (seconds > 0) tick_ = seconds;
    }
    int maxCatchUp() const { return maxCatchUp_; }

private:
    // How close (in ticks) a frame must be to a whole number of ticks to count as exactly that.
    static constexpr double kSnap = 0.04;

    double tick_;
    int maxCatchUp_;
    double owed_ = 0.0;
};

}  // namespace engine
