#include "objects/enemies/SwordFish.h"

#include <new>

using namespace engine;

SwordFish* SwordFish::createSwordFish(Node* target, float speed) {
    auto* fish = new (std::nothrow) SwordFish(target, speed);
    if (!fish) return nullptr;
    if (!fish->initSwordFish()) {
        fish->release();
        return nullptr;
    }
    fish->autorelease();
    fish->scheduleUpdate();
    return fish;
}

bool SwordFish::initSwordFish() {
    score = 2;
    killScore = 4;
    initBaseEnemy();
    addSpriteGuide(true);
    setupFish();
    startPosition = {1.5f * visibleArea().width, getContentSize().height / 10.0f};
    setPosition(startPosition);
    setRotation(45.0f);
    return true;
}
