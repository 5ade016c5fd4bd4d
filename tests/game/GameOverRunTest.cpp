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

// Plays the overlays by tapping their buttons where they appear on the screen, then reads the
// result from the scene, the HUD and the panels. Each test starts a run and lets one tick pass
// before it asks for the overlays. Lives are taken with hurtPirate, while the probe sets or reads
// what a player could not reach. A tap goes through onScreen for its place and tapOn for the tick
// that follows it.
engine::Vec2 onScreen(engine::Node* node) {
    // A node's position is given in its parent's space, so the parent converts it. The node must
    // therefore have a parent.
    return node->getParent()->convertToWorldSpace(node->getPosition());
}

void tapOn(engine::HeadlessHost& host, engine::Node* node) {
    host.tap(onScreen(node));
    // The tick lets the scene take in the tap before the test looks at its effect.
    host.tick(1);
}

}  // namespace

TEST_F(GameSceneTest, GameOverPanelComesFourSecondsAfterTheLastLifeAndItsRestartResetsTheHud) {
    GameScene* scene = start(1, 1, 3);
    // Something is left to serve, so that the island does not end by itself during the test.
    serve({100.0f});
    ticks(1);
    ASSERT_TRUE(scene->overlays().getGUI() && scene->overlays().getGameOverPanel());
    // Coins and points are given first, since the zeros after the restart would prove nothing if
    // the HUD had never left them.
    scene->overlays().getGUI()->addCoins(2, {0.0f, 0.0f});
    scene->addPoints(40, {500.0f, 500.0f});
    seconds(1.5f);
    // The captain has six lives, so the sixth hurt is the last. The check for the end is called by
    // hand after each one, without waiting for a frame.
    for (int i = 0; i < 6; ++i) {
        scene->hurtPirate();
        GameSceneProbe::checkGameOver(scene);
    }
    // The title turns at once; the panel shows 4 s later.
    EXPECT_EQ(scene->overlays().getGameOverPanel()->titleLabel->getString(),
              TolvanI18n::tr("lose"));
    EXPECT_FALSE(scene->overlays().getGameOverPanel()->isVisible());
    // 3.9 s and then 4.1 s after the last life, one look on either side of the 4 s.
    seconds(3.9f);
    EXPECT_FALSE(scene->overlays().getGameOverPanel()->isVisible());
    seconds(0.2f);
    ASSERT_TRUE(scene->overlays().getGameOverPanel()->isVisible());
    // The run's own points, as the HUD counted them.
    ASSERT_GT(scene->progress().getRunScore(), 0);
    EXPECT_EQ(scene->overlays().getGUI()->getDisplayedScore(), scene->progress().getRunScore());
    EXPECT_EQ(scene->overlays().getGameOverPanel()->scoreLabel->getString(),
              "SCORE: " + std::to_string(scene->progress().getRunScore()));

    ASSERT_TRUE(scene->overlays().getGameOverPanel()->restartButton);
    tapOn(host(), scene->overlays().getGameOverPanel()->restartButton);
    EXPECT_FALSE(scene->overlays().getGameOverPanel()->isVisible());
    EXPECT_FALSE(scene->isGameOver());
    EXPECT_FALSE(scene->isPaused());
    EXPECT_EQ(scene->overlays().getGUI()->getCoinCount(), 0);
    EXPECT_EQ(scene->overlays().getGUI()->getDisplayedScore(), 0);
    EXPECT_EQ(scene->overlays().getGUI()->getScoreLabel()->getString(), "0 XP");
    EXPECT_FLOAT_EQ(scene->overlays().getGUI()->getBar(GUI::Bar::Life)->getScale(), 1.0f);
    // A captain short of lives has the attack button switched off, so the restart has to switch it
    // on again as well as fill the life bar.
    EXPECT_TRUE(scene->overlays().getGUI()->getAttackButton()->isEnabled());
}

TEST_F(GameSceneTest, ThePauseButtonShowsTheMenuAndItsButtonsResumeRestartAndLeave) {
    GameScene* scene = start(1, 1, 2);
    serve({100.0f});
    ticks(1);
    ASSERT_TRUE(scene->overlays().getGUI() && scene->overlays().getGUI()->getPauseButton() &&
                scene->overlays().getPauseMenu());
    EXPECT_FALSE(scene->overlays().getPauseMenu()->isVisible());

    tapOn(host(), scene->overlays().getGUI()->getPauseButton());
    EXPECT_TRUE(scene->isPaused());
    EXPECT_TRUE(scene->overlays().getPauseMenu()->isVisible());
    // The wait for the next object must be exactly the same a second later, which shows that the
    // clock stands still and does not merely run slowly.
    const float wait = GameSceneProbe::clock(scene).spawnWaitSeconds();
    seconds(1.0f);
    EXPECT_EQ(GameSceneProbe::clock(scene).spawnWaitSeconds(), wait);

    // Sound off and on again while paused.
    tapOn(host(), scene->overlays().getPauseMenu()->soundButton);
    EXPECT_TRUE(engine::SoundPlayer::instance().isMuted());
    tapOn(host(), scene->overlays().getPauseMenu()->soundButton);
    EXPECT_FALSE(engine::SoundPlayer::instance().isMuted());

    tapOn(host(), scene->overlays().getPauseMenu()->playButton);
    EXPECT_FALSE(scene->isPaused());
    EXPECT_FALSE(scene->overlays().getPauseMenu()->isVisible());

    // The menu closes on play and on restart, so it is opened afresh for each button that leaves
    // it.
    tapOn(host(), scene->overlays().getGUI()->getPauseButton());
    // A score of 30 makes the 0 after the restart tell something.
    GameSceneProbe::setRunScore(scene, 30);
    tapOn(host(), scene->overlays().getPauseMenu()->restartButton);
    EXPECT_FALSE(scene->isPaused());
    EXPECT_FALSE(scene->overlays().getPauseMenu()->isVisible());
    EXPECT_EQ(scene->progress().getRunScore(), 0);

    tapOn(host(), scene->overlays().getGUI()->getPauseButton());
    // This comes last because the home button ends the whole stage.
    tapOn(host(), scene->overlays().getPauseMenu()->homeButton);
    EXPECT_TRUE(engine::Stage::instance().hasEnded());
}

TEST_F(GameSceneTest, TheAttackButtonAttacksAndTheHudFollowsTheCaptain) {
    GameScene* scene = start(1, 1, 2);
    serve({100.0f});
    ticks(1);
    ASSERT_TRUE(scene->overlays().getGUI() && scene->overlays().getGUI()->getAttackButton());
    EXPECT_TRUE(scene->overlays().getGUI()->getAttackButton()->isVisible());
    tapOn(host(), scene->overlays().getGUI()->getAttackButton());
    EXPECT_EQ(scene->getCaptain()->getPart(Captain::Part::RightArm)->getNumberOfRunningActions(),
              1);
    // The swing has to be over before the pause, or its action would still be counted on the arm
    // below.
    seconds(1.0f);
    // The HUD's buttons rest while the run is paused.
    scene->pauseGame();
    tapOn(host(), scene->overlays().getGUI()->getAttackButton());
    EXPECT_EQ(scene->getCaptain()->getPart(Captain::Part::RightArm)->getNumberOfRunningActions(),
              0);
    // Unlike the attack button, the pause button still answers in a paused run and brings up the
    // menu.
    tapOn(host(), scene->overlays().getGUI()->getPauseButton());
    EXPECT_TRUE(scene->overlays().getPauseMenu()->isVisible());
    scene->resumeGame();
    tapOn(host(), scene->overlays().getGUI()->getAttackButton());
    EXPECT_EQ(scene->getCaptain()->getPart(Captain::Part::RightArm)->getNumberOfRunningActions(),
              1);

    // Four hurts leave 2 of 6 lives: the bar shrinks to a third and the attack button goes off.
    for (int i = 0; i < 4; ++i) scene->hurtPirate();
    EXPECT_FLOAT_EQ(scene->overlays().getGUI()->getBar(GUI::Bar::Life)->getScale(), 2.0f / 6.0f);
    EXPECT_FALSE(scene->overlays().getGUI()->getAttackButton()->isEnabled());
}
