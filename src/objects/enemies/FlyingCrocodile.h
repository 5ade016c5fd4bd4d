#pragma once

#include "objects/enemies/BaseFlyingEnemy.h"

// Flies in from the right at two thirds of the screen height, following the captain's height.
class FlyingCrocodile : public BaseFlyingEnemy {
public:
    static FlyingCrocodile* createFlyingCrocodile(engine::Node* target, float speed);
    bool initFlyingCrocodile();

    FlyingCrocodile(engine::Node* chased, float pace);
};
