// Serving objects and reading the progress run every frame: they must not allocate.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "data/IslandInfo.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"

namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
}  // namespace

// Counting replacements of the global allocation functions for this test program. They pair
// malloc with free themselves; GCC cannot see that and takes free() for a mismatch.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    if (counting) ++allocations;
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
// The factories allocate with the non-throwing form; it must be counted (and paired with the
// delete below) too.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (counting) ++allocations;
    return std::malloc(size ? size : 1);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
#pragma GCC diagnostic pop

namespace {

TEST(ServingAllocation, ServingAndProgressAllocateNothing) {
    for (int order : {0, 1}) {
        std::vector<SequenceInfo*> sequences;
        for (int s = 0; s < 6; ++s) {
            std::vector<ObjectInfo*> objects;
            for (int o = 0; o < 4; ++o) {
                objects.push_back(ObjectInfo::createObjectInfo("croc", "left;0", "1"));
            }
            sequences.push_back(SequenceInfo::createSequenceInfo(objects));
        }
        engine::RefPtr<IslandInfo> island = IslandInfo::createLevelInfo(1, 1, order, sequences);
        engine::AutoreleasePool::drain();

        int served = 0;
        float progress = 0;
        allocations = 0;
        counting = true;
        for (int frame = 0; frame < 40; ++frame) {
            if (island->getNextObjectInfo()) ++served;
            progress = island->getAdvancePercent();
        }
        island->reset();
        counting = false;
        EXPECT_EQ(allocations.load(), 0) << "order " << order;
        EXPECT_EQ(served, 24);
        EXPECT_FLOAT_EQ(progress, 1.0f);
    }
}

}  // namespace
