/*
 * Builds a flyer whose target, speed and arm() call come before its init, and schedules updates
 * only once creation has succeeded.
 */
#include "objects/enemies/FlyingCrocodile.h"

using namespace engine;

FlyingCrocodile* FlyingCrocodile::createFlyingCrocodile(Node* target, float speed) {
    FlyingCrocodile* croc = createWith<FlyingCrocodile>([&](FlyingCrocodile* made) {
        made->setTarget(target);
        made->speed = speed;
        made->arm();
        return made->initFlyingCrocodile();
    });
    if (croc) croc->scheduleUpdate();
    return croc;
}

bool FlyingCrocodile::initFlyingCrocodile() {
    initBaseEnemy();
    addSpriteGuide();
    addBodyParts();
    addArmature();
    Size visible = visibleArea();
    // An 800 by 600 view gives (1200, 400), half a view width past x = 800.
    setStartPosition({1.5f * visible.width, 2.0f * visible.height / 3.0f});
    setPosition(getStartPosition());
    return true;
}
