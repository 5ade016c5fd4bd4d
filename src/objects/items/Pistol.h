#pragma once

#include <string>

#include "objects/items/RangedWeapon.h"

// Fires a bullet straight to the right; its row's shots (two), then its recharge (5 s).
class Pistol : public RangedWeapon {
public:
    static constexpr float kRechargeTime = weaponRow(WeaponPistol).rechargeSeconds;

    // The weapon of a row whose maker is this class; its own row unless told.
    static Pistol* createPistol(WeaponCode code = WeaponPistol);
    bool initPistol(WeaponCode code);
    void shoot() override;

private:
    std::string bulletPicture_;
};
