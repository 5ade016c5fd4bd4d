#include "data/Inventory.h"

#include <algorithm>
#include <climits>

#include "data/ProgressKeys.h"
#include "data/UserProgress.h"
#include "engine/storage/Settings.h"

namespace {

// A damaged store can hold any coin count; sums are taken in 64 bits and stored clamped.
int clampToInt(long long value) {
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// What the stored progress holds while no weapon is equipped.
constexpr const char* kNoWeaponKey = "none";

engine::Settings& store() {
    return engine::Settings::shared();
}

}  // namespace

int Inventory::getCurrentCoins() {
    return store().getInt(progress_keys::kCoins, 0);
}

void Inventory::addCoins(int amount) {
    engine::Settings::Transaction step;  // another copy of the game cannot pay in between
    store().setInt(progress_keys::kCoins,
                   clampToInt(static_cast<long long>(getCurrentCoins()) + amount));
}

std::string Inventory::getKeyForWeapon(int code) {
    if (const WeaponRow* row = findWeaponRow(code)) return row->key;
    return weaponRow(WeaponToiletPump).key;
}

WeaponCode Inventory::getCodeForWeapon(const std::string& key) {
    for (const WeaponRow& row : weaponRows()) {
        if (key == row.key) return row.code;
    }
    return WeaponNone;
}

bool Inventory::isWeaponUnlocked(int code) {
    return store().getBool(progress_keys::kWeaponUnlockedPrefix + getKeyForWeapon(code), false);
}

void Inventory::unlockWeapon(int code) {
    store().setBool(progress_keys::kWeaponUnlockedPrefix + getKeyForWeapon(code), true);
}

void Inventory::equipWeapon(int code) {
    store().setString(progress_keys::kCurrentWeapon, getKeyForWeapon(code));
}

void Inventory::collectWeapon(int code) {
    engine::Settings::Transaction step;
    unlockWeapon(code);
    equipWeapon(code);
}

WeaponCode Inventory::getCurrentWeapon() {
    return getCodeForWeapon(store().getString(progress_keys::kCurrentWeapon, kNoWeaponKey));
}

int Inventory::buyWeapon(int code, int price, int requiredUserLevel) {
    // Paid, unlocked and equipped together or not at all; the coins read belong to the step.
    engine::Settings::Transaction step;
    const int coins = getCurrentCoins();
    if (coins < price) return NOT_ENOUGH_COINS;
    if (UserProgress::getUserLevel() < requiredUserLevel) return NOT_ENOUGH_LEVEL;
    store().setInt(progress_keys::kCoins, clampToInt(static_cast<long long>(coins) - price));
    unlockWeapon(code);
    equipWeapon(code);
    return PURCHASE_SUCCESSFUL;
}
