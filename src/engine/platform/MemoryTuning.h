#pragma once

namespace engine {

// Tells the C library how to keep the game's memory. Called once at start-up.
//
// Pictures are large blocks that come and go (decoded on a worker, let go once uploaded, the
// software renderer's scratch surfaces for turned pictures every frame). glibc's malloc raises
// the size from which it maps blocks of their own each time such a block is freed, so that
// after the first picture every later one is carved out of the heaps of the thread that asked,
// and what is freed there stays resident: the game grew by tens of megabytes over a run. A fixed
// size keeps large blocks mapped on their own and given back when freed.
//
// Those scratch surfaces would then be mapped and faulted in afresh for every turned copy (some
// 900 page faults a frame): SDL's memory goes through functions that keep the last few large
// blocks it freed (at most 24 MB) and hand them out again for blocks of about their size
// (BlockRecycler); a block not asked for again within a few frames is given back.
//
// glibc gives every thread that allocates (the picture workers, each of llvmpipe's drawing
// threads) a heap of its own, up to eight a core; each keeps the most it ever held, so that on
// llvmpipe the game grew by a sixth over a whole game. Two heaps serve all threads.
void tuneMemory();
// While one is alive, the blocks SDL frees on this thread are given back at once rather than kept
// for reuse: a picture's pixels are let go once, and no frame asks for a block of their size
// again soon, while blocks kept for reuse stay resident.
class GiveBackAtOnce {
public:
    GiveBackAtOnce();
    ~GiveBackAtOnce();
    GiveBackAtOnce(const GiveBackAtOnce&) = delete;
    GiveBackAtOnce& operator=(const GiveBackAtOnce&) = delete;
};

// Tells that a frame was drawn: the kept blocks no frame asked for lately are given back.
void memoryFrameDrawn();

}  // namespace engine
