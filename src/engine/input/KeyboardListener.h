#pragma once

#include <functional>

#include "engine/base/Ref.h"
#include "engine/input/Key.h"

namespace engine {

class Node;

// A keyboard listener bound to a node with KeyboardDispatcher::addListener. Keys go to the
// listeners in scene-graph priority (topmost node first). onKeyPressed returns true when it used
// the key: then nobody below hears that press. Releases go to every listener that can hear.
// Like touches, nothing is heard while the node is paused, invisible or not in the running scene.
class KeyboardListener : public Ref {
public:
    static KeyboardListener* create();

    std::function<bool(Key)> onKeyPressed;
    std::function<void(Key)> onKeyReleased;

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    Node* getNode() const { return node_; }

private:
    friend class KeyboardDispatcher;
    Node* node_ = nullptr;  // not owned: the dispatcher is told when the node goes
    bool enabled_ = true;
};

}  // namespace engine
