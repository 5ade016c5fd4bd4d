/*
 * Builds a melee weapon from the stats, picture and sound of its table row.
 */
#include "objects/items/Chainsaw.h"

Chainsaw* Chainsaw::createChainsaw(WeaponCode code) {
    return engine::createWith<Chainsaw>(
        [code](Chainsaw* weapon) { return weapon->initChainsaw(code); });
}

bool Chainsaw::initChainsaw(WeaponCode code) {
    return initMeleeWeapon(weaponSetup(weaponRow(code)));
}
