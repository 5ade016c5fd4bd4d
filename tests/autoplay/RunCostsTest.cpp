// The run summary's costs: percentiles of a histogram of whole microseconds.
#include <gtest/gtest.h>

#include "engine/platform/RunCosts.h"

namespace {

TEST(DurationHistogram, GivesTheMedianThePercentileAndTheMaximum) {
    engine::DurationHistogram h;
    EXPECT_EQ(h.percentile(0.5), 0);  // nothing measured yet
    for (int us = 100; us >= 1; --us) h.add(us);
    EXPECT_EQ(h.count(), 100);
    EXPECT_EQ(h.percentile(0.5), 50);
    EXPECT_EQ(h.percentile(0.99), 99);
    EXPECT_EQ(h.percentile(1.0), 100);
    EXPECT_EQ(h.maximum(), 100);
}

TEST(DurationHistogram, KeepsTheTrueMaximumOfWhatIsBeyondItsRange) {
    engine::DurationHistogram h;
    h.add(-5.0);       // a clock going backwards counts as 0
    h.add(5000000.0);  // five seconds: a stall
    EXPECT_EQ(h.percentile(0.5), 0);
    EXPECT_EQ(h.maximum(), 5000000);
    EXPECT_EQ(h.percentile(1.0), 5000000);
}

TEST(DurationHistogram, ReadsLongFramesToATenthOfAMillisecond) {
    engine::DurationHistogram h;
    for (int i = 0; i < 10; ++i) h.add(150000.0 + i * 1000.0);  // 150 .. 159 ms
    EXPECT_NEAR(static_cast<double>(h.percentile(0.5)), 154000.0, 100.0);
    EXPECT_EQ(h.percentile(1.0), 159000);
}

}  // namespace
