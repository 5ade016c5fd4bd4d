/*
 * Declares the single coin, whose behaviour comes from its base classes.
 */
#pragma once

#include "objects/items/CoinItem.h"

// One coin.
class Coin : public CoinItem {
public:
    static Coin* createCoin();
};
