#pragma once

#include "engine/base/Geometry.h"

namespace autoplay {

// The player's one finger: a tap goes down before one tick and comes up before the next, as a
// quick real tap does, through the platform's touch injection (the mouse's way in).
class Hand {
public:
    // Lifts a finger that is down; true when it did (then nothing else happens this tick).
    bool liftIfDown();
    void tap(engine::Vec2 screenPoint);
    bool isDown() const { return down_; }

private:
    bool down_ = false;
    engine::Vec2 at_;
};

}  // namespace autoplay
