#include "objects/enemies/Piranha.h"

#include <new>

using namespace engine;

Piranha* Piranha::createPiranha() {
    auto* unit = new (std::nothrow) Piranha();
    if (!unit) return nullptr;
    if (!unit->initPiranha()) {
        unit->release();
        return nullptr;
    }
    unit->autorelease();
    unit->scheduleUpdate();
    return unit;
}

bool Piranha::initPiranha() {
    addSpriteGuide();
    initBaseSwarmUnitEnemy();
    addArmature();
    return true;
}
