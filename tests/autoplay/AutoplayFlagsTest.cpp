// The command line of a run by the built-in player.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Application.h"

namespace {

// The program name goes in at index 0, where a real argv holds it, so each test lists only its own
// flags. The vector is taken by value, and the pointer array handed over lives only until the call
// returns.
bool parse(std::vector<const char*> args, engine::LaunchOptions& options, std::string& error) {
    args.insert(args.begin(), "brinehook");
    return engine::Application::parseCommandLine(static_cast<int>(args.size()), args.data(),
                                                 options, error);
}

TEST(AutoplayFlags, AreReadAndOffByDefault) {
    engine::LaunchOptions options;
    std::string error;
    ASSERT_TRUE(parse({"--headless"}, options, error)) << error;
    EXPECT_FALSE(options.autoplay);
    EXPECT_FALSE(options.untilLevelEnd);
    EXPECT_FALSE(options.untilGameOver);
    EXPECT_FALSE(options.reportStartup);
    EXPECT_EQ(options.headlessFrameEvery, 30);

    // The same options object is parsed a second time. The checks above found each switch off, so
    // a true value below can only come from this call.
    ASSERT_TRUE(parse(
        {"--headless", "--play", "2-3", "--autoplay", "--seed", "9", "--ticks", "50",
         "--until-level-end", "--until-game-over", "--report-startup", "--frame-every", "600"},
        options, error))
        << error;
    EXPECT_TRUE(options.autoplay);
    EXPECT_TRUE(options.untilLevelEnd);
    EXPECT_TRUE(options.untilGameOver);
    EXPECT_TRUE(options.reportStartup);
    EXPECT_EQ(options.headlessFrameEvery, 600);
    EXPECT_EQ(options.play, "2-3");
    EXPECT_EQ(options.seed, 9u);
}

TEST(AutoplayFlags, ABadFrameIntervalIsRefused) {
    // Zero, a negative number, a word, an empty text and an eight-digit number must each be
    // refused with a message. Options and error are made anew per value, so one refusal's message
    // cannot satisfy the next check.
    for (const char* bad : {"0", "-1", "x", "", "10000000"}) {
        engine::LaunchOptions options;
        std::string error;
        EXPECT_FALSE(parse({"--frame-every", bad}, options, error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
    engine::LaunchOptions options;
    std::string error;
    // Here the flag is the last argument, with no value after it to read.
    EXPECT_FALSE(parse({"--frame-every"}, options, error));
}

}  // namespace
