// Stored progress that no version of the game writes: values out of range, of another type, or
// of a storage type the store never uses. Every scene that reads the store is built on it and
// run; then the game itself starts and plays on such a data folder.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <functional>
#include <memory>

#include "GameRun.h"
#include "app/LoadingScene.h"
#include "data/Inventory.h"
#include "data/LevelManager.h"
#include "data/LevelsInfo.h"
#include "data/ProgressKeys.h"
#include "data/UserProgress.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Random.h"
#include "engine/core/Stage.h"
#include "engine/files/AssetFiles.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/storage/Settings.h"
#include "game/GameScene.h"
#include "scenes/IntroScene.h"
#include "scenes/LevelEndScene.h"
#include "scenes/LevelSelectionScene.h"
#include "scenes/StoreScene.h"

using namespace robustness;
namespace keys = progress_keys;

namespace {

const char* const kIntKeys[] = {
    keys::kCurrentLevel, keys::kCurrentIsland, keys::kLastLevelUnlocked, keys::kLastIslandUnlocked,
    keys::kCoins,        keys::kUserLevel,     keys::kUserLevelXP};

std::vector<std::string> boolKeys() {
    std::vector<std::string> all = {keys::kFirstTime};
    for (const char* weapon : {"toilet_pump", "sword", "pistol", "chainsaw", "flamethrower"})
        all.push_back(std::string(keys::kWeaponUnlockedPrefix) + weapon);
    return all;
}

// One row as the database holds it: the type code the store wrote and the SQL value.
struct Row {
    std::string key;
    int type;
    std::function<void(sqlite3_stmt*, int)> bind;
};

auto integer(long long value) {
    return [value](sqlite3_stmt* s, int i) { sqlite3_bind_int64(s, i, value); };
}
auto text(std::string value) {
    return [value](sqlite3_stmt* s, int i) {
        sqlite3_bind_text(s, i, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    };
}
auto real(double value) {
    return [value](sqlite3_stmt* s, int i) { sqlite3_bind_double(s, i, value); };
}
auto blob() {
    return [](sqlite3_stmt* s, int i) { sqlite3_bind_blob(s, i, "\0\1\2", 3, SQLITE_STATIC); };
}
auto null() {
    return [](sqlite3_stmt* s, int i) { sqlite3_bind_null(s, i); };
}

constexpr int kBool = 1, kInt = 2, kText = 3;

struct Profile {
    const char* name;
    std::function<std::vector<Row>()> rows;
};

// Every key with one kind of bad value.
std::vector<Row> everyKey(std::function<void(sqlite3_stmt*, int)> intValue, int intType,
                          std::function<void(sqlite3_stmt*, int)> boolValue, int boolType,
                          std::function<void(sqlite3_stmt*, int)> weaponValue, int weaponType) {
    std::vector<Row> rows;
    for (const char* key : kIntKeys) rows.push_back({key, intType, intValue});
    for (const std::string& key : boolKeys()) rows.push_back({key, boolType, boolValue});
    rows.push_back({keys::kCurrentWeapon, weaponType, weaponValue});
    return rows;
}

const Profile kProfiles[] = {
    {"zero", [] { return everyKey(integer(0), kInt, integer(0), kBool, text(""), kText); }},
    {"negative",
     [] { return everyKey(integer(-7), kInt, integer(-1), kBool, text("none"), kText); }},
    {"beyond_the_game",
     [] {
         return std::vector<Row>{
             {keys::kCurrentLevel, kInt, integer(4)},
             {keys::kCurrentIsland, kInt, integer(6)},
             {keys::kLastLevelUnlocked, kInt, integer(9)},
             {keys::kLastIslandUnlocked, kInt, integer(99)},
             {keys::kCoins, kInt, integer(-100)},
             {keys::kUserLevel, kInt, integer(0)},
             {keys::kUserLevelXP, kInt, integer(1000000)},
             {keys::kCurrentWeapon, kText, text("laser")},
             {keys::kFirstTime, kBool, integer(2)},
         };
     }},
    {"largest",
     [] {
         return everyKey(integer(INT_MAX), kInt, integer(INT_MAX), kBool,
                         text(std::string(20000, 'x')), kText);
     }},
    {"smallest",
     [] { return everyKey(integer(INT_MIN), kInt, integer(INT_MIN), kBool, text("\n"), kText); }},
    {"wider_than_int",
     [] {
         return everyKey(integer(1LL << 40), kInt, integer(-(1LL << 40)), kBool,
                         text(std::string("pistol\0x", 8)), kText);
     }},
    // Written with another type than the game reads them with.
    {"other_types", [] { return everyKey(text("3"), kText, integer(1), kInt, integer(3), kInt); }},
    // The right type code over a storage the store never writes, and unknown type codes.
    {"odd_storage",
     [] {
         std::vector<Row> rows = everyKey(real(2.5), kInt, blob(), kBool, null(), kText);
         rows.push_back({keys::kCurrentLevel, 9, integer(2)});
         rows.push_back({keys::kCurrentIsland, -1, text("2")});
         return rows;
     }},
};

void PrintTo(const Profile& profile, std::ostream* out) {
    *out << profile.name;
}

void writeRows(const fs::path& folder, const std::vector<Row>& rows) {
    fs::create_directories(folder);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((folder / "settings.db").c_str(), &db), SQLITE_OK);
    sqlite3_exec(db,
                 "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, type "
                 "INTEGER NOT NULL, value)",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO settings (key, type, value) VALUES (?1, ?2, ?3)",
                       -1, &insert, nullptr);
    for (const Row& row : rows) {
        sqlite3_bind_text(insert, 1, row.key.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(insert, 2, row.type);
        row.bind(insert, 3);
        EXPECT_EQ(sqlite3_step(insert), SQLITE_DONE) << row.key;
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_close(db);
}

class CorruptSettings : public testing::TestWithParam<Profile> {
protected:
    void SetUp() override {
        folder_ = scratchFolder(std::string("settings-") + GetParam().name);
        writeRows(folder_ / "data", GetParam().rows());
    }
    void TearDown() override {
        if (!HasFailure()) fs::remove_all(folder_);
    }
    fs::path folder_;
};

// Builds the scene, shows it and runs it for a while (a scene that replaces itself is run too).
// A scene that cannot be built fails the helper; callers wrap it in ASSERT_NO_FATAL_FAILURE so
// that the test stops there too.
void runScene(engine::HeadlessHost& host, engine::Scene* scene, int ticks) {
    ASSERT_NE(scene, nullptr);
    engine::Stage& stage = engine::Stage::instance();
    if (stage.getRunningScene()) {
        stage.replaceScene(scene);
    } else {
        stage.runWithScene(scene);
    }
    stage.applySceneChanges();
    host.tick(ticks);
    // Taps spread over the screen reach whatever buttons the scene shows.
    for (float x : {0.1f, 0.5f, 0.9f}) {
        for (float y : {0.1f, 0.5f, 0.9f}) {
            host.tap({x * 1920.0f, y * 1080.0f});
            host.tick(10);
        }
    }
}

TEST_P(CorruptSettings, EveryScreenThatReadsTheStoreComesUpAndRuns) {
    engine::AssetFiles::setRoot(BRINEHOOK_ASSET_DIR);
    engine::Settings::setDataDirectory((folder_ / "data").string());
    engine::Random::seed(99);
    auto host = std::make_unique<engine::HeadlessHost>(1920, 1080);

    // What the scenes ask of the progress classes, and what the level end writes.
    LevelManager::getCurrentLevelIslandKey();
    for (int level = 1; level <= 3; ++level)
        for (int island = 1; island <= 5; ++island)
            LevelManager::isLevelIslandLocked(level, island);
    UserProgress::getTotalXPForNextLvl(UserProgress::getUserLevel());
    Inventory::getCurrentWeapon();

    // The splash lasts 5 s; then one asset loads per frame.
    ASSERT_NO_FATAL_FAILURE(runScene(*host, LoadingScene::create(), 720));
    ASSERT_NO_FATAL_FAILURE(runScene(*host, LevelSelectionScene::createLevelSelectionScene(), 120));
    ASSERT_NO_FATAL_FAILURE(runScene(*host, IntroScene::createIntroScene(), 120));
    if (Inventory::getCurrentWeapon() != 0) {
        ASSERT_NO_FATAL_FAILURE(runScene(*host, StoreScene::createStoreScene(), 120));
    }
    LevelsInfo::getInstance()->reset();
    ASSERT_NO_FATAL_FAILURE(runScene(*host, GameScene::createScene(), 600));
    // The level end pays out the most a run could bring on top of the stored values.
    ASSERT_NO_FATAL_FAILURE(
        runScene(*host, LevelEndScene::createLevelEndScene(INT_MAX, INT_MAX, 0, 1), 360));

    host.reset();
    engine::AutoreleasePool::drain();
    engine::Settings::close();
    engine::Settings::setDataDirectory("");
}

TEST_P(CorruptSettings, TheGameStartsAndPlays) {
    const fs::path assets = BRINEHOOK_ASSET_DIR;
    for (const char* arguments : {"", "--play 1-1"}) {
        SCOPED_TRACE(arguments);
        const RunResult run =
            runGame(folder_, assets, folder_ / "data", arguments, true, kPlayTicks / 2);
        EXPECT_EQ(run.status, 0) << run.errors;
        EXPECT_TRUE(run.screenshotWritten) << run.errors;
    }
}

INSTANTIATE_TEST_SUITE_P(Profiles, CorruptSettings, testing::ValuesIn(kProfiles),
                         [](const testing::TestParamInfo<Profile>& test) {
                             return std::string(test.param.name);
                         });

}  // namespace
