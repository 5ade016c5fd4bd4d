/*
 * Keeps large freed blocks in a small table of slots under one lock: keep() fills a slot, take()
 * empties one, and frameDrawn() drops blocks that were not asked for again. A null in blocks_
 * marks an empty slot, whatever sizes_ still says, and kept_ stays the sum of the filled slots'
 * sizes.
 */
#include "engine/platform/BlockRecycler.h"

#include <cstdlib>  // tells whether this is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

namespace {
std::size_t blockSize(void* block) {
#if defined(__GLIBC__)
    return malloc_usable_size(block);
#else
    (void)block;
    return 0;  // unknown: nothing is kept
#endif
}
}  // namespace

BlockRecycler::~BlockRecycler() {
    for (void* block : blocks_) std::free(block);
}

void* BlockRecycler::take(std::size_t size) {
    if (size < kLargeFrom) return nullptr;
    std::lock_guard<std::mutex> guard(lock_);
    for (int i = 0; i < kSlots; ++i) {
        // For a request of 1 MiB the limit is 1024 + 256 + 64 = 1344 KiB.
        const std::size_t have = sizes_[i];
        // A block much larger than asked for would be wasted on it.
        if (blocks_[i] && have >= size && have <= size + size / 4 + (64 << 10)) {
            void* block = blocks_[i];
            blocks_[i] = nullptr;
            kept_ -= have;
            return block;
        }
    }
    return nullptr;
}

bool BlockRecycler::keep(void* block) {
    if (!block) return false;
    const std::size_t size = blockSize(block);
    // Also turns away a size of 0, and an oversized block before it could push another one out.
    if (size < kLargeFrom || size > kMostKept) return false;
    void* evicted = nullptr;
    {
        std::lock_guard<std::mutex> guard(lock_);
        int slot = -1;
        for (int i = 0; i < kSlots && slot < 0; ++i) {
            if (!blocks_[i]) slot = i;
        }
        if (slot < 0) {
            slot = next_;  // the oldest goes
            evicted = blocks_[slot];
            kept_ -= sizes_[slot];
            blocks_[slot] = nullptr;
        }
        next_ = (slot + 1) % kSlots;
        // One eviction may not make enough room: with eight blocks of 3 MiB kept, dropping one
        // leaves 21 MiB, and a 4 MiB newcomer is still refused.
        if (kept_ + size > kMostKept) {
            std::free(evicted);
            return false;
        }
        blocks_[slot] = block;
        sizes_[slot] = size;
        keptAt_[slot] = frames_;
        kept_ += size;
    }
    std::free(evicted);
    return true;
}

void BlockRecycler::frameDrawn() {
    void* idle[kSlots] = {};
    {
        std::lock_guard<std::mutex> guard(lock_);
        ++frames_;
        for (int i = 0; i < kSlots; ++i) {
            // A block kept at count 10 stays through 11 and 12 and goes at 13.
            if (!blocks_[i] || frames_ - keptAt_[i] <= kIdleFrames) continue;
            idle[i] = blocks_[i];
            blocks_[i] = nullptr;
            kept_ -= sizes_[i];
        }
    }
    for (void* block : idle) std::free(block);
}

std::size_t BlockRecycler::keptBytes() const {
    std::lock_guard<std::mutex> guard(lock_);
    return kept_;
}

}  // namespace engine
