#include "objects/enemies/BonePiranha.h"

#include <new>

using namespace engine;

BonePiranha* BonePiranha::createBonePiranha() {
    auto* unit = new (std::nothrow) BonePiranha();
    if (!unit) return nullptr;
    if (!unit->initBonePiranha()) {
        unit->release();
        return nullptr;
    }
    unit->autorelease();
    unit->scheduleUpdate();
    return unit;
}

bool BonePiranha::initBonePiranha() {
    addSpriteGuide();
    initBaseSwarmUnitEnemy();
    addArmature();
    return true;
}
