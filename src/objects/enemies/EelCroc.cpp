#include "objects/enemies/EelCroc.h"

#include <new>

#include "engine/audio/SoundPlayer.h"
#include "objects/enemies/AttackTarget.h"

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
    addSpriteGuide();
    addBodyParts();
    addArmature();
    startPosition = {1.5f * visibleArea().width, getContentSize().height / 10.0f};
    setPosition(startPosition);
    return true;
}

void EelCroc::attackCaptain(AttackTarget& run) {
    run.electrocuteCaptain();
    canAttack = false;
    SoundPlayer::instance().playEffect("sounds/electricshock.mp3");
}
