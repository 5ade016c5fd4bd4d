/*
 * Drops references, destroying the object at zero, or hands one to the autorelease pool.
 */
#include "engine/base/Ref.h"

#include <cassert>

#include "engine/base/AutoreleasePool.h"

namespace engine {

void Ref::release() {
    assert(references_ > 0);
    if (--references_ == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::add(this);
    return this;
}

}  // namespace engine
