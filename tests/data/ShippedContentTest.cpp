// Checks the level tables and the text files the game ships with.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "data/LevelsInfo.h"
#include "data/PlayerSettings.h"
#include "data/TolvanI18n.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/files/AssetFiles.h"
#include "objects/enemies/EnemyKind.h"

namespace {

// Every type the play scene's object factory builds: the pickups, and the kinds of the enemy
// table that the level tables may name.
const std::set<std::string>& factoryTypes() {
    // Built by the lambda on the first call and kept for the program's life, so the returned
    // reference stays valid.
    static const std::set<std::string> types = [] {
        std::set<std::string> all = {"bottle", "chest", "toilet-pump"};
        for (const EnemyKind& kind : enemyKinds()) {
            // A kind with an empty type is left out, so that an object with an empty type counts
            // as unknown.
            if (*kind.type) all.insert(kind.type);
        }
        return all;
    }();
    return types;
}

// In level order: kBosses[level - 1] belongs on the fifth island of that level.
const char* kBosses[] = {"CrocBoss", "snowman", "carnivorePlant"};

// Prefers the built assets when they hold the level table and otherwise falls back to the source
// tree's assets folder.
std::string assetRoot() {
    std::filesystem::path built(BRINEHOOK_ASSET_DIR);
    if (std::filesystem::exists(built / "conf/Levels.csv")) return built.string();
    return (std::filesystem::path(BRINEHOOK_SOURCE_DIR) / "assets").string();
}

// The asset root is global to the process, so the fixture remembers the previous one and puts it
// back after each test.
class ShippedContent : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = engine::AssetFiles::getRoot();
        engine::AssetFiles::setRoot(assetRoot());
    }
    void TearDown() override {
        engine::AssetFiles::setRoot(previous_);
        engine::AutoreleasePool::drain();
    }
    std::string previous_;
};

// The key of the level table: level 2, island 4 gives "2-4".
std::string keyOf(int level, int island) {
    return std::to_string(level) + "-" + std::to_string(island);
}

TEST_F(ShippedContent, LevelTablesAreCompleteAndLoadCleanly) {
    // The count of problems is global, so it is zeroed just before loading; what stands there
    // afterwards comes from this load.
    engine::resetReportedProblems();
    LevelsInfo info;
    EXPECT_EQ(engine::reportedProblemCount(), 0) << "the shipped tables have broken lines";

    for (const auto& [name, sequence] : info.getSequencesByName()) {
        ASSERT_FALSE(sequence->objects.empty()) << name;
        for (ObjectInfo* object : sequence->objects) {
            EXPECT_TRUE(factoryTypes().count(object->type))
                << "sequence " << name << " names unknown type '" << object->type << "'";
        }
    }
    // Three levels of five islands. With the lookups below each finding its record, the exact size
    // also rules out extra keys.
    EXPECT_EQ(info.getLevelsByKey().size(), 15u);
    for (int level = 1; level <= 3; ++level) {
        for (int island = 1; island <= 5; ++island) {
            IslandInfo* record = info.findLevelInfo(keyOf(level, island));
            ASSERT_NE(record, nullptr) << keyOf(level, island);
            EXPECT_EQ(record->level, level);
            EXPECT_EQ(record->island, island);
            EXPECT_NE(record->getNextObjectInfo(), nullptr) << keyOf(level, island);
        }
    }
}

TEST_F(ShippedContent, EveryListedSequenceExists) {
    // The sequence names are taken from the raw text, not from the loaded islands, so a name that
    // loading had passed over would still be looked up here.
    const std::string levels = engine::AssetFiles::readText("conf/Levels.csv");
    const std::string sequences = engine::AssetFiles::readText("conf/Sequences.csv");
    ASSERT_FALSE(levels.empty());
    ASSERT_EQ(levels.find('\r'), std::string::npos) << "line feeds only";
    ASSERT_EQ(sequences.find('\r'), std::string::npos) << "line feeds only";
    LevelsInfo info;
    // Skips the heading line. Without any line feed, npos + 1 wraps to 0 and reading starts at the
    // beginning.
    std::size_t start = levels.find('\n') + 1;
    int lines = 0;
    while (start < levels.size()) {
        std::size_t end = levels.find('\n', start);
        // The last line may lack its line feed; a length of npos then takes the rest of the text.
        std::string line = levels.substr(start, end == std::string::npos ? end : end - start);
        start = end == std::string::npos ? levels.size() : end + 1;
        // A line without a tab, such as a blank one, holds no island and is not counted.
        if (line.find('\t') == std::string::npos) continue;
        ++lines;
        // The sequences are the last column, parted by bars.
        std::string list = line.substr(line.rfind('\t') + 1);
        std::size_t at = 0;
        // The "<=" matters for a trailing bar: in "a|" the second round starts at 2, the size of
        // the list, and takes an empty name, which is then looked up like the others instead of
        // being passed over.
        while (at <= list.size()) {
            std::size_t bar = list.find('|', at);
            std::string name = list.substr(at, bar == std::string::npos ? bar : bar - at);
            EXPECT_NE(info.findSequence(name), nullptr) << "'" << name << "' in " << line;
            if (bar == std::string::npos) break;
            at = bar + 1;
        }
    }
    EXPECT_EQ(lines, 15);
}

TEST_F(ShippedContent, BossIslandsServeTheirBossAndOthersDoNot) {
    LevelsInfo info;
    // A fixed seed makes any random serving order the same on each run.
    engine::Random::seed(7);
    for (int level = 1; level <= 3; ++level) {
        for (int island = 1; island <= 5; ++island) {
            IslandInfo* record = info.findLevelInfo(keyOf(level, island));
            ASSERT_NE(record, nullptr);
            std::multiset<std::string> served;
            int objects = 0;
            while (ObjectInfo* object = record->getNextObjectInfo()) {
                served.insert(object->type);
                // Stops the test at the 500th object, so an island that never runs out fails
                // instead of hanging.
                ASSERT_LT(++objects, 500);
            }
            EXPECT_FLOAT_EQ(record->getAdvancePercent(), 1.0f);
            for (int b = 0; b < 3; ++b) {
                // For level 2 only island 5 may serve a boss: kBosses[1] exactly once, the other
                // two not at all.
                const bool expected = island == 5 && b == level - 1;
                EXPECT_EQ(served.count(kBosses[b]), expected ? 1u : 0u)
                    << kBosses[b] << " on " << keyOf(level, island);
            }
        }
    }
}

TEST_F(ShippedContent, IslandPositionsCoverEveryIslandInsideTheMap) {
    LevelsInfo info;
    ASSERT_EQ(info.getIslandPositions().size(), 3u);
    for (int level = 1; level <= 3; ++level) {
        ASSERT_EQ(info.getIslandPositions()[level - 1].size(), 5u) << level;
        for (int island = 1; island <= 5; ++island) {
            engine::Vec2 p = info.findIslandPosition(level, island);
            // Positions are fractions of the map, so on 1920 x 1080 these bounds keep an island
            // between 192 and 1728 across and between 270 and about 778 in height.
            EXPECT_GT(p.x, 0.1f);
            EXPECT_LT(p.x, 0.9f);
            EXPECT_GT(p.y, 0.25f);
            EXPECT_LT(p.y, 0.72f);
            // Comparing only with lower island numbers takes each pair once.
            for (int other = 1; other < island; ++other) {
                engine::Vec2 q = info.findIslandPosition(level, other);
                // in map pixels of 1920 x 1080
                float dx = (p.x - q.x) * 1920, dy = (p.y - q.y) * 1080;
                // Squares are compared to spare the root: 200 across and 250 up give 102500, above
                // the 90000 of 300 pixels, and pass.
                EXPECT_GT(dx * dx + dy * dy, 300.0f * 300.0f)
                    << "islands " << other << " and " << island << " of level " << level;
            }
        }
        // The route runs from lower left to upper right.
        EXPECT_LT(info.findIslandPosition(level, 1).x, info.findIslandPosition(level, 5).x);
        EXPECT_LT(info.findIslandPosition(level, 1).y, info.findIslandPosition(level, 5).y);
    }
}

const std::set<std::string> kPickups = {"bottle", "chest", "toilet-pump"};

// Every object of an island in list order (random order only changes the order).
std::vector<ObjectInfo*> objectsOf(IslandInfo* island) {
    // The list is gathered without serving anything, so the island's progress is not touched. The
    // pointers are borrowed from the sequences and are good only while those live.
    std::vector<ObjectInfo*> objects;
    for (SequenceInfo* sequence : island->sequences) {
        for (ObjectInfo* object : sequence->objects) objects.push_back(object);
    }
    return objects;
}

TEST_F(ShippedContent, NegativeWaitsOnlyFollowWhatStaysUntilDealtWith) {
    // A negative wait ends with a kill or a pickup; after something that can slip away
    // unharmed the island would wait for ever.
    const std::set<std::string> staysUntilKilled = {"skimo", "CrocBoss", "snowman",
                                                    "carnivorePlant"};
    LevelsInfo info;
    for (const auto& [name, sequence] : info.getSequencesByName()) {
        for (ObjectInfo* object : sequence->objects) {
            // Zero and positive waits end by the clock and need no check.
            if (object->time >= 0) continue;
            // A drifting pickup can leave the screen unharmed, so only one that does not move
            // counts.
            const bool placedPickup = kPickups.count(object->type) && !object->moving;
            EXPECT_TRUE(placedPickup || staysUntilKilled.count(object->type))
                << name << ": " << object->info();
        }
    }
}

TEST_F(ShippedContent, PlacedPickupsAndCrocodilesWaitWithinTheCaptainsReach) {
    // A pickup that does not drift, and a crocodile given a place, stay until the captain comes
    // over them. His rope takes him about a thousand units out from the mast (545, 625): a
    // pickup up to 0.6 W, a crocodile waiting up to 0.75 W (a placed crocodile left of the middle
    // waits half a screen right of its place; one further right slides to it).
    LevelsInfo info;
    const engine::Size visible{1920, 1080};
    for (const auto& [name, sequence] : info.getSequencesByName()) {
        for (ObjectInfo* object : sequence->objects) {
            if (kPickups.count(object->type) && !object->moving) {
                // 0.6 of 1920 is 1152; the extra unit leaves room for rounding.
                EXPECT_LE(object->pos.x, 0.6f * visible.width + 1)
                    << name << ": " << object->info();
                // A path would carry the pickup away from the place just checked.
                EXPECT_TRUE(object->path.empty()) << name << ": " << object->info();
            } else if (object->type == "croc" && object->pos != engine::Vec2{}) {
                // A crocodile at the zero position has been given no place and does not get here.
                // One at 400 waits at 960 + 400 = 1360, one at 1200 waits where it is.
                const float waits = object->pos.x < visible.width / 2
                                        ? visible.width / 2 + object->pos.x
                                        : object->pos.x;
                // The limit is 1441, so a place left of the middle may be at most 481.
                EXPECT_LE(waits, 0.75f * visible.width + 1) << name << ": " << object->info();
            }
        }
    }
}

TEST_F(ShippedContent, PacingAndDifficultyRiseWithinALevel) {
    LevelsInfo info;
    for (int level = 1; level <= 3; ++level) {
        // Starts again at 0 for each level: enemies must increase from island to island, but a new
        // level may begin with fewer than the last one ended with.
        int previousEnemies = 0;
        for (int island = 1; island <= 5; ++island) {
            IslandInfo* record = info.findLevelInfo(keyOf(level, island));
            ASSERT_NE(record, nullptr);
            float waits = 0;
            int enemies = 0;
            for (ObjectInfo* object : objectsOf(record)) {
                // Negative waits stand for no length of time and would lower the sum.
                if (object->time > 0) waits += object->time;
                if (!kPickups.count(object->type)) ++enemies;
            }
            // The timed waits alone; fights, pickups and the last enemy's exit add 10 to 30 s.
            EXPECT_GE(waits, 45.0f) << keyOf(level, island);
            EXPECT_LE(waits, 105.0f) << keyOf(level, island);
            // The fifth island is the boss's and is left out of the rise, though its waits are
            // still checked above.
            if (island <= 4) {
                EXPECT_GT(enemies, previousEnemies) << keyOf(level, island);
                previousEnemies = enemies;
            }
        }
    }
}

// Counts each "%" together with the character after it: "%d" gives 1 and "%d%%" gives 2. A "%" at
// the very end has nothing after it and is not counted, and an empty text gives 0.
int countPlaceholders(const std::string& value) {
    int count = 0;
    for (std::size_t i = 0; i + 1 < value.size(); ++i) {
        if (value[i] != '%') continue;
        ++count;
        ++i;  // "%%" counts once and is never a number
    }
    return count;
}

TEST_F(ShippedContent, EveryLanguageHasEveryKeyAndTheRightPlaceholders) {
    const std::set<std::string> gameKeys = {
        "loading",        "story_1",        "story_2", "story_3", "level",     "buy",
        "notEnoughCoins", "notEnoughLevel", "weapon1", "weapon2", "weapon3",   "weapon4",
        "weapon5",        "isle",           "pause",   "lose",    "levelUser", "braveryIndicator",
        "islandLocked",   "bestScore",      "newBest"};
    // Texts with a number to fill in; the loop over each language below treats all other keys as
    // plain.
    const std::set<std::string> printfKeys = {"level",     "isle",        "levelUser",
                                              "bestScore", "scorePoints", "gameOverScore"};

    // Reads and parses one language's file. The checks inside do not stop the test, so several
    // faulty files are reported in one run.
    auto load = [](const std::string& code) {
        std::string text = engine::AssetFiles::readText("texts/strings." + code + ".txt");
        EXPECT_FALSE(text.empty()) << code;
        EXPECT_EQ(text.find('\r'), std::string::npos) << code << ": line feeds only";
        return TolvanI18n::fromText(text).getTexts();
    };
    // English is the yardstick: it must hold the game's keys, and each language must hold all of
    // English's, which covers the game's keys there too.
    const auto english = load("en");
    for (const std::string& key : gameKeys) {
        EXPECT_TRUE(english.count(key)) << "English lacks " << key;
    }
    for (const std::string& code : PlayerSettings::languages()) {
        const auto texts = load(code);
        for (const auto& [key, value] : english) {
            auto found = texts.find(key);
            // Must be an ASSERT, because the next line dereferences the iterator.
            ASSERT_NE(found, texts.end()) << code << " lacks " << key;
            EXPECT_FALSE(found->second.empty()) << code << " " << key;
        }
        for (const auto& [key, value] : texts) {
            if (printfKeys.count(key)) {
                // Both checks are needed: "%d %d" fails the count, while "%s" passes it and fails
                // the search for "%d".
                EXPECT_EQ(countPlaceholders(value), 1) << code << " " << key;
                EXPECT_NE(value.find("%d"), std::string::npos) << code << " " << key;
            } else {
                // Plain texts are shown as they stand; a "%" would be a formatting slip.
                EXPECT_EQ(countPlaceholders(value), 0) << code << " " << key;
            }
        }
    }
}

}  // namespace
