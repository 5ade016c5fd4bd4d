#pragma once

#include <cstdint>
#include <vector>

#include "data/ObjectInfo.h"
#include "engine/base/Ref.h"
#include "engine/base/RefVector.h"

// A run of objects that always come together and in order.
class SequenceInfo : public engine::Ref {
public:
    // Takes (and retains) the given objects in order; returns the sequence autoreleased.
    static SequenceInfo* createSequenceInfo(const std::vector<ObjectInfo*>& objects);

    bool initSequenceInfo(const std::vector<ObjectInfo*>& objects);
    // The next object in order, or null once every object was served (nothing changes then).
    ObjectInfo* getNextObjectInfo();
    void reset();
    // A deep copy (fresh copies of every object), unserved and unused; autoreleased.
    SequenceInfo* getCopy() const;
    // Debugging hook; prints nothing.
    void printObjects() const {}

    bool used = false;
    std::int32_t nextObjectIndex = 0;
    engine::RefVector<ObjectInfo> objects;
};
