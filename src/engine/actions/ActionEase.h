#pragma once

#include "engine/actions/FiniteTimeAction.h"
#include "engine/base/RefPtr.h"

namespace engine {

// The shapes of time an eased action can follow. Each maps 0 to 0 and 1 to exactly 1.
enum class Easing {
    Linear,
    In,     // t^rate
    Out,    // 1 - (1 - t)^rate
    InOut,  // In for the first half, Out for the second
    SineIn,
    SineOut,
    SineInOut,
    BackIn,   // pulls back a little before it goes
    BackOut,  // overshoots a little, then settles
    BounceOut,
    ElasticOut,
};

float ease(Easing easing, float t, float rate = 2.0f);

// Runs a tween (move, rotate, scale, fade, Bezier, ...) along an eased time.
class ActionEase : public ActionInterval {
public:
    // Null when action is null.
    static ActionEase* create(ActionInterval* action, Easing easing, float rate = 2.0f);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    ActionEase* clone() const override;

    ActionInterval* getInnerAction() const { return inner_.get(); }

protected:
    bool initEase(ActionInterval* action, Easing easing, float rate);

private:
    RefPtr<ActionInterval> inner_;
    Easing easing_ = Easing::Linear;
    float rate_ = 2.0f;
};

// Named forms of the common easings.
struct EaseIn {
    static ActionEase* create(ActionInterval* a, float rate) {
        return ActionEase::create(a, Easing::In, rate);
    }
};
struct EaseOut {
    static ActionEase* create(ActionInterval* a, float rate) {
        return ActionEase::create(a, Easing::Out, rate);
    }
};
struct EaseInOut {
    static ActionEase* create(ActionInterval* a, float rate) {
        return ActionEase::create(a, Easing::InOut, rate);
    }
};
struct EaseSineIn {
    static ActionEase* create(ActionInterval* a) { return ActionEase::create(a, Easing::SineIn); }
};
struct EaseSineOut {
    static ActionEase* create(ActionInterval* a) { return ActionEase::create(a, Easing::SineOut); }
};
struct EaseSineInOut {
    static ActionEase* create(ActionInterval* a) {
        return ActionEase::create(a, Easing::SineInOut);
    }
};
struct EaseBackIn {
    static ActionEase* create(ActionInterval* a) { return ActionEase::create(a, Easing::BackIn); }
};
struct EaseBackOut {
    static ActionEase* create(ActionInterval* a) { return ActionEase::create(a, Easing::BackOut); }
};
struct EaseBounceOut {
    static ActionEase* create(ActionInterval* a) {
        return ActionEase::create(a, Easing::BounceOut);
    }
};
struct EaseElasticOut {
    static ActionEase* create(ActionInterval* a) {
        return ActionEase::create(a, Easing::ElasticOut);
    }
};

}  // namespace engine
