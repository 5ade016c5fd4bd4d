/*
 * Keeps one record shared by all the static methods: initialize() opens it to cache(), and reset()
 * returns it to its starting state.
 */
#include "engine/storage/Advertising.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

namespace {

struct State {
    bool initialized = false;
    std::vector<std::string> cached;
};

// Built on first use, so it is ready whenever the first caller runs.
State& state() {
    static State ads;
    return ads;
}

}  // namespace

void Advertising::initialize() {
    state().initialized = true;
}

bool Advertising::isInitialized() {
    return state().initialized;
}

void Advertising::cache(const std::string& placement) {
    if (!state().initialized) {
        reportProblem("advertising placement \"" + placement + "\" cached before initialisation");
        return;
    }
    // Caching "home", "gameover", "home" leaves two entries.
    if (!isCached(placement)) state().cached.push_back(placement);
}

bool Advertising::isCached(const std::string& placement) {
    const auto& cached = state().cached;
    return std::find(cached.begin(), cached.end(), placement) != cached.end();
}

// Refers to the live list, so later cache() and reset() calls show through it.
const std::vector<std::string>& Advertising::cachedPlacements() {
    return state().cached;
}

void Advertising::reset() {
    // Clears the flag too: cache() refuses placements until initialize() runs again.
    state() = State{};
}

}  // namespace engine
