#pragma once

#include "objects/items/RangedWeapon.h"

class Projectile;

// Fires a burst of 22 fireballs over about a second; two bursts, then 12 s of recharge.
class FlameThrower : public RangedWeapon {
public:
    static constexpr float kRechargeTime = 12.0f;
    static constexpr int kFireballsPerBurst = 22;
    static constexpr float kFireballInterval = 0.05f;

    static FlameThrower* createFlameThrower();
    bool initFlameThrower();
    void playAttackSound() override;
    void shoot() override;
    Projectile* shootSingleFireball();
};
