/*
 * Builds a stalking enemy from its target and speed, and cuts off its bite animation at take-off.
 */
#include "objects/enemies/Orca.h"

#include "engine/skeleton/ArmatureDisplay.h"

using namespace engine;

Orca* Orca::createOrca(Node* target, float speed) {
    Orca* orca = createWith<Orca>([&](Orca* made) {
        made->setTarget(target);
        made->speed = speed;
        made->arm();
        return made->initOrca();
    });
    if (orca) orca->scheduleUpdate();
    return orca;
}

bool Orca::initOrca() {
    addSpriteGuide();
    initBaseStalkerEnemy();
    addArmature();
    addBodyParts();
    return true;
}

void Orca::onTakeOff() {
    // Both the armature and its player may be absent; the take-off then goes on without touching
    // an animation.
    if (armatureDisplay && armatureDisplay->getAnimation()) {
        armatureDisplay->getAnimation()->stop("Bite");
    }
}
