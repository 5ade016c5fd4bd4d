/*
 * Moves a flying enemy left each frame while it steers towards its target's height, kept above the
 * front wave for as long as it can attack.
 */
#include "objects/enemies/BaseFlyingEnemy.h"

#include <algorithm>

#include "engine/physics/PhysicsBody.h"
#include "objects/PlayField.h"

using namespace engine;

namespace {
constexpr float kClimbPerFrame = 4.0f;
}

float BaseFlyingEnemy::lowestHeight() const {
    // Out of the sea: what can be hit stays above the front wave.
    const float h = getContentSize().height;
    return std::max(0.75f * h, PlayField::showingAbove(kind().hittableDepth() * h));
}

void BaseFlyingEnemy::fly() {
    PhysicsBody* body = getBody();
    if (body && !body->isDynamic() && !canAttack()) body->setDynamic(true);
    setPositionX(getPositionX() - speed);
    float y = getPositionY();
    if (getTarget() && y > getTarget()->getPositionY()) {
        y -= kClimbPerFrame;
    } else {
        y += kClimbPerFrame;
    }
    // A negative floor_ means not yet computed; it is then measured from the guide, which must
    // exist by now.
    if (floor_ < 0.0f) floor_ = lowestHeight();
    // A spent enemy is exempt, so it can drop into the sea and be removed.
    if (canAttack() && y < floor_) y = floor_;
    setPositionY(y);
    checkIfRemoveSelf();
}
