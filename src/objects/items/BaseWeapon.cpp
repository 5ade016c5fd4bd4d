/*
 * Gives weapons their shared setup, attack sound and cooldown, whose progress is passed to an
 * ammunition display if one is set.
 */
#include "objects/items/BaseWeapon.h"

#include "engine/audio/SoundPlayer.h"
#include "engine/base/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Stage.h"
#include "objects/items/AmmoDisplay.h"

using namespace engine;

void BaseWeapon::update(float dt) {
    // A weapon lying in the level as a pickup is in nobody's hand: the bar is not its own.
    if (cooldownLeft < 0.0f || toCollect) return;
    Node* arm = getParent();
    // The cooldown stands still while the arm is hidden.
    if (!arm || !arm->isVisible()) return;
    // With a cooldown of 2 and 0.5 left, the bar shows 0.75.
    updateAmmoInfo((cooldownTime - cooldownLeft) / cooldownTime);
    // Ending at 0, not below, lets the next update still report a full bar.
    cooldownLeft = cooldownLeft > dt ? cooldownLeft - dt : 0.0f;
}

void BaseWeapon::playAttackSound() {
    if (!sound_.empty()) {
        SoundPlayer::instance().playEffect(sound_);
        return;
    }
    const bool slash = Random::integer(0, 1) == 1;
    SoundPlayer::instance().playEffect(slash ? "sounds/slash.mp3" : "sounds/stab.mp3");
}

void BaseWeapon::updateAmmoInfo(float fraction) {
    if (ammoDisplay_) ammoDisplay_->updateAmmo(fraction);
}

void BaseWeapon::applySetup(const WeaponSetup& setup) {
    weaponCode = setup.code;
    damage = setup.damage;
    scoreMultiplier = setup.scoreMultiplier;
    sound_ = setup.sound;
    if (initWithFile(setup.picture)) return;
    // Without a picture the weapon still gets a usable size.
    setContentSize(Size{60.0f, 20.0f});
}
