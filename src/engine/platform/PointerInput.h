#pragma once

#include <SDL.h>

#include <functional>

#include "engine/base/Geometry.h"
#include "engine/core/ViewFit.h"
#include "engine/input/Touch.h"

namespace engine {

// Turns the left mouse button and fingers into one single touch in design units. The first
// pointer to go down owns the touch until it comes up; other fingers are ignored meanwhile.
// Mouse events that SDL makes up from fingers are ignored (the finger events are used).
class PointerInput {
public:
    using Sink = std::function<void(TouchPhase, Vec2)>;

    // The default sink is the engine's touch dispatcher.
    PointerInput();
    void setSink(Sink sink) { sink_ = std::move(sink); }

    // windowSize is in the units of mouse coordinates (window points), framePixels the drawable
    // size, and fit maps those pixels to design units. Returns whether the event was a pointer
    // event.
    bool handleEvent(const SDL_Event& event, Size windowSize, Size framePixels, const ViewFit& fit);
    // Ends the touch in progress as cancelled (focus lost, sent to the background).
    void cancel();
    bool isTouching() const { return owner_ != Owner::None; }

private:
    enum class Owner { None, Mouse, Finger };
    void deliver(TouchPhase phase, Vec2 point);

    Sink sink_;
    Owner owner_ = Owner::None;
    SDL_FingerID finger_ = 0;
    Vec2 last_;
};

}  // namespace engine
