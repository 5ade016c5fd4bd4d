#pragma once

#include <utility>

namespace engine {

// A retaining pointer for the few fields that own a reference-counted object.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* object) : object_(object) {
        if (object_) object_->retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other.object_) {}
    RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    ~RefPtr() { reset(); }

    // Copy and swap: assigning a pointer to itself retains before it releases.
    RefPtr& operator=(const RefPtr& other) {  // NOLINT(bugprone-unhandled-self-assignment)
        RefPtr copy(other);
        std::swap(object_, copy.object_);
        return *this;
    }
    RefPtr& operator=(RefPtr&& other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }
    RefPtr& operator=(T* object) { return *this = RefPtr(object); }

    void reset() {
        // The field is null before release() runs, so a destructor that looks back here finds
        // nothing.
        if (object_) std::exchange(object_, nullptr)->release();
    }
    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }

private:
    T* object_ = nullptr;
};

}  // namespace engine
