#pragma once

#include <string>
#include <vector>

namespace engine {

// Stand-in for the advertising plug-in: it keeps track of what was initialised and cached, and
// that is all. It never shows anything and opens no connection.
class Advertising {
public:
    static void initialize();
    static bool isInitialized();
    // Marks a named placement ("home", "gameover") as cached. Before initialize() it is reported
    // and ignored, as the real plug-in would refuse it.
    static void cache(const std::string& placement);
    static bool isCached(const std::string& placement);
    // The cached placements in the order they were first cached.
    static const std::vector<std::string>& cachedPlacements();
    // Forgets everything (for tests).
    static void reset();
};

}  // namespace engine
