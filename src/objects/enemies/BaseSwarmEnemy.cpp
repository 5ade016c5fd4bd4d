#include "objects/enemies/BaseSwarmEnemy.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/SoundPlayer.h"
#include "engine/base/Random.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "objects/PlayField.h"
#include "objects/enemies/BaseSwarmUnitEnemy.h"

using namespace engine;

void BaseSwarmEnemy::setCanAttack(bool value) {
    value ? arm() : disarm();
    for (BaseSwarmUnitEnemy* unit : units) value ? unit->arm() : unit->disarm();
}

Size BaseSwarmEnemy::getContentSize() const {
    Size visible = visibleArea();
    return {2.0f * visible.width / 3.0f, visible.height / 4.0f};
}

float BaseSwarmEnemy::calculateJumpVelocity() {
    float g = 0.0f;
    if (!units.empty()) {
        PhysicsBody* body = units.back()->getBody();
        if (body && body->getWorld()) g = body->getWorld()->getGravity().length();
    }
    float height = visibleArea().height;
    float squared = 2.0f * g * (2.0f * height / 3.0f - (getPositionY() + height / 3.0f));
    return squared > 0.0f ? std::sqrt(squared) : 0.0f;
}

bool BaseSwarmEnemy::initRowOfUnits(BaseSwarmUnitEnemy* (*makeUnit)()) {
    arm();
    jumpTimer = 0.0f;
    jumpInterval = 0.1f;
    const Size area = getContentSize();
    setStartPosition({visibleArea().width + area.width / 2, area.height / 3});
    setPosition(getStartPosition());
    if (PhysicsBody* body = PhysicsBody::createBox(area)) {
        body->setDynamic(false);
        body->setContactTestBitmask(0);
        body->setCollisionBitmask(0);
        setPhysicsBody(body);
    }
    for (int i = 0; i < kUnitCount; ++i) {
        BaseSwarmUnitEnemy* unit = makeUnit();
        if (!unit) return false;
        const Size unitSize = unit->getContentSize();
        // Along the bottom edge; raised where a leap from there would not bring what can be hit
        // out over the front wave (a leap tops out at H/3 above the row's height in the swarm).
        const float clearing =
            PlayField::showingAbove(unit->kind().hittableDepth() * unitSize.height) -
            visibleArea().height / 3.0f;
        rowY = std::max(-area.height / 2, clearing);
        addUnit(unit, {-area.width / 2 + unitSize.width / 2 + i * unitSize.width, rowY});
    }
    speed = 5.0f;
    return true;
}

void BaseSwarmEnemy::addUnit(BaseSwarmUnitEnemy* unit, Vec2 home) {
    units.pushBack(unit);
    unit->setPosition(home);
    unit->homeX = home.x;
    unit->inSwarm = true;
    addChild(unit);
}

void BaseSwarmEnemy::updateSwarm(float dt) {
    jumpTimer += dt;
    const float restY = rowY;
    for (BaseSwarmUnitEnemy* unit : units) {
        int draw = Random::integer(0, 3);
        PhysicsBody* body = unit->getBody();
        if (!body) continue;
        if (jumpTimer > jumpInterval && canAttack() && unit->canAttack() &&
            unit->getPositionY() <= restY && draw == 0) {
            jumpTimer = 0.0f;
            SoundPlayer::instance().playEffect("sounds/bite1.mp3");
            body->setDynamic(true);
            body->setVelocity({0.0f, calculateJumpVelocity()});
        } else if (unit->getPositionY() <= restY && body->getVelocity().y < 0.0f) {
            body->setDynamic(false);
            unit->setPositionY(restY);
        }
    }
    setPositionX(getPositionX() - speed);
    // A unit in the air is moved by the physics world, which knows nothing of the swarm's drift:
    // put it back over its place so that it travels with its swarm.
    for (BaseSwarmUnitEnemy* unit : units) {
        if (unit->getPositionX() != unit->homeX) unit->setPositionX(unit->homeX);
    }
    checkIfRemoveSelf();
}
