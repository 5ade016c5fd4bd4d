#pragma once

#include <cstdint>
#include <iterator>
#include <span>

// Weapon codes, as the captain, the HUD, the store and the stored progress name them. The store's
// and the HUD's picture of a weapon is numbered by its code ("images/Store/Items/item_<code>.png").
enum WeaponCode : std::int32_t {
    WeaponNone = 0,
    WeaponToiletPump = 1,
    WeaponSword = 2,
    WeaponPistol = 3,
    WeaponChainsaw = 4,
    WeaponFlameThrower = 5,
};

// Which class makes a weapon (objects/items/WeaponMaker.cpp). A weapon that behaves like one of
// these names its class here and needs no code of its own.
enum class WeaponMaker : std::int32_t {
    ToiletPump,
    Sword,
    Pistol,
    Chainsaw,
    FlameThrower,
};

// One weapon: everything the inventory, the store, the captain, the loading screen and the art
// tools know of it.
struct WeaponRow {
    WeaponCode code = WeaponNone;
    // Its name in the stored progress ("weapon", "unlocked_<key>"); stored, so never renamed.
    const char* key = "";
    // What the store asks, in coins, and the user level it needs (as conf/StoreInfo.csv says).
    int price = 0;
    int requiredLevel = 0;
    // Dealt to a boss per hit.
    int damage = 0;
    // Multiplies the points of every kill.
    int scoreMultiplier = 0;
    // Shots before a recharge and the recharge in seconds; 0 and 0 for a weapon that swings.
    int shots = 0;
    float rechargeSeconds = 0.0f;
    // The picture in the captain's hand, and what a shot flies as ("" when it swings).
    const char* picture = "";
    const char* shotPicture = "";
    // Its attack's sound; "" for the swing's slash or stab.
    const char* sound = "";
    WeaponMaker maker = WeaponMaker::ToiletPump;
};

// In code order, from 1 without gaps: the store shows them in this order, and a weapon's code
// is its place here.
inline constexpr WeaponRow kWeaponRows[] = {
    {.code = WeaponToiletPump,
     .key = "toilet_pump",
     .price = 10,
     .requiredLevel = 1,
     .damage = 1,
     .scoreMultiplier = 1,
     .picture = "images/Pirate/Weapons/toilet_pump.png",
     .maker = WeaponMaker::ToiletPump},
    {.code = WeaponSword,
     .key = "sword",
     .price = 45,
     .requiredLevel = 3,
     .damage = 2,
     .scoreMultiplier = 2,
     .picture = "images/Pirate/Weapons/sword.png",
     .maker = WeaponMaker::Sword},
    {.code = WeaponPistol,
     .key = "pistol",
     .price = 60,
     .requiredLevel = 5,
     .damage = 2,
     .scoreMultiplier = 2,
     .shots = 2,
     .rechargeSeconds = 5.0f,
     .picture = "images/Pirate/Weapons/pistol.png",
     .shotPicture = "images/Pirate/Weapons/bullet.png",
     .sound = "sounds/gunShot.mp3",
     .maker = WeaponMaker::Pistol},
    {.code = WeaponChainsaw,
     .key = "chainsaw",
     .price = 90,
     .requiredLevel = 7,
     .damage = 3,
     .scoreMultiplier = 3,
     .picture = "images/Pirate/Weapons/chainsaw.png",
     .sound = "sounds/chainsaw.mp3",
     .maker = WeaponMaker::Chainsaw},
    {.code = WeaponFlameThrower,
     .key = "flamethrower",
     .price = 120,
     .requiredLevel = 9,
     .damage = 4,
     .scoreMultiplier = 4,
     .shots = 2,
     .rechargeSeconds = 12.0f,
     .picture = "images/Pirate/Weapons/flamethrower.png",
     .shotPicture = "images/Pirate/Weapons/fireball.png",
     .sound = "sounds/flamethrower.mp3",
     .maker = WeaponMaker::FlameThrower},
};

inline constexpr int kWeaponCount = static_cast<int>(std::size(kWeaponRows));

constexpr std::span<const WeaponRow> weaponRows() {
    return kWeaponRows;
}

// The row of a code, null for WeaponNone and for codes past the table.
constexpr const WeaponRow* findWeaponRow(int code) {
    return code >= 1 && code <= kWeaponCount ? &kWeaponRows[code - 1] : nullptr;
}

// The row of a code; the toilet pump's, the weapon every captain can hold, for a code the table
// does not hold (as the inventory reads a code it does not know).
// (No pointer test here: GCC's undefined-behaviour sanitizer makes one not a constant expression.)
constexpr const WeaponRow& weaponRow(int code) {
    return code >= 1 && code <= kWeaponCount ? kWeaponRows[code - 1] : kWeaponRows[0];
}

consteval bool weaponRowsAreInCodeOrder() {
    for (int i = 0; i < kWeaponCount; ++i) {
        if (kWeaponRows[i].code != i + 1) return false;
    }
    return true;
}
static_assert(weaponRowsAreInCodeOrder(), "kWeaponRows: row i holds code i + 1");
