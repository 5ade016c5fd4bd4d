/*
 * Runs a one-leap ambush as a small state machine that stalk() advances once a frame. Passing over
 * the enemy sets triggered and starts a duck; once that ends, the body turns dynamic and physics
 * carries the leap; the first falling frame sets landed, which closes the sequence. Sideways drift
 * goes on independently of these stages.
 */
#include "objects/enemies/BaseStalkerEnemy.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/MoveActions.h"
#include "engine/actions/RotateActions.h"
#include "engine/actions/Spawn.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "objects/PlayField.h"

using namespace engine;

namespace {

// A body outside a physics world counts as weightless, which makes the jump velocity 0.
float gravityOf(const PhysicsBody* body) {
    if (!body || !body->getWorld()) return 0.0f;
    return body->getWorld()->getGravity().length();
}

}  // namespace

bool BaseStalkerEnemy::initBaseStalkerEnemy() {
    initBaseEnemy();
    visibleSize = visibleArea();
    moving = true;
    setRotation(15.0f);
    // It swims at the surface with what can be hit above the front wave.
    const float h = getContentSize().height;
    // With a hittable depth of 0.15 and a height of 220, the part reaches 33 units below the
    // origin, and showingAbove turns that into the height to swim at.
    const float swimming = PlayField::showingAbove(kind().hittableDepth() * h);
    setStartPosition({1.5f * visibleSize.width, std::max(h / 10.0f, swimming)});
    setPosition(getStartPosition());
    return true;
}

float BaseStalkerEnemy::calculateJumpVelocity() const {
    // Half the width, not the height, is the reach above the origin, because the duck has turned
    // the body to 70 degrees. With a screen height of 900, y 0 and width 420, the rise is 600 -
    // 210 = 390; the speed is sqrt(2 * gravity * rise), or 0 if already too high.
    float rise = 2.0f * visibleSize.height / 3.0f - (getPositionY() + getContentSize().width / 2);
    float squared = 2.0f * gravityOf(getBody()) * rise;
    return squared > 0.0f ? std::sqrt(squared) : 0.0f;
}

void BaseStalkerEnemy::stalk() {
    Size size = getContentSize();
    float x = getPositionX();
    // Without a target this far-off x keeps the trigger from firing.
    float tx = getTarget() ? getTarget()->getPositionX() : -1e9f;
    PhysicsBody* body = getBody();
    bool dynamic = body && body->isDynamic();
    if (!triggered && tx > x - size.width / 2 && tx < x + size.width / 2) {
        runAction(Spawn::create(
            {RotateTo::create(0.25f, 70.0f), MoveBy::create(0.25f, {0.0f, -size.width / 4})}));
        // The leap waits for the running actions to finish, so the duck is completed before
        // physics takes over.
        triggered = true;
    } else if (!landed && triggered && getNumberOfRunningActions() == 0 && body && !dynamic) {
        body->setDynamic(true);
        body->setVelocity({0.0f, calculateJumpVelocity()});
        onTakeOff();
    } else if (triggered && dynamic && body->getVelocity().y < 0.0f && !landed) {
        // This marks the start of the fall, not a touchdown, and makes onFalling run once.
        onFalling();
        landed = true;
    }
    // Speed is in units per frame. An enemy that does not drift slides to its start once, and only
    // from beyond the right edge.
    if (moving) {
        setPositionX(getPositionX() - speed);
    } else if (getNumberOfRunningActions() == 0 && getStartPosition().x < visibleSize.width &&
               getPositionX() > visibleSize.width) {
        runAction(MoveTo::create(1.0f, getStartPosition()));
    }
    checkIfRemoveSelf();
}
