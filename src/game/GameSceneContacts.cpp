// contact dispatch and scoring
#include "game/GameOverlays.h"
#include "game/GameScene.h"

void GameScene::setupContactListener() {}
bool GameScene::onContactBegin(engine::PhysicsContact& contact) {
    return false;
}
void GameScene::killEnemy(BaseEnemy* enemy) {}

void GameScene::addPoints(int points, engine::Vec2 position) {
    if (points <= 0) return;
    const int scaled = points * getLevel();
    runScore += scaled;
    guiDisplayPoints(this, scaled, position, 0.5f);
}
