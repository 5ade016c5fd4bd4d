/*
 * Drives the leaps with the body's dynamic flag as the state: static while resting at the surface,
 * dynamic while in flight.
 */
#include "objects/enemies/BaseBouncingEnemy.h"

#include <cmath>

#include "engine/audio/SoundPlayer.h"
#include "engine/core/Stage.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"

using namespace engine;

float BaseBouncingEnemy::calculateJumpVelocity() const {
    PhysicsBody* body = getBody();
    float g = body && body->getWorld() ? body->getWorld()->getGravity().length() : 0.0f;
    // From v = sqrt(2gh) with h two thirds of the screen: gravity 800 and height 600 give h = 400
    // and a take-off speed of 800.
    return std::sqrt(2.0f * g * (2.0f * visibleArea().height / 3.0f));
}

void BaseBouncingEnemy::bounce(const char* leapSound) {
    PhysicsBody* body = getBody();
    float restY = -getContentSize().height / 2;
    if (body) {
        if (!body->isDynamic() && !canAttack()) {
            // Spent or dead: it floats on and is caught at the surface again below.
            body->setDynamic(true);
        }
        if (canAttack() && !body->isDynamic()) {
            SoundPlayer::instance().playEffect(leapSound);
            body->setDynamic(true);
            body->setVelocity({0.0f, calculateJumpVelocity()});
        } else if (getPositionY() <= restY && body->getVelocity().y < 0.0f && body->isDynamic()) {
            // Reached only on the way down; without the velocity test a leap would be caught at
            // take-off, while still at restY.
            body->setDynamic(false);
            setPositionY(restY);
        }
    }
    setPositionX(getPositionX() - speed);
    checkIfRemoveSelf();
}
