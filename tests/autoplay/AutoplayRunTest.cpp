// The built game played by its built-in player, headless, read back through its summary line.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <regex>
#include <string>

#include "data/Inventory.h"
#include "engine/storage/Settings.h"
#include "objects/items/BaseWeapon.h"

namespace {

namespace fs = std::filesystem;

// A fresh settings folder; with a weapon when the player is to own one.
std::string makeDataDir(int weapon) {
    std::string pattern = (fs::temp_directory_path() / "brinehook-autoplay-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so afterwards pattern holds the name of the
    // folder it made. On failure the empty string tells runGame to give up before starting the
    // game.
    if (!mkdtemp(pattern.data())) return "";
    if (weapon != WeaponNone) {
        // The order matters: settings point at the new folder before the inventory changes, and
        // are closed before the game process is started on the same folder. With WeaponNone the
        // folder stays empty.
        engine::Settings::setDataDirectory(pattern);
        Inventory::unlockWeapon(weapon);
        Inventory::equipWeapon(weapon);
        engine::Settings::close();
    }
    return pattern;
}

// exitCode stays -1 if the folder or the pipe could not be made. values holds only the
// whole-number entries of the summary; text entries have to be searched for in summary itself.
struct GameRun {
    int exitCode = -1;
    std::string summary;
    std::map<std::string, long long> values;
};

GameRun runGame(const std::string& arguments, int weapon = WeaponSword) {
    GameRun run;
    const std::string data = makeDataDir(weapon);
    if (data.empty()) return run;
    // The single quotes keep paths with spaces in one piece, while arguments stays unquoted so
    // that the shell splits it into separate options.
    const std::string command = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '") +
                                BRINEHOOK_BINARY + "' --headless --autoplay --data-dir '" + data +
                                "' " + arguments + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe)) {
        const std::string line = buffer;
        // Both quotes belong to the search, so a key such as "ticks_over_2ms_cpu" does not match.
        // If several lines match, the last one is kept.
        if (line.find("\"ticks\"") != std::string::npos) run.summary = line;
    }
    // pclose waits for the command to end, so the folder is removed only after that. A status
    // without a normal exit becomes -1, which fails the callers' check for 0.
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // With an error code remove_all does not throw, so a failed cleanup cannot fail the test.
    std::error_code ignored;
    fs::remove_all(data, ignored);
    // For example, "kills": 12 becomes values["kills"] = 12, while "renderer": "software" is
    // skipped because a quote follows the space.
    const std::regex pair("\"([a-z_0-9]+)\": (-?[0-9]+)");
    for (std::sregex_iterator it(run.summary.begin(), run.summary.end(), pair), end; it != end;
         ++it) {
        run.values[(*it)[1]] = std::stoll((*it)[2]);
    }
    return run;
}

// Each of these must have a whole-number value, since the test looks them up in GameRun::values.
const char* const kSummaryKeys[] = {"ticks",
                                    "islands_finished",
                                    "level_ends",
                                    "lives_lost",
                                    "game_overs",
                                    "kills",
                                    "score",
                                    "coins",
                                    "tick_us_median",
                                    "tick_us_p99",
                                    "tick_us_max",
                                    "frame_us_median",
                                    "frame_us_p99",
                                    "peak_rss_kb",
                                    "tick_cpu_us_max",
                                    "ticks_over_2ms_cpu",
                                    "tick_wall_us_max",
                                    "frame_wall_us_max"};

class FirstIslandOfEachLevel : public testing::TestWithParam<int> {};

// The parameter is the level: 2 plays "2-1".
TEST_P(FirstIslandOfEachLevel, IsPlayedWithoutCrashAndSomethingIsSpawnedAndKilled) {
    GameRun run = runGame("--play " + std::to_string(GetParam()) + "-1 --seed 7 --ticks 3600");
    ASSERT_EQ(run.exitCode, 0) << run.summary;
    for (const char* key : kSummaryKeys) {
        // count is used because operator[] would insert a missing key with the value 0.
        EXPECT_TRUE(run.values.count(key)) << key << " missing in " << run.summary;
    }
    EXPECT_EQ(run.values["ticks"], 3600);
    EXPECT_GT(run.values["tick_cpu_us_max"], 0) << "no play tick was measured: " << run.summary;
    // A key absent from the summary reads as 0 here and fails the check too.
    EXPECT_GT(run.values["spawned"], 0) << run.summary;
    EXPECT_GT(run.values["kills"], 0) << run.summary;
}

INSTANTIATE_TEST_SUITE_P(Levels, FirstIslandOfEachLevel, testing::Values(1, 2, 3));

// The whole output of a run of the built game.
std::string outputOf(const std::string& arguments) {
    // Unlike runGame, this adds neither --headless nor a data folder; the caller passes every
    // option it needs.
    const std::string command = std::string("SDL_AUDIODRIVER=dummy '") + BRINEHOOK_BINARY + "' " +
                                arguments + " 2>/dev/null";
    std::string output;
    // If the pipe cannot be opened the result is empty, and the caller's searches then fail.
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
        pclose(pipe);
    }
    return output;
}

TEST(AutoplaySummary, NamesTheRendererThatDrew) {
    GameRun software = runGame("--play 1-1 --seed 7 --ticks 240 --renderer software");
    ASSERT_EQ(software.exitCode, 0);
    EXPECT_NE(software.summary.find("\"renderer\": \"software\""), std::string::npos)
        << software.summary;
    GameRun accelerated = runGame("--play 1-1 --seed 7 --ticks 240 --renderer accelerated");
    ASSERT_EQ(accelerated.exitCode, 0);
    // A request for acceleration may still end in software drawing, so all three names are
    // accepted; only the software request above must be met exactly.
    const std::regex named("\"renderer\": \"(opengl|opengles2|software)\"");
    EXPECT_TRUE(std::regex_search(accelerated.summary, named)) << accelerated.summary;
}

TEST(StartupReport, TellsTheTimesAndTheRendererWithItsReason) {
    const std::string report =
        outputOf("--headless --report-startup --renderer software --ticks 2000");
    for (const char* key : {"first_frame_ms", "loading_done_ms", "loading_done_ticks",
                            "loading_tick_us_max", "renderer", "renderer_reason"}) {
        // The closing quote in the search keeps "renderer_reason" from counting as "renderer".
        EXPECT_NE(report.find(std::string("\"") + key + "\": "), std::string::npos)
            << key << " missing in " << report;
    }
    EXPECT_NE(report.find("\"renderer\": \"software\", \"renderer_reason\": \"asked for\""),
              std::string::npos)
        << report;
}

// A player who missed every weapon of the level still wins its boss island: the boss can be
// hurt only with a weapon, and the fairy keeps the captain alive there.
class BossIslandWithoutWeapon : public testing::TestWithParam<int> {};

TEST_P(BossIslandWithoutWeapon, IsWonFromAFreshStore) {
    // The tick count is only a ceiling: ending below 72000 shows that the level's end stopped the
    // run. Lost lives are allowed, a game over is not.
    GameRun run = runGame("--play 1-5 --seed " + std::to_string(GetParam()) +
                              " --until-level-end --ticks 72000 --frame-every 4000",
                          WeaponNone);
    ASSERT_EQ(run.exitCode, 0) << run.summary;
    EXPECT_EQ(run.values["level_ends"], 1) << run.summary;
    EXPECT_EQ(run.values["game_overs"], 0) << run.summary;
    EXPECT_LT(run.values["ticks"], 72000) << run.summary;
}

// Seed 5 is the run whose player missed the level's pump and could never end the fight.
INSTANTIATE_TEST_SUITE_P(Seeds, BossIslandWithoutWeapon, testing::Values(5, 9, 11));

TEST(AutoplaySummary, IsTheSameForTheSameSeedExceptCostsAndMemory) {
    const char* const costKeys[] = {"tick_us_median",   "tick_us_p99",        "tick_us_max",
                                    "frame_us_median",  "frame_us_p99",       "peak_rss_kb",
                                    "rss_start_kb",     "rss_warm_kb",        "rss_end_kb",
                                    "tick_cpu_us_max",  "ticks_over_2ms_cpu", "tick_wall_us_max",
                                    "frame_wall_us_max"};
    // Each run gets its own new folder, so the second cannot start from progress saved by the
    // first.
    GameRun first = runGame("--play 1-1 --seed 11 --ticks 2400");
    GameRun second = runGame("--play 1-1 --seed 11 --ticks 2400");
    ASSERT_EQ(first.exitCode, 0);
    ASSERT_EQ(second.exitCode, 0);
    // Costs differ between runs even with one seed. Erasing an absent key does nothing, so the
    // list may name keys a summary lacks, but a new timing or memory key has to be added here.
    for (const char* key : costKeys) {
        first.values.erase(key);
        second.values.erase(key);
    }
    // Two empty maps would compare equal, so an unread summary has to fail first.
    EXPECT_FALSE(first.values.empty());
    EXPECT_EQ(first.values, second.values) << first.summary << second.summary;
}

}  // namespace
