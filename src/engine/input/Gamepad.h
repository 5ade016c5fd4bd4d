#pragma once

#include "engine/base/Geometry.h"

namespace engine {

// The controller buttons the game reacts to, named after SDL's standard (Xbox-style) layout; a
// trigger counts as a button once it is pulled past half way.
enum class GamepadButton {
    A,
    B,
    X,
    Y,
    Back,
    Start,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    LeftTrigger,
    RightTrigger,
    Count,
};

enum class GamepadStick { Left, Right };

// One thing a controller did, after the dead zone: what reaches the game and what a recording
// holds. A stick's value is in -1..1 each way, y up, (0, 0) inside the dead zone.
struct GamepadEvent {
    enum class Kind {
        Button,     // a button went down (pressed) or up
        Stick,      // a stick moved
        Connected,  // a controller was plugged in (pressed) or pulled out
    };
    Kind kind = Kind::Button;
    GamepadButton button = GamepadButton::A;
    bool pressed = false;
    GamepadStick stick = GamepadStick::Left;
    Vec2 value;

    static GamepadEvent buttonEvent(GamepadButton button, bool pressed) {
        GamepadEvent event;
        event.kind = Kind::Button;
        event.button = button;
        event.pressed = pressed;
        return event;
    }
    static GamepadEvent stickEvent(GamepadStick stick, Vec2 value) {
        GamepadEvent event;
        event.kind = Kind::Stick;
        event.stick = stick;
        event.value = value;
        return event;
    }
    static GamepadEvent connectedEvent(bool connected) {
        GamepadEvent event;
        event.kind = Kind::Connected;
        event.pressed = connected;
        return event;
    }
};

// The names a recording and a hint use for a button ("a", "start"), and back; Count for none.
const char* gamepadButtonName(GamepadButton button);
GamepadButton gamepadButtonNamed(const char* name);
// What a hint prints for a button ("A", "Start").
const char* gamepadButtonLabel(GamepadButton button);

}  // namespace engine
