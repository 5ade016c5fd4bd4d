#pragma once

#include "objects/enemies/BaseBouncingEnemy.h"

// An electric eel-crocodile that keeps leaping out of the sea; only projectiles kill it.
class EelCroc : public BaseBouncingEnemy {
public:
    static EelCroc* createEelCroc(engine::Node* target, float speed);
    bool initEelCroc();
    void update(float dt) override { bounce("sounds/bite1.mp3"); }

    EelCroc(engine::Node* chased, float pace);
};
