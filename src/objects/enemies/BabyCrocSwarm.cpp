/*
 * Builds a swarm by giving initRowOfUnits a factory that makes a new baby crocodile at each call,
 * already scheduled for its own updates.
 */
#include "objects/enemies/BabyCrocSwarm.h"

#include "objects/enemies/BabyCroc.h"

using namespace engine;

BabyCrocSwarm* BabyCrocSwarm::createBabyCrocSwarm() {
    BabyCrocSwarm* swarm =
        createWith<BabyCrocSwarm>([&](BabyCrocSwarm* made) { return made->initBabyCrocSwarm(); });
    if (swarm) swarm->scheduleUpdate();
    return swarm;
}

bool BabyCrocSwarm::initBabyCrocSwarm() {
    initBaseEnemy();
    return initRowOfUnits([]() -> BaseSwarmUnitEnemy* { return BabyCroc::createBabyCroc(); });
}
