#include "engine/base/Random.h"

#include <cmath>
#include <random>
#include <utility>

namespace engine {

namespace {

struct Source {
    std::mt19937_64 engine;
    std::uint64_t seed = 0;
    std::uint64_t draws = 0;
    bool seeded = false;
};

Source& source() {
    static Source state;
    return state;
}

std::mt19937_64& engineInUse() {
    Source& state = source();
    if (!state.seeded) Random::seedFresh();
    return state.engine;
}

}  // namespace

void Random::seed(std::uint64_t seed) {
    Source& state = source();
    state.engine.seed(seed);
    state.seed = seed;
    state.draws = 0;
    state.seeded = true;
}

void Random::seedFresh() {
    std::random_device device;
    const std::uint64_t high = device();
    const std::uint64_t low = device();
    seed((high << 32) ^ low);
}

std::uint64_t Random::currentSeed() {
    engineInUse();
    return source().seed;
}

std::uint64_t Random::next() {
    std::mt19937_64& engine = engineInUse();
    ++source().draws;
    return engine();
}

std::uint64_t Random::drawCount() {
    return source().draws;
}

int Random::integer(int low, int high) {
    if (low > high) std::swap(low, high);
    // At most 2^32 values, so the span always fits and rejection keeps every value equally likely
    // (a plain modulo would favour the small ones).
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) -
                                                          static_cast<std::int64_t>(low)) +
                               1;
    const std::uint64_t limit = UINT64_MAX - (UINT64_MAX % span + 1) % span;
    std::uint64_t draw = next();
    while (draw > limit) draw = next();
    return static_cast<int>(static_cast<std::int64_t>(low) +
                            static_cast<std::int64_t>(draw % span));
}

float Random::real(float low, float high) {
    if (low > high) std::swap(low, high);
    if (low == high) return low;
    // The top 24 bits fill a float's mantissa exactly: a multiple of 2^-24 in [0, 1).
    const float fraction = static_cast<float>(next() >> 40) * (1.0f / 16777216.0f);
    const float value = low + fraction * (high - low);
    // Rounding can land on high itself when the range is wide; keep the range half-open.
    return value < high ? value : std::nextafter(high, low);
}

}  // namespace engine
