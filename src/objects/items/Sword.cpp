/*
 * Makes a melee weapon with its stats and picture from its table row.
 */
#include "objects/items/Sword.h"

Sword* Sword::createSword(WeaponCode code) {
    return engine::createWith<Sword>([code](Sword* weapon) { return weapon->initSword(code); });
}

bool Sword::initSword(WeaponCode code) {
    return initMeleeWeapon(weaponSetup(weaponRow(code)));
}
