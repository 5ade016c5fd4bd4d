#include "objects/items/Sword.h"

Sword* Sword::createSword() {
    return engine::createWith<Sword>([](Sword* weapon) { return weapon->initSword(); });
}

bool Sword::initSword() {
    weaponCode = WeaponSword;
    damage = 2;
    scoreMultiplier = 2;
    loadWeaponPicture("images/Pirate/Weapons/sword.png");
    return initMeleeWeapon();
}
