/*
 * Checks a recycler that holds on to large malloc blocks and hands them out again for requests of
 * about their size. keep() offers a block, take() asks for one, frameDrawn() counts the frames a
 * block goes unused, and keptBytes() shows what is held. Ownership follows the answers: after
 * keep() returns true the recycler holds the block, and after false, or once take() has handed it
 * back, the test must free it.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/platform/BlockRecycler.h"

using namespace engine;

namespace {
constexpr std::size_t kBlock = 1 << 20;

// Skips where the C library cannot tell a block's size (nothing is kept there).
bool keepsBlocks() {
#if defined(__GLIBC__)
    return true;
#else
    return false;
#endif
}
}  // namespace

TEST(BlockRecycler, AKeptBlockIsHandedOutForAboutItsSizeOnly) {
    if (!keepsBlocks()) GTEST_SKIP() << "no block sizes in this C library";
    BlockRecycler recycler;
    void* block = std::malloc(kBlock);
    ASSERT_TRUE(recycler.keep(block));
    EXPECT_GE(recycler.keptBytes(), kBlock);
    EXPECT_EQ(recycler.take(kBlock / 3), nullptr);  // far smaller: would waste it
    EXPECT_EQ(recycler.take(2 * kBlock), nullptr);  // too small for it
    // A request 4096 bytes short of the block is close enough. Taking it brings the kept bytes to
    // nought and makes the test its owner again, hence the free() below.
    EXPECT_EQ(recycler.take(kBlock - 4096), block);
    EXPECT_EQ(recycler.keptBytes(), 0u);
    std::free(block);
}

TEST(BlockRecycler, SmallBlocksAreNotKept) {
    // Needs no skip: a block this small is refused whether or not the library can tell sizes.
    void* small = std::malloc(BlockRecycler::kLargeFrom / 4);
    BlockRecycler recycler;
    EXPECT_FALSE(recycler.keep(small));
    EXPECT_EQ(recycler.keptBytes(), 0u);
    std::free(small);
}

TEST(BlockRecycler, ABlockNoFrameAsksForIsGivenBackAfterAFewFrames) {
    if (!keepsBlocks()) GTEST_SKIP() << "no block sizes in this C library";
    BlockRecycler recycler;
    ASSERT_TRUE(recycler.keep(std::malloc(kBlock)));
    for (int frame = 0; frame < BlockRecycler::kIdleFrames; ++frame) recycler.frameDrawn();
    EXPECT_GE(recycler.keptBytes(), kBlock);
    // kIdleFrames draws still leave the block kept; the next one frees it.
    recycler.frameDrawn();
    EXPECT_EQ(recycler.keptBytes(), 0u);
    EXPECT_EQ(recycler.take(kBlock), nullptr);
}

TEST(BlockRecycler, AScratchBlockUsedEveryFrameStaysKept) {
    if (!keepsBlocks()) GTEST_SKIP() << "no block sizes in this C library";
    BlockRecycler recycler;
    void* block = std::malloc(kBlock);
    ASSERT_TRUE(recycler.keep(block));
    for (int frame = 0; frame < 10 * BlockRecycler::kIdleFrames; ++frame) {
        recycler.frameDrawn();
        void* again = recycler.take(kBlock);
        ASSERT_EQ(again, block) << "frame " << frame;
        ASSERT_TRUE(recycler.keep(again));
    }
    EXPECT_GE(recycler.keptBytes(), kBlock);
}

TEST(BlockRecycler, KeepsAtMostItsLimitInAll) {
    if (!keepsBlocks()) GTEST_SKIP() << "no block sizes in this C library";
    BlockRecycler recycler;
    // Three blocks of this size fill the limit by request, but the C library may round each up, so
    // the third can be refused. That is why two is the least expected.
    const std::size_t third = BlockRecycler::kMostKept / 3;
    int kept = 0;
    for (int i = 0; i < 5; ++i) {
        void* block = std::malloc(third);
        if (recycler.keep(block)) {
            ++kept;
        } else {
            std::free(block);
        }
    }
    EXPECT_LE(recycler.keptBytes(), BlockRecycler::kMostKept);
    EXPECT_GE(kept, 2);
}
