// The stored progress: a database file as it might be found on a player's device (any bytes),
// or a well-formed one holding any value of any type under the game's keys, read through every
// operation of the progress classes.
#include <sqlite3.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "FuzzInput.h"
#include "FuzzTargets.h"
#include "data/Inventory.h"
#include "data/LevelManager.h"
#include "data/ProgressKeys.h"
#include "data/UserProgress.h"
#include "data/WeaponCode.h"
#include "engine/storage/Settings.h"

namespace fuzz_targets {

namespace {

namespace fs = std::filesystem;

const std::vector<std::string>& storedKeys() {
    using namespace progress_keys;
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> all = {kFirstTime,         kCurrentLevel,       kCurrentIsland,
                                        kLastLevelUnlocked, kLastIslandUnlocked, kCoins,
                                        kCurrentWeapon,     kUserLevel,          kUserLevelXP};
        all.push_back(std::string(kWeaponUnlockedPrefix) + "none");
        for (const WeaponRow& weapon : weaponRows())
            all.push_back(std::string(kWeaponUnlockedPrefix) + weapon.key);
        return all;
    }();
    return keys;
}

const fs::path& folder() {
    static const fs::path dir = storeFolder("settings");
    return dir;
}

// Rows of any type and storage under the game's keys (or under a made-up key).
void writeRows(const fs::path& path, Input& in) {
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
        sqlite3_close(db);
        return;
    }
    sqlite3_exec(db,
                 "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
                 "value)",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO settings (key, type, value) VALUES (?1, ?2, ?3)",
                       -1, &insert, nullptr);
    const std::vector<std::string>& keys = storedKeys();
    for (int row = 0; row < 64 && in.size > 0; ++row) {
        const std::uint8_t keyByte = in.byte();
        const std::string key =
            keyByte < 240 ? keys[keyByte % keys.size()] : in.bytes(in.byte() % 32);
        const int type = static_cast<std::int8_t>(in.byte());
        sqlite3_bind_text(insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(insert, 2, type);
        switch (in.byte() % 5) {
            case 0:
                sqlite3_bind_int64(insert, 3, in.number<std::int64_t>());
                break;
            case 1: {
                const std::string text = in.bytes(in.byte());
                sqlite3_bind_text(insert, 3, text.data(), static_cast<int>(text.size()),
                                  SQLITE_TRANSIENT);
                break;
            }
            case 2:
                sqlite3_bind_double(insert, 3, in.number<double>());
                break;
            case 3: {
                const std::string blob = in.bytes(in.byte());
                sqlite3_bind_blob(insert, 3, blob.data(), static_cast<int>(blob.size()),
                                  SQLITE_TRANSIENT);
                break;
            }
            default:
                sqlite3_bind_null(insert, 3);
                break;
        }
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_close(db);
}

// Everything the scenes do with the stored progress, in a plausible order.
void useProgress(int amount) {
    LevelManager::getCurrentLevel();
    LevelManager::getCurrentIsland();
    LevelManager::getCurrentLevelIslandKey();
    LevelManager::isCurrentLastLevel();
    LevelManager::getLastLevelUnlocked();
    LevelManager::getLastIslandUnlocked();
    LevelManager::isFirstTime();
    for (int level = 0; level <= LevelManager::kLevelCount + 1; ++level) {
        for (int island = 0; island <= LevelManager::kIslandsPerLevel + 1; ++island)
            LevelManager::isLevelIslandLocked(level, island);
    }
    UserProgress::getUserLevel();
    UserProgress::getUserLevelXP();
    UserProgress::getTotalXPForNextLvl(UserProgress::getUserLevel());
    Inventory::getCurrentCoins();
    Inventory::getCurrentWeapon();
    for (int code = 0; code <= 6; ++code) Inventory::isWeaponUnlocked(code);

    // The level-end scene's pay-out, then the next island and level.
    UserProgress::addXP(amount);
    UserProgress::addXP(INT_MAX);
    Inventory::addCoins(amount);
    Inventory::addCoins(INT_MAX);
    LevelManager::goToNextIsland();
    LevelManager::goToNextLevel();
    LevelManager::getCurrentLevelIslandKey();
    // The store's buy button with the shipped prices and with the extremes.
    Inventory::buyWeapon(3, 150, 3);
    Inventory::buyWeapon(Inventory::getCurrentWeapon(), amount, amount);
    Inventory::buyWeapon(5, INT_MIN, INT_MIN);
    UserProgress::getTotalXPForNextLvl(UserProgress::getUserLevel());
}

}  // namespace

int storedSettings(const std::uint8_t* data, std::size_t size) {
    Input in{data, size};
    const std::uint8_t mode = in.byte();
    const int amount = in.number<std::int32_t>();

    engine::Settings::close();
    std::error_code error;
    fs::remove_all(folder(), error);
    fs::create_directories(folder(), error);
    const fs::path database = folder() / "settings.db";
    if (mode % 2 == 0) {
        std::ofstream(database, std::ios::binary)
            .write(reinterpret_cast<const char*>(in.data), static_cast<std::streamsize>(in.size));
    } else {
        writeRows(database, in);
    }
    engine::Settings::setDataDirectory(folder().string());
    useProgress(amount);
    // What was written must read back from the file as a new session would see it.
    engine::Settings::close();
    useProgress(0);
    engine::Settings::close();
    fs::remove_all(folder(), error);
    return 0;
}

}  // namespace fuzz_targets
