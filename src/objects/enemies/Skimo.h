#pragma once

#include "objects/enemies/BaseRangedEnemy.h"

// Slides in on the ice at the right, stays there and throws javelins at the captain in a fixed
// rhythm until he is killed, or until he withdraws the way he came.
class Skimo : public BaseRangedEnemy {
public:
    const char* kindName() const override { return "Skimo"; }
    static Skimo* createSkimo();
    bool initSkimo();
    void update(float dt) override;
    void throwJavelin();
    void playDeathSound() override;
};
