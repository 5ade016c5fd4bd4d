#pragma once

#include <array>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/core/Node.h"
#include "engine/input/Key.h"
#include "engine/input/KeyboardListener.h"

namespace engine {

// Delivers desktop keys to listeners bound to nodes. The platform layer calls handleKey; a key
// that is held down (the system's key repeat) is pressed only once until it is released.
class KeyboardDispatcher final : private Node::RemovalObserver {
public:
    static KeyboardDispatcher& instance();

    void addListener(KeyboardListener* listener, Node* node);
    void removeListener(KeyboardListener* listener);
    void removeListenersOf(Node* node);
    void removeAllListeners();
    std::size_t getListenerCount() const { return listeners_.size(); }

    void handleKey(Key key, bool pressed);
    bool isKeyDown(Key key) const { return down_[static_cast<std::size_t>(key)]; }

private:
    KeyboardDispatcher();
    void nodeRemoved(Node* node) override;
    bool isRegistered(const KeyboardListener* listener) const;
    std::vector<RefPtr<KeyboardListener>> listenersInPriorityOrder() const;

    std::vector<RefPtr<KeyboardListener>> listeners_;
    std::array<bool, static_cast<std::size_t>(Key::Other) + 1> down_{};
};

}  // namespace engine
