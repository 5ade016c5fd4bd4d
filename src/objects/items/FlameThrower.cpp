/*
 * Fires bursts of short-lived fireballs, each shown growing and fading as it flies right. One call
 * to shoot queues the burst as delayed actions on the weapon itself.
 */
#include "objects/items/FlameThrower.h"

#include "engine/actions/Actions.h"
#include "engine/core/Stage.h"
#include "objects/items/Projectile.h"

using namespace engine;

FlameThrower* FlameThrower::createFlameThrower(WeaponCode code) {
    FlameThrower* weapon =
        createWith<FlameThrower>([code](FlameThrower* w) { return w->initFlameThrower(code); });
    // The cooldown starts at the full recharge, and canShoot stays false until update has counted
    // it down.
    if (weapon) weapon->scheduleUpdate();
    return weapon;
}

bool FlameThrower::initFlameThrower(WeaponCode code) {
    const WeaponRow& row = weaponRow(code);
    fireballPicture_ = row.shotPicture;
    return initRangedWeapon(weaponSetup(row), row.rechargeSeconds);
}

void FlameThrower::shoot() {
    if (!canShoot()) return;
    for (int i = 0; i < kFireballsPerBurst; ++i) {
        // Start times are multiples of 0.05 s: the first fireball has no delay, the last (i = 21)
        // waits 1.05 s.
        runAction(Sequence::create({DelayTime::create(static_cast<float>(i) * kFireballInterval),
                                    CallFunc::create([this] { shootSingleFireball(); })}));
    }
    playAttackSound();
    // The whole burst costs one shot.
    spendShot();
}

Projectile* FlameThrower::shootSingleFireball() {
    Projectile* fireball = launchProjectile(fireballPicture_);
    if (!fireball) return nullptr;
    fireball->setOpacity(0);
    fireball->setScale(0.1f);
    fireball->scaleBodyWithPicture();
    const float width = Stage::instance().getVisibleSize().width;
    // The zero-length fade makes the fireball opaque as its flight begins, ready for the
    // one-second fade out.
    fireball->runAction(
        Sequence::create({FadeIn::create(0.0f),
                          Spawn::create({FadeOut::create(1.0f), ScaleTo::create(1.0f, 1.0f),
                                         MoveBy::create(1.0f, Vec2{0.5f * width, 0.0f})}),
                          RemoveSelf::create()}));
    return fireball;
}
