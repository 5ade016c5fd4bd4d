// The whole command line as a run reads it: the engine's options and the game's together.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/AppDelegate.h"
#include "data/PlayerSettings.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/LaunchOptions.h"
#include "robustness/GameRun.h"

namespace {

// Reads argument lists in-process through the engine's and the game's options together, then
// starts the real program to check its exit codes. Constructing the struct does the whole reading,
// so a test looks at the parsed fields, or at `ok` and `error`, as soon as it has one. A throwaway
// data folder lasts only as long as the struct that read the flags, which is why one test closes a
// scope early. The last test shares one scratch folder between its program runs and removes it at
// the end.
struct ReadCommandLine {
    engine::LaunchOptions engineOptions;
    AppDelegate game;
    std::string error;
    bool ok = false;

    explicit ReadCommandLine(std::vector<const char*> args) {
        // The parser gets an argv as main() would, so the program's name has to fill slot 0 ahead
        // of the flags under test.
        args.insert(args.begin(), "brinehook");
        engine::CommandLine commandLine;
        engineOptions.addTo(commandLine);
        game.addCommandLineOptions(commandLine);
        // The game's check runs only once parsing has succeeded, since it judges combinations of
        // values already read. Both steps write to the same `error`, so a refusal from either one
        // shows up there.
        ok = commandLine.parse(static_cast<int>(args.size()), args.data(), error) &&
             game.commandLineRead(engineOptions, error);
    }
};

TEST(GameCommandLine, ReadsTheGamesFlagsBesideTheEnginesAndLeavesThemOffByDefault) {
    const ReadCommandLine plain({"--headless"});
    ASSERT_TRUE(plain.ok) << plain.error;
    EXPECT_FALSE(plain.game.getOptions().autoplay);
    // Level 0 stands for no --play given.
    EXPECT_EQ(plain.game.getOptions().level, 0);
    EXPECT_FALSE(plain.game.getOptions().reportStartup);
    EXPECT_EQ(plain.engineOptions.drawing.headlessFrameEvery, 30);
    EXPECT_EQ(plain.engineOptions.dataDir, "");

    // The --until flags are refused without --autoplay, and --frame-every without --headless, so
    // these have to be given together to be accepted.
    const ReadCommandLine all({"--headless", "--play", "2-3", "--autoplay", "--seed", "9",
                               "--ticks", "50", "--until-level-end", "--until-game-over",
                               "--until-island-end", "--report-startup", "--frame-every", "600"});
    ASSERT_TRUE(all.ok) << all.error;
    const GameOptions& game = all.game.getOptions();
    EXPECT_TRUE(game.autoplay);
    EXPECT_TRUE(game.untilLevelEnd);
    EXPECT_TRUE(game.untilGameOver);
    EXPECT_TRUE(game.untilIslandEnd);
    EXPECT_TRUE(game.reportStartup);
    EXPECT_EQ(game.level, 2);
    EXPECT_EQ(game.island, 3);
    EXPECT_EQ(all.engineOptions.drawing.headlessFrameEvery, 600);
    EXPECT_EQ(all.engineOptions.start.seed, 9u);
    EXPECT_EQ(all.engineOptions.ticks, 50);
}

TEST(GameCommandLine, AHeadlessBuiltInPlayerKeepsItsSettingsInAThrowawayFolder) {
    std::string folder;
    {
        const ReadCommandLine run({"--headless", "--autoplay"});
        ASSERT_TRUE(run.ok) << run.error;
        folder = run.engineOptions.dataDir;
        // An empty path does not exist either, so without this stop the removal check below would
        // pass though no folder had ever been made.
        ASSERT_FALSE(folder.empty());
        EXPECT_TRUE(std::filesystem::is_directory(folder));
    }
    EXPECT_FALSE(std::filesystem::exists(folder)) << "removed with the run";

    // A folder named on the command line wins over the throwaway one, even for a headless built-in
    // player.
    const ReadCommandLine asked({"--headless", "--autoplay", "--data-dir", "/tmp/mine"});
    ASSERT_TRUE(asked.ok) << asked.error;
    EXPECT_EQ(asked.engineOptions.dataDir, "/tmp/mine");
    const ReadCommandLine windowed({"--autoplay"});
    EXPECT_EQ(windowed.engineOptions.dataDir, "") << "a watched demo plays the player's own game";
}

// One bad command line, without the program's name. `name` becomes the end of the test's name, so
// it must be unique and hold only letters, digits or underscores.
struct Refusal {
    const char* name;
    std::vector<const char*> args;
};

class GameCommandLineRefusal : public testing::TestWithParam<Refusal> {};

TEST_P(GameCommandLineRefusal, IsAUsageErrorThatSaysWhy) {
    const ReadCommandLine run(GetParam().args);
    EXPECT_FALSE(run.ok);
    EXPECT_FALSE(run.error.empty());
}

// The seed cases aim at what C's strtoull lets through: it skips leading spaces, takes a sign and
// wraps -5 round to 18446744073709551611. 18446744073709551616 is 2^64, one more than 64 bits
// hold. In ValueIsAnotherFlag, --lang must not swallow --data-dir as its value.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameCommandLineRefusal,
    testing::Values(Refusal{"PlayOutOfRange", {"--play", "9-9"}},
                    Refusal{"PlayNotANumber", {"--play", "abc"}},
                    Refusal{"PlayWithoutValue", {"--play"}},
                    Refusal{"SeedNegativeWithSpace", {"--seed", " -5"}},
                    Refusal{"SeedNegative", {"--seed", "-5"}},
                    Refusal{"SeedPlus", {"--seed", "+5"}},
                    Refusal{"SeedPastSixtyFourBits", {"--seed", "18446744073709551616"}},
                    Refusal{"TicksWithSpace", {"--ticks", " 5"}},
                    Refusal{"ValueIsAnotherFlag", {"--lang", "--data-dir", "X"}},
                    Refusal{"LanguageNotACode", {"--lang", "german"}},
                    Refusal{"LanguageWithoutTexts", {"--lang", "xx"}},
                    Refusal{"UntilLevelEndAlone", {"--headless", "--until-level-end"}},
                    Refusal{"UntilGameOverAlone", {"--until-game-over"}},
                    Refusal{"UntilIslandEndAlone", {"--headless", "--until-island-end"}},
                    Refusal{"FilmInAWindow", {"--film", "/tmp/film"}},
                    Refusal{"FrameEveryInAWindow", {"--frame-every", "5"}},
                    Refusal{"FrameEveryZero", {"--headless", "--frame-every", "0"}},
                    Refusal{"FrameEveryEmpty", {"--headless", "--frame-every", ""}},
                    Refusal{"FrameEveryTooLarge", {"--headless", "--frame-every", "10000000"}},
                    Refusal{"Unknown", {"--fly"}}),
    [](const auto& test) { return std::string(test.param.name); });

// The program itself: a usage error exits 2 before anything runs; a film folder that cannot be
// written is told once, and the run does not start.
TEST(GameCommandLine, AnUnknownLanguageNamesTheLanguagesThereAre) {
    const ReadCommandLine unknown({"--lang", "xx"});
    EXPECT_FALSE(unknown.ok);
    // Every language the game has texts for, in the list's order, the last after an "and".
    const auto& codes = PlayerSettings::languages();
    std::string named;
    // The loop stops before the last code, which the expected text adds after "and": codes a, b, c
    // give "a, b" here and "a, b and c" in the message.
    for (std::size_t i = 0; i + 1 < codes.size(); ++i) named += (i == 0 ? "" : ", ") + codes[i];
    EXPECT_EQ(unknown.error, "--lang knows " + named + " and " + codes.back() + ", not \"xx\"");
    // The message must not offer a code that is then refused, so each listed one is read back.
    for (const std::string& code : codes) {
        const ReadCommandLine known({"--lang", code.c_str()});
        EXPECT_TRUE(known.ok) << code << ": " << known.error;
    }
}

TEST(GameCommandLine, TheProgramExitsTwoOnAUsageErrorAndOneOnAFilmItCannotWrite) {
    namespace fs = std::filesystem;
    const fs::path folder = robustness::scratchFolder("command-line");
    const fs::path assets = BRINEHOOK_ASSET_DIR;
    for (const char* bad :
         {"--play 9-9", "--play abc", "--seed ' -5'", "--until-level-end", "--lang xx"}) {
        const auto result = robustness::runGame(folder, assets, folder / "data", bad, true, 10);
        // An exit code means something only after a normal exit; a run ended by a signal stops the
        // test here.
        ASSERT_TRUE(WIFEXITED(result.status)) << bad;
        EXPECT_EQ(WEXITSTATUS(result.status), 2) << bad << "\n" << result.errors;
        EXPECT_NE(result.errors.find("usage:"), std::string::npos) << bad;
    }

    const fs::path notAFolder = folder / "a-file";
    // A plain file sits where the film's folder would go, so no folder can be made there whatever
    // the user's permissions. The temporary stream closes at the end of this statement, before the
    // program starts.
    std::ofstream(notAFolder) << "not a folder";
    const auto film = robustness::runGame(folder, assets, folder / "data",
                                          "--film \"" + notAFolder.string() + "\"", true, 100);
    ASSERT_TRUE(WIFEXITED(film.status));
    // The command line itself is well formed, so this failure gives 1 and not the usage error's 2.
    EXPECT_EQ(WEXITSTATUS(film.status), 1) << film.errors;
    EXPECT_NE(film.errors.find("cannot write the film"), std::string::npos) << film.errors;
    // Exactly one newline means the failure is told in a single line, with no repeat and no other
    // complaint after it.
    EXPECT_EQ(std::count(film.errors.begin(), film.errors.end(), '\n'), 1) << film.errors;
    fs::remove_all(folder);
}

}  // namespace
