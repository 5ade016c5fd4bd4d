#include "engine/platform/MemoryTuning.h"

#include <cstdlib>  // tells whether this is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

namespace {
// A 512 x 512 picture; smaller blocks (most scratch surfaces) stay in the heap.
constexpr int kMappedFrom = 1 << 20;
}  // namespace

void tuneMemory() {
#if defined(__GLIBC__)
    static bool tuned = false;
    if (tuned) return;
    tuned = true;
    mallopt(M_MMAP_THRESHOLD, kMappedFrom);
#endif
}

}  // namespace engine
