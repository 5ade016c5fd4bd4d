#pragma once

#include "objects/items/CollectableItem.h"

// Four points of energy for the captain.
class RumBottle : public CollectableItem {
public:
    static RumBottle* createRumBottle();
    bool initRumBottle();
};
