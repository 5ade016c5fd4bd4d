/*
 * Records what the controllers hold, offers events to the listeners that can hear them, and turns
 * presses and left-stick moves nobody used into keys for KeyboardDispatcher. handle routes by
 * kind, and the button and stick handlers store the new state before any callback runs. heldKey_
 * and stickArrow_ remember which key went down, so that the same one is released later. Callbacks
 * may change the listeners, so the loops walk a snapshot and check each listener again just before
 * calling it.
 */
#include "engine/input/GamepadDispatcher.h"

#include <algorithm>
#include <cmath>

#include "engine/input/KeyboardDispatcher.h"
#include "engine/input/ListenerOrder.h"

namespace engine {

GamepadDispatcher& GamepadDispatcher::instance() {
    // Never destroyed: nodes released during static destruction may still report to it.
    static GamepadDispatcher* dispatcher = new GamepadDispatcher();
    return *dispatcher;
}

GamepadDispatcher::GamepadDispatcher() {
    // Key::Other means no key is held. The array's own {} would leave Key::Space, the enum's first
    // value.
    heldKey_.fill(Key::Other);
    Node::addRemovalObserver(this);
}

Key GamepadDispatcher::keyFor(GamepadButton button) {
    switch (button) {
        case GamepadButton::A:
            return Key::Enter;
        case GamepadButton::B:
        case GamepadButton::Back:
            return Key::Escape;
        case GamepadButton::Start:
            return Key::P;
        case GamepadButton::LeftShoulder:
            return Key::BackTab;
        case GamepadButton::RightShoulder:
            return Key::Tab;
        case GamepadButton::DpadUp:
            return Key::Up;
        case GamepadButton::DpadDown:
            return Key::Down;
        case GamepadButton::DpadLeft:
            return Key::Left;
        case GamepadButton::DpadRight:
            return Key::Right;
        default:
            return Key::Other;
    }
}

void GamepadDispatcher::addListener(GamepadListener* listener, Node* node) {
    if (!listener || !node) return;
    // A listener added again keeps its place in the list and only moves to the new node.
    if (!isRegistered(listener)) listeners_.emplace_back(listener);
    listener->node_ = node;
    node->setWatchedForRemoval();
}

void GamepadDispatcher::removeListener(GamepadListener* listener) {
    auto found =
        std::find_if(listeners_.begin(), listeners_.end(),
                     [&](const RefPtr<GamepadListener>& l) { return l.get() == listener; });
    if (found == listeners_.end()) return;
    // The list may hold the last reference, so this one keeps the listener alive until node_ is
    // cleared.
    RefPtr<GamepadListener> keep = *found;
    listeners_.erase(found);
    keep->node_ = nullptr;
}

void GamepadDispatcher::removeListenersOf(Node* node) {
    // Collected first, because removeListener erases from listeners_ and would invalidate a loop
    // over it.
    std::vector<RefPtr<GamepadListener>> gone;
    for (const RefPtr<GamepadListener>& l : listeners_) {
        if (l->node_ == node) gone.push_back(l);
    }
    for (const RefPtr<GamepadListener>& l : gone) removeListener(l.get());
}

void GamepadDispatcher::removeAllListeners() {
    std::vector<RefPtr<GamepadListener>> old;
    old.swap(listeners_);
    for (const RefPtr<GamepadListener>& l : old) l->node_ = nullptr;
    sticks_.fill(Vec2{});
    // A button still physically down now counts as up, so its later release matches the stored
    // state and handleButton ignores it.
    down_.fill(false);
    heldKey_.fill(Key::Other);
    stickArrow_ = Key::Other;
    connected_ = 0;
    setInUse(false);
}

void GamepadDispatcher::setInUse(bool inUse) {
    if (inUse_ == inUse) return;
    inUse_ = inUse;
    ++inUseChanges_;
}

void GamepadDispatcher::nodeRemoved(Node* node) {
    removeListenersOf(node);
}

bool GamepadDispatcher::isRegistered(const GamepadListener* listener) const {
    return listener && listener->node_ &&
           std::any_of(listeners_.begin(), listeners_.end(),
                       [&](const RefPtr<GamepadListener>& l) { return l.get() == listener; });
}

void GamepadDispatcher::handle(const GamepadEvent& event) {
    // Releases, a stick's return to the centre and plugging do not count as use, so letting go of
    // a button after moving the mouse does not switch the hints back.
    if ((event.kind == GamepadEvent::Kind::Button && event.pressed) ||
        (event.kind == GamepadEvent::Kind::Stick && event.value.length() > 0.0f)) {
        setInUse(true);
    }
    switch (event.kind) {
        case GamepadEvent::Kind::Button:
            handleButton(event.button, event.pressed);
            return;
        case GamepadEvent::Kind::Stick:
            handleStick(event.stick, event.value);
            return;
        case GamepadEvent::Kind::Connected:
            handleConnected(event.pressed);
            return;
    }
}

void GamepadDispatcher::pressKey(Key key, bool pressed) {
    if (key != Key::Other) KeyboardDispatcher::instance().handleKey(key, pressed);
}

void GamepadDispatcher::handleButton(GamepadButton button, bool pressed) {
    const auto index = static_cast<std::size_t>(button);
    // A repeat of the known state is dropped. The range check comes first and also turns away
    // Count, which has no slot.
    if (index >= down_.size() || down_[index] == pressed) return;
    down_[index] = pressed;
    if (!pressed && heldKey_[index] != Key::Other) {
        // The press became a key: its release is the key's, whoever listens now.
        const Key key = heldKey_[index];
        // Cleared before the key goes out, so a callback that feeds controller events in finds the
        // key already given up.
        heldKey_[index] = Key::Other;
        pressKey(key, false);
        return;
    }
    for (const RefPtr<GamepadListener>& listener : listenersTopmostFirst(listeners_)) {
        // A callback earlier in this loop may have removed this listener; the snapshot keeps it
        // alive but does not keep it registered.
        if (!isRegistered(listener.get()) || !listener->onButton) continue;
        if (callListener(listener->node_, listener->onButton, button, pressed)) return;
    }
    // Only a press becomes a key. A release that gets this far has no held key to let go of, since
    // that case returned above.
    if (pressed) {
        // Start, for example, stores and presses P; X maps to Key::Other, for which pressKey sends
        // nothing.
        heldKey_[index] = keyFor(button);
        pressKey(heldKey_[index], true);
    }
}

void GamepadDispatcher::handleStick(GamepadStick which, Vec2 value) {
    sticks_[static_cast<std::size_t>(which)] = value;
    for (const RefPtr<GamepadListener>& listener : listenersTopmostFirst(listeners_)) {
        if (!isRegistered(listener.get()) || !listener->onStick) continue;
        if (callListener(listener->node_, listener->onStick, which, value)) {
            // A listener took the stick over: an arrow it held as a key is let go.
            if (which == GamepadStick::Left) stickAsArrow(Vec2{});
            return;
        }
    }
    if (which == GamepadStick::Left) stickAsArrow(value);
}

void GamepadDispatcher::stickAsArrow(Vec2 value) {
    // Between the two thresholds the current arrow stays. With Up held, (0.5, 0.1) has a reach of
    // 0.5 and remains Up although it leans right; (0.7, 0.2) switches to Right, and (0.1, 0.3)
    // lets go. On an exact diagonal the vertical arrow wins.
    Key wanted = stickArrow_;
    const float ax = std::fabs(value.x);
    const float ay = std::fabs(value.y);
    const float reach = std::max(ax, ay);
    if (reach < kStickArrowOff) {
        wanted = Key::Other;
    } else if (reach >= kStickArrowOn) {
        // The way it leans most; y is up, as the arrows are.
        wanted = ay >= ax ? (value.y > 0.0f ? Key::Up : Key::Down)
                          : (value.x > 0.0f ? Key::Right : Key::Left);
    }
    if (wanted == stickArrow_) return;
    const Key previous = stickArrow_;
    // Stored before the keys go out, so callbacks see the new arrow. The old key is released
    // before the new one is pressed, so the stick does not hold two arrows at once.
    stickArrow_ = wanted;
    pressKey(previous, false);
    pressKey(wanted, true);
}

void GamepadDispatcher::handleConnected(bool connected) {
    // removeAllListeners sets the count to zero, so an unplug after it would otherwise go to -1.
    connected_ = std::max(0, connected_ + (connected ? 1 : -1));
    // Held state is shared by all controllers, not kept for each, so it is let go only when the
    // last one leaves.
    if (!connected && connected_ == 0) {
        // Whatever the last controller held is let go, as a key is when the focus goes.
        for (std::size_t i = 0; i < down_.size(); ++i) {
            // Going through handleButton gives listeners their release and lets go of the key a
            // press became.
            if (down_[i]) handleButton(static_cast<GamepadButton>(i), false);
        }
        handleStick(GamepadStick::Left, Vec2{});
        handleStick(GamepadStick::Right, Vec2{});
    }
    for (const RefPtr<GamepadListener>& listener : listenersTopmostFirst(listeners_)) {
        if (!isRegistered(listener.get()) || !listener->onConnected) continue;
        callListener(listener->node_, listener->onConnected, connected);
    }
}

}  // namespace engine
