#pragma once

#include <string>

#include "objects/items/RangedWeapon.h"

class Projectile;

// Fires a burst of 22 fireballs over about a second; its row's bursts (two), then its recharge
// (12 s).
class FlameThrower : public RangedWeapon {
public:
    static constexpr float kRechargeTime = weaponRow(WeaponFlameThrower).rechargeSeconds;
    static constexpr int kFireballsPerBurst = 22;
    static constexpr float kFireballInterval = 0.05f;

    // The weapon of a row whose maker is this class; its own row unless told.
    static FlameThrower* createFlameThrower(WeaponCode code = WeaponFlameThrower);
    bool initFlameThrower(WeaponCode code);
    void shoot() override;
    Projectile* shootSingleFireball();

private:
    std::string fireballPicture_;
};
