/*
 * Builds a leaping fish on the shared fish setup, adds its armature and start position, and plays
 * a bite sound whenever the inherited update launches it.
 */
#include "objects/enemies/MonsterFish.h"

#include "engine/audio/SoundPlayer.h"

using namespace engine;

MonsterFish* MonsterFish::createMonsterFish(Node* target, float speed) {
    MonsterFish* fish = createWith<MonsterFish>([&](MonsterFish* made) {
        made->setTarget(target);
        made->speed = speed;
        made->arm();
        return made->initMonsterFish();
    });
    if (fish) fish->scheduleUpdate();
    return fish;
}

bool MonsterFish::initMonsterFish() {
    initBaseEnemy();
    addSpriteGuide();
    setupFish();
    addArmature();
    // In a view 800 wide, a fish 60 high starts at (1200, 6).
    setStartPosition({1.5f * visibleArea().width, getContentSize().height / 10.0f});
    setPosition(getStartPosition());
    setRotation(45.0f);
    return true;
}

void MonsterFish::onLeap() {
    SoundPlayer::instance().playEffect("sounds/bite1.mp3");
}
