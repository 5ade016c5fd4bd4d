#pragma once

#include "objects/enemies/BaseAnimatedEnemy.h"

// One member of a swarm, or a creature thrown by a boss on its own.
class BaseSwarmUnitEnemy : public BaseAnimatedEnemy {
public:
    bool initBaseSwarmUnitEnemy();
    // The swarm bite: the unit is spent, and so is its whole swarm.
    void attackCaptain(AttackTarget& run) override;

    bool inSwarm = false;
    // Its place across its swarm, which it keeps through its leaps.
    float homeX = 0.0f;
};
