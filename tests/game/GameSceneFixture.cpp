/*
 * Unlocks a weapon, then equips it, for the fixture's runs.
 */
#include "GameSceneFixture.h"

#include "data/Inventory.h"

namespace gametest {

void GameSceneTest::equip(int weapon) {
    Inventory::unlockWeapon(weapon);
    Inventory::equipWeapon(weapon);
}

}  // namespace gametest
