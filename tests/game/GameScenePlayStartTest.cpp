// Starting straight into the game from the command line: "--play L-I".
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>

#include "GameSceneFixture.h"
#include "game/PlayStart.h"

using namespace gametest;

namespace {

TEST(PlayStartKey, ReadsALevelAndAnIslandAndNothingElse) {
    struct Case {
        const char* text;
        bool valid;
        int level;
        int island;
    };
    // The accepted keys span levels 1 to 3 and islands 1 to 5. Leading zeros are allowed, but
    // signs, trailing characters, missing parts and a number too long for an int are refused.
    const Case cases[] = {
        {"1-1", true, 1, 1},
        {"3-5", true, 3, 5},
        {"2-4", true, 2, 4},
        {"02-03", true, 2, 3},
        {"0-1", false, 0, 0},
        {"4-1", false, 0, 0},
        {"1-6", false, 0, 0},
        {"1-0", false, 0, 0},
        {"1", false, 0, 0},
        {"1-", false, 0, 0},
        {"-1", false, 0, 0},
        {"a-b", false, 0, 0},
        {"1-1x", false, 0, 0},
        {"", false, 0, 0},
        {"1--1", false, 0, 0},
        {"+1-1", false, 0, 0},
        {"100000000000000000001-1", false, 0, 0},
    };
    for (const Case& c : cases) {
        // Both start at 0, so a refused key must also leave 0 in them: "1-6" may not leak its
        // valid level 1.
        int level = 0;
        int island = 0;
        EXPECT_EQ(PlayStart::parseLevelIsland(c.text, level, island), c.valid) << c.text;
        EXPECT_EQ(level, c.level) << c.text;
        EXPECT_EQ(island, c.island) << c.text;
    }
}

TEST_F(GameSceneTest, APlayStartMakesTheIslandCurrentAndServesItFromTheStart) {
    // A half-served island of an earlier visit starts again.
    IslandInfo* island = LevelsInfo::getLevelInfo("2-3");
    ASSERT_NE(island, nullptr);
    // Serving one object lifts the progress above zero; otherwise the zero expected at the end
    // would prove nothing.
    island->getNextObjectInfo();
    ASSERT_GT(island->getAdvancePercent(), 0.0f);
    scene_ = PlayStart::createGameFor(2, 3);
    EXPECT_EQ(LevelManager::getCurrentLevel(), 2);
    EXPECT_EQ(LevelManager::getCurrentIsland(), 3);
    EXPECT_EQ(scene_->getIslandInfo(), island);
    EXPECT_EQ(island->getAdvancePercent(), 0.0f);
}

// The built game, run headless for a few ticks.
int runGame(const std::string& arguments, const std::string& dataDir) {
    // The paths are quoted so that spaces in them survive the shell, while the arguments stay
    // unquoted so that "--play 3-2" arrives as two words.
    const std::string command = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \"") +
                                BRINEHOOK_BINARY + "\" --headless --ticks 30 --data-dir \"" +
                                dataDir + "\" " + arguments + " > /dev/null 2>&1";
    // system() returns a wait status, not an exit code. Anything but a normal exit becomes -1,
    // which matches neither the 0 nor the 2 expected below.
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(GameSceneTest, TheGameStartsStraightOnAnIslandAndABadKeyIsAUsageError) {
    // Each run has its own data folder, so the key stored by the first cannot show up when the
    // second folder is read.
    EXPECT_EQ(runGame("--play 3-2", stage_->folder().string() + "/a"), 0);
    EXPECT_EQ(runGame("--play 9-9", stage_->folder().string() + "/b"), 2);
    EXPECT_EQ(runGame("--play", stage_->folder().string() + "/c"), 2);
    // The stored current island is the one asked for; a bad key leaves it alone.
    engine::Settings::setDataDirectory(stage_->folder().string() + "/a");
    EXPECT_EQ(LevelManager::getCurrentLevelIslandKey(), "3-2");
    engine::Settings::setDataDirectory(stage_->folder().string() + "/b");
    EXPECT_EQ(LevelManager::getCurrentLevelIslandKey(), "1-1");
}

}  // namespace
