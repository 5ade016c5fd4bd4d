/*
 * Sets up a leaping fish with its own points, tilt and starting place; target, speed and canAttack
 * are set before initSwordFish runs.
 */
#include "objects/enemies/SwordFish.h"

using namespace engine;

SwordFish* SwordFish::createSwordFish(Node* target, float speed) {
    SwordFish* fish = createWith<SwordFish>([&](SwordFish* made) {
        made->target = target;
        made->speed = speed;
        made->canAttack = true;
        return made->initSwordFish();
    });
    if (fish) fish->scheduleUpdate();
    return fish;
}

bool SwordFish::initSwordFish() {
    score = 2;
    killScore = 4;
    initBaseEnemy();
    addSpriteGuide(true);
    setupFish();
    // Half a visible width beyond the right edge, so he starts out of sight.
    startPosition = {1.5f * visibleArea().width, getContentSize().height / 10.0f};
    setPosition(startPosition);
    setRotation(45.0f);
    return true;
}
