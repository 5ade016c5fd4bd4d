/*
 * Blends a node's opacity from its value at the start to end_. FadeIn and FadeOut only preset end_
 * and share the rest with FadeTo, so they too begin at the current opacity, not at 0 or 255.
 */
#include "engine/actions/FadeActions.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"

namespace engine {

FadeTo* FadeTo::create(float duration, std::uint8_t opacity) {
    return createWith<FadeTo>([&](FadeTo* a) {
        a->setDuration(duration);
        a->end_ = opacity;
        return true;
    });
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getOpacity();
    applyIfInstant();
}

void FadeTo::update(float t) {
    if (!target_) return;
    // Eased times may overshoot; opacity stays within 0..255.
    float value = std::clamp(interpolate(start_, static_cast<float>(end_), t), 0.0f, 255.0f);
    // Halfway from 0 to 255 is 127.5, which rounds to 128; a plain cast would cut it to 127.
    target_->setOpacity(static_cast<std::uint8_t>(std::lround(value)));
}

FadeTo* FadeTo::clone() const {
    return create(getDuration(), end_);
}

FadeIn* FadeIn::create(float duration) {
    return createWith<FadeIn>([&](FadeIn* a) {
        a->setDuration(duration);
        a->end_ = 255;
        return true;
    });
}

// Overridden so that the copy is a FadeIn again, not a plain FadeTo.
FadeIn* FadeIn::clone() const {
    return create(getDuration());
}

FadeOut* FadeOut::create(float duration) {
    return createWith<FadeOut>([&](FadeOut* a) {
        a->setDuration(duration);
        a->end_ = 0;
        return true;
    });
}

FadeOut* FadeOut::clone() const {
    return create(getDuration());
}

}  // namespace engine
