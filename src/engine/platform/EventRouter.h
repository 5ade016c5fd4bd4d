#pragma once

#include <SDL.h>

#include <functional>

#include "engine/input/Key.h"
#include "engine/platform/PointerInput.h"

namespace engine {

class ApplicationDelegate;

// Step 1 of every tick: the platform's events, handed to whoever handles them. Minimise and
// the system's background events stop the frame loop (through the delegate), restore and
// foreground start it again; the pointer becomes the touch; keys go to the keyboard dispatcher,
// except the desktop's own F11 / Alt+Enter (fullscreen) and F12 (screenshot).
class EventRouter {
public:
    struct Hooks {
        std::function<void()> toggleFullscreen;
        std::function<void()> screenshot;
        std::function<void()> sizeChanged;
    };
    using KeySink = std::function<void(Key, bool pressed)>;

    void setDelegate(ApplicationDelegate* delegate) { delegate_ = delegate; }
    void setHooks(Hooks hooks) { hooks_ = std::move(hooks); }
    // Window size in mouse-coordinate units.
    void setWindowSize(Size size) { windowSize_ = size; }
    PointerInput& pointer() { return pointer_; }
    // Where the game's keys go; by default (null) the keyboard dispatcher.
    void setKeySink(KeySink sink) { keySink_ = std::move(sink); }

    void handle(const SDL_Event& event);
    // Drains SDL's queue.
    void pumpAll();

    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return background_; }

    static Key mapKey(SDL_Keycode key);

private:
    ApplicationDelegate* delegate_ = nullptr;
    Hooks hooks_;
    Size windowSize_{1920, 1080};
    PointerInput pointer_;
    KeySink keySink_;
    bool background_ = false;
};

}  // namespace engine
