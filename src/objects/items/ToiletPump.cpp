#include "objects/items/ToiletPump.h"

ToiletPump* ToiletPump::createToiletPump() {
    return engine::createWith<ToiletPump>(
        [](ToiletPump* weapon) { return weapon->initToiletPump(); });
}

bool ToiletPump::initToiletPump() {
    weaponCode = WeaponToiletPump;
    damage = 1;
    scoreMultiplier = 1;
    loadWeaponPicture("images/Pirate/Weapons/toilet_pump.png");
    return initMeleeWeapon();
}
