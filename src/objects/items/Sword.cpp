/*
 * Sets up a melee weapon by handing initMeleeWeapon fixed values: damage 2, score multiplier 2 and
 * the picture's path.
 */
#include "objects/items/Sword.h"

Sword* Sword::createSword() {
    return engine::createWith<Sword>([](Sword* weapon) { return weapon->initSword(); });
}

bool Sword::initSword() {
    return initMeleeWeapon({.code = WeaponSword,
                            .damage = 2,
                            .scoreMultiplier = 2,
                            .picture = "images/Pirate/Weapons/sword.png"});
}
