/*
 * Merges mouse and finger events into a single stream of touches in design units. owner_ records
 * which device holds the pointer, and only that device can move or end the touch it began. Each
 * phase goes through deliver to sink_, by default the TouchDispatcher.
 */
#include "engine/platform/PointerInput.h"

#include "engine/input/TouchDispatcher.h"

namespace engine {

PointerInput::PointerInput()
    : sink_([](TouchPhase phase, Vec2 point) {
          TouchDispatcher::instance().handleTouch(phase, point);
      }) {}

void PointerInput::deliver(TouchPhase phase, Vec2 point) {
    // Kept so that cancel, which has no event to take a point from, can report the last one.
    last_ = point;
    if (sink_) sink_(phase, point);
}

// Returns true for each mouse button, mouse motion and finger event, even one it ignores, and
// false for other types.
bool PointerInput::handleEvent(const SDL_Event& event, Size windowSize, Size framePixels,
                               const ViewFit& fit) {
    // Window points and finger fractions both become drawable pixels first.
    auto fromFinger = [&](float x, float y) {
        return fit.pixelToDesign({x * framePixels.width, y * framePixels.height});
    };
    auto fromWindow = [&](int x, int y) {
        // A window of 960 points over a frame of 1920 pixels puts x = 480 at 0.5, which is pixel
        // 960. An unknown window size falls back to the frame's, which also avoids dividing by
        // zero when the frame has one.
        float w = windowSize.width > 0 ? windowSize.width : framePixels.width;
        float h = windowSize.height > 0 ? windowSize.height : framePixels.height;
        return fromFinger(static_cast<float>(x) / w, static_cast<float>(y) / h);
    };

    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            // SDL can mirror touches as mouse events; skipping those keeps one tap from arriving
            // twice.
            if (event.button.which == SDL_TOUCH_MOUSEID) return true;
            if (event.button.button != SDL_BUTTON_LEFT || owner_ != Owner::None) return true;
            owner_ = Owner::Mouse;
            deliver(TouchPhase::Began, fromWindow(event.button.x, event.button.y));
            return true;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return true;
            if (owner_ == Owner::Mouse) {
                deliver(TouchPhase::Moved, fromWindow(event.motion.x, event.motion.y));
            }
            return true;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID) return true;
            if (event.button.button == SDL_BUTTON_LEFT && owner_ == Owner::Mouse) {
                owner_ = Owner::None;
                deliver(TouchPhase::Ended, fromWindow(event.button.x, event.button.y));
            }
            return true;
        case SDL_FINGERDOWN:
            // A second finger is ignored until the first lifts.
            if (owner_ != Owner::None) return true;
            owner_ = Owner::Finger;
            finger_ = event.tfinger.fingerId;
            deliver(TouchPhase::Began, fromFinger(event.tfinger.x, event.tfinger.y));
            return true;
        case SDL_FINGERMOTION:
            if (owner_ == Owner::Finger && event.tfinger.fingerId == finger_) {
                deliver(TouchPhase::Moved, fromFinger(event.tfinger.x, event.tfinger.y));
            }
            return true;
        case SDL_FINGERUP:
            if (owner_ == Owner::Finger && event.tfinger.fingerId == finger_) {
                // Ownership is released before delivery, so the sink already finds the pointer
                // free.
                owner_ = Owner::None;
                deliver(TouchPhase::Ended, fromFinger(event.tfinger.x, event.tfinger.y));
            }
            return true;
        default:
            return false;
    }
}

// Does nothing without a touch under way. The release that comes later finds no owner, so no Ended
// follows the Cancelled.
void PointerInput::cancel() {
    if (owner_ == Owner::None) return;
    owner_ = Owner::None;
    deliver(TouchPhase::Cancelled, last_);
}

}  // namespace engine
