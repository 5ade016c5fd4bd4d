#pragma once

#include <cstdint>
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
    static constexpr int kBuckets = 200000;  // 0.2 s; anything longer goes in the last bucket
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

    // Resident memory of this process now, and its peak, in kilobytes (0 where unknown).
    static long residentKb();
    static long peakResidentKb();
};

}  // namespace engine
