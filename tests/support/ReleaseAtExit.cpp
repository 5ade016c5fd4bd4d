// Once every test of a program has run: releases what tests left to the autorelease pool and
// closes the open fonts, so that the leak checker of the sanitizer build reports real leaks
// only, not objects a test never drained.
#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/render/FontCache.h"

namespace {

class ReleaseAtExit : public testing::Environment {
public:
    void TearDown() override {
        // Releasing an object may hand others to the pool.
        for (int pass = 0; pass < 16 && engine::AutoreleasePool::size() > 0; ++pass)
            engine::AutoreleasePool::drain();
        engine::FontCache::instance().clear();
    }
};

[[maybe_unused]] testing::Environment* const registered =
    testing::AddGlobalTestEnvironment(new ReleaseAtExit);

}  // namespace
