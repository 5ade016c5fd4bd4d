/*
 * Gives each instant action its one effect, run from ActionInstant::advance. That method marks the
 * action done before it calls execute, so the effect happens once per start, and returns the whole
 * step for whatever follows.
 */
#include "engine/actions/InstantActions.h"

#include "engine/core/Node.h"

namespace engine {

CallFunc* CallFunc::create(std::function<void()> function) {
    return createWith<CallFunc>([&](CallFunc* a) {
        a->function_ = std::move(function);
        return true;
    });
}

CallFunc* CallFunc::clone() const {
    // State the function captured by value is copied with it; captured pointers and references
    // still lead to the same objects.
    return create(function_);
}

void CallFunc::execute() {
    // Calling an empty std::function would throw, so it is skipped.
    if (function_) function_();
}

RemoveSelf* RemoveSelf::create() {
    return createWith<RemoveSelf>([](RemoveSelf*) { return true; });
}

RemoveSelf* RemoveSelf::clone() const {
    return create();
}

void RemoveSelf::execute() {
    // The stage and the node's action loop both hold the node for the rest of the tick.
    if (target_) target_->removeFromParent(true);
}

Show* Show::create() {
    return createWith<Show>([](Show*) { return true; });
}

Show* Show::clone() const {
    return create();
}

void Show::execute() {
    if (target_) target_->setVisible(true);
}

Hide* Hide::create() {
    return createWith<Hide>([](Hide*) { return true; });
}

Hide* Hide::clone() const {
    return create();
}

void Hide::execute() {
    if (target_) target_->setVisible(false);
}

Place* Place::create(Vec2 position) {
    return createWith<Place>([&](Place* a) {
        a->position_ = position;
        return true;
    });
}

Place* Place::clone() const {
    return create(position_);
}

void Place::execute() {
    // A MoveBy running on the same node takes this jump as outside movement and carries on from
    // there.
    if (target_) target_->setPosition(position_);
}

}  // namespace engine
