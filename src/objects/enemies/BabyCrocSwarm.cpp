#include "objects/enemies/BabyCrocSwarm.h"

#include <new>

#include "engine/physics/PhysicsBody.h"
#include "objects/enemies/BabyCroc.h"

using namespace engine;

BabyCrocSwarm* BabyCrocSwarm::createBabyCrocSwarm() {
    auto* swarm = new (std::nothrow) BabyCrocSwarm();
    if (!swarm) return nullptr;
    if (!swarm->initBabyCrocSwarm()) {
        swarm->release();
        return nullptr;
    }
    swarm->autorelease();
    swarm->scheduleUpdate();
    return swarm;
}

bool BabyCrocSwarm::initBabyCrocSwarm() {
    score = 1;
    killScore = 2;
    initBaseEnemy();
    canAttack = true;
    jumpTimer = 0.0f;
    jumpInterval = 0.1f;
    Size area = getContentSize();
    Size visible = visibleArea();
    startPosition = {visible.width + area.width / 2, area.height / 3};
    setPosition(startPosition);
    // The swarm's own box stands for its area; it never reports a contact.
    if (PhysicsBody* body = PhysicsBody::createBox(area)) {
        body->setDynamic(false);
        body->setContactTestBitmask(0);
        body->setCollisionBitmask(0);
        setPhysicsBody(body);
    }
    for (int i = 0; i < kUnitCount; ++i) {
        BabyCroc* baby = BabyCroc::createBabyCroc();
        if (!baby) return false;
        const float unitWidth = baby->getContentSize().width;
        addUnit(baby, {-area.width / 2 + unitWidth / 2 + i * unitWidth, -area.height / 2});
    }
    speed = 5.0f;
    return true;
}
