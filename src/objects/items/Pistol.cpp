/*
 * Fires one bullet per shot. The checks and the ammunition belong to RangedWeapon: shoot asks
 * canShoot, launches the bullet, gives it its flight and then calls spendShot.
 */
#include "objects/items/Pistol.h"

#include "engine/actions/Actions.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/Stage.h"
#include "objects/items/Projectile.h"

using namespace engine;

Pistol* Pistol::createPistol() {
    Pistol* pistol = createWith<Pistol>([](Pistol* weapon) { return weapon->initPistol(); });
    if (pistol) pistol->scheduleUpdate();
    return pistol;
}

bool Pistol::initPistol() {
    return initRangedWeapon({.code = WeaponPistol,
                             .damage = 2,
                             .scoreMultiplier = 2,
                             .picture = "images/Pirate/Weapons/pistol.png"},
                            kRechargeTime);
}

void Pistol::playAttackSound() {
    SoundPlayer::instance().playEffect("sounds/gunShot.mp3");
}

void Pistol::shoot() {
    if (!canShoot()) return;
    if (Projectile* bullet = launchProjectile("images/Pirate/Weapons/bullet.png")) {
        const float width = Stage::instance().getVisibleSize().width;
        // In one second the bullet covers 1.2 visible widths, enough to pass the right edge from
        // anywhere on the screen, and then removes itself.
        bullet->runAction(Sequence::create(
            {MoveBy::create(1.0f, Vec2{1.2f * width, 0.0f}), RemoveSelf::create()}));
    }
    // The sound and the spent shot do not depend on a bullet having been launched.
    playAttackSound();
    spendShot();
}
