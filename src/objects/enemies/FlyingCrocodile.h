#pragma once

#include "objects/enemies/BaseFlyingEnemy.h"

// Flies in from the right at two thirds of the screen height, following the captain's height.
class FlyingCrocodile : public BaseFlyingEnemy {
public:
    const char* kindName() const override { return "FlyingCrocodile"; }
    static FlyingCrocodile* createFlyingCrocodile(engine::Node* target, float speed);
    bool initFlyingCrocodile();
};
