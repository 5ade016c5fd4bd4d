#pragma once

#include "engine/base/RefVector.h"
#include "objects/enemies/BaseEnemy.h"

class BaseSwarmUnitEnemy;

// An invisible group that carries its units and makes them leap one at a time.
class BaseSwarmEnemy : public BaseEnemy {
public:
    // Lets every unit bite again, or stops them all (the first bite spends the whole swarm).
    virtual void setCanAttack(bool value);
    virtual float calculateJumpVelocity();
    // The area the swarm stands for: (2W/3, H/4).
    engine::Size getContentSize() const;
    // One frame of the swarm: at most one leap, and none within jumpInterval of the last.
    void updateSwarm(float dt);
    void update(float dt) override { updateSwarm(dt); }

    float speed = 0.0f;
    float jumpInterval = 0.0f;
    float jumpTimer = 0.0f;
    engine::RefVector<BaseSwarmUnitEnemy> units;
    // The height in the swarm at which its units rest between leaps.
    float rowY = 0.0f;

    static constexpr int kUnitCount = 4;

protected:
    // What every school of four shares: it waits just right of the screen at a third of its
    // height, its own box stands for its area and never reports a contact, and the four units
    // made by makeUnit stand side by side along its bottom edge (a little higher where their
    // leaps would not clear the front wave from there). Score, kill score and
    // initBaseEnemy are the kind's. False when a unit cannot be made.
    bool initRowOfUnits(BaseSwarmUnitEnemy* (*makeUnit)());
    // Places a unit at its home in the swarm's coordinates and carries it from then on.
    void addUnit(BaseSwarmUnitEnemy* unit, engine::Vec2 home);
};
