// Every island of every level, started from a fresh store (no weapon), reaches its end under the
// built-in player: no island holds a captain who cannot strike. One case per island, so that
// ctest runs them side by side.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Ten minutes of play: an island takes one to three.
constexpr long long kTickBound = 60000;

struct Island {
    int level;
    int island;
};

struct IslandRun {
    int exitCode = -1;
    std::string summary;
    std::string problems;  // what the game said on stderr
    std::map<std::string, long long> values;
};

IslandRun playIsland(const Island& at) {
    IslandRun run;
    std::string data = (fs::temp_directory_path() / "brinehook-island-XXXXXX").string();
    if (!mkdtemp(data.data())) return run;
    const std::string errors = data + "/stderr.txt";
    std::ostringstream command;
    command << "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" << BRINEHOOK_BINARY
            << "' --headless --autoplay --until-island-end --data-dir '" << data << "/store'"
            << " --play " << at.level << "-" << at.island << " --seed 1 --ticks " << kTickBound
            << " 2>'" << errors << "'";
    if (FILE* pipe = popen(command.str().c_str(), "r")) {
        char buffer[4096];
        while (std::fgets(buffer, sizeof buffer, pipe)) {
            const std::string line = buffer;
            if (line.find("\"ticks\"") != std::string::npos) run.summary = line;
        }
        const int status = pclose(pipe);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::ifstream told(errors);
    run.problems.assign(std::istreambuf_iterator<char>(told), std::istreambuf_iterator<char>());
    std::error_code ignored;
    fs::remove_all(data, ignored);
    const std::regex pair("\"([a-z_0-9]+)\": (-?[0-9]+)");
    for (std::sregex_iterator it(run.summary.begin(), run.summary.end(), pair), end; it != end;
         ++it) {
        run.values[(*it)[1]] = std::stoll((*it)[2]);
    }
    return run;
}

class NoWeaponIsland : public testing::TestWithParam<Island> {};

TEST_P(NoWeaponIsland, EndsUnderTheBuiltInPlayerFromAFreshStore) {
    IslandRun run = playIsland(GetParam());
    ASSERT_EQ(run.exitCode, 0) << run.summary << run.problems;
    ASSERT_FALSE(run.summary.empty()) << run.problems;
    EXPECT_EQ(run.values["islands_finished"], 1) << run.summary;
    EXPECT_LT(run.values["ticks"], kTickBound) << "stopped by the bound, not the island's end";
    // The rules end every wait; the stall watch is only the last resort.
    EXPECT_EQ(run.problems.find("stood still"), std::string::npos) << run.problems;
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, NoWeaponIsland,
                         testing::Values(Island{1, 1}, Island{1, 2}, Island{1, 3}, Island{1, 4},
                                         Island{1, 5}, Island{2, 1}, Island{2, 2}, Island{2, 3},
                                         Island{2, 4}, Island{2, 5}, Island{3, 1}, Island{3, 2},
                                         Island{3, 3}, Island{3, 4}, Island{3, 5}),
                         [](const auto& test) {
                             return std::to_string(test.param.level) + "_" +
                                    std::to_string(test.param.island);
                         });

}  // namespace
