#pragma once

#include "objects/enemies/BaseSwarmUnitEnemy.h"

// One of the four baby crocodiles of a swarm, or one thrown by the crocodile boss.
class BabyCroc : public BaseSwarmUnitEnemy {
public:
    const char* kindName() const override { return "BabyCroc"; }
    static BabyCroc* createBabyCroc();
    bool initBabyCroc();
    void update(float dt) override { checkIfRemoveSelf(); }
};
