// The stored progress rules, each case on a fresh data folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "data/Inventory.h"
#include "data/LevelManager.h"
#include "data/UserProgress.h"
#include "engine/storage/Settings.h"

namespace {

// LevelManager, Inventory and UserProgress all keep their values in the one shared
// engine::Settings, so the fixture points that store at a folder of its own and closes it around
// each test. A store left open would carry one test's values into the next.
class StoredProgress : public ::testing::Test {
protected:
    void SetUp() override {
        static int counter = 0;
        // The process id keeps test runs that go on side by side apart, and the counter does the
        // same for the tests within one process.
        folder_ =
            std::filesystem::temp_directory_path() /
            ("brinehook-progress-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        // Process ids get reused, so a folder left by an earlier run could carry the same name and
        // bring its old values along.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        engine::Settings::close();
        engine::Settings::setDataDirectory(folder_.string());
    }
    void TearDown() override {
        // The store is closed before its folder is deleted, so that it is not open on files that
        // are going away.
        engine::Settings::close();
        engine::Settings::setDataDirectory("");
        std::filesystem::remove_all(folder_);
    }
    // Closing and reopening the store shows what really was written.
    void reopen() {
        engine::Settings::close();
        engine::Settings::setDataDirectory(folder_.string());
    }
    static void setMark(int level, int island) {
        LevelManager::setLastLevelIslandUnlocked(level, island);
    }
    // Writes both keys directly instead of going through addXP, so a case can begin at any level.
    // The points count from the start of that level, not from the start of the game.
    static void setXP(int level, int points) {
        engine::Settings::shared().setInt("current_user_level_key", level);
        engine::Settings::shared().setInt("current_user_level_xp_key", points);
    }

    std::filesystem::path folder_;
};

TEST_F(StoredProgress, FreshStoreDefaults) {
    EXPECT_EQ(LevelManager::getCurrentLevel(), 1);
    EXPECT_EQ(LevelManager::getCurrentIsland(), 1);
    EXPECT_EQ(LevelManager::getCurrentLevelIslandKey(), "1-1");
    EXPECT_EQ(LevelManager::getLastLevelUnlocked(), 1);
    EXPECT_EQ(LevelManager::getLastIslandUnlocked(), 1);
    EXPECT_FALSE(LevelManager::isCurrentLastLevel());
    EXPECT_TRUE(LevelManager::isFirstTime());
    EXPECT_EQ(Inventory::getCurrentCoins(), 0);
    EXPECT_EQ(Inventory::getCurrentWeapon(), 0);
    // Code 1, the toilet pump, is part of this range as well: a new player owns no weapon as far
    // as the store is concerned, and the equipped code is 0.
    for (int code = 0; code <= 5; ++code) EXPECT_FALSE(Inventory::isWeaponUnlocked(code)) << code;
    EXPECT_EQ(UserProgress::getUserLevel(), 1);
    EXPECT_EQ(UserProgress::getUserLevelXP(), 0);
    EXPECT_FALSE(LevelManager::isLevelIslandLocked(1, 1));
    EXPECT_TRUE(LevelManager::isLevelIslandLocked(1, 2));
}

// Writes through the classes and reads back through the raw keys. Saved games are found by these
// exact key texts, so renaming one in the classes would make existing progress unreadable.
TEST_F(StoredProgress, ValuesSurviveReopeningAndUseTheirKeys) {
    LevelManager::setCurrentLevel(2);
    LevelManager::setCurrentIsland(4);
    setMark(2, 4);
    Inventory::addCoins(40);
    Inventory::addCoins(-15);
    Inventory::unlockWeapon(3);
    Inventory::equipWeapon(3);
    LevelManager::setFirstTime(false);
    reopen();
    engine::Settings& store = engine::Settings::shared();
    // The defaults passed to these reads differ from the expected values, so a key that was never
    // written fails the check instead of passing by luck.
    EXPECT_EQ(store.getInt("current_level", 0), 2);
    EXPECT_EQ(store.getInt("current_island", 0), 4);
    EXPECT_EQ(store.getInt("last_level_unlocked", 0), 2);
    EXPECT_EQ(store.getInt("last_island_unlocked", 0), 4);
    EXPECT_EQ(store.getInt("coin_save_key", 0), 25);
    EXPECT_TRUE(store.getBool("is_weapon_unlocked_key_pistol", false));
    // The equipped weapon is saved by its key text, not its number: code 3 comes back as "pistol",
    // the same text that ends the unlock key checked just above.
    EXPECT_EQ(store.getString("current_weapon_save_key", ""), "pistol");
    EXPECT_FALSE(store.getBool("first_time_key", true));
    EXPECT_EQ(LevelManager::getCurrentLevelIslandKey(), "2-4");
    EXPECT_EQ(Inventory::getCurrentWeapon(), 3);
}

TEST_F(StoredProgress, NothingIsCachedBetweenCalls) {
    // Reading once before the raw write matters: a getter that kept its first answer would still
    // say 1 after the store has changed to 3.
    EXPECT_EQ(LevelManager::getCurrentIsland(), 1);
    engine::Settings::shared().setInt("current_island", 3);
    EXPECT_EQ(LevelManager::getCurrentIsland(), 3);
    engine::Settings::shared().setString("current_weapon_save_key", "sword");
    EXPECT_EQ(Inventory::getCurrentWeapon(), 2);
}

// The mark compares level first and island second. With the mark at 2-3, 1-5 is open although 5 is
// above 3, and 3-1 is locked although 1 is below 3. The marked island itself is open.
TEST_F(StoredProgress, UnlockMark) {
    struct Case {
        int level, island;
        bool locked;
    };
    setMark(2, 3);
    for (Case c : {Case{1, 1, false}, Case{1, 5, false}, Case{2, 1, false}, Case{2, 3, false},
                   Case{2, 4, true}, Case{2, 5, true}, Case{3, 1, true}}) {
        EXPECT_EQ(LevelManager::isLevelIslandLocked(c.level, c.island), c.locked)
            << c.level << "-" << c.island;
    }
    // The mark is stored as given, backwards too (callers only ever move it forwards).
    setMark(1, 2);
    EXPECT_EQ(LevelManager::getLastLevelUnlocked(), 1);
    EXPECT_EQ(LevelManager::getLastIslandUnlocked(), 2);
}

// The result tells whether there was a further island in the current level. On island 5 it is
// false and the current position stays put, yet the mark may still move: from 1-5 with the mark at
// 1-5, the player remains on 1-5 while 2-1 opens. Entering that level is left to goToNextLevel.
TEST_F(StoredProgress, GoToNextIsland) {
    struct Case {
        const char* why;
        int level, island, markLevel, markIsland;
        bool result;
        int expectedIsland, expectedMarkLevel, expectedMarkIsland;
    };
    const Case cases[] = {
        {"island 4 moves on to 5 and opens it", 1, 4, 1, 4, true, 5, 1, 5},
        {"island 1 moves on to 2 and opens it", 2, 1, 2, 1, true, 2, 2, 2},
        {"an island played again keeps the further mark", 1, 2, 2, 3, true, 3, 2, 3},
        {"island 5 opens the next level", 1, 5, 1, 5, false, 5, 2, 1},
        {"island 5 of level 2 opens level 3", 2, 5, 2, 5, false, 5, 3, 1},
        {"an already open next level keeps the mark", 1, 5, 3, 2, false, 5, 3, 2},
        {"island 5 of the last level changes nothing", 3, 5, 3, 5, false, 5, 3, 5},
    };
    // The cases share one store, so each sets all four values itself and does not depend on what
    // the case before it left behind.
    for (const Case& c : cases) {
        LevelManager::setCurrentLevel(c.level);
        LevelManager::setCurrentIsland(c.island);
        setMark(c.markLevel, c.markIsland);
        EXPECT_EQ(LevelManager::goToNextIsland(), c.result) << c.why;
        EXPECT_EQ(LevelManager::getCurrentLevel(), c.level) << c.why;
        EXPECT_EQ(LevelManager::getCurrentIsland(), c.expectedIsland) << c.why;
        EXPECT_EQ(LevelManager::getLastLevelUnlocked(), c.expectedMarkLevel) << c.why;
        EXPECT_EQ(LevelManager::getLastIslandUnlocked(), c.expectedMarkIsland) << c.why;
    }
}

TEST_F(StoredProgress, GoToNextLevel) {
    LevelManager::setCurrentLevel(2);
    LevelManager::setCurrentIsland(5);
    EXPECT_TRUE(LevelManager::goToNextLevel());
    EXPECT_EQ(LevelManager::getCurrentLevelIslandKey(), "3-1");
    EXPECT_TRUE(LevelManager::isCurrentLastLevel());

    // Island 5 is set so that a refused call can be told from one that resets the island: the key
    // has to stay "3-5", not fall back to "3-1".
    LevelManager::setCurrentIsland(5);
    EXPECT_FALSE(LevelManager::goToNextLevel());
    EXPECT_EQ(LevelManager::getCurrentLevelIslandKey(), "3-5");
}

// Points beyond a level's need carry over, and one call can climb several levels. From level 1
// with 8 points, adding 20 gives 28; level 1 takes 10 and level 2 takes 13, which leaves 5 at
// level 3, short of the 18 needed there.
TEST_F(StoredProgress, Experience) {
    struct Case {
        const char* why;
        int level, points, amount;
        bool rose;
        int expectedLevel, expectedPoints;
    };
    const Case cases[] = {
        {"one short of the next level", 1, 8, 1, false, 1, 9},
        {"exactly enough", 1, 8, 2, true, 2, 0},
        {"two levels at once, remainder kept", 1, 8, 20, true, 3, 5},
        {"from zero at level 4 (needs 25)", 4, 0, 24, false, 4, 24},
        {"level 5 needs 34", 5, 0, 34, true, 6, 0},
        {"nothing added", 2, 3, 0, false, 2, 3},
    };
    for (const Case& c : cases) {
        setXP(c.level, c.points);
        EXPECT_EQ(UserProgress::addXP(c.amount), c.rose) << c.why;
        EXPECT_EQ(UserProgress::getUserLevel(), c.expectedLevel) << c.why;
        EXPECT_EQ(UserProgress::getUserLevelXP(), c.expectedPoints) << c.why;
    }
    // The expected needs follow level * level + 9, for example 4 * 4 + 9 = 25.
    for (auto [level, need] : {std::pair{1, 10}, {2, 13}, {3, 18}, {4, 25}, {5, 34}}) {
        EXPECT_EQ(UserProgress::getTotalXPForNextLvl(level), need);
    }
}

// The two directions are not exact opposites. Code 0 gives "toilet_pump", but that text gives code
// 1; only "none" and texts that match no weapon give 0. Codes outside the range fall back to
// "toilet_pump".
TEST_F(StoredProgress, WeaponCodesAndKeys) {
    struct Case {
        int code;
        const char* key;
    };
    for (Case c : {Case{0, "toilet_pump"}, Case{1, "toilet_pump"}, Case{2, "sword"},
                   Case{3, "pistol"}, Case{4, "chainsaw"}, Case{5, "flamethrower"},
                   Case{6, "toilet_pump"}, Case{-1, "toilet_pump"}}) {
        EXPECT_EQ(Inventory::getKeyForWeapon(c.code), c.key) << c.code;
    }
    struct Back {
        const char* key;
        int code;
    };
    // The match is case sensitive, so "Sword" counts as unknown. Each text is also tried through
    // the store, where an unknown saved weapon has to read as 0.
    for (Back b : {Back{"none", 0}, Back{"toilet_pump", 1}, Back{"sword", 2}, Back{"pistol", 3},
                   Back{"chainsaw", 4}, Back{"flamethrower", 5}, Back{"Sword", 0}, Back{"laser", 0},
                   Back{"", 0}}) {
        EXPECT_EQ(Inventory::getCodeForWeapon(b.key), b.code) << b.key;
        engine::Settings::shared().setString("current_weapon_save_key", b.key);
        EXPECT_EQ(Inventory::getCurrentWeapon(), b.code) << b.key;
    }
}

// Coins are checked before the level, so a buyer who lacks both is told about the coins. Both
// limits are inclusive: 150 coins pay a price of 150 and leave 0.
TEST_F(StoredProgress, Purchases) {
    struct Case {
        const char* why;
        int coins, userLevel, price, requiredLevel;
        int result, coinsAfter;
        bool owned;
    };
    const Case cases[] = {
        {"too few coins, whatever the level", 100, 9, 150, 1, Inventory::NOT_ENOUGH_COINS, 100,
         false},
        {"too few coins and too low a level", 100, 1, 150, 5, Inventory::NOT_ENOUGH_COINS, 100,
         false},
        {"enough coins, level too low", 200, 2, 150, 3, Inventory::NOT_ENOUGH_LEVEL, 200, false},
        {"bought and equipped", 200, 3, 150, 3, Inventory::PURCHASE_SUCCESSFUL, 50, true},
        {"exactly the price", 150, 1, 150, 1, Inventory::PURCHASE_SUCCESSFUL, 0, true},
    };
    for (const Case& c : cases) {
        engine::Settings::shared().setInt("coin_save_key", c.coins);
        // A successful case leaves the chainsaw owned and equipped, so both are undone before the
        // next one.
        engine::Settings::shared().setBool("is_weapon_unlocked_key_chainsaw", false);
        engine::Settings::shared().setString("current_weapon_save_key", "none");
        setXP(c.userLevel, 0);
        EXPECT_EQ(Inventory::buyWeapon(4, c.price, c.requiredLevel), c.result) << c.why;
        EXPECT_EQ(Inventory::getCurrentCoins(), c.coinsAfter) << c.why;
        EXPECT_EQ(Inventory::isWeaponUnlocked(4), c.owned) << c.why;
        // A purchase also equips the weapon, while a refused one leaves the "none" set above,
        // which reads as 0.
        EXPECT_EQ(Inventory::getCurrentWeapon(), c.owned ? 4 : 0) << c.why;
    }
}

}  // namespace
