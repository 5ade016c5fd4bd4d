#pragma once

#include "objects/enemies/BaseStalkerEnemy.h"

// Waits in the water and leaps at the captain once as he swings over it.
class Crocodile : public BaseStalkerEnemy {
public:
    const char* kindName() const override { return "Crocodile"; }
    static Crocodile* createCrocodile(engine::Node* target, float speed);
    virtual bool initCrocodile();
    void update(float dt) override { stalk(); }
    // A level record's position: (0, 0) keeps the crocodile's own start; any other stops its
    // drift and has it wait at that x, half a screen further right until it slides there.
    void applyLevelPosition(engine::Vec2 position) override;

protected:
    void onTakeOff() override { playAnimation("Jump", 1); }
    void onFalling() override { playAnimation("Land", 1); }
};
