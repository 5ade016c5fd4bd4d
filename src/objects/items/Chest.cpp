/*
 * Builds a coin pickup whose value must exceed 1 to get the chest picture.
 */
#include "objects/items/Chest.h"

Chest* Chest::createChest(int value) {
    return engine::createWith<Chest>([value](Chest* chest) { return chest->initCoinItem(value); });
}

void Chest::update(float) {
    stepCollectable();
}
