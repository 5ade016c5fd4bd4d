/*
 * Turns a node by blending from the angle it has at the start. RotateTo reduces the difference to
 * at most half a turn either way, while RotateBy keeps its angle as given, so 720 spins twice.
 */
#include "engine/actions/RotateActions.h"

#include <cmath>

#include "engine/core/Node.h"

namespace engine {

RotateTo* RotateTo::create(float duration, float degrees) {
    return createWith<RotateTo>([&](RotateTo* a) {
        a->setDuration(duration);
        a->end_ = degrees;
        return true;
    });
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = std::fmod(target->getRotation(), 360.0f);
    // From 350 to 10 the difference is -340, which becomes +20; exactly 180 either way is left as
    // it is.
    float turn = std::fmod(end_ - start_, 360.0f);
    if (turn > 180.0f) turn -= 360.0f;
    if (turn < -180.0f) turn += 360.0f;
    turn_ = turn;
    applyIfInstant();
}

void RotateTo::update(float t) {
    if (!target_) return;
    // That turn from 350 heads for 370, and the last step sets 10, the same heading.
    target_->setRotation(t == 1.0f ? end_ : start_ + turn_ * t);
}

RotateTo* RotateTo::clone() const {
    return create(getDuration(), end_);
}

RotateBy* RotateBy::create(float duration, float degrees) {
    return createWith<RotateBy>([&](RotateBy* a) {
        a->setDuration(duration);
        a->angle_ = degrees;
        return true;
    });
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
    applyIfInstant();
}

void RotateBy::update(float t) {
    if (!target_) return;
    target_->setRotation(t == 1.0f ? start_ + angle_ : start_ + angle_ * t);
}

RotateBy* RotateBy::clone() const {
    return create(getDuration(), angle_);
}

}  // namespace engine
