/*
 * Fires single bullets that fly right and remove themselves, with stats, picture and recharge
 * taken from the table row.
 */
#include "objects/items/Pistol.h"

#include "engine/actions/Actions.h"
#include "engine/core/Stage.h"
#include "objects/items/Projectile.h"

using namespace engine;

Pistol* Pistol::createPistol(WeaponCode code) {
    Pistol* pistol =
        createWith<Pistol>([code](Pistol* weapon) { return weapon->initPistol(code); });
    // Updates must run for the initial recharge to count down and allow a first shot.
    if (pistol) pistol->scheduleUpdate();
    return pistol;
}

bool Pistol::initPistol(WeaponCode code) {
    const WeaponRow& row = weaponRow(code);
    bulletPicture_ = row.shotPicture;
    return initRangedWeapon(weaponSetup(row), row.rechargeSeconds);
}

void Pistol::shoot() {
    if (!canShoot()) return;
    if (Projectile* bullet = launchProjectile(bulletPicture_)) {
        const float width = Stage::instance().getVisibleSize().width;
        // Travelling 1.2 screen widths carries the bullet past the right edge from any on-screen
        // start.
        bullet->runAction(Sequence::create(
            {MoveBy::create(1.0f, Vec2{1.2f * width, 0.0f}), RemoveSelf::create()}));
    }
    playAttackSound();
    spendShot();
}
