// A run that cannot work stops at once with exit status 1 and one message that says why: no
// asset folder, one without the game's lists and tables, or no display to show a window on.
#include <gtest/gtest.h>

#include "GameRun.h"
#include "engine/platform/StartupChecks.h"

using namespace robustness;
using engine::StartupChecks;

namespace {

struct Launch {
    int status = -1;
    std::string errors;
};

Launch launch(const fs::path& folder, const std::string& environment,
              const std::string& arguments) {
    const fs::path errors = folder / "stderr.txt";
    const std::string command = environment + " \"" + BRINEHOOK_BINARY + "\" --data-dir \"" +
                                (folder / "data").string() + "\" " + arguments +
                                " > /dev/null 2> \"" + errors.string() + "\"";
    Launch result;
    const int status = std::system(command.c_str());
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.errors = readWhole(errors);
    return result;
}

// The game's own messages (libraries below SDL may add theirs).
int messages(const std::string& text) {
    int count = 0;
    for (std::size_t at = 0; (at = text.find("brinehook: ", at)) != std::string::npos; ++at)
        ++count;
    return count;
}

TEST(StartupChecks, AnAssetFolderThatCannotBePlayedFromStopsTheRunWithOneMessage) {
    const fs::path folder = scratchFolder("startup-assets");
    const fs::path copy = copyAssets(folder);
    fs::remove(copy / "conf" / "Levels.csv");
    fs::remove(copy / "texts" / "strings.en.txt");
    fs::create_directories(folder / "empty");
    std::ofstream(folder / "plain-file") << "not a folder";

    struct Case {
        fs::path assets;
        std::vector<std::string> said;
    };
    const Case cases[] = {
        {folder / "absent",
         {"asset folder \"" + (folder / "absent").string() + "\" does not exist"}},
        {folder / "plain-file", {"\"" + (folder / "plain-file").string() + "\" is not a folder"}},
        {folder / "empty",
         {"lacks conf/Sequences.csv, conf/Levels.csv, conf/IslandPositions.csv, "
          "conf/StoreInfo.csv, conf/Images.txt, conf/Sounds.txt, texts/strings.en.txt"}},
        {copy, {"\"" + copy.string() + "\" lacks conf/Levels.csv, texts/strings.en.txt, files"}},
    };
    for (const Case& c : cases) {
        for (const char* mode : {"--headless --ticks 600", "--ticks 600"}) {
            SCOPED_TRACE(c.assets.string() + " " + mode);
            const Launch run =
                launch(folder, "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy",
                       std::string(mode) + " --assets \"" + c.assets.string() + "\"");
            EXPECT_EQ(run.status, 1);
            EXPECT_EQ(messages(run.errors), 1) << run.errors;
            for (const std::string& part : c.said)
                EXPECT_NE(run.errors.find(part), std::string::npos) << run.errors;
            EXPECT_NE(run.errors.find("--assets"), std::string::npos) << run.errors;
        }
    }
    if (!HasFailure()) fs::remove_all(folder);
}

TEST(StartupChecks, NoDisplayWithoutHeadlessStopsTheRunAndPointsToHeadless) {
    const fs::path folder = scratchFolder("startup-display");
    // Without a display SDL either fails to start or quietly falls back to a driver that shows
    // nothing; naming a driver that needs a display makes it fail for sure.
    for (const char* environment :
         {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy",
          "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy"}) {
        SCOPED_TRACE(environment);
        const Launch run = launch(folder, environment, "--ticks 600");
        EXPECT_EQ(run.status, 1) << run.errors;
        EXPECT_EQ(messages(run.errors), 1) << run.errors;
        EXPECT_NE(run.errors.find("run with --headless"), std::string::npos) << run.errors;
    }
    // Asked for, the drivers that show nothing are fine (the tests themselves run on them).
    const Launch asked = launch(folder, "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy", "--ticks 5");
    EXPECT_EQ(asked.status, 0) << asked.errors;
    if (!HasFailure()) fs::remove_all(folder);
}

TEST(StartupChecks, OnlyADriverThatShowsNothingAndWasNotAskedForIsNoDisplay) {
    struct Case {
        const char* started;
        const char* requested;
        bool display;
    };
    const Case cases[] = {
        {"x11", nullptr, true},        {"wayland", "wayland,x11", true},
        {"offscreen", nullptr, false}, {"dummy", nullptr, false},
        {"dummy", "x11", false},       {"offscreen", "off", false},
        {"dummy", "dummy", true},      {"offscreen", "x11,offscreen", true},
        {nullptr, nullptr, false},
    };
    for (const Case& c : cases) {
        const std::string problem = StartupChecks::displayProblem(c.started, c.requested);
        EXPECT_EQ(problem.empty(), c.display)
            << (c.started ? c.started : "none") << " / " << (c.requested ? c.requested : "none");
    }
}

}  // namespace
