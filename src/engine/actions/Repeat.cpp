/*
 * Runs one inner action over and over, feeding the time left from one pass into the next within
 * the same tick. Repeat counts its passes and returns the final rest; RepeatForever has no end, so
 * it caps the passes per tick. Both compare the generation before and after running the inner
 * action, because a callback inside may stop or restart them.
 */
#include "engine/actions/Repeat.h"

namespace engine {

namespace {
// Bounds the passes of a very short action within one tick.
constexpr int kMaxPassesPerTick = 1000;
}  // namespace

Repeat* Repeat::create(FiniteTimeAction* action, int times) {
    if (!action) return nullptr;
    return createWith<Repeat>([&](Repeat* r) {
        r->action_ = action;
        r->times_ = times > 0 ? times : 0;
        r->setDuration(action->getDuration() * static_cast<float>(r->times_));
        return true;
    });
}

void Repeat::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    passes_ = 0;
    if (times_ > 0) action_->startWithTarget(target);
}

void Repeat::stop() {
    // The inner action is stopped only while a pass is under way; with times_ at 0 it was never
    // started.
    if (!done_ && passes_ < times_) action_->stop();
    FiniteTimeAction::stop();
}

float Repeat::advance(float dt) {
    if (done_ || !target_) return dt;
    if (times_ == 0) {
        done_ = true;
        return dt;
    }
    const std::uint32_t run = generation();
    // A callback may drop the last other reference, so this one keeps the object alive until
    // advance returns.
    RefPtr<Repeat> keep(this);
    float left = dt;
    while (true) {
        // With 0.1 s passes and dt 0.25, times_ 3 ends two passes, spends the last 0.05 in the
        // third and returns 0; times_ 2 returns the 0.05.
        left = action_->advance(left);
        if (!stillRunning(run)) return 0.0f;
        if (!action_->isDone()) return 0.0f;
        if (++passes_ >= times_) {
            done_ = true;
            return left;
        }
        action_->startWithTarget(target_);
        if (!stillRunning(run)) return 0.0f;
    }
}

Repeat* Repeat::clone() const {
    return create(action_->clone(), times_);
}

RepeatForever* RepeatForever::create(FiniteTimeAction* action) {
    if (!action) return nullptr;
    return createWith<RepeatForever>([&](RepeatForever* r) {
        r->action_ = action;
        return true;
    });
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    ++generation_;
    passes_ = 0;
    action_->startWithTarget(target);
}

void RepeatForever::stop() {
    action_->stop();
    Action::stop();
    ++generation_;
}

void RepeatForever::step(float dt) {
    if (!target_) return;
    const unsigned run = generation_;
    RefPtr<RepeatForever> keep(this);
    float left = dt;
    // When the cap is reached, the rest of dt is dropped.
    for (int pass = 0; pass < kMaxPassesPerTick; ++pass) {
        left = action_->advance(left);
        if (run != generation_ || !target_) return;
        if (!action_->isDone()) return;
        ++passes_;
        action_->startWithTarget(target_);
        if (run != generation_ || !target_) return;
        // An action that takes no time runs once per tick, not without end.
        if (left <= 0.0f || action_->getDuration() <= 0.0f) return;
    }
}

RepeatForever* RepeatForever::clone() const {
    return create(action_->clone());
}

}  // namespace engine
