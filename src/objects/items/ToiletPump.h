#pragma once

#include "objects/items/MeleeWeapon.h"

class ToiletPump : public MeleeWeapon {
public:
    // The weapon of a row whose maker is this class; its own row unless told.
    static ToiletPump* createToiletPump(WeaponCode code = WeaponToiletPump);
    bool initToiletPump(WeaponCode code);
};
