#include "engine/platform/MemoryTuning.h"

#include <SDL.h>

#include <cstdlib>  // tells whether this is glibc
#include <cstring>
#include <mutex>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

namespace {
// A 512 x 512 picture; smaller blocks (most scratch surfaces) stay in the heap.
constexpr int kMappedFrom = 1 << 20;
// Heaps for all threads together: the picture workers and llvmpipe's drawing threads would
// otherwise each get one of their own.
constexpr int kArenas = 2;

#if defined(__GLIBC__)

// SDL's software renderer makes scratch surfaces of a turned or flipped picture for every such
// copy, and frees them again: mapped afresh each time, every page of them faulted in again. The
// last few large blocks SDL frees are kept and handed out again for a block of about their size.
// Every block is a plain malloc block (sized by malloc_usable_size), so blocks SDL had before
// these functions came in are freed by them as well.
class BlockRecycler {
public:
    static constexpr std::size_t kLargeFrom = 256 << 10;
    static constexpr std::size_t kMostKept = 24 << 20;
    static constexpr int kSlots = 8;

    void* take(std::size_t size) {
        if (size < kLargeFrom) return nullptr;
        std::lock_guard<std::mutex> guard(lock_);
        for (int i = 0; i < kSlots; ++i) {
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

    // True when it kept the block.
    bool keep(void* block) {
        const std::size_t size = malloc_usable_size(block);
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
            if (kept_ + size > kMostKept) {
                std::free(evicted);
                return false;
            }
            blocks_[slot] = block;
            sizes_[slot] = size;
            kept_ += size;
        }
        std::free(evicted);
        return true;
    }

private:
    std::mutex lock_;
    void* blocks_[kSlots] = {};
    std::size_t sizes_[kSlots] = {};
    std::size_t kept_ = 0;
    int next_ = 0;
};

BlockRecycler& recycler() {
    // Never destroyed: SDL may free blocks after this file's statics are gone.
    static auto* instance = new BlockRecycler;
    return *instance;
}

void* sdlMalloc(std::size_t size) {
    if (void* block = recycler().take(size)) return block;
    return std::malloc(size);
}

void* sdlCalloc(std::size_t count, std::size_t size) {
    if (size != 0 && count > static_cast<std::size_t>(-1) / size) return nullptr;
    if (void* block = recycler().take(count * size)) {
        std::memset(block, 0, count * size);
        return block;
    }
    return std::calloc(count, size);
}

void* sdlRealloc(void* block, std::size_t size) {
    return std::realloc(block, size);
}

void sdlFree(void* block) {
    if (!block || recycler().keep(block)) return;
    std::free(block);
}
#endif
}  // namespace

void tuneMemory() {
#if defined(__GLIBC__)
    static bool tuned = false;
    if (tuned) return;
    tuned = true;
    mallopt(M_MMAP_THRESHOLD, kMappedFrom);
    mallopt(M_ARENA_MAX, kArenas);
    SDL_SetMemoryFunctions(sdlMalloc, sdlCalloc, sdlRealloc, sdlFree);
#endif
}

}  // namespace engine
