#include "objects/enemies/PiranhaSwarm.h"

#include <new>

#include "engine/physics/PhysicsBody.h"
#include "objects/enemies/Piranha.h"

using namespace engine;

PiranhaSwarm* PiranhaSwarm::createPiranhaSwarm() {
    auto* swarm = new (std::nothrow) PiranhaSwarm();
    if (!swarm) return nullptr;
    if (!swarm->initPiranhaSwarm()) {
        swarm->release();
        return nullptr;
    }
    swarm->autorelease();
    swarm->scheduleUpdate();
    return swarm;
}

bool PiranhaSwarm::initPiranhaSwarm() {
    return initSchool([]() -> BaseSwarmUnitEnemy* { return Piranha::createPiranha(); });
}

bool PiranhaSwarm::initSchool(BaseSwarmUnitEnemy* (*makeUnit)()) {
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
        BaseSwarmUnitEnemy* unit = makeUnit();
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
