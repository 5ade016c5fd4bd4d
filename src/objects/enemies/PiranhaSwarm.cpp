/*
 * Builds a swarm by handing the shared row setup a function that makes one unit at a time.
 */
#include "objects/enemies/PiranhaSwarm.h"

#include "objects/enemies/Piranha.h"

using namespace engine;

PiranhaSwarm* PiranhaSwarm::createPiranhaSwarm() {
    PiranhaSwarm* swarm =
        createWith<PiranhaSwarm>([&](PiranhaSwarm* made) { return made->initPiranhaSwarm(); });
    if (swarm) swarm->scheduleUpdate();
    return swarm;
}

bool PiranhaSwarm::initPiranhaSwarm() {
    // The lambda must capture nothing, or it would not convert to the plain function pointer.
    return initSchool([]() -> BaseSwarmUnitEnemy* { return Piranha::createPiranha(); });
}

bool PiranhaSwarm::initSchool(BaseSwarmUnitEnemy* (*makeUnit)()) {
    initBaseEnemy();
    return initRowOfUnits(makeUnit);
}
