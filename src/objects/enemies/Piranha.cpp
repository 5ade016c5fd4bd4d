/*
 * Builds one swarm unit from its guide, the shared unit set-up and its armature; its own update
 * only checks for removal.
 */
#include "objects/enemies/Piranha.h"

using namespace engine;

Piranha* Piranha::createPiranha() {
    Piranha* unit = createWith<Piranha>([&](Piranha* made) { return made->initPiranha(); });
    if (unit) unit->scheduleUpdate();
    return unit;
}

bool Piranha::initPiranha() {
    addSpriteGuide();
    initBaseSwarmUnitEnemy();
    addArmature();
    return true;
}
