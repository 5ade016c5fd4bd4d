#pragma once

#include "objects/enemies/BaseSwarmUnitEnemy.h"

// One of the four bone piranhas of a swarm, or one spat out by the carnivorous plant.
class BonePiranha : public BaseSwarmUnitEnemy {
public:
    const char* kindName() const override { return "BonePiranha"; }
    static BonePiranha* createBonePiranha();
    bool initBonePiranha();
    void update(float dt) override { checkIfRemoveSelf(); }
};
