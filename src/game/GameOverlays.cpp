#include "game/GameOverlays.h"

#include "engine/core/Node.h"
#include "game/GameScene.h"

// The overlays and the fairy are built in their own folders; until a piece is there, the scene
// plays without it.
#if __has_include("ui/GUI.h")
#include "ui/GUI.h"
#define HAVE_GUI 1
#endif
#if __has_include("ui/PauseMenu.h")
#include "ui/PauseMenu.h"
#define HAVE_PAUSE_MENU 1
#endif
#if __has_include("ui/GameOver.h")
#include "ui/GameOver.h"
#define HAVE_GAME_OVER 1
#endif
#if __has_include("game/FairyPirate.h")
#include "game/FairyPirate.h"
#define HAVE_FAIRY 1
#endif
#if __has_include("objects/items/PirateAngel.h")
#include "objects/items/PirateAngel.h"
#define HAVE_ANGEL 1
#endif

void createOverlays(GameScene* scene, engine::Vec2 centre, int z) {
#ifdef HAVE_GUI
    scene->gui = GUI::createGUI(scene);
    if (scene->gui) {
        scene->gui->setPosition(centre);
        scene->addChild(scene->gui, z);
    }
#endif
#ifdef HAVE_PAUSE_MENU
    scene->pauseMenu = PauseMenu::createPauseMenu(scene);
    if (scene->pauseMenu) {
        scene->pauseMenu->setVisible(false);
        scene->pauseMenu->setPosition(centre);
        scene->addChild(scene->pauseMenu, z);
    }
#endif
#ifdef HAVE_GAME_OVER
    scene->gameOverPanel = GameOver::create(scene);
    if (scene->gameOverPanel) {
        scene->gameOverPanel->setVisible(false);
        scene->gameOverPanel->setPosition(centre);
        scene->addChild(scene->gameOverPanel, z);
    }
#endif
}

void createFairy(GameScene* scene, engine::Vec2 home, int z) {
#ifdef HAVE_FAIRY
    scene->fairy = FairyPirate::createFairyPirate(scene);
    if (scene->fairy) {
        scene->fairy->homePosition = home;
        scene->fairy->setPosition(home);
        scene->addChild(scene->fairy, z);
    }
#endif
}

engine::Node* createAngel() {
#ifdef HAVE_ANGEL
    return PirateAngel::createPirateAngel();
#else
    return nullptr;
#endif
}

void setOverlayVisible(PauseMenu* menu, bool visible) {
#ifdef HAVE_PAUSE_MENU
    if (menu) menu->setVisible(visible);
#endif
}

void setOverlayVisible(GameOver* panel, bool visible) {
#ifdef HAVE_GAME_OVER
    if (panel) panel->setVisible(visible);
#endif
}

bool isOverlayVisible(GameOver* panel) {
#ifdef HAVE_GAME_OVER
    return panel && panel->isVisible();
#else
    return false;
#endif
}

void gameOverLose(GameScene* scene) {
#ifdef HAVE_GAME_OVER
    if (scene->gameOverPanel) scene->gameOverPanel->lose();
#endif
}

bool isFairyBusy(GameScene* scene) {
#ifdef HAVE_FAIRY
    return scene->fairy && scene->fairy->getNumberOfRunningActions() > 0;
#else
    return false;
#endif
}

void fairyReset(GameScene* scene) {
#ifdef HAVE_FAIRY
    if (scene->fairy) scene->fairy->resetFairy();
#endif
}

void fairyBossMagic(GameScene* scene) {
#ifdef HAVE_FAIRY
    if (scene->fairy) {
        scene->fairy->doBossLvlMagic();
        return;
    }
#endif
    scene->healPirate();
}

bool fairyIslandEndMagic(GameScene* scene) {
#ifdef HAVE_FAIRY
    if (scene->fairy) {
        scene->fairy->doIslandEndMagic();
        return true;
    }
#endif
    return false;
}

void guiRestart(GameScene* scene) {
#ifdef HAVE_GUI
    if (scene->gui) scene->gui->restart();
#endif
}

void guiShowLifes(GameScene* scene, int lives) {
#ifdef HAVE_GUI
    if (scene->gui) scene->gui->showLifes(lives);
#endif
}

void guiEnableAttackButton(GameScene* scene, bool enabled) {
#ifdef HAVE_GUI
    if (scene->gui) scene->gui->enableAttackButton(enabled);
#endif
}

void guiUpdateEnergy(GameScene* scene, float fraction) {
#ifdef HAVE_GUI
    if (scene->gui) scene->gui->updateEnergy(fraction);
#endif
}

void guiUpdateAmmo(GameScene* scene, float fraction) {
#ifdef HAVE_GUI
    if (scene->gui) scene->gui->updateAmmo(fraction);
#endif
}

void guiUpdateBossLife(GameScene* scene, float fraction) {
#ifdef HAVE_GUI
    if (scene->gui) scene->gui->updateBossLife(fraction);
#endif
}

void guiFailedJump(GameScene* scene) {
#ifdef HAVE_GUI
    if (scene->gui) scene->gui->failedJump();
#endif
}

void guiUpdateCurrentIsland(GameScene* scene) {
#ifdef HAVE_GUI
    if (scene->gui) scene->gui->updateCurrentIsland();
#endif
}

void guiUpdateMinimap(GameScene* scene, float progress) {
#ifdef HAVE_GUI
    if (scene->gui) scene->gui->updateMinimap(progress);
#endif
}

void guiDisplayPoints(GameScene* scene, int points, engine::Vec2 position, float duration) {
#ifdef HAVE_GUI
    if (scene->gui) scene->gui->displayPoints(points, position, duration);
#endif
}

void guiAddCoins(GameScene* scene, int count, engine::Vec2 position) {
#ifdef HAVE_GUI
    if (scene->gui) scene->gui->addCoins(count, position);
#endif
}

void guiRefreshWeaponControls(GameScene* scene) {
#ifdef HAVE_GUI
    if (scene->gui) scene->gui->refreshWeaponControls();
#endif
}
