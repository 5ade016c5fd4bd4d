#pragma once

// A game controller made with SDL's virtual joystick, for tests that drive the real input path:
// SDL reports it as it reports a plugged-in controller, with a mapping of its own (buttons and
// axes in the order of SDL's controller buttons and axes).
#include <SDL.h>

namespace testsupport {

class VirtualPad {
public:
    // Plugs it in. The host's controllers must be started first; the next tick opens it.
    VirtualPad() { plug(); }
    ~VirtualPad() { unplug(); }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    bool isPlugged() const { return joystick_ != nullptr; }

    void plug() {
        if (joystick_) return;
        SDL_VirtualJoystickDesc desc;
        SDL_zero(desc);
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Brinehook test pad";
        index_ = SDL_JoystickAttachVirtualEx(&desc);
        if (index_ < 0) return;
        joystick_ = SDL_JoystickOpen(index_);
        // A trigger at rest is at the low end of its axis.
        setAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, -32768);
        setAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -32768);
    }

    void unplug() {
        if (!joystick_) return;
        SDL_JoystickClose(joystick_);
        joystick_ = nullptr;
        SDL_JoystickDetachVirtual(index_);
        index_ = -1;
    }

    void setButton(SDL_GameControllerButton button, bool down) {
        if (joystick_) SDL_JoystickSetVirtualButton(joystick_, button, down ? 1 : 0);
    }
    void setAxis(SDL_GameControllerAxis axis, Sint16 value) {
        if (joystick_) SDL_JoystickSetVirtualAxis(joystick_, axis, value);
    }
    // A stick at (x, y) in -1..1, y up.
    void setStick(bool left, float x, float y) {
        setAxis(left ? SDL_CONTROLLER_AXIS_LEFTX : SDL_CONTROLLER_AXIS_RIGHTX, toAxis(x));
        setAxis(left ? SDL_CONTROLLER_AXIS_LEFTY : SDL_CONTROLLER_AXIS_RIGHTY, toAxis(-y));
    }
    void setTrigger(bool right, float pull) {
        setAxis(right ? SDL_CONTROLLER_AXIS_TRIGGERRIGHT : SDL_CONTROLLER_AXIS_TRIGGERLEFT,
                static_cast<Sint16>(-32768.0f + pull * 65535.0f));
    }

private:
    static Sint16 toAxis(float v) {
        const float clamped = v < -1.0f ? -1.0f : (v > 1.0f ? 1.0f : v);
        return static_cast<Sint16>(clamped * 32767.0f);
    }

    int index_ = -1;
    SDL_Joystick* joystick_ = nullptr;
};

}  // namespace testsupport
