/*
 * Measures what a run costs: durations sorted into a histogram of fixed size, and the thread's CPU
 * time and the process's memory as the system reports them. Readings that fail come back as 0.
 */
#include "engine/platform/RunCosts.h"

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {

DurationHistogram::DurationHistogram() : buckets_(kBuckets, 0) {}

void DurationHistogram::add(double microseconds) {
    const long long us = std::max(0LL, std::llround(microseconds));
    // 100250 us goes to bucket 100000 + 250 / 100 = 100002; the last bucket takes what lies beyond
    // the range.
    const long long bucket =
        us < kFine ? us : std::min(kBuckets - 1, kFine + (us - kFine) / kCoarseStep);
    ++buckets_[static_cast<std::size_t>(bucket)];
    ++count_;
    max_ = std::max(max_, us);
}

long long DurationHistogram::percentile(double share) const {
    if (count_ == 0) return 0;
    // Half of 3 samples is 1.5, rounded up to the 2nd smallest; a share of 0 still asks for the
    // first.
    const long long wanted =
        std::max(1LL, static_cast<long long>(std::ceil(share * static_cast<double>(count_))));
    long long seen = 0;
    for (long long i = 0; i < kBuckets; ++i) {
        seen += buckets_[static_cast<std::size_t>(i)];
        if (seen < wanted) continue;
        if (i < kFine) return i;
        // The upper end of a coarse bucket, but never past the longest one seen.
        return std::min(max_, kFine + (i - kFine + 1) * kCoarseStep - 1);
    }
    return max_;
}

double RunCosts::threadCpuMicroseconds() {
    timespec now{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now) != 0) return 0.0;
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

long RunCosts::residentKb() {
    long pages = 0;
    long resident = 0;
    FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm) return 0;
    const int read = std::fscanf(statm, "%ld %ld", &pages, &resident);
    std::fclose(statm);
    if (read != 2) return 0;
    // statm counts pages: with pages of 4096 bytes, 250 of them are 1000 kB.
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

long RunCosts::peakResidentKb() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
    // Linux gives this in kilobytes already.
    return usage.ru_maxrss;
}

}  // namespace engine
