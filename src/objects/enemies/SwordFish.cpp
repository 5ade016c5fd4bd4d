/*
 * Builds a leaping fish from its target and speed, leaving its movement to the inherited update.
 */
#include "objects/enemies/SwordFish.h"

using namespace engine;

SwordFish* SwordFish::createSwordFish(Node* target, float speed) {
    SwordFish* fish = createWith<SwordFish>([&](SwordFish* made) {
        made->setTarget(target);
        made->speed = speed;
        made->arm();
        return made->initSwordFish();
    });
    if (fish) fish->scheduleUpdate();
    return fish;
}

bool SwordFish::initSwordFish() {
    initBaseEnemy();
    addSpriteGuide(true);
    setupFish();
    // A view 800 wide and a fish 50 high give (1200, 5), set before the fish is tilted.
    setStartPosition({1.5f * visibleArea().width, getContentSize().height / 10.0f});
    setPosition(getStartPosition());
    setRotation(45.0f);
    return true;
}
