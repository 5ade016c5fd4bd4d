/*
 * Prepares a coin pickup, its picture chosen by its value.
 */
#include "objects/items/CoinItem.h"

#include "objects/GameTags.h"

bool CoinItem::initCoinItem(int value) {
    const char* picture =
        value > 1 ? "images/GameElements/chest.png" : "images/GameElements/coin.png";
    // Must come before setupCollectableBody, which takes the box's size from the picture.
    if (!initWithFile(picture)) return false;
    initBaseGameObject();
    setTag(TagCoinItem);
    setupCollectableBody();
    coinValue = value;
    return true;
}
