// The steps of the stored progress that write several values, in any order on any values, with
// any one of a step's writes failing: a step whose write failed must leave every stored value as
// it was before the step.
#include <sqlite3.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "FuzzInput.h"
#include "FuzzTargets.h"
#include "data/Inventory.h"
#include "data/LevelManager.h"
#include "data/LevelPayout.h"
#include "data/ProgressKeys.h"
#include "data/UserProgress.h"
#include "engine/storage/Settings.h"

namespace fuzz_targets {

namespace {

namespace fs = std::filesystem;

const fs::path& stepsFolder() {
    static const fs::path dir = storeFolder("steps");
    return dir;
}

// Mostly small values, as the game passes them, now and then any at all.
int gameNumber(Input& in) {
    const auto value = in.number<std::int32_t>();
    return (value & 0x40000000) ? value : value % 64;
}

// Every stored row, read past the store, as one text.
std::string snapshot(sqlite3* reader) {
    std::string all;
    sqlite3_stmt* rows = nullptr;
    if (sqlite3_prepare_v2(reader, "SELECT key, type, quote(value) FROM settings ORDER BY key", -1,
                           &rows, nullptr) != SQLITE_OK)
        return "?";
    while (sqlite3_step(rows) == SQLITE_ROW) {
        for (int column = 0; column < 3; ++column) {
            const unsigned char* text = sqlite3_column_text(rows, column);
            all += text ? reinterpret_cast<const char*>(text) : "";
            all += '\x1f';
        }
        all += '\n';
    }
    sqlite3_finalize(rows);
    return all;
}

void runStep(std::uint8_t op, Input& in) {
    engine::Settings& store = engine::Settings::shared();
    const int a = gameNumber(in);
    const int b = gameNumber(in);
    const int c = gameNumber(in);
    switch (op % 11) {
        case 0:
            LevelManager::setLastLevelIslandUnlocked(a, b);
            break;
        case 1:
            Inventory::buyWeapon(a, b, c);
            break;
        case 2:
            LevelPayout::pay(a, b);
            break;
        case 3:
            LevelManager::goToNextLevel();
            break;
        case 4:
            LevelManager::goToNextIsland();
            break;
        case 5:
            UserProgress::addXP(a);
            break;
        case 6:
            Inventory::collectWeapon(a);
            break;
        case 7:
            LevelManager::setCurrentLevelAndIsland(a, b);
            break;
        case 8:
            Inventory::addCoins(a);
            break;
        // Single writes that set up odd states for the steps.
        case 9: {
            static const char* keys[] = {progress_keys::kCurrentLevel,
                                         progress_keys::kCurrentIsland,
                                         progress_keys::kLastLevelUnlocked,
                                         progress_keys::kLastIslandUnlocked,
                                         progress_keys::kCoins,
                                         progress_keys::kUserLevel,
                                         progress_keys::kUserLevelXP};
            store.setInt(keys[static_cast<unsigned>(a) % 7], b);
            break;
        }
        default: {
            // Steps inside one step stay one step.
            engine::Settings::Transaction outer;
            Inventory::buyWeapon(a, b, c);
            LevelPayout::pay(b, c);
            break;
        }
    }
}

}  // namespace

int storedSteps(const std::uint8_t* data, std::size_t size) {
    Input in{data, size};
    engine::Settings::close();
    std::error_code error;
    fs::remove_all(stepsFolder(), error);
    fs::create_directories(stepsFolder(), error);
    engine::Settings::setDataDirectory(stepsFolder().string());
    engine::Settings::shared().contains("open");  // creates the file for the reader below
    sqlite3* reader = nullptr;
    sqlite3_open_v2((stepsFolder() / "settings.db").c_str(), &reader, SQLITE_OPEN_READONLY,
                    nullptr);

    for (int step = 0; step < 32 && in.size > 0; ++step) {
        const std::uint8_t op = in.byte();
        const int failing = in.byte() % 5;  // 0: none, else the step's write that fails
        int writes = 0;
        bool failed = false;
        engine::Settings::setWriteHookForTesting([&](const std::string&) {
            if (++writes != failing) return true;
            failed = true;
            return false;
        });
        const std::string before = snapshot(reader);
        runStep(op, in);
        engine::Settings::setWriteHookForTesting({});
        if (failed && snapshot(reader) != before) std::abort();
    }
    sqlite3_close(reader);
    engine::Settings::close();
    fs::remove_all(stepsFolder(), error);
    return 0;
}

}  // namespace fuzz_targets
