#include "objects/enemies/FlyingCrocodile.h"

#include <new>

#include "objects/GameTags.h"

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
    addSpriteGuide("images/EnemySpriteGuides/flyingCroc.png");
    attackKind = AttackBite;
    // The jaws and the front of the head, at the height of the mouth.
    addBodyPart(TagEnemyWeapon, {0.75f, 0.25f}, {-1.0f / 8.0f, -0.05f});
    addBodyPart(TagEnemyWeakPoint, {0.47f, 0.62f}, {0.18f, -0.13f});
    addArmature("FlyingCroc", "FlyingCroc", "Bite");
    Size visible = visibleArea();
    startPosition = {1.5f * visible.width, 2.0f * visible.height / 3.0f};
    setPosition(startPosition);
    return true;
}
