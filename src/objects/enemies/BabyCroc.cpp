/*
 * Builds one baby crocodile, adding the guide first because addArmature places the figure by the
 * guide's size.
 */
#include "objects/enemies/BabyCroc.h"

using namespace engine;

BabyCroc* BabyCroc::createBabyCroc() {
    BabyCroc* baby = createWith<BabyCroc>([&](BabyCroc* made) { return made->initBabyCroc(); });
    if (baby) baby->scheduleUpdate();
    return baby;
}

bool BabyCroc::initBabyCroc() {
    addSpriteGuide();
    initBaseSwarmUnitEnemy();
    addArmature();
    return true;
}
