#pragma once

#include "objects/enemies/BaseAnimatedEnemy.h"

// Leaps out of the sea again and again, each time to two thirds of the screen height, resting
// just under the surface (y = -h/2) between leaps.
class BaseBouncingEnemy : public BaseAnimatedEnemy {
public:
    float calculateJumpVelocity() const;
    // One frame of the bouncing family; leapSound plays at every take-off.
    void bounce(const char* leapSound);
};
