#pragma once

#include "engine/actions/FiniteTimeAction.h"
#include "engine/base/RefPtr.h"

namespace engine {

// Runs an action a number of times, restarting it from where the node is each time; the rest
// of a tick after one pass goes into the next.
class Repeat : public FiniteTimeAction {
public:
    // Null when action is null; times below 1 make an action that does nothing.
    static Repeat* create(FiniteTimeAction* action, int times);

    void startWithTarget(Node* target) override;
    void stop() override;
    float advance(float dt) override;
    Repeat* clone() const override;

    int getTimes() const { return times_; }
    int getCompletedPasses() const { return passes_; }

private:
    RefPtr<FiniteTimeAction> action_;
    int times_ = 0;
    int passes_ = 0;
};

// Runs an action again and again until stopped; it is never done.
class RepeatForever : public Action {
public:
    static RepeatForever* create(FiniteTimeAction* action);

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    RepeatForever* clone() const;

    int getCompletedPasses() const { return passes_; }

private:
    RefPtr<FiniteTimeAction> action_;
    int passes_ = 0;
    unsigned generation_ = 0;
};

}  // namespace engine
