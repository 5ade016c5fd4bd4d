#pragma once

#include <array>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/core/Node.h"
#include "engine/input/Gamepad.h"
#include "engine/input/GamepadListener.h"
#include "engine/input/Key.h"

namespace engine {

// Delivers controller events to listeners bound to nodes, and keeps what the controllers hold
// now (the sticks, the buttons down, how many are plugged in). What no listener uses becomes the
// keyboard's key for it, so that every screen the keyboard walks works with a controller: the
// D-pad and the left stick are the arrows, A is Enter, B and Back are Esc, Start is P, the
// shoulders are Tab and Shift+Tab.
class GamepadDispatcher final : private Node::RemovalObserver {
public:
    // A stick past this share of its travel counts as an arrow held; back under the lower one,
    // let go (the gap keeps a stick resting near the edge from chattering).
    static constexpr float kStickArrowOn = 0.6f;
    static constexpr float kStickArrowOff = 0.35f;

    static GamepadDispatcher& instance();

    void addListener(GamepadListener* listener, Node* node);
    void removeListener(GamepadListener* listener);
    void removeListenersOf(Node* node);
    // Also forgets what is held (for a fresh stage).
    void removeAllListeners();
    std::size_t getListenerCount() const { return listeners_.size(); }

    void handle(const GamepadEvent& event);

    Vec2 stick(GamepadStick which) const { return sticks_[static_cast<std::size_t>(which)]; }
    bool isButtonDown(GamepadButton button) const {
        return down_[static_cast<std::size_t>(button)];
    }
    int connectedCount() const { return connected_; }
    // Whether the player's last input came from a controller (hints then name its buttons).
    // Any other input (a key, the mouse, a finger) tells it so through noteOtherInput.
    bool isInUse() const { return inUse_; }
    void noteOtherInput() { setInUse(false); }
    // Counts the switches between the controller and other input, so that a hint on screen
    // can tell cheaply when to name other buttons.
    unsigned inUseChanges() const { return inUseChanges_; }

    // The key a button stands for when nobody takes it; Key::Other for none.
    static Key keyFor(GamepadButton button);

private:
    GamepadDispatcher();
    void nodeRemoved(Node* node) override;
    bool isRegistered(const GamepadListener* listener) const;
    void handleButton(GamepadButton button, bool pressed);
    void handleStick(GamepadStick which, Vec2 value);
    void handleConnected(bool connected);
    // The left stick, unused, as arrows: lets go of the arrow it held and presses the new one.
    void stickAsArrow(Vec2 value);
    void pressKey(Key key, bool pressed);
    void setInUse(bool inUse);

    std::vector<RefPtr<GamepadListener>> listeners_;
    std::array<Vec2, 2> sticks_{};
    std::array<bool, static_cast<std::size_t>(GamepadButton::Count)> down_{};
    // The key a held button became, so that its release lets go of the same one.
    std::array<Key, static_cast<std::size_t>(GamepadButton::Count)> heldKey_{};
    Key stickArrow_ = Key::Other;
    int connected_ = 0;
    bool inUse_ = false;
    unsigned inUseChanges_ = 0;
};

}  // namespace engine
