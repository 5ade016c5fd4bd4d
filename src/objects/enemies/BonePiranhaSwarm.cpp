#include "objects/enemies/BonePiranhaSwarm.h"

#include <new>

#include "objects/enemies/BonePiranha.h"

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
    return initSchool([]() -> BaseSwarmUnitEnemy* { return BonePiranha::createBonePiranha(); });
}
