// An island's best score and stars: the rule, and what it keeps in the store.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/IslandInfo.h"
#include "data/IslandRecord.h"
#include "data/ObjectInfo.h"
#include "data/SequenceInfo.h"
#include "engine/base/RefPtr.h"
#include "engine/storage/Settings.h"

namespace {

// Checks how a cleared island's score becomes stars, and how the best score and the best stars
// survive in the settings store. The two plain tests call the scoring functions alone, while those
// on this fixture write through IslandRecord into engine::Settings. That store is shared by the
// whole process, so SetUp closes it before pointing it at a fresh folder, and TearDown closes it
// again before deleting the folder. A test calls reopen between writing and reading so that its
// checks see what a newly opened store gives back.
class IslandRecordStore : public ::testing::Test {
protected:
    void SetUp() override {
        static int counter = 0;
        // The process id keeps parallel test programs apart and the counter keeps tests within one
        // program apart: process 4242 uses brinehook-record-4242-1, then -2.
        folder_ =
            std::filesystem::temp_directory_path() /
            ("brinehook-record-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        engine::Settings::close();
        engine::Settings::setDataDirectory(folder_.string());
    }
    void TearDown() override {
        // Also cleared here, because an assertion or exception that ends a test early would leave
        // the hook set for the next one.
        engine::Settings::setWriteHookForTesting({});
        engine::Settings::close();
        engine::Settings::setDataDirectory("");
        std::filesystem::remove_all(folder_);
    }
    void reopen() {
        engine::Settings::close();
        engine::Settings::setDataDirectory(folder_.string());
    }
    std::filesystem::path folder_;
};

TEST(IslandStars, ComeAtTheSharesOfTheHighestScore) {
    struct Case {
        int score;
        int highest;
        int stars;
    };
    // The steps lie at 50 and 80 percent, both inclusive. 1 of 3 is 33 percent and gives one star,
    // 2 of 3 is 67 and gives two. A negative score still earns one star, and a highest score of 0
    // gives three.
    const Case cases[] = {
        {0, 100, 1},   {49, 100, 1}, {50, 100, 2}, {79, 100, 2}, {80, 100, 3}, {100, 100, 3},
        {250, 100, 3}, {0, 0, 3},    {-5, 100, 1}, {1, 3, 1},    {2, 3, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IslandRecord::starsFor(c.score, c.highest), c.stars)
            << c.score << " of " << c.highest;
    }
}

TEST(IslandHighestScore, SumsEveryObjectOfEverySequenceTimesTheLevel) {
    auto object = [](const char* type) {
        return ObjectInfo::createObjectInfo(type, "move;1", "1");
    };
    SequenceInfo* first = SequenceInfo::createSequenceInfo({object("croc"), object("bottle")});
    SequenceInfo* second = SequenceInfo::createSequenceInfo({object("croc"), object("boss")});
    // Level 2, island 3: the sum 21 must be doubled to 42, and the island number must not enter
    // into it.
    engine::RefPtr<IslandInfo> island(IslandInfo::createLevelInfo(2, 3, 0, {first, second}));
    auto points = [](const std::string& type) {
        if (type == "croc") return 3;
        if (type == "boss") return 15;
        return 0;
    };
    EXPECT_EQ(IslandRecord::highestScore(*island, points), (3 + 0 + 3 + 15) * 2);
    // Serving objects does not change what the island could give.
    while (island->getNextObjectInfo()) {
    }
    EXPECT_EQ(IslandRecord::highestScore(*island, points), (3 + 0 + 3 + 15) * 2);
}

TEST_F(IslandRecordStore, KeepsTheBestOfEachAndNothingElse) {
    EXPECT_EQ(IslandRecord::bestScore(1, 1), 0);
    EXPECT_EQ(IslandRecord::stars(1, 1), 0);
    EXPECT_TRUE(IslandRecord::recordCleared(1, 1, 50, 100));
    reopen();
    // The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(engine::Settings::shared().getInt("best_score_1_1", -1), 50);
    EXPECT_EQ(engine::Settings::shared().getInt("stars_1_1", -1), 2);
    // A worse run changes nothing.
    EXPECT_FALSE(IslandRecord::recordCleared(1, 1, 10, 100));
    EXPECT_EQ(IslandRecord::bestScore(1, 1), 50);
    EXPECT_EQ(IslandRecord::stars(1, 1), 2);
    // An equal one is no new best either.
    EXPECT_FALSE(IslandRecord::recordCleared(1, 1, 50, 100));
    // More stars on a harder weapon's scale, with fewer points: the stars rise, the best stays.
    EXPECT_FALSE(IslandRecord::recordCleared(1, 1, 40, 50));
    EXPECT_EQ(IslandRecord::bestScore(1, 1), 50);
    EXPECT_EQ(IslandRecord::stars(1, 1), 3);
    // 90 of 1000 is worth one star, yet the three already stored must stay while the best score
    // rises.
    EXPECT_TRUE(IslandRecord::recordCleared(1, 1, 90, 1000));
    EXPECT_EQ(IslandRecord::bestScore(1, 1), 90);
    EXPECT_EQ(IslandRecord::stars(1, 1), 3);
    // Other islands are untouched.
    EXPECT_FALSE(engine::Settings::shared().contains("best_score_1_2"));
    EXPECT_FALSE(engine::Settings::shared().contains("stars_2_1"));
    // A first clear with no points is still a cleared island with its star.
    EXPECT_TRUE(IslandRecord::recordCleared(3, 5, 0, 100));
    EXPECT_EQ(IslandRecord::stars(3, 5), 1);
    EXPECT_TRUE(engine::Settings::shared().contains("best_score_3_5"));
}

TEST_F(IslandRecordStore, AFailedWriteKeepsBothOldValues) {
    IslandRecord::recordCleared(1, 2, 20, 100);
    // Only the write of the stars is refused; the best score must then not change on its own.
    engine::Settings::setWriteHookForTesting(
        [](const std::string& key) { return key != "stars_1_2"; });
    IslandRecord::recordCleared(1, 2, 90, 100);
    engine::Settings::setWriteHookForTesting({});
    reopen();
    EXPECT_EQ(IslandRecord::bestScore(1, 2), 20);
    EXPECT_EQ(IslandRecord::stars(1, 2), 1);
}

TEST_F(IslandRecordStore, DamagedValuesReadAsWithinRange) {
    // Written straight to the store, past recordCleared, so the reading side has to do the
    // clamping.
    engine::Settings::shared().setInt("stars_2_2", 99);
    engine::Settings::shared().setInt("best_score_2_2", -7);
    EXPECT_EQ(IslandRecord::stars(2, 2), 3);
    EXPECT_EQ(IslandRecord::bestScore(2, 2), 0);
}

}  // namespace
