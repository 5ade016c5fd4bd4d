/*
 * Moves a node along a straight line. MoveBy shifts its start on each update to keep other
 * movement of the node, while MoveTo blends between a fixed start and end and so overwrites it.
 */
#include "engine/actions/MoveActions.h"

#include "engine/core/Node.h"

namespace engine {

MoveBy* MoveBy::create(float duration, Vec2 delta) {
    return createWith<MoveBy>([&](MoveBy* a) {
        a->setDuration(duration);
        a->delta_ = delta;
        return true;
    });
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
    applyIfInstant();
}

void MoveBy::update(float t) {
    if (!target_) return;
    // From x = 0 with delta 100, t = 0.25 sets 25; if a body then pushes the node to 30, start_
    // becomes 5 and t = 0.5 gives 55.
    start_ += target_->getPosition() - previous_;
    Vec2 p = t == 1.0f ? start_ + delta_ : start_ + delta_ * t;
    target_->setPosition(p);
    previous_ = p;
}

MoveBy* MoveBy::clone() const {
    return create(getDuration(), delta_);
}

MoveTo* MoveTo::create(float duration, Vec2 position) {
    return createWith<MoveTo>([&](MoveTo* a) {
        a->setDuration(duration);
        a->end_ = position;
        return true;
    });
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
    applyIfInstant();
}

void MoveTo::update(float t) {
    if (!target_) return;
    target_->setPosition(interpolate(start_.x, end_.x, t), interpolate(start_.y, end_.y, t));
}

MoveTo* MoveTo::clone() const {
    return create(getDuration(), end_);
}

}  // namespace engine
