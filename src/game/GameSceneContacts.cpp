// contact dispatch and scoring
#include "game/GameScene.h"

void GameScene::setupContactListener() {}
bool GameScene::onContactBegin(engine::PhysicsContact& contact) {
    return false;
}
void GameScene::killEnemy(BaseEnemy* enemy) {}
void GameScene::addPoints(int points, engine::Vec2 position) {}
