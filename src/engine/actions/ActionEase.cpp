/*
 * Wraps a timed action and bends its progress. The wrapper runs for the same duration as the inner
 * action, and each update turns the even progress t into an eased value for the inner one. Start
 * and stop are passed on, so the inner action follows the wrapper's life.
 */
#include "engine/actions/ActionEase.h"

#include <cmath>

#include "engine/base/Geometry.h"

namespace engine {

namespace {

float bounceOut(float t) {
    if (t < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

}  // namespace

float ease(Easing easing, float t, float rate) {
    // The ends are fixed because not every curve lands on them: the elastic formula gives about
    // 1.0005 at t = 1. This also keeps pow from getting a negative base.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    constexpr float kBack = 1.70158f;
    switch (easing) {
        case Easing::Linear:
            return t;
        case Easing::In:
            return std::pow(t, rate);
        case Easing::Out:
            return 1.0f - std::pow(1.0f - t, rate);
        case Easing::InOut:
            // With rate 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875; the halves meet at 0.5.
            return t < 0.5f ? 0.5f * std::pow(2.0f * t, rate)
                            : 1.0f - 0.5f * std::pow(2.0f * (1.0f - t), rate);
        case Easing::SineIn:
            return 1.0f - std::cos(t * kPi * 0.5f);
        case Easing::SineOut:
            return std::sin(t * kPi * 0.5f);
        case Easing::SineInOut:
            return -0.5f * (std::cos(kPi * t) - 1.0f);
        case Easing::BackIn:
            // Dips below zero first: t = 0.5 gives about -0.088. BackOut mirrors this and
            // overshoots to about 1.088.
            return t * t * ((kBack + 1.0f) * t - kBack);
        case Easing::BackOut: {
            float u = t - 1.0f;
            return u * u * ((kBack + 1.0f) * u + kBack) + 1.0f;
        }
        case Easing::BounceOut:
            return bounceOut(t);
        case Easing::ElasticOut: {
            constexpr float kPeriod = 0.3f;
            return std::pow(2.0f, -10.0f * t) *
                       std::sin((t - kPeriod / 4.0f) * 2.0f * kPi / kPeriod) +
                   1.0f;
        }
    }
    return t;
}

ActionEase* ActionEase::create(ActionInterval* action, Easing easing, float rate) {
    // initEase uses the action at once, so null has to be turned away here.
    if (!action) return nullptr;
    return createWith<ActionEase>([&](ActionEase* e) { return e->initEase(action, easing, rate); });
}

bool ActionEase::initEase(ActionInterval* action, Easing easing, float rate) {
    inner_ = action;
    easing_ = easing;
    rate_ = rate;
    setDuration(action->getDuration());
    return true;
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    inner_->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) {
    // The inner action must accept values outside 0 to 1, which the back and elastic curves
    // produce.
    inner_->update(ease(easing_, t, rate_));
}

ActionEase* ActionEase::clone() const {
    // The inner action is cloned as well, so the two wrappers do not drive the same one.
    return create(inner_->clone(), easing_, rate_);
}

}  // namespace engine
