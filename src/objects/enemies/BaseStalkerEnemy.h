#pragma once

#include "objects/enemies/BaseAnimatedEnemy.h"

// Waits under the captain's path, ducks when he passes over it and leaps straight up once.
class BaseStalkerEnemy : public BaseAnimatedEnemy {
public:
    bool initBaseStalkerEnemy();
    // The upward speed (units per second) that lifts the enemy to two thirds of the screen.
    float calculateJumpVelocity() const;
    // One frame of the stalker: trigger, duck, leap, fall, drift.
    void stalk();

    bool triggered = false;
    bool landed = false;
    engine::Size visibleSize;

protected:
    virtual void onTakeOff() {}
    virtual void onFalling() {}
};
