/*
 * Turns one shot into a stream of fireballs. shoot queues a delayed call for each of them on the
 * weapon itself, and each call launches its fireball from where the weapon is at that moment. The
 * whole burst costs one of the two shots kept by RangedWeapon.
 */
#include "objects/items/FlameThrower.h"

#include "engine/actions/Actions.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/Stage.h"
#include "objects/items/Projectile.h"

using namespace engine;

FlameThrower* FlameThrower::createFlameThrower() {
    FlameThrower* weapon =
        createWith<FlameThrower>([](FlameThrower* w) { return w->initFlameThrower(); });
    if (weapon) weapon->scheduleUpdate();
    return weapon;
}

bool FlameThrower::initFlameThrower() {
    return initRangedWeapon({.code = WeaponFlameThrower,
                             .damage = 4,
                             .scoreMultiplier = 4,
                             .picture = "images/Pirate/Weapons/flamethrower.png"},
                            kRechargeTime);
}

void FlameThrower::playAttackSound() {
    SoundPlayer::instance().playEffect("sounds/flamethrower.mp3");
}

void FlameThrower::shoot() {
    if (!canShoot()) return;
    for (int i = 0; i < kFireballsPerBurst; ++i) {
        // The delays run from 0 to 21 * 0.05 = 1.05 s, so the first fireball has no wait.
        runAction(Sequence::create({DelayTime::create(static_cast<float>(i) * kFireballInterval),
                                    CallFunc::create([this] { shootSingleFireball(); })}));
    }
    playAttackSound();
    spendShot();
}

Projectile* FlameThrower::shootSingleFireball() {
    Projectile* fireball = launchProjectile("images/Pirate/Weapons/fireball.png");
    if (!fireball) return nullptr;
    fireball->setOpacity(0);
    fireball->setScale(0.1f);
    // Without this the body would keep its full size while the picture starts at a tenth of it.
    fireball->scaleBodyWithPicture();
    const float width = Stage::instance().getVisibleSize().width;
    // The instant fade-in undoes the zero opacity set above. Then, within one second, the fireball
    // fades, grows to full size and flies half a visible width to the right, after which it
    // removes itself.
    fireball->runAction(
        Sequence::create({FadeIn::create(0.0f),
                          Spawn::create({FadeOut::create(1.0f), ScaleTo::create(1.0f, 1.0f),
                                         MoveBy::create(1.0f, Vec2{0.5f * width, 0.0f})}),
                          RemoveSelf::create()}));
    return fireball;
}
