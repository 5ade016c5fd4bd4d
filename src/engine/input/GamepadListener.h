#pragma once

#include <functional>

#include "engine/base/Ref.h"
#include "engine/input/Gamepad.h"

namespace engine {

class Node;

// A controller listener bound to a node with GamepadDispatcher::addListener. Like a keyboard
// listener it hears only while its node is in the running scene, not paused and visible, the
// topmost node first. onButton and onStick return true when they used the event: then nobody
// below hears it, and it does not become a key. Plugging and unplugging reach every listener
// that can hear.
class GamepadListener : public Ref {
public:
    static GamepadListener* create();

    std::function<bool(GamepadButton, bool pressed)> onButton;
    std::function<bool(GamepadStick, Vec2)> onStick;
    std::function<void(bool connected)> onConnected;

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    Node* getNode() const { return node_; }

private:
    friend class GamepadDispatcher;
    Node* node_ = nullptr;  // not owned: the dispatcher is told when the node goes
    bool enabled_ = true;
};

}  // namespace engine
