/*
 * Blends both scale factors of a node from their values at the start. ScaleTo aims at fixed
 * factors, ScaleBy at the start factors times its own. Both work from the stored start, so a scale
 * set by something else during the run is overwritten by the next update.
 */
#include "engine/actions/ScaleActions.h"

#include "engine/core/Node.h"

namespace engine {

ScaleTo* ScaleTo::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return createWith<ScaleTo>([&](ScaleTo* a) {
        a->setDuration(duration);
        a->endX_ = scaleX;
        a->endY_ = scaleY;
        return true;
    });
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
    applyIfInstant();
}

void ScaleTo::update(float t) {
    if (!target_) return;
    target_->setScale(interpolate(startX_, endX_, t), interpolate(startY_, endY_, t));
}

ScaleTo* ScaleTo::clone() const {
    return create(getDuration(), endX_, endY_);
}

ScaleBy* ScaleBy::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY) {
    return createWith<ScaleBy>([&](ScaleBy* a) {
        a->setDuration(duration);
        a->byX_ = scaleX;
        a->byY_ = scaleY;
        return true;
    });
}

void ScaleBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
    applyIfInstant();
}

void ScaleBy::update(float t) {
    if (!target_) return;
    // From scale 2 with factor 1.5, halfway is 2.5 and the end is 3; a second run goes from 3 to
    // 4.5. A negative factor passes through 0 on the way.
    target_->setScale(interpolate(startX_, startX_ * byX_, t),
                      interpolate(startY_, startY_ * byY_, t));
}

ScaleBy* ScaleBy::clone() const {
    return create(getDuration(), byX_, byY_);
}

}  // namespace engine
