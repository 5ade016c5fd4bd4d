#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/storage/Advertising.h"

using engine::Advertising;

namespace {

TEST(AdvertisingTest, CachesNamedPlacementsOnceEachInOrder) {
    Advertising::reset();
    Advertising::initialize();
    Advertising::cache("home");
    Advertising::cache("gameover");
    Advertising::cache("home");
    EXPECT_TRUE(Advertising::isInitialized());
    EXPECT_TRUE(Advertising::isCached("home"));
    EXPECT_TRUE(Advertising::isCached("gameover"));
    EXPECT_FALSE(Advertising::isCached("store"));
    EXPECT_EQ(Advertising::cachedPlacements(), (std::vector<std::string>{"home", "gameover"}));
    Advertising::reset();
}

TEST(AdvertisingTest, CachingBeforeInitialisationIsReportedAndIgnored) {
    Advertising::reset();
    engine::resetReportedProblems();
    Advertising::cache("home");
    EXPECT_FALSE(Advertising::isCached("home"));
    EXPECT_EQ(engine::reportedProblemCount(), 1);
}

}  // namespace
