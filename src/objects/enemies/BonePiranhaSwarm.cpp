/*
 * Sets up a piranha school with bone piranhas by handing initSchool the function that makes each
 * fish.
 */
#include "objects/enemies/BonePiranhaSwarm.h"

#include "objects/enemies/BonePiranha.h"

BonePiranhaSwarm* BonePiranhaSwarm::createBonePiranhaSwarm() {
    BonePiranhaSwarm* swarm = engine::createWith<BonePiranhaSwarm>(
        [&](BonePiranhaSwarm* made) { return made->initBonePiranhaSwarm(); });
    if (swarm) swarm->scheduleUpdate();
    return swarm;
}

bool BonePiranhaSwarm::initBonePiranhaSwarm() {
    // The return type is spelled out because the lambda would otherwise return a BonePiranha
    // pointer.
    return initSchool([]() -> BaseSwarmUnitEnemy* { return BonePiranha::createBonePiranha(); });
}
