#pragma once

#include "objects/enemies/BaseBouncingEnemy.h"

// An electric eel-crocodile that keeps leaping out of the sea; only projectiles kill it.
class EelCroc : public BaseBouncingEnemy {
public:
    const char* kindName() const override { return "EelCroc"; }
    static EelCroc* createEelCroc(engine::Node* target, float speed);
    bool initEelCroc();
    void update(float dt) override { bounce("sounds/bite1.mp3"); }
    // The electric bite: the captain is electrocuted.
    void attackCaptain(AttackTarget& run) override;
};
