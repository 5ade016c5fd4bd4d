/*
 * Builds a creature that starts half a screen beyond the right edge, low in the water, and gives
 * the captain an electric shock where the usual attack is a bite.
 */
#include "objects/enemies/EelCroc.h"

#include "engine/audio/SoundPlayer.h"
#include "objects/enemies/AttackTarget.h"

using namespace engine;

EelCroc* EelCroc::createEelCroc(Node* target, float speed) {
    EelCroc* eel = createWith<EelCroc>([&](EelCroc* made) {
        made->target = target;
        made->speed = speed;
        made->canAttack = true;
        return made->initEelCroc();
    });
    if (eel) eel->scheduleUpdate();
    return eel;
}

bool EelCroc::initEelCroc() {
    score = 2;
    killScore = 3;
    initBaseEnemy();
    addSpriteGuide();
    addBodyParts();
    addArmature();
    // The height is a tenth of the guide's, so the guide has to be added first.
    startPosition = {1.5f * visibleArea().width, getContentSize().height / 10.0f};
    setPosition(startPosition);
    return true;
}

void EelCroc::attackCaptain(AttackTarget& run) {
    run.electrocuteCaptain();
    // One shock spends it, as a touch hurts only while it can attack.
    canAttack = false;
    SoundPlayer::instance().playEffect("sounds/electricshock.mp3");
}
