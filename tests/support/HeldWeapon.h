#pragma once

// The weapon in the captain's hand, for a test that drives it straight (fires it, sets its
// cooldown, reads its body). Play code only looks at it through Captain::getWeapon.
#include "game/Captain.h"
#include "objects/items/BaseWeapon.h"

template <class Weapon = BaseWeapon>
Weapon* heldWeapon(const Captain* captain) {
    return static_cast<Weapon*>(const_cast<BaseWeapon*>(captain->getWeapon()));
}
