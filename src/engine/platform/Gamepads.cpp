/*
 * Turns SDL's controller events into GamepadEvents for a single sink. handleEvent sorts them by
 * type: device events add or remove an entry in open_, and button and axis events count only for a
 * controller found there. Raw axis values and trigger states are kept per pad, while sent_ is
 * shared by all pads, which makes their sticks act as one pair. start has to come first, because
 * the device events that fill open_ depend on the subsystem it starts.
 */
#include "engine/platform/Gamepads.h"

#include <cmath>
#include <string>

#include "engine/base/Log.h"

namespace engine {

namespace {

// Count stands for "no engine button": handleEvent sends nothing for it, so a button without a
// case here is swallowed quietly.
GamepadButton buttonOf(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_CONTROLLER_BUTTON_A:
            return GamepadButton::A;
        case SDL_CONTROLLER_BUTTON_B:
            return GamepadButton::B;
        case SDL_CONTROLLER_BUTTON_X:
            return GamepadButton::X;
        case SDL_CONTROLLER_BUTTON_Y:
            return GamepadButton::Y;
        case SDL_CONTROLLER_BUTTON_BACK:
            return GamepadButton::Back;
        case SDL_CONTROLLER_BUTTON_START:
            return GamepadButton::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return GamepadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return GamepadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return GamepadButton::DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return GamepadButton::DpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return GamepadButton::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return GamepadButton::DpadRight;
        default:
            return GamepadButton::Count;
    }
}

}  // namespace

Gamepads::~Gamepads() {
    stop();
}

bool Gamepads::start() {
    // SDL counts subsystem starts, and stop undoes just one, so a second call must not start it
    // again.
    if (started_) return true;
    // SDL reads SDL_GAMECONTROLLERCONFIG (and the config-file hint) itself when the subsystem
    // starts, on top of its own database; nothing here adds mappings that could override them.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        reportProblem(std::string("game controllers are not available: ") + SDL_GetError());
        return false;
    }
    started_ = true;
    return true;
}

void Gamepads::stop() {
    // Makes a repeated stop harmless, such as an explicit one followed by the destructor's.
    if (!started_) return;
    // After SDL_Quit the controllers are closed already and their handles gone.
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0) {
        for (auto& [id, pad] : open_) SDL_GameControllerClose(pad.controller);
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    // Unlike close, this sends no disconnect events; the sink hears nothing of a stop.
    open_.clear();
    sent_.fill(Vec2{});
    started_ = false;
}

float Gamepads::shapeAxis(Sint16 raw) {
    // The raw range is lopsided: -32768 / 32767 falls just below -1, hence the clamp.
    const float value = std::fmax(-1.0f, static_cast<float>(raw) / 32767.0f);
    const float size = std::fabs(value);
    if (size <= kDeadZone) return 0.0f;
    // A raw 20316 is 0.62 of the travel, which gives (0.62 - 0.24) / 0.76 = 0.5; the sign is put
    // back afterwards.
    return std::copysign((size - kDeadZone) / (1.0f - kDeadZone), value);
}

Vec2 Gamepads::shapeStick(Sint16 x, Sint16 y) {
    // A round dead zone on the stick's length, so that a diagonal is not cut to an axis.
    const float fx = std::fmax(-1.0f, static_cast<float>(x) / 32767.0f);
    const float fy = -std::fmax(-1.0f, static_cast<float>(y) / 32767.0f);  // SDL's y is down
    const float length = std::sqrt(fx * fx + fy * fy);
    // This return also keeps a zero length out of the division below.
    if (length <= kDeadZone) return Vec2{};
    // A stick pushed into a square corner reads (1, 1), length 1.41; the cap brings it to (0.71,
    // 0.71), so no direction exceeds length 1.
    const float shaped = std::fmin(1.0f, (length - kDeadZone) / (1.0f - kDeadZone));
    return Vec2{fx / length * shaped, fy / length * shaped};
}

void Gamepads::send(const GamepadEvent& event) {
    if (sink_) sink_(event);
}

void Gamepads::open(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    // A device index shifts as controllers come and go, while the instance id stays with one
    // connection, so open_ is keyed by the id.
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // A second added event for an open controller stops here; opening it again would raise SDL's
    // open count, which close lowers only once.
    if (id < 0 || open_.count(id) != 0) return;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        reportProblem(std::string("cannot open a game controller: ") + SDL_GetError());
        return;
    }
    open_[id].controller = controller;
    send(GamepadEvent::connectedEvent(true));
}

void Gamepads::close(SDL_JoystickID id) {
    const auto found = open_.find(id);
    if (found == open_.end()) return;
    SDL_GameControllerClose(found->second.controller);
    // The entry goes before the event is sent, so a sink that asks openCount sees the new number.
    open_.erase(found);
    send(GamepadEvent::connectedEvent(false));
    if (open_.empty()) sent_.fill(Vec2{});  // the dispatcher lets go of everything held
}

void Gamepads::axisMoved(Pad& pad, SDL_GameControllerAxis axis, Sint16 value) {
    if (axis < 0 || axis >= SDL_CONTROLLER_AXIS_MAX) return;
    // SDL reports one axis at a time, but a stick is shaped from both, so the other axis is read
    // back from here.
    pad.axes[static_cast<std::size_t>(axis)] = value;
    auto trigger = [&](bool& held, GamepadButton button) {
        // The threshold falls between raw 19660 and 19661. Only a crossing sends an event; further
        // travel on the same side is silent.
        const bool now = static_cast<float>(value) / 32767.0f >= kTriggerDown;
        if (now == held) return;
        held = now;
        send(GamepadEvent::buttonEvent(button, now));
    };
    auto stick = [&](GamepadStick which, SDL_GameControllerAxis x, SDL_GameControllerAxis y) {
        const Vec2 shaped = shapeStick(pad.axes[static_cast<std::size_t>(x)],
                                       pad.axes[static_cast<std::size_t>(y)]);
        // Exact comparison is enough: equal raw values shape to equal floats, and jitter inside
        // the dead zone is zero each time.
        Vec2& last = sent_[static_cast<std::size_t>(which)];
        if (shaped.x == last.x && shaped.y == last.y) return;
        last = shaped;
        send(GamepadEvent::stickEvent(which, shaped));
    };
    switch (axis) {
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            trigger(pad.leftTrigger, GamepadButton::LeftTrigger);
            return;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            trigger(pad.rightTrigger, GamepadButton::RightTrigger);
            return;
        case SDL_CONTROLLER_AXIS_LEFTX:
        case SDL_CONTROLLER_AXIS_LEFTY:
            stick(GamepadStick::Left, SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_AXIS_LEFTY);
            return;
        case SDL_CONTROLLER_AXIS_RIGHTX:
        case SDL_CONTROLLER_AXIS_RIGHTY:
            stick(GamepadStick::Right, SDL_CONTROLLER_AXIS_RIGHTX, SDL_CONTROLLER_AXIS_RIGHTY);
            return;
        default:
            return;
    }
}

bool Gamepads::handleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // For an added device, which is a device index; in the other controller events it is
            // the instance id.
            open(event.cdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            close(event.cdevice.which);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            // The event is dropped but still claimed as a controller's, so the caller need not
            // look at it further.
            if (open_.count(event.cbutton.which) == 0) return true;
            const GamepadButton button = buttonOf(event.cbutton.button);
            if (button != GamepadButton::Count) {
                send(GamepadEvent::buttonEvent(button, event.type == SDL_CONTROLLERBUTTONDOWN));
            }
            return true;
        }
        case SDL_CONTROLLERAXISMOTION: {
            const auto found = open_.find(event.caxis.which);
            if (found == open_.end()) return true;
            axisMoved(found->second, static_cast<SDL_GameControllerAxis>(event.caxis.axis),
                      event.caxis.value);
            return true;
        }
        case SDL_CONTROLLERDEVICEREMAPPED:
            return true;
        default:
            return false;
    }
}

}  // namespace engine
