#pragma once

#include "objects/enemies/BaseAnimatedEnemy.h"

// One member of a swarm, or a creature thrown by a boss on its own.
class BaseSwarmUnitEnemy : public BaseAnimatedEnemy {
public:
    bool initBaseSwarmUnitEnemy();

    bool inSwarm = false;
    // Its place across its swarm, which it keeps through its leaps.
    float homeX = 0.0f;
};
