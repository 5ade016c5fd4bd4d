/*
 * Turns a weapon code into a weapon object by switching on the maker named in its table row.
 */
#include "objects/items/WeaponMaker.h"

#include "objects/items/Chainsaw.h"
#include "objects/items/FlameThrower.h"
#include "objects/items/Pistol.h"
#include "objects/items/Sword.h"
#include "objects/items/ToiletPump.h"

BaseWeapon* makeWeapon(int code) {
    const WeaponRow& row = weaponRow(code);
    switch (row.maker) {
        // Each class gets the row's own code, not the argument, so the object matches the row that
        // was found.
        case WeaponMaker::Sword:
            return Sword::createSword(row.code);
        case WeaponMaker::Pistol:
            return Pistol::createPistol(row.code);
        case WeaponMaker::Chainsaw:
            return Chainsaw::createChainsaw(row.code);
        case WeaponMaker::FlameThrower:
            return FlameThrower::createFlameThrower(row.code);
        case WeaponMaker::ToiletPump:
            break;
    }
    return ToiletPump::createToiletPump(row.code);
}
