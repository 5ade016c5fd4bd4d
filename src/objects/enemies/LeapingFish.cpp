/*
 * Moves a fish left each frame while switching its body between rest and flight: a resting body is
 * launched, a falling one is caught at the rest height.
 */
#include "objects/enemies/LeapingFish.h"

#include "engine/actions/RotateActions.h"
#include "engine/physics/PhysicsBody.h"

using namespace engine;

void LeapingFish::setupFish() {
    addBodyParts();
}

void LeapingFish::update(float) {
    PhysicsBody* body = getBody();
    if (body) {
        if (!body->isDynamic() && !canAttack()) body->setDynamic(true);
        if (canAttack()) {
            const float restY = -getContentSize().height / 2;
            if (body->isDynamic()) {
                // The sign of the velocity matters: a fish just launched from restY is still at
                // that height, and without this test it would be stopped before it rose.
                if (getPositionY() <= restY && body->getVelocity().y < 0.0f) {
                    body->setDynamic(false);
                    setPositionY(restY);
                }
            } else {
                onLeap();
                setRotation(45.0f);
                body->setDynamic(true);
                body->setVelocity({0.0f, calculateJumpVelocity()});
                runAction(RotateBy::create(2.0f, -90.0f));
            }
        }
    }
    setPositionX(getPositionX() - speed);
    checkIfRemoveSelf();
}
