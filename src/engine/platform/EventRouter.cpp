/*
 * Sends each SDL event to its receiver: the pointer gets the first look, then the gamepads once
 * started, and only what neither takes reaches the switch in handle(). Keys, gamepad events and
 * focus changes go to a sink when one is set, otherwise to a dispatcher or the delegate.
 * background_ and focused_ let repeated system events act once. Entering the background also drops
 * the focus, but returning does not restore it: that waits for gainFocus().
 */
#include "engine/platform/EventRouter.h"

#include "engine/core/Stage.h"
#include "engine/input/GamepadDispatcher.h"
#include "engine/input/KeyboardDispatcher.h"
#include "engine/platform/ApplicationDelegate.h"
#include "engine/render/RenderDevice.h"

namespace engine {

Key EventRouter::mapKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_BACKSPACE:
        // Android's back button acts as Backspace.
        case SDLK_AC_BACK:
            return Key::Backspace;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_p:
            return Key::P;
        case SDLK_m:
            return Key::M;
        case SDLK_r:
            return Key::R;
        default:
            // Keys without a name of their own share this value, so the receiver cannot tell them
            // apart.
            return Key::Other;
    }
}

void EventRouter::deliverKey(Key key, bool pressed) {
    if (keySink_) {
        keySink_(key, pressed);
    } else {
        KeyboardDispatcher::instance().handleKey(key, pressed);
    }
}

void EventRouter::deliverGamepad(const GamepadEvent& event) {
    if (gamepadSink_) {
        gamepadSink_(event);
    } else {
        GamepadDispatcher::instance().handle(event);
    }
}

void EventRouter::releaseHeldKeys() {
    // The releases of keys held now go to the window that took the focus: let go of them here,
    // the way every key goes, or the next press of such a key would be taken for the system's
    // key repeat.
    const KeyboardDispatcher& keys = KeyboardDispatcher::instance();
    // Held keys are looked up in the keyboard dispatcher even when a sink receives the releases,
    // so a sink has to keep the dispatcher informed for this to find them. Key::Other is left out.
    for (int k = 0; k < static_cast<int>(Key::Other); ++k) {
        if (keys.isKeyDown(static_cast<Key>(k))) deliverKey(static_cast<Key>(k), false);
    }
}

void EventRouter::tellDelegateFocus(bool focused) {
    // Does not look at focusSink_, so a sink can call this to pass the change on without being
    // called again.
    if (!delegate_) return;
    if (focused) {
        delegate_->applicationDidGainFocus();
    } else {
        delegate_->applicationDidLoseFocus();
    }
}

void EventRouter::loseFocus() {
    if (!focused_) return;
    // Set before anything is called, so a nested call returns at once.
    focused_ = false;
    // The touch and the keys are let go before the game hears of the loss, so its answer, such as
    // a pause, does not begin with something still pressed.
    pointer_.cancel();
    releaseHeldKeys();
    if (focusSink_) {
        focusSink_(false);
    } else {
        tellDelegateFocus(false);
    }
}

void EventRouter::gainFocus() {
    if (focused_) return;
    focused_ = true;
    if (focusSink_) {
        focusSink_(true);
    } else {
        tellDelegateFocus(true);
    }
}

void EventRouter::enterBackground() {
    if (background_) return;
    background_ = true;
    // The game hears of the lost focus before it hears of the background. A focus-lost event from
    // the window afterwards finds focused_ already false and does nothing.
    loseFocus();
    if (delegate_) {
        // With a delegate set, stopping the frame loop is left to it; the stage is stopped
        // directly only without one.
        delegate_->applicationDidEnterBackground();
    } else {
        Stage::instance().stopAnimation();
    }
}

void EventRouter::enterForeground() {
    // Restoring a window can bring several of the events that lead here, and an exposed event also
    // comes while the game is running: only the first one after going to the background passes.
    if (!background_) return;
    background_ = false;
    if (delegate_) {
        delegate_->applicationWillEnterForeground();
    } else {
        Stage::instance().startAnimation();
    }
}

void EventRouter::handle(const SDL_Event& event) {
    Stage& stage = Stage::instance();
    // Anything from outside may change what is drawn (a press shows on its button).
    stage.noteActivity();
    // Only presses count: moving the mouse or releasing a key leaves the hints alone.
    if (event.type == SDL_KEYDOWN || event.type == SDL_MOUSEBUTTONDOWN ||
        event.type == SDL_FINGERDOWN) {
        GamepadDispatcher::instance().noteOtherInput();  // the hints name keys again
    }
    if (pointer_.handleEvent(event, windowSize_, stage.getFrameSize(), stage.getViewFit())) return;
    if (gamepads_.isStarted() && gamepads_.handleEvent(event)) return;
    switch (event.type) {
        case SDL_QUIT:
            stage.end();
            return;
        // The system sends a "will" and a "did" event for one change; whichever comes second is
        // dropped by the flag.
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            enterBackground();
            return;
        case SDL_APP_WILLENTERFOREGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
            enterForeground();
            return;
        // A device reset loses the textures and a targets reset the contents of render targets;
        // both are answered with a full reload.
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            RenderDevice::instance().reloadTextures();
            return;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    enterBackground();
                    return;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_EXPOSED:
                    enterForeground();
                    return;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    loseFocus();
                    return;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    gainFocus();
                    return;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    if (hooks_.sizeChanged) hooks_.sizeChanged();
                    return;
                default:
                    return;
            }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const bool pressed = event.type == SDL_KEYDOWN;
            const SDL_Keycode key = event.key.keysym.sym;
            const bool alt = (event.key.keysym.mod & KMOD_ALT) != 0;
            // Tested before mapKey(), or Alt+Enter would also reach the game as Enter. Key repeats
            // are swallowed without acting, since holding F11 would otherwise flip the window back
            // and forth.
            if (key == SDLK_F11 || (alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER))) {
                if (pressed && !event.key.repeat && hooks_.toggleFullscreen)
                    hooks_.toggleFullscreen();
                return;
            }
            if (key == SDLK_F12) {
                if (pressed && !event.key.repeat && hooks_.screenshot) hooks_.screenshot();
                return;
            }
            auto deliver = [this](Key mapped, bool down) { deliverKey(mapped, down); };
            if (key == SDLK_TAB) {
                // Shift+Tab walks back; the release lets go of whichever of the two is held.
                const bool shift = (event.key.keysym.mod & KMOD_SHIFT) != 0;
                if (pressed) {
                    deliver(shift ? Key::BackTab : Key::Tab, true);
                } else {
                    // Shift may be let go before Tab, so its state at the release does not tell
                    // which key was pressed: after Shift+Tab, releasing Tab alone would leave
                    // BackTab held.
                    deliver(Key::Tab, false);
                    deliver(Key::BackTab, false);
                }
                return;
            }
            // Key repeats are passed on as further presses; telling them from new ones is left to
            // the receiver.
            deliver(mapKey(key), pressed);
            return;
        }
        default:
            return;
    }
}

// Runs until the queue is empty, so events queued behind a quit or a minimise are still handled in
// the same call.
void EventRouter::pumpAll() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event);
}

}  // namespace engine
