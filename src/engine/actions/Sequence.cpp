/*
 * Runs actions one after another, passing the time each leaves over to the next in the same tick.
 * Starting only resets the position; advance starts each child when its turn comes, so it reads
 * the node as the one before left it. An empty sequence is done on its first advance and returns
 * all of dt.
 */
#include "engine/actions/Sequence.h"

namespace engine {

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return createWith<Sequence>([&](Sequence* s) {
        float duration = 0.0f;
        for (FiniteTimeAction* a : actions) {
            if (!a) continue;
            s->actions_.emplace_back(a);
            // The sequence ends when its last child is done, not by this sum, which callers such
            // as Repeat read.
            duration += a->getDuration();
        }
        s->setDuration(duration);
        return true;
    });
}

void Sequence::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::stop() {
    if (currentStarted_ && current_ < actions_.size()) actions_[current_]->stop();
    currentStarted_ = false;
    FiniteTimeAction::stop();
}

float Sequence::advance(float dt) {
    if (done_ || !target_) return dt;
    const std::uint32_t run = generation();
    RefPtr<Sequence> keep(this);
    float left = dt;
    while (current_ < actions_.size()) {
        FiniteTimeAction* action = actions_[current_].get();
        if (!currentStarted_) {
            // Set before the start, so that a stop() during it still reaches this child.
            currentStarted_ = true;
            action->startWithTarget(target_);
            if (!stillRunning(run)) return 0.0f;
        }
        left = action->advance(left);
        // A callback may have stopped this sequence (stop all, remove self) or restarted it.
        if (!stillRunning(run)) return 0.0f;
        if (!action->isDone()) return 0.0f;
        // Must follow the check above: a restart sets current_ back to 0, and counting on would
        // skip the first child.
        ++current_;
        currentStarted_ = false;
    }
    done_ = true;
    return left;
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    copies.reserve(actions_.size());
    for (const RefPtr<FiniteTimeAction>& a : actions_) copies.push_back(a->clone());
    return create(copies);
}

}  // namespace engine
