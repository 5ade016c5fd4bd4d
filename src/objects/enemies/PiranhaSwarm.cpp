#include "objects/enemies/PiranhaSwarm.h"

#include <new>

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
    return initRowOfUnits(makeUnit);
}
