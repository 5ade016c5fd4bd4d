#pragma once

#include <vector>

namespace engine {

class Ref;

// Holds the first reference of freshly created objects until the end of the tick.
class AutoreleasePool {
public:
    static void add(Ref* object);
    // Releases everything added so far; objects added while draining wait for the next drain.
    static void drain();
    static std::size_t size();
};

}  // namespace engine
