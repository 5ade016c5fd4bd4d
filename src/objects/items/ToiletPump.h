/*
 * A melee weapon whose factory method runs initToiletPump on the new object.
 */
#pragma once

#include "objects/items/MeleeWeapon.h"

class ToiletPump : public MeleeWeapon {
public:
    static ToiletPump* createToiletPump();
    bool initToiletPump();
};
