#include "objects/enemies/Crocodile.h"

#include <new>

#include "objects/GameTags.h"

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
    addSpriteGuide("images/EnemySpriteGuides/croc.png");
    initBaseStalkerEnemy();
    addArmature("CrocSkeleton", "Croc", "Bite");
    // The jaws: the front third, centred on the mouth line of the picture.
    addBodyPart(TagEnemyWeapon, {1.0f / 3.0f, 0.5f}, {-1.0f / 3.0f, 0.0f});
    addBodyPart(TagEnemyWeakPoint, {0.4f, 0.56f}, {-0.05f, 0.13f});
    return true;
}

void Crocodile::applyLevelPosition(Vec2 position) {
    if (position.x == 0.0f && position.y == 0.0f) return;
    moving = false;
    startPosition = {position.x, getPositionY()};
    setPosition(visibleArea().width / 2 + position.x, getPositionY());
}
