#include "engine/actions/FiniteTimeAction.h"

#include <cmath>

namespace engine {

namespace {
// Tick lengths are floats; a duration counts as reached within this much.
constexpr double kTimeTolerance = 1e-5;
}  // namespace

void FiniteTimeAction::setDuration(float seconds) {
    duration_ = (std::isfinite(seconds) && seconds > 0.0f) ? seconds : 0.0f;
}

void FiniteTimeAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0.0;
    done_ = false;
    ++generation_;
}

void FiniteTimeAction::stop() {
    Action::stop();
    ++generation_;
}

float ActionInterval::advance(float dt) {
    if (done_ || !target_) return dt;
    elapsed_ += dt;
    const double duration = getDuration();
    if (duration <= 0.0 || elapsed_ >= duration - kTimeTolerance) {
        done_ = true;
        // What is left within the tolerance is rounding of the tick length, not time: the next
        // action or pass then starts on the exact end values.
        double over = elapsed_ - duration;
        float left = duration <= 0.0 ? dt : over > kTimeTolerance ? static_cast<float>(over) : 0.0f;
        update(1.0f);
        return left;
    }
    update(static_cast<float>(elapsed_ / duration));
    return 0.0f;
}

float ActionInstant::advance(float dt) {
    if (done_ || !target_) return dt;
    done_ = true;
    execute();
    return dt;
}

}  // namespace engine
