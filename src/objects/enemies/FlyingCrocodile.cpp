#include "objects/enemies/FlyingCrocodile.h"

#include <new>

using namespace engine;

FlyingCrocodile::FlyingCrocodile(Node* chased, float pace) {
    target = chased;
    speed = pace;
    canAttack = true;
}

FlyingCrocodile* FlyingCrocodile::createFlyingCrocodile(Node* target, float speed) {
    auto* croc = new (std::nothrow) FlyingCrocodile(target, speed);
    if (!croc) return nullptr;
    if (!croc->initFlyingCrocodile()) {
        croc->release();
        return nullptr;
    }
    croc->autorelease();
    croc->scheduleUpdate();
    return croc;
}

bool FlyingCrocodile::initFlyingCrocodile() {
    score = 2;
    killScore = 3;
    initBaseEnemy();
    addSpriteGuide();
    addBodyParts();
    addArmature();
    Size visible = visibleArea();
    startPosition = {1.5f * visible.width, 2.0f * visible.height / 3.0f};
    setPosition(startPosition);
    return true;
}
