#pragma once

#include <cstdint>
#include <new>
#include <utility>

namespace engine {

// Intrusive reference count. A new object starts with a count of one; the create... factories
// hand that first reference to the autorelease pool, so an object nobody retains by the end of
// the tick is destroyed then.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain() { ++references_; }
    void release();
    Ref* autorelease();
    int referenceCount() const { return references_; }

protected:
    Ref() = default;
    virtual ~Ref() = default;

private:
    int references_ = 1;
};

// The usual factory body: allocate without throwing, run the initialiser, autorelease.
// Returns null when allocation or initialisation fails.
template <class T, class Init>
T* createWith(Init&& init) {
    T* object = new (std::nothrow) T();
    if (!object) return nullptr;
    if (!std::forward<Init>(init)(object)) {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}

}  // namespace engine
