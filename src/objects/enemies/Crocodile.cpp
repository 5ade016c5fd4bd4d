/*
 * Sets up a stalker with its target, speed and bite before its init runs, and lets a level record
 * replace the drift with a fixed waiting place.
 */
#include "objects/enemies/Crocodile.h"

using namespace engine;

Crocodile* Crocodile::createCrocodile(Node* target, float speed) {
    Crocodile* croc = createWith<Crocodile>([&](Crocodile* made) {
        made->setTarget(target);
        made->speed = speed;
        made->arm();
        return made->initCrocodile();
    });
    if (croc) croc->scheduleUpdate();
    return croc;
}

bool Crocodile::initCrocodile() {
    addSpriteGuide();
    initBaseStalkerEnemy();
    addArmature();
    addBodyParts();
    return true;
}

void Crocodile::applyLevelPosition(Vec2 position) {
    if (position.x == 0.0f && position.y == 0.0f) return;
    moving = false;
    setStartPosition({position.x, getPositionY()});
    // On a screen 1000 wide, a record x of 700 puts it at 1200, beyond the edge, and stalk() then
    // slides it to 700.
    setPosition(visibleArea().width / 2 + position.x, getPositionY());
}
