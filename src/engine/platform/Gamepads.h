#pragma once

#include <SDL.h>

#include <array>
#include <functional>
#include <map>

#include "engine/input/Gamepad.h"

namespace engine {

// The game controllers SDL knows (its own mapping database, and SDL_GAMECONTROLLERCONFIG when
// set), opened as they are plugged in and closed as they are pulled out, their SDL events turned
// into the engine's GamepadEvents: sticks through a dead zone and scaled to -1..1 with y up,
// triggers as buttons. Every controller plays the same part; their sticks are merged by taking
// the last one that moved.
class Gamepads {
public:
    using Sink = std::function<void(const GamepadEvent&)>;

    // Share of a stick's travel that counts as resting (worn sticks rarely settle at zero).
    static constexpr float kDeadZone = 0.24f;
    // A trigger past this share of its travel is a button held (a resting one reads 0).
    static constexpr float kTriggerDown = 0.6f;

    Gamepads() = default;
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    // Starts SDL's controller subsystem; the controllers already plugged in come as device-added
    // events. false (and a report) when SDL cannot.
    bool start();
    // Closes every controller and the subsystem.
    void stop();
    bool isStarted() const { return started_; }

    void setSink(Sink sink) { sink_ = std::move(sink); }
    // A controller's SDL event; true when it was one.
    bool handleEvent(const SDL_Event& event);
    int openCount() const { return static_cast<int>(open_.size()); }

    // A raw axis value (-32768..32767) through the dead zone, to -1..1: rescaled so that the
    // value grows from 0 at the zone's edge.
    static float shapeAxis(Sint16 raw);
    static Vec2 shapeStick(Sint16 x, Sint16 y);

private:
    struct Pad {
        SDL_GameController* controller = nullptr;
        std::array<Sint16, SDL_CONTROLLER_AXIS_MAX> axes{};
        bool leftTrigger = false;
        bool rightTrigger = false;
    };
    void open(int deviceIndex);
    void close(SDL_JoystickID id);
    void axisMoved(Pad& pad, SDL_GameControllerAxis axis, Sint16 value);
    void send(const GamepadEvent& event);

    bool started_ = false;
    std::map<SDL_JoystickID, Pad> open_;
    std::array<Vec2, 2> sent_{};  // the stick values last sent, so that a still stick is quiet
    Sink sink_;
};

}  // namespace engine
