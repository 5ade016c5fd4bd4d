#pragma once

#include <cstdint>
#include <string>

#include "engine/render/Sprite.h"

// Weapon codes, as the captain, the HUD, the store and the stored progress name them.
constexpr int WeaponNone = 0;
constexpr int WeaponToiletPump = 1;
constexpr int WeaponSword = 2;
constexpr int WeaponPistol = 3;
constexpr int WeaponChainsaw = 4;
constexpr int WeaponFlameThrower = 5;

constexpr int WeaponKindMelee = 0;
constexpr int WeaponKindRanged = 1;

class GameScene;

// A picture in the captain's right hand that owns its cooldown, its ammunition and its attack
// sound, and reports its readiness to the HUD's bar through the game scene.
class BaseWeapon : public engine::Sprite {
public:
    // Counts the cooldown down while the arm holding the weapon is shown, reporting the share
    // of it that has passed.
    void update(float dt) override;
    // The melee sound: a slash or a stab, at random.
    virtual void playAttackSound();
    // Hands fraction (0 empty, 1 ready) to the game scene's ammunition bar.
    void updateAmmoInfo(float fraction);

    bool toCollect = false;
    std::int32_t weaponKind = WeaponKindMelee;
    std::int32_t damage = 0;
    std::int32_t scoreMultiplier = 0;
    std::int32_t weaponCode = WeaponNone;
    float cooldownLeft = 0.0f;
    float cooldownTime = 0.0f;
    float ammo = 0.0f;

protected:
    // Shows the picture; a missing one leaves a blank stand-in of a hand's size so that the
    // weapon still works (the texture cache has reported it).
    void loadWeaponPicture(const std::string& path);
    // The game scene this weapon is in, else the running one.
    GameScene* findGameScene() const;
};
