#include "objects/enemies/BonePiranhaSwarm.h"

#include <new>

#include "engine/physics/PhysicsBody.h"
#include "objects/enemies/BonePiranha.h"

using namespace engine;

BonePiranhaSwarm* BonePiranhaSwarm::createBonePiranhaSwarm() {
    auto* swarm = new (std::nothrow) BonePiranhaSwarm();
    if (!swarm) return nullptr;
    if (!swarm->initBonePiranhaSwarm()) {
        swarm->release();
        return nullptr;
    }
    swarm->autorelease();
    swarm->scheduleUpdate();
    return swarm;
}

bool BonePiranhaSwarm::initBonePiranhaSwarm() {
    initBaseEnemy();
    score = 2;
    killScore = 2;
    canAttack = true;
    jumpTimer = 0.0f;
    jumpInterval = 0.1f;
    Size area = getContentSize();
    startPosition = {visibleArea().width + area.width / 2, area.height / 3};
    setPosition(startPosition);
    // The swarm's own box stands for its area; it never reports a contact.
    if (PhysicsBody* body = PhysicsBody::createBox(area)) {
        body->setDynamic(false);
        body->setContactTestBitmask(0);
        body->setCollisionBitmask(0);
        setPhysicsBody(body);
    }
    for (int i = 0; i < kUnitCount; ++i) {
        BonePiranha* unit = BonePiranha::createBonePiranha();
        if (!unit) return false;
        units.pushBack(unit);
        float unitWidth = unit->getContentSize().width;
        unit->setPosition(-area.width / 2 + unitWidth / 2 + i * unitWidth, -area.height / 2);
        unit->inSwarm = true;
        addChild(unit);
    }
    speed = 5.0f;
    return true;
}
