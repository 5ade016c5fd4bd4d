// The format rules of the three level tables.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/LevelsInfo.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/files/AssetFiles.h"

namespace {

// Feeds small table texts to LevelsInfo::fromTexts, in the order sequences, levels, island
// positions, and checks which records come out. A level line names sequences, and its island gets
// copies of them, so islands are compared by object type through firstTypes and not by pointer.
// Several tests drain the autorelease pool before they look anything up, which means the tables
// must hold their records themselves. Two tests load from a temporary asset root instead; the root
// has to be set before the LevelsInfo is constructed and is put back right after.
std::vector<std::string> typesOf(SequenceInfo* sequence) {
    std::vector<std::string> types;
    for (ObjectInfo* object : sequence->objects) types.push_back(object->type);
    return types;
}

// The names of an island's sequences, read off the first object type of each copy.
std::vector<std::string> firstTypes(IslandInfo* island) {
    std::vector<std::string> types;
    for (SequenceInfo* sequence : island->sequences) {
        // An empty sequence still adds an entry, so the result lines up index by index with
        // island->sequences.
        types.push_back(sequence->objects.empty() ? "" : sequence->objects[0]->type);
    }
    return types;
}

// Tabs separate objects, "|" the fields of an object and ";" the parts of its middle field:
// chest|move;0;loop|-1 is a moving chest with path "loop" and time -1. A, B and C begin with
// different types (croc, bottle, egg-croc), which lets firstTypes tell their copies apart.
const char* kSequences =
    "name:objects (a header without a colon would do as well)\n"
    "A:croc|left;0|1\n"
    "B:bottle|up-left;2|2.5\tchest|move;0;loop|-1\tCrocBoss|right;0|3\n"
    "C:egg-croc|right;0|0.5\n";

TEST(SequencesTable, OneSequencePerLineWithObjectsInOrder) {
    auto info = LevelsInfo::fromTexts(kSequences, "", "");
    // A sequence that only the pool kept alive would be gone after this, and the lookups below
    // would read freed memory.
    engine::AutoreleasePool::drain();
    ASSERT_NE(info->findSequence("B"), nullptr);
    SequenceInfo* b = info->findSequence("B");
    EXPECT_EQ(typesOf(b), (std::vector<std::string>{"bottle", "chest", "CrocBoss"}));
    EXPECT_FLOAT_EQ(b->objects[0]->time, 2.5f);
    EXPECT_FLOAT_EQ(b->objects[1]->time, -1.0f);
    EXPECT_FLOAT_EQ(b->objects[2]->time, 3.0f);
    EXPECT_EQ(b->objects[0]->zpos, 2);
    EXPECT_EQ(b->objects[1]->path, "loop");
    EXPECT_TRUE(b->objects[1]->moving);
    // The header's text before its colon is a name like any other.
    EXPECT_EQ(info->getSequencesByName().size(), 4u);
}

// Each case is a complete table text loaded into its own LevelsInfo. None has a header line,
// because this table gives its first line no special treatment: an entry there is stored like any
// other.
TEST(SequencesTable, LineRules) {
    struct Case {
        const char* why;
        const char* text;
        const char* name;
        std::vector<std::string> types;  // empty: the name is not stored
        float lastTime;
    };
    const Case cases[] = {
        {"a line without a colon is ignored",
         "croc|left;0|1\tcroc|left;0|1\n",
         "croc|left;0|1",
         {},
         0},
        {"the name ends at the first colon", "A:B:croc|left;0|1\n", "A", {"B:croc"}, 1},
        {"names are case-sensitive", "Boss:croc|x;0|1\n", "boss", {}, 0},
        {"a later line replaces an earlier one",
         "A:croc|left;0|1\nA:mine|left;0|2\n",
         "A",
         {"mine"},
         2},
        {"a carriage return stays in the last time field", "A:croc|left;0|4\r\n", "A", {"croc"}, 4},
        {"missing time reads as 0", "A:croc|left;0\n", "A", {"croc"}, 0},
        {"missing position and time", "A:croc\n", "A", {"croc"}, 0},
        {"a trailing tab adds an object without a type",
         "A:croc|left;0|1\t\n",
         "A",
         {"croc", ""},
         0},
        {"an empty object list is one empty object", "A:\n", "A", {""}, 0},
        {"the last line needs no line feed", "A:croc|left;0|1\nB:orca|left;0|6", "B", {"orca"}, 6},
        {"blank lines are harmless", "\n\nA:croc|left;0|1\n\n", "A", {"croc"}, 1},
    };
    for (const Case& c : cases) {
        auto info = LevelsInfo::fromTexts(c.text, "", "");
        SequenceInfo* sequence = info->findSequence(c.name);
        // Empty types stand for "not found", so there is nothing to dereference. A stored sequence
        // always expects at least one entry here; even "A:" gives one object with an empty type.
        if (c.types.empty()) {
            EXPECT_EQ(sequence, nullptr) << c.why;
            continue;
        }
        ASSERT_NE(sequence, nullptr) << c.why;
        EXPECT_EQ(typesOf(sequence), c.types) << c.why;
        // The last object is the one that shows the edge cases: in "A:croc|left;0|1" plus a
        // trailing tab, the croc has time 1 but the added object has 0.
        EXPECT_FLOAT_EQ(sequence->objects.back()->time, c.lastTime) << c.why;
    }
    engine::AutoreleasePool::drain();
}

TEST(LevelsTable, IslandsCopyTheirSequences) {
    // A is listed twice because only a repeated name can show whether two entries share their
    // data. Order 0 keeps the list order, so the served types can be compared exactly.
    auto info = LevelsInfo::fromTexts(kSequences, "key\torder\tsequences\n1-1\t0\tA|B|A\n", "");
    engine::AutoreleasePool::drain();
    IslandInfo* island = info->findLevelInfo("1-1");
    ASSERT_NE(island, nullptr);
    EXPECT_EQ(island->level, 1);
    EXPECT_EQ(island->island, 1);
    EXPECT_FALSE(island->randomOrder);
    EXPECT_EQ(firstTypes(island), (std::vector<std::string>{"croc", "bottle", "croc"}));
    // Every listing is its own copy, never the template.
    SequenceInfo* firstA = island->sequences[0];
    SequenceInfo* secondA = island->sequences[2];
    EXPECT_NE(firstA, secondA);
    EXPECT_NE(firstA, info->findSequence("A"));
    // The copy must reach down to the objects; two separate sequences holding the same ObjectInfo
    // pointers would pass the checks above.
    EXPECT_NE(firstA->objects[0], secondA->objects[0]);
    // Serving the first copy leaves the second one (and the template) untouched.
    std::vector<std::string> served;
    while (ObjectInfo* object = island->getNextObjectInfo()) served.push_back(object->type);
    // One object from A, three from B, one from A again. If both copies of A shared a serving
    // position, the second would already be used up and the last croc would be missing.
    EXPECT_EQ(served, (std::vector<std::string>{"croc", "bottle", "chest", "CrocBoss", "croc"}));
    EXPECT_EQ(info->findSequence("A")->nextObjectIndex, 0);
}

// Here the first line is dropped up to its line feed, which is why most texts begin with "h". The
// names refer to kSequences, so "croc" means a copy of A and "egg-croc" a copy of C. In "A|C"
// followed by a carriage return, the last name is read as C plus that character, matches nothing
// and is skipped like an unknown name.
TEST(LevelsTable, LineRules) {
    struct Case {
        const char* why;
        const char* text;
        const char* key;
        bool stored;
        std::vector<std::string> sequences;  // first object types of the copies
        bool random;
    };
    const Case cases[] = {
        {"the header is dropped even when it looks like a level",
         "1-1\t0\tA\n",
         "1-1",
         false,
         {},
         false},
        {"a file without a line feed is one level line", "1-1\t0\tA", "1-1", true, {"croc"}, false},
        {"order above 0 is random", "h\n2-3\t1\tA|C\n", "2-3", true, {"croc", "egg-croc"}, true},
        {"order read with atoi", "h\n2-3\t 2x\tA\n", "2-3", true, {"croc"}, true},
        {"no order text is list order", "h\n2-3\t\tA\n", "2-3", true, {"croc"}, false},
        {"unknown names are skipped", "h\n1-2\t0\tA|Nope\n", "1-2", true, {"croc"}, false},
        {"every name is looked up, found or not",
         "h\n1-2\t0\tNope|Gone|C\n",
         "1-2",
         true,
         {"egg-croc"},
         false},
        {"empty names are skipped", "h\n1-2\t0\t|A||\n", "1-2", true, {"croc"}, false},
        {"no list at all gives an empty island", "h\n1-2\t0\n", "1-2", true, {}, false},
        {"a carriage return hides the last name",
         "h\n1-4\t0\tA|C\r\n",
         "1-4",
         true,
         {"croc"},
         false},
        {"a line without a tab is ignored", "h\n1-5 0 A\n", "1-5 0 A", false, {}, false},
        {"a later line replaces an earlier one",
         "h\n3-1\t0\tA\n3-1\t0\tC\n",
         "3-1",
         true,
         {"egg-croc"},
         false},
        {"a blank before the dash is stored as written",
         "h\n1 -2\t0\tA\n",
         "1 -2",
         true,
         {"croc"},
         false},
        {"a leading zero is stored as written", "h\n01-2\t0\tA\n", "01-2", true, {"croc"}, false},
    };
    for (const Case& c : cases) {
        auto info = LevelsInfo::fromTexts(kSequences, c.text, "");
        IslandInfo* island = info->findLevelInfo(c.key);
        // Compared before the null check, so that both a missing island and an unwanted one are
        // reported.
        EXPECT_EQ(island != nullptr, c.stored) << c.why;
        if (!island) continue;
        // Nothing has been served yet. An island with random order also lists its copies in file
        // order at this point, as the case with A|C and order 1 shows.
        EXPECT_EQ(firstTypes(island), c.sequences) << c.why;
        EXPECT_EQ(island->randomOrder, c.random) << c.why;
    }
    engine::AutoreleasePool::drain();
}

TEST(LevelsTable, OddlyWrittenKeysAreNeverFoundByTheGame) {
    auto info = LevelsInfo::fromTexts(kSequences, "h\n1 -2\t0\tA\n01-3\t0\tA\n", "");
    engine::AutoreleasePool::drain();
    EXPECT_EQ(info->findLevelInfo("1-2"), nullptr);
    EXPECT_EQ(info->findLevelInfo("1-3"), nullptr);
    // The numbers are still read with atoi.
    EXPECT_EQ(info->findLevelInfo("01-3")->level, 1);
    EXPECT_EQ(info->findLevelInfo("01-3")->island, 3);
}

TEST(IslandPositionsTable, RowsOfPointsInFileOrder) {
    auto info =
        LevelsInfo::fromTexts("", "",
                              "levels and their points (a header without a tab is ignored)\n"
                              "1\t0.1,0.2\t0.3,0.4\n"
                              "no tab here\n"
                              "2\t0.5,0.6\t 0.7x,abc\t0.9\r\n"
                              "3\t0.25,0.75\r");
    const auto& rows = info->getIslandPositions();
    // Five lines give three rows: the header and "no tab here" contain no tab and take up no
    // index, so level 2 is still rows[1]. The assertion also guards the indexing below.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (std::vector<engine::Vec2>{{0.1f, 0.2f}, {0.3f, 0.4f}}));
    // strtod reads what it can; a point without "," has only an x.
    EXPECT_EQ(rows[1], (std::vector<engine::Vec2>{{0.5f, 0.6f}, {0.7f, 0.0f}, {0.9f, 0.0f}}));
    // The carriage return ends the number and adds no further point.
    EXPECT_EQ(rows[2], (std::vector<engine::Vec2>{{0.25f, 0.75f}}));

    // Level and island count from 1, so (1, 2) is rows[0][1].
    EXPECT_EQ(info->findIslandPosition(1, 2), engine::Vec2(0.3f, 0.4f));
    EXPECT_EQ(info->findIslandPosition(3, 1), engine::Vec2(0.25f, 0.75f));
    // Outside the table: (0, 0) rather than a read beyond it.
    for (auto [level, island] : {std::pair{0, 1}, {4, 1}, {1, 0}, {1, 3}, {3, 2}, {-1, -1}}) {
        // The upper bound depends on the row: island 2 exists in level 1 but not in level 3, which
        // has a single point. Zero and negative numbers must be caught before 1 is subtracted for
        // the index.
        EXPECT_EQ(info->findIslandPosition(level, island), engine::Vec2(0, 0))
            << level << "-" << island;
    }
}

TEST(LevelTables, BrokenLinesAreReportedAndSkipped) {
    // The counter is shared by the whole program, so reports from earlier tests have to be cleared
    // before loading.
    engine::resetReportedProblems();
    auto info = LevelsInfo::fromTexts("A:croc|left;0|1\nB croc|left;0|1\tcroc\n",
                                      "h\n1-1\t0\tA|Missing\n", "1\t0.5\n");
    engine::AutoreleasePool::drain();
    // One report from each table: the B line without a colon, the unknown name Missing, and the
    // point 0.5 without a comma.
    EXPECT_EQ(engine::reportedProblemCount(), 3);
    // An unknown name costs only its own entry; the copy of A is kept.
    EXPECT_EQ(info->findLevelInfo("1-1")->sequences.size(), 1u);
}

TEST(LevelTables, MissingFilesGiveEmptyTables) {
    // The process id keeps test programs running at the same time out of each other's directories.
    std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("brinehook-empty-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root);
    const std::string previous = engine::AssetFiles::getRoot();
    engine::AssetFiles::setRoot(root.string());
    // The constructor reads the files, so it has to run while the temporary root is set. Root and
    // directory are cleaned up before the checks, which then work on memory alone.
    LevelsInfo info;
    engine::AssetFiles::setRoot(previous);
    std::filesystem::remove_all(root);
    EXPECT_TRUE(info.getSequencesByName().empty());
    EXPECT_TRUE(info.getLevelsByKey().empty());
    EXPECT_TRUE(info.getIslandPositions().empty());
    EXPECT_EQ(info.findLevelInfo("1-1"), nullptr);
}

TEST(LevelTables, LoadersReadTheConfFiles) {
    std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("brinehook-conf-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "conf");
    // The unnamed stream is closed at the end of the statement, so the text is on disk before
    // LevelsInfo reads it.
    std::ofstream(root / "conf/Sequences.csv") << kSequences;
    std::ofstream(root / "conf/Levels.csv") << "key\torder\tlist\n1-1\t0\tB\n";
    std::ofstream(root / "conf/IslandPositions.csv") << "1\t0.1,0.2\n";
    const std::string previous = engine::AssetFiles::getRoot();
    engine::AssetFiles::setRoot(root.string());
    LevelsInfo info;
    engine::AssetFiles::setRoot(previous);
    std::filesystem::remove_all(root);
    engine::AutoreleasePool::drain();
    ASSERT_NE(info.findLevelInfo("1-1"), nullptr);
    // The bottle is the first object of B, so this needs both files: Levels.csv for the name and
    // Sequences.csv for what it holds.
    EXPECT_EQ(info.findLevelInfo("1-1")->getNextObjectInfo()->type, "bottle");
    EXPECT_EQ(info.findIslandPosition(1, 1), engine::Vec2(0.1f, 0.2f));
}

// The islands have order 0 and 1, so the reset is checked for list order and for random order.
TEST(LevelsInfoReset, ResetsEveryIsland) {
    auto info = LevelsInfo::fromTexts(kSequences, "h\n1-1\t0\tA|B\n1-2\t1\tB|C\n", "");
    engine::AutoreleasePool::drain();
    for (const char* key : {"1-1", "1-2"}) {
        IslandInfo* island = info->findLevelInfo(key);
        while (island->getNextObjectInfo()) {
        }
        // Shows that the island really was used up; without it, a progress of 0 after the reset
        // could simply be the starting value.
        EXPECT_FLOAT_EQ(island->getAdvancePercent(), 1.0f);
    }
    info->reset();
    for (const char* key : {"1-1", "1-2"}) {
        IslandInfo* island = info->findLevelInfo(key);
        EXPECT_FLOAT_EQ(island->getAdvancePercent(), 0.0f) << key;
        // Has to be read before the next line, because serving an object starts on one of the two
        // sequences.
        EXPECT_EQ(island->getNumUnusedSequences(), 2) << key;
        EXPECT_NE(island->getNextObjectInfo(), nullptr) << key;
    }
}

}  // namespace
