/*
 * Keeps raw pointers in one static list and releases them in the order added.
 */
#include "engine/base/AutoreleasePool.h"

#include "engine/base/Ref.h"

namespace engine {

namespace {
std::vector<Ref*>& pending() {
    static std::vector<Ref*> objects;
    return objects;
}
}  // namespace

void AutoreleasePool::add(Ref* object) {
    pending().push_back(object);
}

void AutoreleasePool::drain() {
    std::vector<Ref*> batch;
    // Swapped out first, because a release may add objects and so disturb a loop over the live
    // list.
    batch.swap(pending());
    for (Ref* object : batch) object->release();
}

std::size_t AutoreleasePool::size() {
    return pending().size();
}

}  // namespace engine
