#pragma once

#include "objects/enemies/BaseSwarmUnitEnemy.h"

// One of the four piranhas of a swarm.
class Piranha : public BaseSwarmUnitEnemy {
public:
    static Piranha* createPiranha();
    bool initPiranha();
    void update(float dt) override { checkIfRemoveSelf(); }
};
