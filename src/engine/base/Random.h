#pragma once

#include <cstdint>

namespace engine {

// The one random-number source of the game; seeded once (a fresh seed unless one is given),
// so that a run is reproducible from its seed.
class Random {
public:
    static void seed(std::uint64_t seed);
    static std::uint64_t currentSeed();
    // Uniform in the closed range [low, high]; low > high swaps them.
    static int integer(int low, int high);
    // Uniform in [low, high).
    static float real(float low, float high);
    // Uniform in [0, 1).
    static float unit() { return real(0.0f, 1.0f); }
};

}  // namespace engine
