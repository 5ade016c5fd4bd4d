#pragma once

#include "objects/enemies/BaseSwarmEnemy.h"

// Four baby crocodiles side by side that leap out of the sea one at a time.
class BabyCrocSwarm : public BaseSwarmEnemy {
public:
    static BabyCrocSwarm* createBabyCrocSwarm();
    bool initBabyCrocSwarm();
};
