#pragma once

#include "objects/enemies/BaseSwarmEnemy.h"

// Four baby crocodiles side by side that leap out of the sea one at a time.
class BabyCrocSwarm : public BaseSwarmEnemy {
public:
    const char* kindName() const override { return "BabyCrocSwarm"; }
    static BabyCrocSwarm* createBabyCrocSwarm();
    bool initBabyCrocSwarm();
};
