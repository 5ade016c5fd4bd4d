#include "objects/enemies/MonsterFish.h"

#include <new>

#include "engine/audio/SoundPlayer.h"

using namespace engine;

MonsterFish* MonsterFish::createMonsterFish(Node* target, float speed) {
    auto* fish = new (std::nothrow) MonsterFish(target, speed);
    if (!fish) return nullptr;
    if (!fish->initMonsterFish()) {
        fish->release();
        return nullptr;
    }
    fish->autorelease();
    fish->scheduleUpdate();
    return fish;
}

bool MonsterFish::initMonsterFish() {
    score = 2;
    killScore = 4;
    initBaseEnemy();
    addSpriteGuide();
    setupFish();
    addArmature();
    startPosition = {1.5f * visibleArea().width, getContentSize().height / 10.0f};
    setPosition(startPosition);
    setRotation(45.0f);
    return true;
}

void MonsterFish::onLeap() {
    SoundPlayer::instance().playEffect("sounds/bite1.mp3");
}
