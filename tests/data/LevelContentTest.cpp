// Serving, copying, resetting and progress of the level content records, and the position
// keywords of an object.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/IslandInfo.h"
#include "data/ObjectInfo.h"
#include "data/SequenceInfo.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Random.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Stage.h"

namespace {

// A sequence of objects named "<name>0", "<name>1", ...
SequenceInfo* makeSequence(const std::string& name, int count) {
    // The list holds plain pointers to records that the autorelease pool still keeps. The sequence
    // returned is in the same state, so a caller must take a reference to it before the pool is
    // drained.
    std::vector<ObjectInfo*> objects;
    for (int i = 0; i < count; ++i) {
        objects.push_back(ObjectInfo::createObjectInfo(name + std::to_string(i), "left;0", "1"));
    }
    return SequenceInfo::createSequenceInfo(objects);
}

// Builds an island with one sequence for each size, lettered from 'a'. Sizes {2, 1, 3} give the
// objects a0, a1, b0, c0, c1 and c2, so a served type tells both its sequence and its place in it.
// An order above zero asks for random serving.
engine::RefPtr<IslandInfo> makeIsland(int order, const std::vector<int>& sizes) {
    std::vector<SequenceInfo*> sequences;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        sequences.push_back(makeSequence(std::string(1, static_cast<char>('a' + i)), sizes[i]));
    }
    // The RefPtr has to hold the island before the drain on the next line; otherwise nothing would
    // keep it or its sequences alive.
    engine::RefPtr<IslandInfo> island = IslandInfo::createLevelInfo(1, 2, order, sequences);
    engine::AutoreleasePool::drain();  // only the island's own references keep things alive now
    return island;
}

// Serves until null (with a safety bound) and returns the types in serving order.
std::vector<std::string> serveAll(IslandInfo* island) {
    std::vector<std::string> served;
    // The largest island in these tests has 8 objects, so 100 calls are ample, and an island that
    // never returns null fails the test instead of hanging it.
    for (int guard = 0; guard < 100; ++guard) {
        ObjectInfo* object = island->getNextObjectInfo();
        if (!object) return served;
        served.push_back(object->type);
    }
    ADD_FAILURE() << "island never ran out";
    return served;
}

// The sequence letters in the order they were first served.
std::string sequenceOrder(const std::vector<std::string>& served) {
    std::string order;
    for (const std::string& type : served) {
        // A letter is added only when it differs from the last one: a0, a1, b0 gives "ab". A
        // sequence broken up by another shows twice, as a0, b0, a1 gives "aba", which callers
        // notice by the length.
        if (order.empty() || order.back() != type[0]) order += type[0];
    }
    return order;
}

TEST(IslandServing, ListOrderServesEverySequenceInOrderThenNullForever) {
    engine::RefPtr<IslandInfo> island = makeIsland(0, {2, 1, 3});
    EXPECT_FALSE(island->randomOrder);
    EXPECT_EQ(serveAll(island.get()),
              (std::vector<std::string>{"a0", "a1", "b0", "c0", "c1", "c2"}));
    // Asking again after the end must stay harmless, however often it is done.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(island->getNextObjectInfo(), nullptr);
    // The index stays on the last of the three sequences and does not run past the list.
    EXPECT_EQ(island->currentSequenceIndex, 2);
}

TEST(IslandServing, OrderFlagAboveZeroMeansRandom) {
    struct Case {
        int order;
        bool random;
    };
    // The values sit on both sides of the limit: 0 still means list order and 1 is the first that
    // means random. A negative order is list order too.
    for (Case c : {Case{-3, false}, Case{0, false}, Case{1, true}, Case{7, true}}) {
        EXPECT_EQ(makeIsland(c.order, {1})->randomOrder, c.random) << "order " << c.order;
    }
}

TEST(IslandServing, RandomOrderPlaysEachSequenceOnceInFileOrderWithin) {
    // A fixed seed makes the draws repeat from run to run, so the counts of orders checked at the
    // end do not depend on luck.
    engine::Random::seed(1234);
    std::set<std::string> orders;
    for (int play = 0; play < 40; ++play) {
        engine::RefPtr<IslandInfo> island = makeIsland(1, {2, 3, 1, 2});
        std::vector<std::string> served = serveAll(island.get());
        // 2 + 3 + 1 + 2 objects. This total also catches a sequence served twice in a row, which
        // sequenceOrder would fold into one letter.
        ASSERT_EQ(served.size(), 8u);
        std::string order = sequenceOrder(served);
        // Four letters that are all different, checked here and on the next line, mean that each
        // sequence came up once and in one piece.
        ASSERT_EQ(order.size(), 4u) << "a sequence was split or repeated";
        ASSERT_EQ(std::set<char>(order.begin(), order.end()).size(), 4u);
        // Objects within a sequence keep their order.
        std::vector<std::string> expectedWithin;
        for (char letter : order) {
            // These counts repeat the sizes given to makeIsland above and must change with them;
            // the last branch stands for 'd'. An order starting "ca" expects c0, a0, a1 first.
            int count = letter == 'a' ? 2 : letter == 'b' ? 3 : letter == 'c' ? 1 : 2;
            for (int i = 0; i < count; ++i) expectedWithin.push_back(letter + std::to_string(i));
        }
        EXPECT_EQ(served, expectedWithin);
        EXPECT_EQ(island->getNextObjectInfo(), nullptr);
        EXPECT_EQ(island->getNumUnusedSequences(), 0);
        orders.insert(order);
    }
    // 24 permutations exist; 40 plays from a uniform draw show many of them, and each
    // sequence comes first at some point.
    EXPECT_GE(orders.size(), 10u);
    // Counting orders alone would not show a sequence that never opens the island, so the first
    // letters are gathered separately.
    std::set<char> firsts;
    for (const std::string& order : orders) firsts.insert(order[0]);
    EXPECT_EQ(firsts.size(), 4u);
}

TEST(IslandServing, RandomDrawCountsOnlyUnusedSequences) {
    engine::RefPtr<IslandInfo> island = makeIsland(1, {1, 1, 1});
    // With the first and last marked by hand, the draw has one candidate left, so the result is
    // certain without a seed.
    island->sequences[0]->used = true;
    island->sequences[2]->used = true;
    EXPECT_EQ(island->getNumUnusedSequences(), 1);
    EXPECT_EQ(island->getRandomUnusedSequence(), island->sequences[1]);
    // Drawing a sequence marks it used and moves the current index to it, so the next draw finds
    // nothing and returns null.
    EXPECT_TRUE(island->sequences[1]->used);
    EXPECT_EQ(island->currentSequenceIndex, 1);
    EXPECT_EQ(island->getRandomUnusedSequence(), nullptr);
}

TEST(IslandServing, ResetServesTheSameContentAgain) {
    for (int order : {0, 1}) {
        engine::RefPtr<IslandInfo> island = makeIsland(order, {2, 1, 2});
        std::vector<std::string> first = serveAll(island.get());
        island->reset();
        EXPECT_EQ(island->currentSequenceIndex, 0);
        EXPECT_FLOAT_EQ(island->getAdvancePercent(), 0.0f);
        std::vector<std::string> second = serveAll(island.get());
        // A random island may play its sequences in another order after the reset, so only the
        // contents are compared, duplicates included. List order must match exactly, which is
        // checked below.
        std::multiset<std::string> a(first.begin(), first.end()), b(second.begin(), second.end());
        EXPECT_EQ(a, b) << "order " << order;
        EXPECT_EQ(second.size(), 5u);
        if (order == 0) {
            EXPECT_EQ(first, second);
        }
    }
}

// Both serving modes must cope with an empty list. Progress is 0 here, although there are no
// objects to divide by.
TEST(IslandServing, IslandWithoutSequencesServesNothing) {
    for (int order : {0, 1}) {
        engine::RefPtr<IslandInfo> island = makeIsland(order, {});
        EXPECT_EQ(island->getNextObjectInfo(), nullptr);
        EXPECT_EQ(island->getNextSequenceInfo(), nullptr);
        EXPECT_FLOAT_EQ(island->getAdvancePercent(), 0.0f);
    }
}

// Progress is measured in objects, not sequences: one served from sizes {1, 1, 2} is 1/4, although
// a whole sequence of three is done. With {0, 2} the empty first sequence is passed over within
// the same call, and the one object served makes 1/2.
TEST(IslandProgress, CountsServedObjectsOverAllObjects) {
    struct Case {
        int order;
        std::vector<int> sizes;
        int served;
        float expected;
    };
    const Case cases[] = {
        {0, {3, 1}, 0, 0.0f},  {0, {3, 1}, 2, 0.5f}, {0, {3, 1}, 4, 1.0f}, {0, {1, 1, 2}, 1, 0.25f},
        {1, {2, 2}, 1, 0.25f}, {1, {2, 2}, 4, 1.0f}, {0, {0, 2}, 1, 0.5f},
    };
    for (const Case& c : cases) {
        engine::RefPtr<IslandInfo> island = makeIsland(c.order, c.sizes);
        // served must not exceed the sum of the sizes, or this assertion stops the test before
        // progress is read.
        for (int i = 0; i < c.served; ++i) ASSERT_NE(island->getNextObjectInfo(), nullptr);
        EXPECT_FLOAT_EQ(island->getAdvancePercent(), c.expected)
            << "order " << c.order << ", served " << c.served;
    }
}

TEST(SequenceServing, ServesInOrderThenNullWithoutMovingOn) {
    engine::RefPtr<SequenceInfo> sequence = makeSequence("s", 2);
    EXPECT_EQ(sequence->getNextObjectInfo()->type, "s0");
    EXPECT_EQ(sequence->getNextObjectInfo()->type, "s1");
    EXPECT_EQ(sequence->getNextObjectInfo(), nullptr);
    EXPECT_EQ(sequence->getNextObjectInfo(), nullptr);
    // Two extra calls have returned null, yet the index still equals the number of objects.
    EXPECT_EQ(sequence->nextObjectIndex, 2);
    sequence->used = true;
    // reset clears both the position and the used mark, so the sequence can be drawn and served
    // from its start again.
    sequence->reset();
    EXPECT_EQ(sequence->nextObjectIndex, 0);
    EXPECT_FALSE(sequence->used);
    EXPECT_EQ(sequence->getNextObjectInfo()->type, "s0");
}

TEST(SequenceCopy, IsDeepFreshAndKeepsEveryField) {
    engine::RefPtr<SequenceInfo> original = makeSequence("x", 1);
    // A plain pointer is enough, since original holds the record to the end of the test.
    ObjectInfo* source = original->objects[0];
    // Gives the fields values that differ from those makeSequence set, so a field left out of the
    // copy would show. The third part, "loop", also turns moving on.
    source->initPos("up-right;3;loop");
    source->time = -1.0f;
    // Serving the only object and setting used puts the original at its end; the copy must not
    // take over that state.
    original->getNextObjectInfo();
    original->used = true;

    engine::RefPtr<SequenceInfo> copy = original->getCopy();
    // Drops the pool's references, so the count checked at the end is made up of real owners only.
    engine::AutoreleasePool::drain();
    EXPECT_NE(copy.get(), original.get());
    EXPECT_EQ(copy->nextObjectIndex, 0);
    EXPECT_FALSE(copy->used);
    ASSERT_EQ(copy->objects.size(), 1u);
    ObjectInfo* copied = copy->objects[0];
    EXPECT_NE(copied, source);
    EXPECT_EQ(copied->type, source->type);
    EXPECT_EQ(copied->zpos, 3);
    EXPECT_EQ(copied->path, "loop");
    EXPECT_TRUE(copied->moving);
    EXPECT_EQ(copied->pos, source->pos);
    EXPECT_FLOAT_EQ(copied->time, -1.0f);
    // The copy owns its records: only it holds them.
    EXPECT_EQ(copied->referenceCount(), 1);
}

TEST(SequenceInit, ReplacesObjectsAndRestartsIndex) {
    engine::RefPtr<SequenceInfo> sequence = makeSequence("old", 3);
    sequence->getNextObjectInfo();
    // This record is in the old list and goes into the new one as well. The reference held here
    // lets the test look at its count afterwards.
    engine::RefPtr<ObjectInfo> kept = sequence->objects[1];
    engine::RefPtr<ObjectInfo> fresh = ObjectInfo::createObjectInfo("new", "", "");
    // The new list replaces the old one instead of adding to it. For kept, the old list's
    // reference must be gone and the new one's taken: a count of 3 would mean a leak.
    sequence->initSequenceInfo({kept.get(), fresh.get()});
    engine::AutoreleasePool::drain();
    EXPECT_EQ(sequence->nextObjectIndex, 0);
    ASSERT_EQ(sequence->objects.size(), 2u);
    EXPECT_EQ(sequence->objects[0], kept.get());
    EXPECT_EQ(kept->referenceCount(), 2);  // ours and the sequence's
    EXPECT_EQ(fresh->referenceCount(), 2);
}

TEST(ObjectInfoCreate, ReadsTimeWithStrtod) {
    struct Case {
        const char* text;
        float expected;
    };
    // Reading stops at the first character that does not belong to the number, so "1.5s" gives 1.5
    // and a trailing carriage return does no harm. Text without a number gives 0, not an error,
    // and -1 comes through unchanged.
    for (Case c : {Case{"2.5", 2.5f}, Case{" 3", 3.0f}, Case{"-1", -1.0f}, Case{"1.5s", 1.5f},
                   Case{"soon", 0.0f}, Case{"", 0.0f}, Case{"4\r", 4.0f}}) {
        ObjectInfo* object = ObjectInfo::createObjectInfo("croc", "left;0", c.text);
        ASSERT_NE(object, nullptr);
        EXPECT_FLOAT_EQ(object->time, c.expected) << "'" << c.text << "'";
    }
    engine::AutoreleasePool::drain();
}

TEST(ObjectInfoCreate, InfoLineDescribesTheRecord) {
    ObjectInfo* object = ObjectInfo::createObjectInfo("chest", "right;2", "3");
    // "right" is 0.6 of the width and 0.13 of the height: 1152.0 and 140.4 on a 1920 x 1080 stage.
    // The stage is shared, so this relies on other tests leaving it at that size. The double space
    // before 3.0 is part of the format.
    EXPECT_EQ(object->info(), "type chest zpos 2 pos 1152.0 140.4 time  3.0");
    engine::AutoreleasePool::drain();
}

// One position text and what it must produce. wx and hy are fractions of the visible size, so the
// expected position follows the window instead of being fixed in pixels.
struct KeywordCase {
    const char* position;
    float wx, hy;  // expected pos as factors of W and H
    bool moving;
    int zpos;
    const char* path;
};

class PositionKeyword : public ::testing::TestWithParam<KeywordCase> {};

TEST_P(PositionKeyword, SetsPositionDepthPathAndMoving) {
    // A wide window: the visible height is not the design height, and the keywords follow it.
    engine::Stage::instance().setFrameSize({2500, 1000});
    // The frame is scaled to a width of 1920: 1920 / 2500 = 0.768, and 1000 * 0.768 = 768 high.
    // This is a copy, so it keeps these numbers when the frame size is put back below.
    const engine::Size visible = engine::Stage::instance().getVisibleSize();
    ASSERT_FLOAT_EQ(visible.width, 1920.0f);
    ASSERT_FLOAT_EQ(visible.height, 768.0f);

    const KeywordCase& c = GetParam();
    ObjectInfo* object = ObjectInfo::createObjectInfo("bottle", c.position, "0");
    // The position is worked out when the record is created, so the shared stage can be restored
    // at once, before the null check below can leave the test early.
    engine::Stage::instance().setFrameSize({1920, 1080});
    ASSERT_NE(object, nullptr);
    // For "move;0" this expects x = 1.1 * 1920 = 2112, beyond the right edge of the screen, and y
    // = 0.13 * 768 = 99.84.
    EXPECT_NEAR(object->pos.x, c.wx * visible.width, 1e-3f);
    EXPECT_NEAR(object->pos.y, c.hy * visible.height, 1e-3f);
    EXPECT_EQ(object->moving, c.moving);
    EXPECT_EQ(object->zpos, c.zpos);
    EXPECT_EQ(object->path, c.path);
    engine::AutoreleasePool::drain();
}

// The tests are named by index because the position texts hold semicolons, spaces and hyphens,
// which a test name may not contain. Adding a case in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    ObjectInfo, PositionKeyword,
    ::testing::Values(
        KeywordCase{"move;0", 1.1f, 0.13f, true, 0, ""},
        KeywordCase{"move-up;1", 1.1f, 0.65f, true, 1, ""},
        KeywordCase{"left;0", 0.25f, 0.13f, false, 0, ""},
        KeywordCase{"right;4", 0.6f, 0.13f, false, 4, ""},
        KeywordCase{"right-right;0", 0.85f, 0.13f, false, 0, ""},
        KeywordCase{"up-left;0", 0.2f, 0.65f, false, 0, ""},
        KeywordCase{"up-right;0", 0.6f, 0.65f, false, 0, ""},
        KeywordCase{"up-right-right;2", 0.8f, 0.75f, false, 2, ""},
        // a third part is a path and always means moving
        KeywordCase{"move;0;loop", 1.1f, 0.13f, true, 0, "loop"},
        KeywordCase{"left;0;loop", 0.25f, 0.13f, true, 0, "loop"},
        KeywordCase{"up-left;1;a;b", 0.2f, 0.65f, true, 1, "a;b"},
        // unknown or differently written keywords give (0, 0)
        KeywordCase{"start;0", 0, 0, false, 0, ""}, KeywordCase{"Left;0", 0, 0, false, 0, ""},
        KeywordCase{" left;0", 0, 0, false, 0, ""}, KeywordCase{"unknown;0;p", 0, 0, true, 0, "p"},
        // depth read with atoi; no ";" at all means depth 0
        KeywordCase{"right", 0.6f, 0.13f, false, 0, ""},
        KeywordCase{"right;", 0.6f, 0.13f, false, 0, ""},
        KeywordCase{"right; 7x", 0.6f, 0.13f, false, 7, ""},
        KeywordCase{"right;-2", 0.6f, 0.13f, false, -2, ""}, KeywordCase{"", 0, 0, false, 0, ""}),
    [](const auto& test) { return "case" + std::to_string(test.index); });

}  // namespace
