/*
 * Builds an enemy whose target and speed of 5 are in place before the shared setup runs, and
 * schedules its updates only if creation succeeded.
 */
#include "objects/enemies/Ghost.h"

#include "engine/audio/SoundPlayer.h"

using namespace engine;

Ghost* Ghost::createGhost(Node* target) {
    Ghost* ghost = createWith<Ghost>([&](Ghost* made) { return made->initGhost(target); });
    if (ghost) ghost->scheduleUpdate();
    return ghost;
}

bool Ghost::initGhost(Node* chased) {
    setTarget(chased);
    speed = 5.0f;
    arm();
    initBaseEnemy();
    addSpriteGuide();
    addBodyParts();
    addArmature();
    Size visible = visibleArea();
    // For a view of 800 by 600 this is (1200, 400).
    setStartPosition({1.5f * visible.width, 2.0f * visible.height / 3.0f});
    setPosition(getStartPosition());
    return true;
}

void Ghost::playDeathSound() {
    SoundPlayer::instance().playEffect("sounds/ghostDeath.mp3");
}
