/*
 * Creates a leaping enemy whose touch shocks the captain; target, speed and attack are set before
 * init, and the bouncing base moves it each frame.
 */
#include "objects/enemies/EelCroc.h"

#include "engine/audio/SoundPlayer.h"
#include "objects/enemies/AttackTarget.h"

using namespace engine;

EelCroc* EelCroc::createEelCroc(Node* target, float speed) {
    EelCroc* eel = createWith<EelCroc>([&](EelCroc* made) {
        made->setTarget(target);
        made->speed = speed;
        made->arm();
        return made->initEelCroc();
    });
    if (eel) eel->scheduleUpdate();
    return eel;
}

bool EelCroc::initEelCroc() {
    initBaseEnemy();
    addSpriteGuide();
    addBodyParts();
    addArmature();
    // It starts half a screen beyond the right edge; a height of 160 puts its origin at 16.
    setStartPosition({1.5f * visibleArea().width, getContentSize().height / 10.0f});
    setPosition(getStartPosition());
    return true;
}

void EelCroc::attackCaptain(AttackTarget& run) {
    run.electrocuteCaptain();
    // One shock spends the eel.
    disarm();
    SoundPlayer::instance().playEffect("sounds/electricshock.mp3");
}
