#pragma once

#include <functional>

#include "engine/actions/FiniteTimeAction.h"
#include "engine/base/Geometry.h"

namespace engine {

// Calls a function, once, in the tick in which it falls due.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> function);
    CallFunc* clone() const override;

protected:
    void execute() override;

private:
    std::function<void()> function_;
};

// Removes the node from its parent (with cleanup). The node lives on until the actions of the
// tick are done, so removing it from one of its own sequences is safe.
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create();
    RemoveSelf* clone() const override;

protected:
    void execute() override;
};

// Makes the node visible.
class Show : public ActionInstant {
public:
    static Show* create();
    Show* clone() const override;

protected:
    void execute() override;
};

// Makes the node invisible.
class Hide : public ActionInstant {
public:
    static Hide* create();
    Hide* clone() const override;

protected:
    void execute() override;
};

// Puts the node at a position.
class Place : public ActionInstant {
public:
    static Place* create(Vec2 position);
    Place* clone() const override;

protected:
    void execute() override;

private:
    Vec2 position_;
};

}  // namespace engine
