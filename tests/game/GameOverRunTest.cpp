// The overlays in a running game scene, driven by taps as a player would: the pause button and
// the pause menu, and the game-over panel after a lost run.
#include "GameSceneFixture.h"
#include "data/TolvanI18n.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "ui/GUI.h"
#include "ui/GameOver.h"
#include "ui/PauseMenu.h"

using namespace gametest;

namespace {

engine::Vec2 onScreen(engine::Node* node) {
    return node->getParent()->convertToWorldSpace(node->getPosition());
}

void tapOn(engine::HeadlessHost& host, engine::Node* node) {
    host.tap(onScreen(node));
    host.tick(1);
}

}  // namespace

TEST_F(GameSceneTest, GameOverPanelComesFourSecondsAfterTheLastLifeAndItsRestartResetsTheHud) {
    GameScene* scene = start(1, 1, 3);
    serve({100.0f});
    ticks(1);
    ASSERT_TRUE(scene->gui && scene->gameOverPanel);
    scene->gui->addCoins(2, {0.0f, 0.0f});
    scene->addPoints(40, {500.0f, 500.0f});
    seconds(1.5f);
    for (int i = 0; i < 6; ++i) {
        scene->hurtPirate();
        scene->checkGameOver();
    }
    // The title turns at once; the panel shows 4 s later.
    EXPECT_EQ(scene->gameOverPanel->titleLabel->getString(), TolvanI18n::tr("lose"));
    EXPECT_FALSE(scene->gameOverPanel->isVisible());
    seconds(3.9f);
    EXPECT_FALSE(scene->gameOverPanel->isVisible());
    seconds(0.2f);
    ASSERT_TRUE(scene->gameOverPanel->isVisible());
    // The run's own points, as the HUD counted them.
    ASSERT_GT(scene->runScore, 0);
    EXPECT_EQ(scene->gui->displayedScore, scene->runScore);
    EXPECT_EQ(scene->gameOverPanel->scoreLabel->getString(),
              "SCORE: " + std::to_string(scene->runScore));

    ASSERT_TRUE(scene->gameOverPanel->restartButton);
    tapOn(*host_, scene->gameOverPanel->restartButton);
    EXPECT_FALSE(scene->gameOverPanel->isVisible());
    EXPECT_FALSE(scene->gameOver);
    EXPECT_FALSE(scene->isPaused());
    EXPECT_EQ(scene->gui->coinCount, 0);
    EXPECT_EQ(scene->gui->displayedScore, 0);
    EXPECT_EQ(scene->gui->scoreLabel->getString(), "0 XP");
    EXPECT_FLOAT_EQ(scene->gui->lifeBar->getScale(), 1.0f);
    EXPECT_TRUE(scene->gui->attackButton->isEnabled());
}

TEST_F(GameSceneTest, ThePauseButtonShowsTheMenuAndItsButtonsResumeRestartAndLeave) {
    GameScene* scene = start(1, 1, 2);
    serve({100.0f});
    ticks(1);
    ASSERT_TRUE(scene->gui && scene->gui->pauseButton && scene->pauseMenu);
    EXPECT_FALSE(scene->pauseMenu->isVisible());

    tapOn(*host_, scene->gui->pauseButton);
    EXPECT_TRUE(scene->isPaused());
    EXPECT_TRUE(scene->pauseMenu->isVisible());
    const float wait = scene->spawnWait;
    seconds(1.0f);
    EXPECT_EQ(scene->spawnWait, wait);

    // Sound off and on again while paused.
    tapOn(*host_, scene->pauseMenu->soundButton);
    EXPECT_TRUE(engine::SoundPlayer::instance().isMuted());
    tapOn(*host_, scene->pauseMenu->soundButton);
    EXPECT_FALSE(engine::SoundPlayer::instance().isMuted());

    tapOn(*host_, scene->pauseMenu->playButton);
    EXPECT_FALSE(scene->isPaused());
    EXPECT_FALSE(scene->pauseMenu->isVisible());

    tapOn(*host_, scene->gui->pauseButton);
    scene->runScore = 30;
    tapOn(*host_, scene->pauseMenu->restartButton);
    EXPECT_FALSE(scene->isPaused());
    EXPECT_FALSE(scene->pauseMenu->isVisible());
    EXPECT_EQ(scene->runScore, 0);

    tapOn(*host_, scene->gui->pauseButton);
    tapOn(*host_, scene->pauseMenu->homeButton);
    EXPECT_TRUE(engine::Stage::instance().hasEnded());
}

TEST_F(GameSceneTest, TheAttackButtonAttacksAndTheHudFollowsTheCaptain) {
    GameScene* scene = start(1, 1, 2);
    serve({100.0f});
    ticks(1);
    ASSERT_TRUE(scene->gui && scene->gui->attackButton);
    EXPECT_TRUE(scene->gui->attackButton->isVisible());
    tapOn(*host_, scene->gui->attackButton);
    EXPECT_EQ(scene->captain->rightArm->getNumberOfRunningActions(), 1);
    seconds(1.0f);
    // The HUD's buttons rest while the run is paused.
    scene->pauseGame();
    tapOn(*host_, scene->gui->attackButton);
    EXPECT_EQ(scene->captain->rightArm->getNumberOfRunningActions(), 0);
    tapOn(*host_, scene->gui->pauseButton);
    EXPECT_TRUE(scene->pauseMenu->isVisible());
    scene->resumeGame();
    tapOn(*host_, scene->gui->attackButton);
    EXPECT_EQ(scene->captain->rightArm->getNumberOfRunningActions(), 1);

    for (int i = 0; i < 4; ++i) scene->hurtPirate();
    EXPECT_FLOAT_EQ(scene->gui->lifeBar->getScale(), 2.0f / 6.0f);
    EXPECT_FALSE(scene->gui->attackButton->isEnabled());
}
