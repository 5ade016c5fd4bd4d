// environment and effects
#include "game/GameScene.h"

// The scene's effect hooks, which draw nothing and touch no state: the bodies are empty and
// createBloodDrop returns null.
void GameScene::setupEnvironment() {}
void GameScene::addClouds(float dt) {}
void GameScene::addRandomDecoration(float dt) {}
void GameScene::animateDecoration(engine::Sprite* sprite, bool bobbing) {}
void GameScene::refreshDropEffects() {}
void GameScene::updateBleeding(float dt) {}
void GameScene::bleed(engine::Vec2 position) {}
void GameScene::bloodBurst(engine::Vec2 position) {}
engine::Sprite* GameScene::createBloodDrop() {
    return nullptr;
}
void GameScene::waterSplash(engine::Vec2 position) {}
void GameScene::splashWater() {}
void GameScene::createExplosion(engine::Vec2 position) {}
// Gives the first decimal digit of t, cut off and not rounded: 2.37 becomes 23, then 3. A negative
// t gives a negative digit or 0.
int GameScene::getTenth(float t) {
    return static_cast<int>(t * 10.0f) % 10;
}
