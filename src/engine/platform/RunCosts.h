#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Durations in whole microseconds, kept as a histogram so that a long run costs no more memory
// than a short one (a growing list would look like a leak in a soak run).
class DurationHistogram {
public:
    DurationHistogram();
    void add(double microseconds);
    long long count() const { return count_; }
    // The smallest duration that at least the given share (0..1) of the samples do not exceed.
    long long percentile(double share) const;
    long long maximum() const { return max_; }

private:
    // Whole microseconds up to 0.1 s, then steps of 0.1 ms up to 10 s (a stall), then one last
    // bucket for anything longer.
    static constexpr long long kFine = 100000;
    static constexpr long long kCoarseStep = 100;
    static constexpr long long kBuckets = kFine + 99000;
    std::vector<std::uint32_t> buckets_;
    long long count_ = 0;
    long long max_ = 0;
};

// What the frame loop measured: the cost of each logic tick (update, actions, physics) and of
// each frame drawn, and when the first frame was drawn.
struct RunCosts {
    DurationHistogram ticks;
    DurationHistogram frames;
    double firstFrameSeconds = -1.0;  // since launch; -1 until a frame was drawn
    // The last tick: its wall time and the main thread's CPU time in it (which leaves out the
    // time it waited, for a decoding worker say); and the last frame's wall time, with the
    // texture uploads made while drawing, and how many frames were drawn.
    long long lastTickWallUs = 0;
    long long lastTickCpuUs = 0;
    long long lastFrameWallUs = 0;
    long long framesDrawn = 0;
    // SDL's name of the renderer that draws ("opengl", "software", ...) and why it was chosen.
    std::string renderer;
    std::string rendererReason;

    // CPU time the calling thread has used, in microseconds.
    static double threadCpuMicroseconds();
    // Resident memory of this process now, and its peak, in kilobytes (0 where unknown).
    static long residentKb();
    static long peakResidentKb();
};

}  // namespace engine
