#pragma once

#include <cstdint>

#include "engine/core/Action.h"

namespace engine {

// An action with an end. Time is counted, not sampled: advance(dt) moves the action on by dt
// seconds and hands back the part of dt that was left when it finished, so that a sequence can
// start its next action with that rest within the same tick and callbacks fire in the tick in
// which they fall due.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }

    void startWithTarget(Node* target) override;
    void step(float dt) override { advance(dt); }
    bool isDone() const override { return done_; }
    void stop() override;

    // Returns the time left over after the action finished in this step (0 while it runs on,
    // all of dt when it was done already).
    virtual float advance(float dt) = 0;
    // A fresh copy, not started, to run on another node.
    virtual FiniteTimeAction* clone() const = 0;

protected:
    // Negative and non-finite durations count as 0.
    void setDuration(float seconds);
    // Composite actions check after each child whether a callback stopped or restarted them.
    std::uint32_t generation() const { return generation_; }
    bool stillRunning(std::uint32_t generation) const {
        return generation == generation_ && target_ != nullptr;
    }

    double elapsed_ = 0.0;  // double: thousands of 1/120 s steps add up without drifting
    bool done_ = false;

private:
    float duration_ = 0.0f;
    std::uint32_t generation_ = 0;
};

// An action that changes its node as a function of the fraction of its duration gone by.
class ActionInterval : public FiniteTimeAction {
public:
    float advance(float dt) override;
    // The node's state at fraction t (0..1) of the duration; exactly 1 at the end, so end
    // values come out exact.
    virtual void update(float t) = 0;
    ActionInterval* clone() const override = 0;

protected:
    // Tweens of zero duration act at once, when they are started.
    void applyIfInstant() {
        if (getDuration() <= 0.0f) update(1.0f);
    }
};

// An action that acts once and takes no time: the whole step is left over for what follows.
class ActionInstant : public FiniteTimeAction {
public:
    float advance(float dt) override;
    ActionInstant* clone() const override = 0;

protected:
    virtual void execute() = 0;
};

// Shared by the tweens: a + (b - a) t, exactly b at the end (eased times may overshoot 1).
inline float interpolate(float a, float b, float t) {
    return t == 1.0f ? b : a + (b - a) * t;
}

}  // namespace engine
