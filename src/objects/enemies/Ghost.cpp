#include "objects/enemies/Ghost.h"

#include <new>

#include "engine/audio/SoundPlayer.h"
#include "objects/GameTags.h"

using namespace engine;

Ghost* Ghost::createGhost(Node* target) {
    auto* ghost = new (std::nothrow) Ghost();
    if (!ghost) return nullptr;
    ghost->autorelease();
    if (!ghost->initGhost(target)) return nullptr;
    ghost->scheduleUpdate();
    return ghost;
}

bool Ghost::initGhost(Node* chased) {
    target = chased;
    speed = 5.0f;
    canAttack = true;
    score = 2;
    killScore = 3;
    initBaseEnemy();
    addSpriteGuide("images/EnemySpriteGuides/Ghost.png");
    attackKind = AttackBite;
    // The hood and the trailing tail.
    addBodyPart(TagEnemyWeapon, {0.5f, 1.0f}, {-0.25f, 0.0f});
    addBodyPart(TagEnemyWeapon, {0.5f, 0.5f}, {0.25f, -0.25f});
    addArmature("Ghost", "Ghost", "fly");
    Size visible = visibleArea();
    startPosition = {1.5f * visible.width, 2.0f * visible.height / 3.0f};
    setPosition(startPosition);
    return true;
}

void Ghost::playDeathSound() {
    SoundPlayer::instance().playEffect("sounds/ghostDeath.mp3");
}
