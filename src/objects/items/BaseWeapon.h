#pragma once

#include <cstdint>
#include <string>

#include "data/WeaponCode.h"
#include "engine/render/Sprite.h"

// How a weapon attacks: a swing of the arm or a shot.
enum WeaponKind : std::int32_t {
    WeaponKindMelee = 0,
    WeaponKindRanged = 1,
};

class AmmoDisplay;

// What sets one weapon apart, in the manner of a body definition: each weapon fills one in and
// hands it to its family's initialiser (initMeleeWeapon, initRangedWeapon).
struct WeaponSetup {
    WeaponCode code = WeaponNone;
    // Dealt to a boss per hit.
    int damage = 0;
    // Multiplies the points of every kill.
    int scoreMultiplier = 0;
    // The picture in the captain's hand.
    const char* picture = "";
    // Shots before a recharge (a ranged weapon's).
    int shots = 0;
    // The attack's sound; "" for the swing's slash or stab.
    const char* sound = "";
};

// The setup a weapon's row gives (data/WeaponCode.h).
constexpr WeaponSetup weaponSetup(const WeaponRow& row) {
    return {.code = row.code,
            .damage = row.damage,
            .scoreMultiplier = row.scoreMultiplier,
            .picture = row.picture,
            .shots = row.shots,
            .sound = row.sound};
}

// A picture in the captain's right hand that owns its cooldown, its ammunition and its attack
// sound, and reports its readiness to the HUD's bar through the scene it is in.
class BaseWeapon : public engine::Sprite {
public:
    // Counts the cooldown down while the arm holding the weapon is shown, reporting the share
    // of it that has passed.
    void update(float dt) override;
    // The setup's sound, or for a weapon without one a slash or a stab, at random.
    virtual void playAttackSound();
    // Hands fraction (0 empty, 1 ready) to the ammunition bar the holder gave it.
    void updateAmmoInfo(float fraction);
    // Where the readiness is shown; the captain hands it over when he takes the weapon up.
    void setAmmoDisplay(AmmoDisplay* display) { ammoDisplay_ = display; }

    bool toCollect = false;
    WeaponKind weaponKind = WeaponKindMelee;
    std::int32_t damage = 0;
    std::int32_t scoreMultiplier = 0;
    WeaponCode weaponCode = WeaponNone;
    float cooldownLeft = 0.0f;
    float cooldownTime = 0.0f;
    float ammo = 0.0f;

protected:
    // The setup's code and stats, and its picture; a missing picture leaves a blank stand-in of
    // a hand's size so that the weapon still works (the texture cache has reported it).
    void applySetup(const WeaponSetup& setup);

private:
    AmmoDisplay* ammoDisplay_ = nullptr;
    std::string sound_;
};
