/*
 * Turns a tap into two injected touches, a press and a later lift at the same remembered point.
 * Without an application a tap leaves the finger up.
 */
#include "app/autoplay/Hand.h"

#include "engine/platform/Application.h"

namespace autoplay {

bool Hand::liftIfDown() {
    if (!down_) return false;
    down_ = false;
    if (auto* app = engine::Application::instance()) {
        app->injectTouch(engine::TouchPhase::Ended, at_);
    }
    return true;
}

void Hand::tap(engine::Vec2 screenPoint) {
    auto* app = engine::Application::instance();
    if (!app) return;
    at_ = screenPoint;
    down_ = true;
    app->injectTouch(engine::TouchPhase::Began, at_);
}

}  // namespace autoplay
