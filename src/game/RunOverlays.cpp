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

RunOverlays::RunOverlays(engine::Node& scene, RunControls& run, engine::Vec2 centre) {
    gui_ = GUI::createGUI(&run);
    if (gui_) {
        gui_->setPosition(centre);
        scene.addChild(gui_, play_layers::kOverlay);
    }
    pauseMenu_ = PauseMenu::createPauseMenu(&run);
    if (pauseMenu_) {
        pauseMenu_->setVisible(false);
        pauseMenu_->setPosition(centre);
        scene.addChild(pauseMenu_, play_layers::kOverlay);
    }
    gameOverPanel_ = GameOver::create(&run);
    if (gameOverPanel_) {
        gameOverPanel_->setVisible(false);
        gameOverPanel_->setPosition(centre);
        scene.addChild(gameOverPanel_, play_layers::kOverlay);
    }
}

void RunOverlays::followFrame(engine::Rect frame) {
    if (gui_) gui_->followFrame(frame);
    if (pauseMenu_) pauseMenu_->followFrame(frame);
}

void RunOverlays::showPauseMenu(bool shown) {
    if (pauseMenu_) pauseMenu_->setVisible(shown);
}

void RunOverlays::lose() {
    if (gameOverPanel_) gameOverPanel_->lose();
}

void RunOverlays::showLoseScreen(int score) {
    if (!gameOverPanel_) return;
    gameOverPanel_->showScore(score);
    gameOverPanel_->setVisible(true);
}

bool RunOverlays::isLosing() const {
    return gameOverPanel_ && gameOverPanel_->isVisible();
}

void RunOverlays::restart() {
    if (gui_) gui_->restart();
    if (pauseMenu_) pauseMenu_->setVisible(false);
    if (gameOverPanel_) gameOverPanel_->setVisible(false);
}

void RunOverlays::showLifes(int lives, bool healed) {
    if (!gui_) return;
    gui_->showLifes(lives);
    if (healed) {
        gui_->enableAttackButton(true);
    } else if (lives < kLivesToAttack) {
        gui_->enableAttackButton(false);
    }
}

void RunOverlays::updateEnergy(float fraction) {
    if (gui_) gui_->updateEnergy(fraction);
}

void RunOverlays::updateAmmo(float fraction) {
    if (gui_) gui_->updateAmmo(fraction);
}

void RunOverlays::updateBossLife(float fraction) {
    if (gui_) gui_->updateBossLife(fraction);
}

void RunOverlays::updateMinimap(float progress) {
    if (gui_) gui_->updateMinimap(progress);
}

void RunOverlays::updateCurrentIsland() {
    if (gui_) gui_->updateCurrentIsland();
}

void RunOverlays::failedJump() {
    if (gui_) gui_->failedJump();
}
