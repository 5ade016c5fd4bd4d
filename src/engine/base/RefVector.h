/*
 * Keeps a vector of raw pointers in which each entry stands for one reference, so an object listed
 * twice is retained twice. Every way in retains, every way out releases, and null is never stored.
 * Removal takes the entry out of the vector before releasing it, because the release may run a
 * destructor that reads this list.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

// A list that retains its members for as long as they are in it.
template <class T>
class RefVector {
public:
    RefVector() = default;
    RefVector(const RefVector& other) : items_(other.items_) { retainAll(); }
    RefVector& operator=(const RefVector& other) {
        if (this != &other) {
            // The copy retains the new members first, then takes the old ones with it and releases
            // them on leaving the block.
            RefVector copy(other);
            items_.swap(copy.items_);
        }
        return *this;
    }
    ~RefVector() { clear(); }

    void pushBack(T* item) {
        if (!item) return;
        item->retain();
        items_.push_back(item);
    }
    void insert(std::size_t index, T* item) {
        if (!item) return;
        item->retain();
        // An index past the end is cut to the size: 9 in a list of 3 appends.
        items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(std::min(index, items_.size())),
                      item);
    }
    // Removes the first occurrence; returns whether it was there.
    bool eraseObject(T* item) {
        auto found = std::find(items_.begin(), items_.end(), item);
        if (found == items_.end()) return false;
        items_.erase(found);
        item->release();
        return true;
    }
    void erase(std::size_t index) {
        T* item = items_[index];
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
        item->release();
    }
    void clear() {
        // A pushBack() made during these releases lands in the fresh list and stays.
        std::vector<T*> old;
        old.swap(items_);
        for (T* item : old) item->release();
    }
    bool contains(T* item) const {
        return std::find(items_.begin(), items_.end(), item) != items_.end();
    }

    T* at(std::size_t index) const { return items_.at(index); }
    T* operator[](std::size_t index) const { return items_[index]; }
    T* front() const { return items_.front(); }
    T* back() const { return items_.back(); }
    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    const std::vector<T*>& items() const { return items_; }

private:
    void retainAll() {
        for (T* item : items_) item->retain();
    }
    std::vector<T*> items_;
};

}  // namespace engine
