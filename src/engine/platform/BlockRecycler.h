#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>

namespace engine {

// Keeps the last few large blocks freed and hands them out again for a block of about their
// size. SDL's software renderer makes scratch surfaces of a turned or flipped picture for every
// such copy and frees them again: mapped afresh each time, every page of them would be faulted
// in again each frame.
//
// Only blocks that come back frame after frame are worth keeping. A picture's pixels freed once
// (a story page, a splash, the file's pixels after their conversion) would otherwise sit here as
// long as no block of their size is asked for, megabytes each: a block not asked for again
// within kIdleFrames drawn frames is given back.
//
// Every block is a plain malloc block (its size from malloc_usable_size); thread-safe.
class BlockRecycler {
public:
    static constexpr std::size_t kLargeFrom = 256 << 10;
    static constexpr std::size_t kMostKept = 24 << 20;
    static constexpr int kSlots = 8;
    // Two frames: a scratch block of every frame is taken again in the next one, and the
    // headless run draws only every 30th tick.
    static constexpr int kIdleFrames = 2;

    BlockRecycler() = default;
    ~BlockRecycler();
    BlockRecycler(const BlockRecycler&) = delete;
    BlockRecycler& operator=(const BlockRecycler&) = delete;

    // A kept block of at least size bytes, not much larger; null when none fits.
    void* take(std::size_t size);
    // True when it kept the block; otherwise the caller frees it.
    bool keep(void* block);
    // Counts a drawn frame and frees the blocks idle for longer than kIdleFrames.
    void frameDrawn();
    std::size_t keptBytes() const;

private:
    mutable std::mutex lock_;
    void* blocks_[kSlots] = {};
    std::size_t sizes_[kSlots] = {};
    std::uint64_t keptAt_[kSlots] = {};  // the frame count when the block came in
    std::size_t kept_ = 0;
    std::uint64_t frames_ = 0;
    int next_ = 0;
};

}  // namespace engine
