#pragma once

#include "engine/base/Geometry.h"

// What an enemy's attack may do to the run beyond the hurt every attack does: the play scene
// implements it, the enemies' attack hooks (BaseEnemy::attackCaptain) call it.
class AttackTarget {
public:
    virtual void electrocuteCaptain() = 0;
    // Flings the captain along direction (normalised here), as an explosion does.
    virtual void blowCaptainAway(engine::Vec2 direction) = 0;
    virtual void createExplosion(engine::Vec2 position) = 0;

protected:
    ~AttackTarget() = default;
};
