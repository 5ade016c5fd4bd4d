/*
 * Sets the shared node name and the removal flag; the default getMaxScore is simply the current
 * score.
 */
#include "objects/BaseGameObject.h"

#include "objects/GameTags.h"

bool BaseGameObject::initBaseGameObject() {
    setName(kGameObjectName);
    return true;
}

void BaseGameObject::markToDelete() {
    toDelete = true;
}

void BaseGameObject::setToDelete(bool value) {
    toDelete = value;
}

int BaseGameObject::getMaxScore() {
    return score;
}
