// The project's assert: a broken invariant stops the program and names itself where the asserts
// are on (debug and sanitizer builds); in release the condition is not even evaluated.
#include <gtest/gtest.h>

#include "engine/base/Invariant.h"

TEST(InvariantTest, AKeptInvariantLetsTheProgramGoOn) {
    int checked = 0;
    BRINEHOOK_ASSERT((++checked, true), "kept");
#ifdef NDEBUG
    EXPECT_EQ(checked, 0);
#else
    EXPECT_EQ(checked, 1);
#endif
}

TEST(InvariantTest, ABrokenInvariantStopsTheProgramWithItsNameWhereAssertsAreOn) {
#ifdef NDEBUG
    int checked = 0;
    BRINEHOOK_ASSERT((++checked, false), "off in release");
    EXPECT_EQ(checked, 0);
#else
    EXPECT_DEATH(BRINEHOOK_ASSERT(1 + 1 == 3, "sums add up"),
                 "invariant broken: sums add up \\(1 \\+ 1 == 3\\)");
#endif
}
