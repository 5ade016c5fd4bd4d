/*
 * Builds the HUD, pause menu and lose panel on one layer of the scene and passes the run's changes
 * on to them. A pointer stays null when its overlay could not be made, so each method checks
 * before it forwards. Whether the run is lost is not stored here but read from the lose panel's
 * visibility.
 */
#include "game/RunOverlays.h"

#include "engine/core/Node.h"
#include "game/PlayLayers.h"
#include "ui/GUI.h"
#include "ui/GameOver.h"
#include "ui/PauseMenu.h"

namespace {
// Two lives or fewer: no arm to hold the weapon with, so no attack.
constexpr int kLivesToAttack = 3;
}  // namespace

// The menu and the panel are hidden before they join the scene; only the HUD shows from the start.
RunOverlays::RunOverlays(engine::Node& scene, RunControls& run, engine::Vec2 centre) {
    gui = GUI::createGUI(&run);
    if (gui) {
        gui->setPosition(centre);
        scene.addChild(gui, play_layers::kOverlay);
    }
    pauseMenu = PauseMenu::createPauseMenu(&run);
    if (pauseMenu) {
        pauseMenu->setVisible(false);
        pauseMenu->setPosition(centre);
        scene.addChild(pauseMenu, play_layers::kOverlay);
    }
    gameOverPanel = GameOver::create(&run);
    if (gameOverPanel) {
        gameOverPanel->setVisible(false);
        gameOverPanel->setPosition(centre);
        scene.addChild(gameOverPanel, play_layers::kOverlay);
    }
}

void RunOverlays::followFrame(engine::Rect frame) {
    if (gui) gui->followFrame(frame);
    if (pauseMenu) pauseMenu->followFrame(frame);
}

void RunOverlays::showPauseMenu(bool shown) {
    if (pauseMenu) pauseMenu->setVisible(shown);
}

// Doesn't show the panel, so isLosing() stays false until showLoseScreen().
void RunOverlays::lose() {
    if (gameOverPanel) gameOverPanel->lose();
}

void RunOverlays::showLoseScreen(int score) {
    if (!gameOverPanel) return;
    gameOverPanel->showScore(score);
    gameOverPanel->setVisible(true);
}

bool RunOverlays::isLosing() const {
    return gameOverPanel && gameOverPanel->isVisible();
}

void RunOverlays::restart() {
    if (gui) gui->restart();
    if (pauseMenu) pauseMenu->setVisible(false);
    if (gameOverPanel) gameOverPanel->setVisible(false);
}

// A heal enables the button whatever the count. A hurt down to 3 leaves it as it is, and one down
// to 2 disables it.
void RunOverlays::showLifes(int lives, bool healed) {
    if (!gui) return;
    gui->showLifes(lives);
    if (healed) {
        gui->enableAttackButton(true);
    } else if (lives < kLivesToAttack) {
        gui->enableAttackButton(false);
    }
}

void RunOverlays::updateEnergy(float fraction) {
    if (gui) gui->updateEnergy(fraction);
}

void RunOverlays::updateAmmo(float fraction) {
    if (gui) gui->updateAmmo(fraction);
}

void RunOverlays::updateBossLife(float fraction) {
    if (gui) gui->updateBossLife(fraction);
}

void RunOverlays::updateMinimap(float progress) {
    if (gui) gui->updateMinimap(progress);
}

void RunOverlays::updateCurrentIsland() {
    if (gui) gui->updateCurrentIsland();
}

void RunOverlays::failedJump() {
    if (gui) gui->failedJump();
}
