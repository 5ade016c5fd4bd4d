#include "objects/enemies/BaseExplosiveEnemy.h"

#include "objects/GameTags.h"

using namespace engine;

namespace {
constexpr float kDriftPerFrame = 5.0f;
}

bool BaseExplosiveEnemy::initBaseExplosiveEnemy() {
    score = 2;
    killScore = 2;
    spriteGuide = this;
    initBaseEnemy();
    moving = true;
    canAttack = true;
    attackKind = AttackExplode;
    // The picture's space starts at its lower-left corner: the body goes on the picture's centre.
    Size size = getContentSize();
    if (Node* weapon = addBodyPart(TagEnemyWeapon, {1.0f, 1.0f}, {0.0f, 0.0f})) {
        weapon->setPosition(size.width / 2, size.height / 2);
    }
    Size visible = visibleArea();
    setPosition(1.1f * visible.width, 0.13f * visible.height);
    startPosition = getPosition();
    return true;
}

void BaseExplosiveEnemy::update(float dt) {
    setPositionX(getPositionX() - kDriftPerFrame);
    if (getPositionX() < -visibleArea().width / 2) toDelete = true;
}

void BaseExplosiveEnemy::kill() {
    BaseEnemy::kill();
    noPoints = true;
    toDelete = true;
}
