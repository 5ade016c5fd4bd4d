/*
 * Builds the bottle pickup; the picture loads first because the body takes its size from it.
 */
#include "objects/items/RumBottle.h"

#include "objects/GameTags.h"

RumBottle* RumBottle::createRumBottle() {
    return engine::createWith<RumBottle>([](RumBottle* bottle) {
        return bottle->initWithFile("images/GameElements/bottle.png") && bottle->initRumBottle();
    });
}

bool RumBottle::initRumBottle() {
    initBaseGameObject();
    setTag(TagRumBottle);
    setupCollectableBody();
    return true;
}
