#pragma once

#include <string>

#include "data/WeaponCode.h"

// Coins and weapons, in the stored settings. Weapons are known by code in the game (WeaponCode)
// and by key text in the store; kWeaponRows gives each code its key.
class Inventory {
public:
    static constexpr int PURCHASE_SUCCESSFUL = 1;
    static constexpr int NOT_ENOUGH_COINS = 2;
    static constexpr int NOT_ENOUGH_LEVEL = 3;

    static int getCurrentCoins();
    static void addCoins(int amount);

    // A code of kWeaponRows gives its row's key; every other code gives the toilet pump's.
    static std::string getKeyForWeapon(int code);
    // The code of a key text; any other text gives 0.
    static WeaponCode getCodeForWeapon(const std::string& key);
    static bool isWeaponUnlocked(int code);
    static void unlockWeapon(int code);
    static void equipWeapon(int code);
    // Unlocks and equips, as one step (a weapon picked up in play).
    static void collectWeapon(int code);
    // The equipped weapon's code, 0 when none.
    static WeaponCode getCurrentWeapon();
    // Pays, unlocks and equips when the coins and the user level suffice; one of the constants.
    static int buyWeapon(int code, int price, int requiredUserLevel);
};
