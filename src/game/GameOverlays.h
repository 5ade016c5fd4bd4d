#pragma once

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

class GameOver;
class GameScene;
class PauseMenu;

// The game scene's calls into its overlays (HUD, pause menu, game-over panel), the fairy and the
// angel, in one place. Each does nothing when the piece it talks to could not be made.
void createOverlays(GameScene* scene, engine::Vec2 centre, int z);
void createFairy(GameScene* scene, engine::Vec2 home, int z);
engine::Node* createAngel();

void setOverlayVisible(PauseMenu* menu, bool visible);
void setOverlayVisible(GameOver* panel, bool visible);
bool isOverlayVisible(GameOver* panel);
void gameOverLose(GameScene* scene);
void gameOverShowScore(GameScene* scene, int score);
// HUD and pause menu move to the frame's edges (frame in the scene's units).
void overlaysFollowFrame(GameScene* scene, engine::Rect frame);

bool isFairyBusy(GameScene* scene);
void fairyReset(GameScene* scene);
void fairyBossMagic(GameScene* scene);
// Starts the end-of-island flight; false when there is no fairy to fly it.
bool fairyIslandEndMagic(GameScene* scene);

void guiRestart(GameScene* scene);
void guiShowLifes(GameScene* scene, int lives);
void guiEnableAttackButton(GameScene* scene, bool enabled);
void guiUpdateEnergy(GameScene* scene, float fraction);
void guiUpdateAmmo(GameScene* scene, float fraction);
void guiUpdateBossLife(GameScene* scene, float fraction);
void guiFailedJump(GameScene* scene);
void guiUpdateCurrentIsland(GameScene* scene);
void guiUpdateMinimap(GameScene* scene, float progress);
void guiDisplayPoints(GameScene* scene, int points, engine::Vec2 position, float duration);
void guiAddCoins(GameScene* scene, int count, engine::Vec2 position);
void guiRefreshWeaponControls(GameScene* scene);
