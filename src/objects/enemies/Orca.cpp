#include "objects/enemies/Orca.h"

#include <new>

#include "engine/skeleton/ArmatureDisplay.h"

using namespace engine;

Orca::Orca(Node* chased, float pace) {
    target = chased;
    speed = pace;
    canAttack = true;
}

Orca* Orca::createOrca(Node* target, float speed) {
    auto* orca = new (std::nothrow) Orca(target, speed);
    if (!orca) return nullptr;
    if (!orca->initOrca()) {
        orca->release();
        return nullptr;
    }
    orca->autorelease();
    orca->scheduleUpdate();
    return orca;
}

bool Orca::initOrca() {
    score = 2;
    killScore = 3;
    addSpriteGuide();
    initBaseStalkerEnemy();
    addArmature();
    addBodyParts();
    return true;
}

void Orca::onTakeOff() {
    if (armatureDisplay && armatureDisplay->getAnimation()) {
        armatureDisplay->getAnimation()->stop("Bite");
    }
}
