#include "game/GameScene.h"

#include "engine/base/Ref.h"
#include "engine/core/Stage.h"

GameScene* GameScene::createScene() {
    auto* scene = new (std::nothrow) GameScene();
    if (!scene) return nullptr;
    scene->initGameScene();
    scene->autorelease();
    return scene;
}

GameScene::~GameScene() = default;

bool GameScene::initGameScene() {
    return Scene::init();
}

GameScene* GameScene::getRunning() {
    return dynamic_cast<GameScene*>(engine::Stage::instance().getRunningScene());
}

void GameScene::update(float dt) {}
void GameScene::updateTimers(float dt) {}
void GameScene::stopTime() {}
void GameScene::pauseGame() {}
void GameScene::resumeGame() {}
void GameScene::showLoseScreen() {}
void GameScene::restart() {}
void GameScene::checkGameOver() {}
void GameScene::goToNextIsland() {}
void GameScene::healPirate() {}
void GameScene::hurtPirate() {}
void GameScene::updateEnergyInfo() {}
void GameScene::updateAmmo(float fraction) {}
void GameScene::updateBossLife(float fraction) {}
void GameScene::attack() {}
void GameScene::leaveGame() {}
void GameScene::setupRopeSystem() {}
void GameScene::updateRopeSystem() {}
void GameScene::setupTouchListeners() {}
bool GameScene::onTouchBegan(const engine::Touch& touch) {
    return true;
}
void GameScene::onTouchEnded(const engine::Touch& touch) {}
void GameScene::setupKeyboardListener() {}
void GameScene::updateGameObjects() {}
int GameScene::gameObjectsCount() const {
    return 0;
}
void GameScene::removeDeletableGameObjects() {}
void GameScene::checkIslandEnd() {}
void GameScene::finishLevel() {}
engine::PhysicsWorld* GameScene::getPhysicsWorld() const {
    return nullptr;
}
int GameScene::getLevel() const {
    return 0;
}
int GameScene::getIsland() const {
    return 0;
}
