#pragma once

#include "objects/enemies/BaseEnemy.h"

// A still object that drifts left with the sea and explodes when the captain touches it.
// The enemy's own picture is its guide.
class BaseExplosiveEnemy : public BaseEnemy {
public:
    // Shows the kind's guide picture, which is the enemy itself; false without the picture.
    bool initBaseExplosiveEnemy();
    void update(float dt) override;
    // Killed, it gives nothing and leaves at the next sweep (the scene shows the explosion).
    void kill() override;
    // It goes off: it leaves at once, flings the captain away and shows the explosion.
    void attackCaptain(AttackTarget& run) override;
};
