/*
 * A melee weapon whose factory method runs initSword on the new object.
 */
#pragma once

#include "objects/items/MeleeWeapon.h"

class Sword : public MeleeWeapon {
public:
    static Sword* createSword();
    bool initSword();
};
