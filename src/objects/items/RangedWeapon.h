#pragma once

#include "objects/items/BaseWeapon.h"

// A weapon that fires projectiles: two shots, then a recharge.
class RangedWeapon : public BaseWeapon {
public:
    bool initRangedWeapon();
    virtual void shoot() = 0;

protected:
    // Whether a shot can go now.
    bool canShoot() const { return cooldownLeft <= 0.0f && ammo > 0.0f; }
    // Spends a shot and starts the recharge of rechargeTime after the last one.
    void spendShot(float rechargeTime);
};
