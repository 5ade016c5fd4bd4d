#include "objects/enemies/BabyCroc.h"

#include <new>

using namespace engine;

BabyCroc* BabyCroc::createBabyCroc() {
    auto* baby = new (std::nothrow) BabyCroc();
    if (!baby) return nullptr;
    if (!baby->initBabyCroc()) {
        baby->release();
        return nullptr;
    }
    baby->autorelease();
    baby->scheduleUpdate();
    return baby;
}

bool BabyCroc::initBabyCroc() {
    score = 0;
    killScore = 0;
    addSpriteGuide();
    initBaseSwarmUnitEnemy();
    addArmature();
    return true;
}
