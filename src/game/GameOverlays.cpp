/*
 * Creates the overlays and the fairy, keeps them in the scene's own pointers, and passes later
 * calls on through those pointers after a null check. createOverlays and createFairy fill the
 * pointers, so they come before the calls that use them. The two fairy magics do more than skip a
 * missing piece, because the run depends on their effect: one heals directly, the other tells its
 * caller.
 */
#include "game/GameOverlays.h"

#include "engine/core/Node.h"
#include "game/FairyPirate.h"
#include "game/GameScene.h"
#include "objects/items/PirateAngel.h"
#include "ui/GUI.h"
#include "ui/GameOver.h"
#include "ui/PauseMenu.h"

// The pause menu and game-over panel are hidden before they join the scene, while the HUD is left
// as it was created.
void createOverlays(GameScene* scene, engine::Vec2 centre, int z) {
    scene->gui = GUI::createGUI(scene);
    if (scene->gui) {
        scene->gui->setPosition(centre);
        scene->addChild(scene->gui, z);
    }
    scene->pauseMenu = PauseMenu::createPauseMenu(scene);
    if (scene->pauseMenu) {
        scene->pauseMenu->setVisible(false);
        scene->pauseMenu->setPosition(centre);
        scene->addChild(scene->pauseMenu, z);
    }
    scene->gameOverPanel = GameOver::create(scene);
    if (scene->gameOverPanel) {
        scene->gameOverPanel->setVisible(false);
        scene->gameOverPanel->setPosition(centre);
        scene->addChild(scene->gameOverPanel, z);
    }
}

// home is set twice on purpose: setPosition places her now, and homePosition is where resetFairy
// returns her after a flight.
void createFairy(GameScene* scene, engine::Vec2 home, int z) {
    scene->fairy = FairyPirate::createFairyPirate(scene);
    if (scene->fairy) {
        scene->fairy->homePosition = home;
        scene->fairy->setPosition(home);
        scene->addChild(scene->fairy, z);
    }
}

// Unlike the other pieces, the angel is neither stored in the scene nor added to it here; the
// caller gets the node and must do that.
engine::Node* createAngel() {
    return PirateAngel::createPirateAngel();
}

void setOverlayVisible(PauseMenu* menu, bool visible) {
    if (menu) menu->setVisible(visible);
}

void setOverlayVisible(GameOver* panel, bool visible) {
    if (panel) panel->setVisible(visible);
}

// A missing panel counts as hidden.
bool isOverlayVisible(GameOver* panel) {
    return panel && panel->isVisible();
}

void gameOverLose(GameScene* scene) {
    if (scene->gameOverPanel) scene->gameOverPanel->lose();
}

void gameOverShowScore(GameScene* scene, int score) {
    if (scene->gameOverPanel) scene->gameOverPanel->showScore(score);
}

// The game-over panel is not moved here and keeps the centre given at creation.
void overlaysFollowFrame(GameScene* scene, engine::Rect frame) {
    if (scene->gui) scene->gui->followFrame(frame);
    if (scene->pauseMenu) scene->pauseMenu->followFrame(frame);
}

// Still true after the callback has run, since her pause and exit flight are actions too.
bool isFairyBusy(GameScene* scene) {
    return scene->fairy && scene->fairy->getNumberOfRunningActions() > 0;
}

void fairyReset(GameScene* scene) {
    if (scene->fairy) scene->fairy->resetFairy();
}

// With a fairy the heal comes about two seconds later, from her callback, and is lost if she is
// reset before that. Without one it happens at once.
void fairyBossMagic(GameScene* scene) {
    if (scene->fairy) {
        scene->fairy->doBossLvlMagic();
        return;
    }
    scene->healPirate();
}

// True means only that the flight has started; the scene moves on when her callback runs. On false
// nothing has changed, so the caller has to move the run on.
bool fairyIslandEndMagic(GameScene* scene) {
    if (scene->fairy) {
        scene->fairy->doIslandEndMagic();
        return true;
    }
    return false;
}

void guiRestart(GameScene* scene) {
    if (scene->gui) scene->gui->restart();
}

// Without a HUD the number is dropped, not kept for later.
void guiShowLifes(GameScene* scene, int lives) {
    if (scene->gui) scene->gui->showLifes(lives);
}

void guiEnableAttackButton(GameScene* scene, bool enabled) {
    if (scene->gui) scene->gui->enableAttackButton(enabled);
}

// The fraction is passed on unclamped, as are those for ammo and boss life below.
void guiUpdateEnergy(GameScene* scene, float fraction) {
    if (scene->gui) scene->gui->updateEnergy(fraction);
}

void guiUpdateAmmo(GameScene* scene, float fraction) {
    if (scene->gui) scene->gui->updateAmmo(fraction);
}

void guiUpdateBossLife(GameScene* scene, float fraction) {
    if (scene->gui) scene->gui->updateBossLife(fraction);
}

void guiFailedJump(GameScene* scene) {
    if (scene->gui) scene->gui->failedJump();
}

void guiUpdateCurrentIsland(GameScene* scene) {
    if (scene->gui) scene->gui->updateCurrentIsland();
}

void guiUpdateMinimap(GameScene* scene, float progress) {
    if (scene->gui) scene->gui->updateMinimap(progress);
}

void guiDisplayPoints(GameScene* scene, int points, engine::Vec2 position, float duration) {
    if (scene->gui) scene->gui->displayPoints(points, position, duration);
}

void guiAddCoins(GameScene* scene, int count, engine::Vec2 position) {
    if (scene->gui) scene->gui->addCoins(count, position);
}

void guiRefreshWeaponControls(GameScene* scene) {
    if (scene->gui) scene->gui->refreshWeaponControls();
}
