/*
 * Moves a node along a cubic curve held as offsets from its start. BezierBy evaluates the curve
 * from a zero origin and adds the result to a start that shifts with outside movement. BezierTo
 * turns its absolute points into such offsets when it starts, then reuses that path.
 */
#include "engine/actions/BezierActions.h"

#include "engine/core/Node.h"

namespace engine {

Vec2 cubicBezierPoint(Vec2 origin, Vec2 c1, Vec2 c2, Vec2 end, float t) {
    float u = 1.0f - t;
    return origin * (u * u * u) + c1 * (3.0f * u * u * t) + c2 * (3.0f * u * t * t) +
           end * (t * t * t);
}

BezierBy* BezierBy::create(float duration, const BezierConfig& config) {
    return createWith<BezierBy>([&](BezierBy* a) {
        a->setDuration(duration);
        a->config_ = config;
        return true;
    });
}

void BezierBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
    applyIfInstant();
}

void BezierBy::update(float t) {
    if (!target_) return;
    // Whatever moved the node since the last update shifts the start too, so that movement is
    // kept.
    start_ += target_->getPosition() - previous_;
    Vec2 offset = t == 1.0f ? config_.endPosition
                            : cubicBezierPoint({}, config_.controlPoint1, config_.controlPoint2,
                                               config_.endPosition, t);
    Vec2 p = start_ + offset;
    target_->setPosition(p);
    previous_ = p;
}

BezierBy* BezierBy::clone() const {
    return create(getDuration(), config_);
}

BezierTo* BezierTo::create(float duration, const BezierConfig& config) {
    return createWith<BezierTo>([&](BezierTo* a) {
        a->setDuration(duration);
        a->absolute_ = config;
        return true;
    });
}

void BezierTo::startWithTarget(Node* target) {
    Vec2 from = target->getPosition();
    // Must be set before the base start, which calls update(1) at once when the duration is zero
    // and so reads config_.
    config_ = {absolute_.controlPoint1 - from, absolute_.controlPoint2 - from,
               absolute_.endPosition - from};
    BezierBy::startWithTarget(target);
}

void BezierTo::update(float t) {
    BezierBy::update(t);
    // Discards outside movement gathered in start_, which would leave the node off the end.
    if (t == 1.0f && target_) target_->setPosition(absolute_.endPosition);
}

BezierTo* BezierTo::clone() const {
    return create(getDuration(), absolute_);
}

}  // namespace engine
