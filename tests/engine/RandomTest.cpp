/*
 * Pins down the random generator that the rest of the engine shares: repeatable sequences for a
 * seed, fixed values on every platform, ranges that hold at their limits, and an even spread. The
 * generator is static state, so each test seeds it before drawing and its result doesn't depend on
 * which tests ran earlier. Because the seeds are fixed, the statistical checks give the same
 * answer on each run.
 */
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <vector>

#include "engine/base/Random.h"

using engine::Random;

namespace {

// Mixes the three kinds of draw, so a change in how much of the sequence one of them uses shows up
// too. A double holds each int and float exactly, so comparing the vectors is exact.
std::vector<double> draws(std::uint64_t seed) {
    Random::seed(seed);
    std::vector<double> values;
    for (int i = 0; i < 200; ++i) {
        values.push_back(Random::integer(-1000, 1000));
        values.push_back(Random::real(-5.0f, 5.0f));
        values.push_back(Random::unit());
    }
    return values;
}

TEST(RandomTest, SameSeedGivesTheSameSequence) {
    EXPECT_EQ(draws(42), draws(42));
    EXPECT_NE(draws(42), draws(43));
    Random::seed(99);
    EXPECT_EQ(Random::currentSeed(), 99u);
}

TEST(RandomTest, SequenceIsTheSameWithEveryStandardLibrary) {
    // The Mersenne Twister's output is fixed by the C++ standard and the mapping is ours, so these
    // values hold everywhere; a change here changes every recorded run.
    Random::seed(5489);
    // 5489 is the default seed of std::mt19937_64, and this is that engine's first output.
    EXPECT_EQ(Random::next(), 14514284786278117030ull);
    Random::seed(2026);
    std::vector<int> dice;
    for (int i = 0; i < 12; ++i) dice.push_back(Random::integer(1, 6));
    Random::seed(2026);
    std::vector<int> again;
    // Rebuilds the mapping by hand from the same seed: one raw draw per die, remainder by the
    // span, plus the low end.
    for (int i = 0; i < 12; ++i) again.push_back(static_cast<int>(Random::next() % 6) + 1);
    // With a span of 6 a rejection is rarer than one in 10^18, so the mapping is a plain remainder.
    EXPECT_EQ(dice, again);
}

// The bounds may come in either order; {3, -3} means the same as {-3, 3}.
struct Range {
    int low, high;
};

class RandomRangeTest : public ::testing::TestWithParam<Range> {};

TEST_P(RandomRangeTest, ClosedRangesReachBothEndsAndNothingOutside) {
    const Range range = GetParam();
    Random::seed(7);
    const int low = std::min(range.low, range.high);
    const int high = std::max(range.low, range.high);
    bool sawLow = false, sawHigh = false;
    // Stops as soon as both ends were seen. For the widest range, 201 values, 20000 draws make a
    // miss practically impossible.
    for (int i = 0; i < 20000 && !(sawLow && sawHigh); ++i) {
        const int value = Random::integer(range.low, range.high);
        ASSERT_GE(value, low);
        ASSERT_LE(value, high);
        sawLow |= value == low;
        sawHigh |= value == high;
    }
    EXPECT_TRUE(sawLow);
    EXPECT_TRUE(sawHigh);
}

INSTANTIATE_TEST_SUITE_P(Ranges, RandomRangeTest,
                         ::testing::Values(Range{0, 1}, Range{1, 6}, Range{-3, 3}, Range{5, 5},
                                           Range{3, -3}, Range{INT_MAX - 1, INT_MAX},
                                           Range{INT_MIN, INT_MIN + 1}, Range{-100, 100}));

TEST(RandomTest, FullIntegerRangeStaysInRange) {
    Random::seed(11);
    bool sawNegative = false, sawPositive = false;
    for (int i = 0; i < 1000; ++i) {
        // The span is 2^32 values, which fits neither an int nor 32 unsigned bits.
        const int value = Random::integer(INT_MIN, INT_MAX);
        sawNegative |= value < 0;
        sawPositive |= value > 0;
    }
    EXPECT_TRUE(sawNegative && sawPositive);
}

TEST(RandomTest, IntegersAreEvenlySpread) {
    Random::seed(3);
    std::map<int, int> counts;
    const int draws = 60000;
    for (int i = 0; i < draws; ++i) ++counts[Random::integer(0, 5)];
    ASSERT_EQ(counts.size(), 6u);
    for (const auto& [value, count] : counts) {
        // 10000 expected, give or take 1000; the standard deviation is only about 91.
        EXPECT_NEAR(count, draws / 6, draws / 60) << value;
    }
}

TEST(RandomTest, RealsStayInTheHalfOpenRange) {
    Random::seed(13);
    float smallest = 1, largest = 0;
    for (int i = 0; i < 100000; ++i) {
        const float unit = Random::unit();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LT(unit, 1.0f);
        smallest = std::min(smallest, unit);
        largest = std::max(largest, unit);
        // Only about 13 float steps separate these bounds, so rounding could easily land on the
        // upper one, which must stay out.
        const float value = Random::real(100.0f, 100.0001f);
        ASSERT_GE(value, 100.0f);
        ASSERT_LT(value, 100.0001f);
    }
    EXPECT_LT(smallest, 0.001f);
    EXPECT_GT(largest, 0.999f);
    // An empty range gives back its bound.
    EXPECT_EQ(Random::real(2.5f, 2.5f), 2.5f);
    const float swapped = Random::real(4.0f, 1.0f);
    // Swapped bounds are put in order first: 1 stays included and 4 excluded.
    EXPECT_GE(swapped, 1.0f);
    EXPECT_LT(swapped, 4.0f);
}

}  // namespace
