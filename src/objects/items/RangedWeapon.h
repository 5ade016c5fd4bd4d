#pragma once

#include <string>

#include "objects/items/BaseWeapon.h"

class Projectile;

// A weapon that fires projectiles: two shots, then a recharge.
class RangedWeapon : public BaseWeapon {
public:
    // The setup with its shots, and the first recharge of rechargeTime running from now.
    bool initRangedWeapon(const WeaponSetup& setup, float rechargeTime);
    virtual void shoot() = 0;

protected:
    // Whether a shot can go now.
    bool canShoot() const { return cooldownLeft <= 0.0f && ammo > 0.0f; }
    // Spends a shot and starts the recharge after the last one.
    void spendShot();
    // A projectile with this picture, in the running scene where the weapon's origin is now;
    // null when there is no scene or no picture. Its flight is the caller's.
    Projectile* launchProjectile(const std::string& picture);

private:
    float shots_ = 2.0f;
};
