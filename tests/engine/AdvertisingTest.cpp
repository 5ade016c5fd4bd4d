/*
 * Checks the static Advertising state: which placement names it holds, in what order, and that it
 * takes none before initialize(). That state outlives a test, so each test begins with reset().
 * The last test reaches the same state through AppDelegate's start-up on a headless host instead
 * of filling it by hand.
 */
#include <gtest/gtest.h>

#include "app/AppDelegate.h"
#include "engine/base/Log.h"
#include "engine/core/Stage.h"
#include "engine/platform/HeadlessHost.h"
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
    // The count of 1 expected below is a running total, so earlier reports have to be cleared
    // first.
    engine::resetReportedProblems();
    Advertising::cache("home");
    EXPECT_FALSE(Advertising::isCached("home"));
    EXPECT_EQ(engine::reportedProblemCount(), 1);
}

TEST(AdvertisingTest, StartUpInitialisesAndCachesHomeThenGameOver) {
    Advertising::reset();
    engine::HeadlessHost host(1920, 1080);
    ASSERT_TRUE(host.isReady());
    AppDelegate app;
    host.setDelegate(&app);
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    host.tick(2);
    EXPECT_NE(engine::Stage::instance().getRunningScene(), nullptr);
    EXPECT_TRUE(Advertising::isInitialized());
    EXPECT_EQ(Advertising::cachedPlacements(), (std::vector<std::string>{"home", "gameover"}));
    // app is declared after host and so destroyed before it; detaching keeps the host from
    // pointing at a dead delegate.
    host.setDelegate(nullptr);
    Advertising::reset();
}

}  // namespace
