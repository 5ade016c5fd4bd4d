#pragma once

#include "objects/items/MeleeWeapon.h"

class Sword : public MeleeWeapon {
public:
    // The weapon of a row whose maker is this class; its own row unless told.
    static Sword* createSword(WeaponCode code = WeaponSword);
    bool initSword(WeaponCode code);
};
