#pragma once

#include "objects/items/MeleeWeapon.h"

class Chainsaw : public MeleeWeapon {
public:
    // The weapon of a row whose maker is this class; its own row unless told.
    static Chainsaw* createChainsaw(WeaponCode code = WeaponChainsaw);
    bool initChainsaw(WeaponCode code);
};
