/*
 * Builds a pickup worth 1, which selects the coin picture.
 */
#include "objects/items/Coin.h"

Coin* Coin::createCoin() {
    return engine::createWith<Coin>([](Coin* coin) { return coin->initCoinItem(1); });
}
