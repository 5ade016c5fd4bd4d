#pragma once

#include "objects/items/CoinItem.h"

// A treasure chest: several coins at once (the levels' chests hold five).
class Chest : public CoinItem {
public:
    static Chest* createChest(int value);
    void update(float dt) override;
};
