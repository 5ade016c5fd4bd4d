#pragma once

#include "objects/enemies/BaseStalkerEnemy.h"

// Waits in the water and leaps at the captain once as he swings over it.
class Crocodile : public BaseStalkerEnemy {
public:
    static Crocodile* createCrocodile(engine::Node* target, float speed);
    virtual bool initCrocodile();
    void update(float dt) override { stalk(); }

    Crocodile(engine::Node* target, float speed);

protected:
    void onTakeOff() override { playAnimation("Jump", 1); }
    void onFalling() override { playAnimation("Land", 1); }
};
