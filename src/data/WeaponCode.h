#pragma once

#include <cstdint>

// Weapon codes, as the captain, the HUD, the store and the stored progress name them (the stored
// names are Inventory's). The store's and the HUD's picture of a weapon is numbered by its code.
enum WeaponCode : std::int32_t {
    WeaponNone = 0,
    WeaponToiletPump = 1,
    WeaponSword = 2,
    WeaponPistol = 3,
    WeaponChainsaw = 4,
    WeaponFlameThrower = 5,
};
