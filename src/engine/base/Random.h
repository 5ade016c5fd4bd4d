#pragma once

#include <cstdint>

namespace engine {

// The one random-number source of the game; seeded once (a fresh seed unless one is given),
// so that a run is reproducible from its seed. The engine is a 64-bit Mersenne Twister and the
// mapping to ranges is our own, so a seed gives the same sequence with every standard library.
class Random {
public:
    static void seed(std::uint64_t seed);
    // Seeds from the operating system's entropy source; the seed used is currentSeed().
    static void seedFresh();
    static std::uint64_t currentSeed();
    // Uniform in the closed range [low, high]; low > high swaps them.
    static int integer(int low, int high);
    // Uniform in [low, high); low == high gives low, low > high swaps them.
    static float real(float low, float high);
    // Uniform in [0, 1).
    static float unit() { return real(0.0f, 1.0f); }
    // The raw 64-bit output, for callers that need their own mapping.
    static std::uint64_t next();
    // How many raw outputs were drawn since the last seeding: two runs that draw differently have
    // gone different ways (a replay checks itself with it).
    static std::uint64_t drawCount();
};

}  // namespace engine
