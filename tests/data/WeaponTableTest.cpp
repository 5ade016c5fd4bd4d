// The weapon table (kWeaponRows) against itself, the inventory's stored names and the store's
// shipped offers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/Inventory.h"
#include "data/WeaponCode.h"

namespace {

// Shots decide which rules a row must meet: with shots above 0 it needs a recharge time and a shot
// picture, otherwise it must have neither. Keys and pictures go into sets, whose insert reports
// false on a repeat.
TEST(WeaponTable, RowsAreWholeAndEachKindOfAttackHasWhatItNeeds) {
    std::set<std::string> keys;
    std::set<std::string> pictures;
    for (const WeaponRow& row : weaponRows()) {
        SCOPED_TRACE(row.key);
        EXPECT_TRUE(keys.insert(row.key).second) << "key given twice";
        EXPECT_NE(std::string(row.key), "none") << "\"none\" is what no weapon is stored as";
        EXPECT_TRUE(pictures.insert(row.picture).second) << "picture given twice";
        // Searching backwards from position 0 can match only at the very start, so this tests the
        // prefix.
        EXPECT_EQ(std::string(row.picture).rfind("images/", 0), 0u);
        EXPECT_GT(row.damage, 0);
        EXPECT_GT(row.scoreMultiplier, 0);
        EXPECT_GT(row.price, 0);
        EXPECT_GE(row.requiredLevel, 1);
        if (row.shots > 0) {
            EXPECT_GT(row.rechargeSeconds, 0.0f) << "a weapon that shoots recharges";
            EXPECT_STRNE(row.shotPicture, "") << "a shot needs a picture to fly as";
        } else {
            EXPECT_EQ(row.rechargeSeconds, 0.0f) << "a swing has no recharge";
            EXPECT_STREQ(row.shotPicture, "");
        }
    }
    EXPECT_EQ(static_cast<int>(keys.size()), kWeaponCount);
}

TEST(WeaponTable, LooksUpByCodeAndFallsBackToTheToiletPump) {
    for (const WeaponRow& row : weaponRows()) {
        // Comparing addresses proves that the lookup returns the table's own row, not merely one
        // with equal values.
        EXPECT_EQ(findWeaponRow(row.code), &row);
        EXPECT_EQ(&weaponRow(row.code), &row);
    }
    // Valid codes run from 1 to kWeaponCount, so 0 and kWeaponCount + 1 are the nearest misses on
    // either side.
    for (int code : {-1, 0, kWeaponCount + 1, 1000}) {
        EXPECT_EQ(findWeaponRow(code), nullptr) << code;
        EXPECT_EQ(weaponRow(code).code, WeaponToiletPump) << code;
    }
}

TEST(WeaponTable, TheInventoryStoresEachWeaponByItsRowsKey) {
    for (const WeaponRow& row : weaponRows()) {
        EXPECT_EQ(Inventory::getKeyForWeapon(row.code), row.key);
        EXPECT_EQ(Inventory::getCodeForWeapon(row.key), row.code);
    }
    // A code without a row is stored under the same fallback key that weaponRow gives.
    EXPECT_EQ(Inventory::getKeyForWeapon(kWeaponCount + 1), weaponRow(WeaponToiletPump).key);
}

// The store reads its offers from conf/StoreInfo.csv, which players' mods may change; the one the
// game ships says what the table says, line by line in code order.
TEST(WeaponTable, TheShippedStoreOffersEveryRowAtItsPriceAndLevel) {
    std::ifstream in(std::filesystem::path(BRINEHOOK_SOURCE_DIR) / "assets/conf/StoreInfo.csv");
    ASSERT_TRUE(in) << "assets/conf/StoreInfo.csv is missing";
    std::vector<std::string> offers;
    for (std::string line; std::getline(in, line);) {
        // Only lines with a tab count as offers; others are skipped and do not shift the indices
        // used below.
        if (line.find('\t') != std::string::npos) offers.push_back(line);
    }
    // This must stop the test on a wrong count, because the loop below indexes offers without a
    // check of its own.
    ASSERT_EQ(static_cast<int>(offers.size()), kWeaponCount);
    for (const WeaponRow& row : weaponRows()) {
        std::ostringstream expected;
        // The whole line is compared, so a changed separator, an extra column or a trailing
        // character fails as well as a wrong price.
        expected << row.code << '\t' << row.key << '\t' << row.price << '\t' << row.requiredLevel;
        // Codes start at 1 and the vector at 0, so code 1 is matched with the first offer.
        EXPECT_EQ(offers[static_cast<std::size_t>(row.code - 1)], expected.str());
    }
}

}  // namespace
