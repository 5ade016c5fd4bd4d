#include "objects/enemies/EelCroc.h"

#include <new>

#include "objects/GameTags.h"

using namespace engine;

EelCroc::EelCroc(Node* chased, float pace) {
    target = chased;
    speed = pace;
    canAttack = true;
}

EelCroc* EelCroc::createEelCroc(Node* target, float speed) {
    auto* eel = new (std::nothrow) EelCroc(target, speed);
    if (!eel) return nullptr;
    if (!eel->initEelCroc()) {
        eel->release();
        return nullptr;
    }
    eel->autorelease();
    eel->scheduleUpdate();
    return eel;
}

bool EelCroc::initEelCroc() {
    score = 2;
    killScore = 3;
    initBaseEnemy();
    addSpriteGuide("images/EnemySpriteGuides/eelCroc.png");
    attackKind = AttackElectric;
    addBodyPart(TagEnemyWeapon, {1.0f, 1.0f}, {0.0f, 0.0f});
    addArmature("EelCroc", "EelCroc", "Bite");
    startPosition = {1.5f * visibleArea().width, getContentSize().height / 10.0f};
    setPosition(startPosition);
    return true;
}
