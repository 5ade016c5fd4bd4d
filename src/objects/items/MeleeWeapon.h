#pragma once

#include "objects/items/BaseWeapon.h"

// A weapon that hurts what its picture touches while the captain swings his arm. Its body is
// switched on only for the swing.
class MeleeWeapon : public BaseWeapon {
public:
    // The setup, then the swing's half-second cooldown and the body, off until a swing.
    bool initMeleeWeapon(const WeaponSetup& setup);
    void initCollider();
    void activateWeapon();
    void deactivateWeapon();
    // A weapon lying in the level to be picked up reports the captain's touch.
    void setToCollect(bool value);
};
