#pragma once

#include "objects/items/RangedWeapon.h"

// Fires a bullet straight to the right; two shots, then 5 s of recharge.
class Pistol : public RangedWeapon {
public:
    static constexpr float kRechargeTime = 5.0f;

    static Pistol* createPistol();
    bool initPistol();
    void playAttackSound() override;
    void shoot() override;
};
