#pragma once

#include <cstdint>

#include "objects/items/CollectableItem.h"

// Coins for the captain's purse: a single coin, or a chest of several.
class CoinItem : public CollectableItem {
public:
    // The chest picture for more than one coin, the coin picture otherwise.
    bool initCoinItem(int value);

    std::int32_t coinValue = 0;
};
