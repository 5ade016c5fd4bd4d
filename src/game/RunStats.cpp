/*
 * Keeps one set of counters, built on first use; reset overwrites it in place.
 */
#include "game/RunStats.h"

RunStats& RunStats::get() {
    static RunStats stats;
    return stats;
}

void RunStats::reset() {
    get() = RunStats{};
}
