// The whole way through the shell on a fresh install, driven by taps as the mouse gives them:
// loading, story, map, a run on island 1-1, home from the pause menu and from the game-over
// panel, and a restart of the application that finds the progress again.
#include "ShellFixture.h"
#include "app/AppDelegate.h"
#include "app/LoadingScene.h"
#include "data/LevelManager.h"
#include "engine/ui/Button.h"
#include "game/GameScene.h"
#include "scenes/IntroScene.h"
#include "scenes/LevelSelectionScene.h"
#include "support/GameSceneProbe.h"
#include "ui/GameOver.h"
#include "ui/PauseMenu.h"

using namespace shelltest;

namespace {

class FlowTest : public ShellTest {
protected:
    // Starts the application as the platform does and waits for the loading scene's button.
    LoadingScene* launch() {
        engine::Stage::instance().reset();
        EXPECT_TRUE(delegate_.applicationDidFinishLaunching());
        ticks(1);
        auto* loading = runningAs<LoadingScene>();
        if (!loading) return nullptr;
        for (int i = 0; i < 3000 && !loading->nextButton->isVisible(); ++i) ticks(1);
        EXPECT_TRUE(loading->nextButton->isVisible());
        return loading;
    }

    template <class T>
    T* after(int n = 1) {
        ticks(n);
        T* scene = runningAs<T>();
        EXPECT_NE(scene, nullptr);
        return scene;
    }

    AppDelegate delegate_;
};

TEST_F(FlowTest, AFreshPlayerGoesFromTheStoryToTheMapIntoIslandOneAndHome) {
    LoadingScene* loading = launch();
    ASSERT_NE(loading, nullptr);
    tap(loading->nextButton);
    IntroScene* story = after<IntroScene>();
    ASSERT_NE(story, nullptr);
    tap(story->nextArrow);
    tap(story->leaveButton);
    LevelSelectionScene* map = after<LevelSelectionScene>();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(sceneCount(), 1u);

    // Island 1, where the boat lies: the story was just read, so the run starts at once.
    tap(map->islandButtons[0]);
    GameScene* game = after<GameScene>();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->progress().getLevel(), 1);
    EXPECT_EQ(game->progress().getIsland(), 1);
    seconds(2.0f);

    game->pauseGame();
    ticks(1);
    ASSERT_NE(game->overlays().getPauseMenu(), nullptr);
    tap(game->overlays().getPauseMenu()->homeButton);
    EXPECT_EQ(after<LevelSelectionScene>(), map);
    EXPECT_EQ(sceneCount(), 1u);
    EXPECT_EQ(LevelManager::getCurrentLevel(), 1);
    EXPECT_EQ(LevelManager::getCurrentIsland(), 1);
    EXPECT_TRUE(LevelManager::isFirstTime());

    // Into the game again; the run gets through island 1 and is then lost on island 2.
    tap(map->islandButtons[0]);
    game = after<GameScene>();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(LevelManager::goToNextIsland());
    game->goToNextIsland();
    GameSceneProbe::showLoseScreen(game);
    ticks(1);
    ASSERT_NE(game->overlays().getGameOverPanel(), nullptr);
    tap(game->overlays().getGameOverPanel()->homeButton);
    EXPECT_EQ(after<LevelSelectionScene>(), map);
    EXPECT_TRUE(map->islandButtons[1]->isEnabled());
    EXPECT_EQ(map->boat->getTag(), 2);

    // A new start of the application finds the same progress and skips the story.
    engine::Settings::close();
    loading = launch();
    ASSERT_NE(loading, nullptr);
    tap(loading->nextButton);
    map = after<LevelSelectionScene>();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(LevelManager::getCurrentIsland(), 2);
    EXPECT_FALSE(LevelManager::isFirstTime());
    EXPECT_TRUE(map->islandButtons[1]->isEnabled());
    EXPECT_FALSE(map->islandButtons[2]->isEnabled());
    EXPECT_EQ(map->boat->getTag(), 2);
}

}  // namespace
