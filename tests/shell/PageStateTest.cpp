// The page's read-only look at the game (app/PageState.h), which the browser's phone tests read:
// the scene, the run's pause, the captain and the touches heard, as JSON.
#include <nlohmann/json.hpp>

#include "ShellFixture.h"
#include "app/PageState.h"
#include "data/LevelManager.h"
#include "data/LevelsInfo.h"
#include "engine/input/TouchDispatcher.h"
#include "game/Captain.h"
#include "game/GameScene.h"
#include "scenes/LevelSelectionScene.h"

using namespace shelltest;

namespace {

using Json = nlohmann::json;

// Compares the page's JSON with the live game, so a field that lags behind or changes its name
// fails here before a browser test trips over it.
class PageStateTest : public ShellTest {
protected:
    // Builds and parses a new snapshot on each call; text that is not valid JSON throws and fails
    // the test.
    static Json state() { return Json::parse(describePageState()); }
};

TEST_F(PageStateTest, NamesTheMapAndCountsTheTouchesHeard) {
    show(LevelSelectionScene::createLevelSelectionScene());
    ticks(2);
    const Json before = state();
    EXPECT_EQ(before["scene"], "map");
    // Outside a run the key is absent altogether, not false.
    EXPECT_FALSE(before.contains("paused"));
    host().tap({10.0f, 10.0f});
    ticks(1);
    const Json after = state();
    // Compared with the earlier snapshot, because the counts need not start at zero. One tap adds
    // one began and one ended.
    EXPECT_EQ(after["touches"]["began"].get<int>(), before["touches"]["began"].get<int>() + 1);
    EXPECT_EQ(after["touches"]["ended"].get<int>(), before["touches"]["ended"].get<int>() + 1);
    EXPECT_EQ(after["touches"]["cancelled"], before["touches"]["cancelled"]);
}

TEST_F(PageStateTest, FollowsTheCaptainAndTheRunsPause) {
    LevelManager::setCurrentLevel(1);
    LevelManager::setCurrentIsland(1);
    LevelsInfo::getInstance()->reset();
    GameScene* game = show(GameScene::createScene());
    seconds(2.0f);
    Json now = state();
    ASSERT_EQ(now["scene"], "play");
    EXPECT_EQ(now["paused"], false);
    const Captain* captain = game->getCaptain();
    ASSERT_TRUE(captain);
    // No tick passes between the snapshot and these reads, so the tolerance covers only the
    // rounding of numbers written as text.
    EXPECT_NEAR(now["captain"]["x"].get<float>(), captain->getPositionX(), 0.01f);
    EXPECT_NEAR(now["captain"]["y"].get<float>(), captain->getPositionY(), 0.01f);
    EXPECT_NEAR(now["captain"]["rum"].get<float>(), captain->getEnergy(), 0.001f);
    game->pauseGame();
    ticks(1);
    EXPECT_EQ(state()["paused"], true);
    game->resumeGame();
    ticks(1);
    EXPECT_EQ(state()["paused"], false);
}

}  // namespace
