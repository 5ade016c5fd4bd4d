#pragma once

#include "objects/ThrownObjectField.h"

// What a boss may ask of the run it fights in: room for what it throws, and a place to show its
// life. The play scene implements it. (Its target comes from its maker, as every enemy's does.)
class BossArena : public ThrownObjectField {
public:
    // fraction: the boss's life left, from 0 to 1.
    virtual void updateBossLife(float fraction) = 0;

protected:
    ~BossArena() = default;
};
