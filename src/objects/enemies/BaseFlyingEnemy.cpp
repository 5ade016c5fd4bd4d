#include "objects/enemies/BaseFlyingEnemy.h"

#include "engine/physics/PhysicsBody.h"

using namespace engine;

namespace {
constexpr float kClimbPerFrame = 4.0f;
}

void BaseFlyingEnemy::fly() {
    PhysicsBody* body = getBody();
    if (body && !body->isDynamic() && !canAttack) body->setDynamic(true);
    setPositionX(getPositionX() - speed);
    float y = getPositionY();
    if (target && y > target->getPositionY()) {
        y -= kClimbPerFrame;
    } else {
        y += kClimbPerFrame;
    }
    float floor = 0.75f * getContentSize().height;
    if (canAttack && y < floor) y = floor;
    setPositionY(y);
    checkIfRemoveSelf();
}
