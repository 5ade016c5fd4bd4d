#pragma once

#include <functional>

#include "engine/base/Ref.h"
#include "engine/input/Touch.h"

namespace engine {

class Node;

// A single-touch listener, bound to a node with TouchDispatcher::addListener. Listeners hear a
// touch in scene-graph priority: the topmost node (the last one drawn) first. A listener whose
// onTouchBegan returns true claims the touch: nobody below hears it, and this listener alone
// gets the touch's moved, ended or cancelled. A listener hears nothing while its node is paused,
// invisible (or below an invisible node), or not in the running scene.
class TouchListener : public Ref {
public:
    static TouchListener* create();

    std::function<bool(const Touch&)> onTouchBegan;
    std::function<void(const Touch&)> onTouchMoved;
    std::function<void(const Touch&)> onTouchEnded;
    std::function<void(const Touch&)> onTouchCancelled;

    // Whether the listener takes part at all (its node's state aside).
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // The node the listener is bound to; null once the node was cleaned up or destroyed.
    Node* getNode() const { return node_; }

private:
    friend class TouchDispatcher;
    Node* node_ = nullptr;  // not owned: the dispatcher is told when the node goes
    bool enabled_ = true;
};

}  // namespace engine
