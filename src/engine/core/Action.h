#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

// Something that runs on a node over time. The node that runs it owns it; concrete actions
// (moves, fades, sequences, ...) live in the actions module.
class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    // Called when the node starts running the action (again, for repeats).
    virtual void startWithTarget(Node* target) { target_ = target; }
    // Advances by dt seconds of the node's time.
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;
    // Called when the action is stopped before it is done, or removed after it is done.
    virtual void stop() { target_ = nullptr; }

    Node* getTarget() const { return target_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Node* target_ = nullptr;

private:
    int tag_ = kInvalidTag;
};

}  // namespace engine
