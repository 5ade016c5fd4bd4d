#pragma once

#include <SDL.h>

#include <functional>

#include "engine/input/Gamepad.h"
#include "engine/input/Key.h"
#include "engine/platform/Gamepads.h"
#include "engine/platform/PointerInput.h"

namespace engine {

class ApplicationDelegate;

// Step 1 of every tick: the platform's events, handed to whoever handles them. Minimise and
// the system's background events stop the frame loop (through the delegate), restore and
// foreground start it again; losing and regaining the keyboard focus is told to the delegate;
// the pointer becomes the touch; keys go to the keyboard dispatcher,
// except the desktop's own F11 / Alt+Enter (fullscreen) and F12 (screenshot).
class EventRouter {
public:
    struct Hooks {
        std::function<void()> toggleFullscreen;
        std::function<void()> screenshot;
        std::function<void()> sizeChanged;
    };
    using KeySink = std::function<void(Key, bool pressed)>;
    using FocusSink = std::function<void(bool focused)>;
    using GamepadSink = std::function<void(const GamepadEvent&)>;

    EventRouter() {
        gamepads_.setSink([this](const GamepadEvent& event) { deliverGamepad(event); });
    }
    EventRouter(const EventRouter&) = delete;
    EventRouter& operator=(const EventRouter&) = delete;

    void setDelegate(ApplicationDelegate* delegate) { delegate_ = delegate; }
    void setHooks(Hooks hooks) { hooks_ = std::move(hooks); }
    // Window size in mouse-coordinate units.
    void setWindowSize(Size size) { windowSize_ = size; }
    PointerInput& pointer() { return pointer_; }
    // Where the game's keys go; by default (null) the keyboard dispatcher.
    void setKeySink(KeySink sink) { keySink_ = std::move(sink); }
    // Where the game hears that the focus went or came back; by default (null) the delegate.
    // The game's answer (a pause) changes the run, so a recording must see it.
    void setFocusSink(FocusSink sink) { focusSink_ = std::move(sink); }
    // The game controllers: start() them to hear them. Their events go to the sink when there
    // is one, else to the gamepad dispatcher.
    Gamepads& gamepads() { return gamepads_; }
    void setGamepadSink(GamepadSink sink) { gamepadSink_ = std::move(sink); }
    // Tells the delegate of a focus change, whatever the sink.
    void tellDelegateFocus(bool focused);

    void handle(const SDL_Event& event);
    // Drains SDL's queue.
    void pumpAll();

    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return background_; }
    // Focus lost releases the pointer and every held key, then tells the game. Going to the
    // background loses the focus too.
    void loseFocus();
    void gainFocus();
    bool hasFocus() const { return focused_; }

    static Key mapKey(SDL_Keycode key);

private:
    // A key goes to the sink when there is one, else to the keyboard dispatcher.
    void deliverKey(Key key, bool pressed);
    void deliverGamepad(const GamepadEvent& event);
    void releaseHeldKeys();

    ApplicationDelegate* delegate_ = nullptr;
    Hooks hooks_;
    Size windowSize_{1920, 1080};
    PointerInput pointer_;
    KeySink keySink_;
    FocusSink focusSink_;
    GamepadSink gamepadSink_;
    Gamepads gamepads_;
    bool background_ = false;
    bool focused_ = true;
};

}  // namespace engine
