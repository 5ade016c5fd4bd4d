/*
 * Keeps a list of retained key listeners bound to nodes, and a pressed flag for each key. A key
 * event is first checked against the flags to drop repeats, then offered to a snapshot of the
 * listeners ordered topmost node first. A listener counts as registered while it is in the list
 * and its node pointer is set, so removal undoes both. When a watched node goes, nodeRemoved drops
 * the listeners bound to it.
 */
#include "engine/input/KeyboardDispatcher.h"

#include <algorithm>

#include "engine/input/ListenerOrder.h"

namespace engine {

KeyboardDispatcher& KeyboardDispatcher::instance() {
    // Never destroyed: nodes released during static destruction may still report to it.
    static KeyboardDispatcher* dispatcher = new KeyboardDispatcher();
    return *dispatcher;
}

KeyboardDispatcher::KeyboardDispatcher() {
    Node::addRemovalObserver(this);
}

void KeyboardDispatcher::addListener(KeyboardListener* listener, Node* node) {
    if (!listener || !node) return;
    if (!isRegistered(listener)) listeners_.emplace_back(listener);
    // Adding a listener again only rebinds it: it keeps its old place in the list, which decides
    // the order among listeners of one node.
    listener->node_ = node;
    node->setWatchedForRemoval();
}

void KeyboardDispatcher::removeListener(KeyboardListener* listener) {
    auto found =
        std::find_if(listeners_.begin(), listeners_.end(),
                     [&](const RefPtr<KeyboardListener>& l) { return l.get() == listener; });
    if (found == listeners_.end()) return;
    // The list may hold the last reference, so this one keeps the listener alive until node_ is
    // cleared.
    RefPtr<KeyboardListener> keep = *found;
    listeners_.erase(found);
    keep->node_ = nullptr;
}

void KeyboardDispatcher::removeListenersOf(Node* node) {
    // Collected first, because removeListener erases from listeners_ and would invalidate a loop
    // over it.
    std::vector<RefPtr<KeyboardListener>> gone;
    for (const RefPtr<KeyboardListener>& l : listeners_) {
        if (l->node_ == node) gone.push_back(l);
    }
    for (const RefPtr<KeyboardListener>& l : gone) removeListener(l.get());
}

void KeyboardDispatcher::removeAllListeners() {
    std::vector<RefPtr<KeyboardListener>> old;
    old.swap(listeners_);
    for (const RefPtr<KeyboardListener>& l : old) l->node_ = nullptr;
    down_.fill(false);
}

void KeyboardDispatcher::nodeRemoved(Node* node) {
    removeListenersOf(node);
}

bool KeyboardDispatcher::isRegistered(const KeyboardListener* listener) const {
    return listener && listener->node_ &&
           std::any_of(listeners_.begin(), listeners_.end(),
                       [&](const RefPtr<KeyboardListener>& l) { return l.get() == listener; });
}

std::vector<RefPtr<KeyboardListener>> KeyboardDispatcher::listenersInPriorityOrder() const {
    return listenersTopmostFirst(listeners_);
}

void KeyboardDispatcher::handleKey(Key key, bool pressed) {
    auto index = static_cast<std::size_t>(key);
    if (index >= down_.size()) return;
    // Other stands for many keys, so its presses cannot be told apart from repeats.
    if (key != Key::Other) {
        if (pressed && down_[index]) return;
        if (!pressed && !down_[index]) return;
    }
    // Set before the callbacks run, so isKeyDown already gives the new state inside them.
    down_[index] = pressed;
    for (const RefPtr<KeyboardListener>& listener : listenersInPriorityOrder()) {
        // An earlier callback in this loop may have removed, disabled or hidden this listener
        // since the snapshot was taken.
        if (!isRegistered(listener.get()) || !listener->enabled_) continue;
        if (!isNodeListening(listener->node_)) continue;
        if (pressed) {
            if (listener->onKeyPressed &&
                callListener(listener->node_, listener->onKeyPressed, key))
                return;
        } else if (listener->onKeyReleased) {
            callListener(listener->node_, listener->onKeyReleased, key);
        }
    }
}

}  // namespace engine
