/*
 * Builds one swarm unit that never moves itself: its swarm, or the plant that spits it out, sets
 * its body going.
 */
#include "objects/enemies/BonePiranha.h"

using namespace engine;

BonePiranha* BonePiranha::createBonePiranha() {
    BonePiranha* unit =
        createWith<BonePiranha>([&](BonePiranha* made) { return made->initBonePiranha(); });
    if (unit) unit->scheduleUpdate();
    return unit;
}

bool BonePiranha::initBonePiranha() {
    addSpriteGuide();
    initBaseSwarmUnitEnemy();
    addArmature();
    return true;
}
