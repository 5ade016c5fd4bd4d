/*
 * Hands out retained objects one by one through nextObjectIndex, which starts at zero, moves on
 * with each object served and goes back to zero on reset.
 */
#include "data/SequenceInfo.h"

SequenceInfo* SequenceInfo::createSequenceInfo(const std::vector<ObjectInfo*>& objects) {
    return engine::createWith<SequenceInfo>(
        [&](SequenceInfo* sequence) { return sequence->initSequenceInfo(objects); });
}

bool SequenceInfo::initSequenceInfo(const std::vector<ObjectInfo*>& objects_) {
    nextObjectIndex = 0;
    // Retain the new ones before letting go of the old, in case some are the same records.
    engine::RefVector<ObjectInfo> taken;
    for (ObjectInfo* object : objects_) taken.pushBack(object);
    objects = taken;
    return true;
}

ObjectInfo* SequenceInfo::getNextObjectInfo() {
    // The index is a public signed field, so both ends are checked before it is used.
    if (nextObjectIndex < 0 || static_cast<std::size_t>(nextObjectIndex) >= objects.size()) {
        return nullptr;
    }
    return objects[static_cast<std::size_t>(nextObjectIndex++)];
}

void SequenceInfo::reset() {
    nextObjectIndex = 0;
    used = false;
}

SequenceInfo* SequenceInfo::getCopy() const {
    engine::RefVector<ObjectInfo> copies;
    // Every object is copied too, so changing a record in one copy leaves the others as they were.
    for (ObjectInfo* object : objects) copies.pushBack(object->getCopy());
    return createSequenceInfo(copies.items());
}
