/*
 * Sets up a melee weapon through initMeleeWeapon with damage 1 and score multiplier 1, half of
 * what the sword gets in both.
 */
#include "objects/items/ToiletPump.h"

ToiletPump* ToiletPump::createToiletPump() {
    return engine::createWith<ToiletPump>(
        [](ToiletPump* weapon) { return weapon->initToiletPump(); });
}

bool ToiletPump::initToiletPump() {
    return initMeleeWeapon({.code = WeaponToiletPump,
                            .damage = 1,
                            .scoreMultiplier = 1,
                            .picture = "images/Pirate/Weapons/toilet_pump.png"});
}
