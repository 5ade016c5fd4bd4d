#pragma once

#include "engine/actions/FiniteTimeAction.h"

namespace engine {

// Waits; mostly a spacer in sequences.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    void update(float) override {}
    DelayTime* clone() const override;
};

}  // namespace engine
