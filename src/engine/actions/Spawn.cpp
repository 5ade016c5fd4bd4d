/*
 * Drives several child actions from one clock: starting, stopping and advancing fan out to the
 * children in list order. A child's call can stop or restart the whole group, so the loops that
 * start and advance children take generation() first and leave once stillRunning() denies it.
 */
#include "engine/actions/Spawn.h"

#include <algorithm>

namespace engine {

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    return createWith<Spawn>([&](Spawn* s) {
        float duration = 0.0f;
        for (FiniteTimeAction* a : actions) {
            if (!a) continue;
            s->actions_.emplace_back(a);
            duration = std::max(duration, a->getDuration());
        }
        s->setDuration(duration);
        return true;
    });
}

void Spawn::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    const std::uint32_t run = generation();
    for (const RefPtr<FiniteTimeAction>& a : actions_) {
        a->startWithTarget(target);
        if (!stillRunning(run)) return;
    }
}

void Spawn::stop() {
    for (const RefPtr<FiniteTimeAction>& a : actions_) {
        if (!a->isDone()) a->stop();
    }
    FiniteTimeAction::stop();
}

float Spawn::advance(float dt) {
    if (done_ || !target_) return dt;
    const std::uint32_t run = generation();
    // Holds a reference for the length of the call, so a child that drops the last outside one
    // cannot destroy the group mid-loop.
    RefPtr<Spawn> keep(this);
    bool allDone = true;
    float left = dt;
    for (const RefPtr<FiniteTimeAction>& a : actions_) {
        if (a->isDone()) continue;
        // Each child gets the full dt. If two end in this tick with 0.3 and 0.1 unused, left
        // becomes 0.1, the rest of the later one.
        float rest = a->advance(dt);
        if (!stillRunning(run)) return 0.0f;
        if (a->isDone()) {
            left = std::min(left, rest);
        } else {
            allDone = false;
        }
    }
    if (!allDone) return 0.0f;
    done_ = true;
    return left;
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies;
    copies.reserve(actions_.size());
    for (const RefPtr<FiniteTimeAction>& a : actions_) copies.push_back(a->clone());
    return create(copies);
}

}  // namespace engine
