#include "objects/enemies/Crocodile.h"

#include <new>

using namespace engine;

Crocodile::Crocodile(Node* chased, float pace) {
    target = chased;
    speed = pace;
    canAttack = true;
}

Crocodile* Crocodile::createCrocodile(Node* target, float speed) {
    auto* croc = new (std::nothrow) Crocodile(target, speed);
    if (!croc) return nullptr;
    if (!croc->initCrocodile()) {
        croc->release();
        return nullptr;
    }
    croc->autorelease();
    croc->scheduleUpdate();
    return croc;
}

bool Crocodile::initCrocodile() {
    score = 1;
    killScore = 3;
    addSpriteGuide();
    initBaseStalkerEnemy();
    addArmature();
    addBodyParts();
    return true;
}

void Crocodile::applyLevelPosition(Vec2 position) {
    if (position.x == 0.0f && position.y == 0.0f) return;
    moving = false;
    startPosition = {position.x, getPositionY()};
    setPosition(visibleArea().width / 2 + position.x, getPositionY());
}
