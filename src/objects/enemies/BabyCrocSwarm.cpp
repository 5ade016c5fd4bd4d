#include "objects/enemies/BabyCrocSwarm.h"

#include <new>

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
    return initRowOfUnits([]() -> BaseSwarmUnitEnemy* { return BabyCroc::createBabyCroc(); });
}
