/*
 * Moves a lone bat left by a fixed step per frame, and also upward once it can no longer attack.
 */
#include "objects/enemies/Bat.h"

#include "engine/audio/SoundPlayer.h"

using namespace engine;

Bat* Bat::createBat() {
    Bat* bat = createWith<Bat>([&](Bat* made) { return made->initBat(); });
    if (bat) bat->scheduleUpdate();
    return bat;
}

bool Bat::initBat() {
    addSpriteGuide();
    speed = 5.0f;
    initBaseSwarmUnitEnemy();
    addArmature();
    return true;
}

void Bat::update(float) {
    // A bat in a flock is carried by its parent and swung by its action, so steps here would add
    // to both.
    if (!inSwarm) {
        setPositionX(getPositionX() - speed);
        if (!canAttack()) setPositionY(getPositionY() + speed);
    }
    checkIfRemoveSelf();
}

void Bat::playDeathSound() {
    SoundPlayer::instance().playEffect("sounds/squeak.mp3");
}
