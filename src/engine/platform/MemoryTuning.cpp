#include "engine/platform/MemoryTuning.h"

#include <SDL.h>

#include <cstdlib>  // tells whether this is glibc
#include <cstring>

#include "engine/platform/BlockRecycler.h"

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

thread_local int givingBackAtOnce = 0;

#if defined(__GLIBC__)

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
    if (!block || (givingBackAtOnce == 0 && recycler().keep(block))) return;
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

GiveBackAtOnce::GiveBackAtOnce() {
    ++givingBackAtOnce;
}

GiveBackAtOnce::~GiveBackAtOnce() {
    --givingBackAtOnce;
}

void memoryFrameDrawn() {
#if defined(__GLIBC__)
    recycler().frameDrawn();
#endif
}

}  // namespace engine
