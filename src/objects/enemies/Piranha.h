#pragma once

#include "objects/enemies/BaseSwarmUnitEnemy.h"

// One of the four piranhas of a swarm.
class Piranha : public BaseSwarmUnitEnemy {
public:
    const char* kindName() const override { return "Piranha"; }
    static Piranha* createPiranha();
    bool initPiranha();
    void update(float dt) override { checkIfRemoveSelf(); }
};
