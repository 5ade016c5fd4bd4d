/*
 * Makes the melee weapon that makeWeapon falls back on, with its stats from the table row.
 */
#include "objects/items/ToiletPump.h"

ToiletPump* ToiletPump::createToiletPump(WeaponCode code) {
    return engine::createWith<ToiletPump>(
        [code](ToiletPump* weapon) { return weapon->initToiletPump(code); });
}

bool ToiletPump::initToiletPump(WeaponCode code) {
    return initMeleeWeapon(weaponSetup(weaponRow(code)));
}
