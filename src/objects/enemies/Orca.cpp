#include "objects/enemies/Orca.h"

#include <new>

#include "engine/skeleton/ArmatureDisplay.h"
#include "objects/GameTags.h"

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
    addSpriteGuide("images/EnemySpriteGuides/Orca.png");
    initBaseStalkerEnemy();
    addArmature("Orca", "Orca", "Bite");
    addBodyPart(TagEnemyWeapon, {0.25f, 0.23f}, {-0.37f, 0.14f});
    addBodyPart(TagEnemyWeakPoint, {0.52f, 0.49f}, {0.0f, 0.0f});
    return true;
}

void Orca::onTakeOff() {
    if (armatureDisplay && armatureDisplay->getAnimation()) {
        armatureDisplay->getAnimation()->stop("Bite");
    }
}
