#include "objects/items/RangedWeapon.h"

bool RangedWeapon::initRangedWeapon() {
    weaponKind = WeaponKindRanged;
    return true;
}

void RangedWeapon::spendShot(float rechargeTime) {
    ammo -= 1.0f;
    updateAmmoInfo(ammo * 0.5f);
    // With a shot left the bar stays at a half until the second shot; no countdown runs.
    cooldownLeft = -1.0f;
    if (ammo <= 0.0f) {
        ammo = 2.0f;
        cooldownLeft = rechargeTime;
    }
}
