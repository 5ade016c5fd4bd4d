#pragma once

#include "engine/actions/FiniteTimeAction.h"

namespace engine {

// Turns the node to an angle (clockwise degrees) the short way round and ends exactly on it.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateTo* clone() const override;

private:
    float end_ = 0.0f;
    float start_ = 0.0f;
    float turn_ = 0.0f;
};

// Turns the node by an angle (clockwise degrees; whole turns count).
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateBy* clone() const override;

private:
    float angle_ = 0.0f;
    float start_ = 0.0f;
};

}  // namespace engine
