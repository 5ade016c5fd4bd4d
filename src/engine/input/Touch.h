#pragma once

#include "engine/base/Geometry.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// The one touch the game follows (the left mouse button or the first finger), in design
// coordinates: 1920 units wide, y up, origin at the lower-left corner of the visible area.
class Touch {
public:
    Vec2 getLocation() const { return location_; }
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getStartLocation() const { return start_; }
    Vec2 getDelta() const { return location_ - previous_; }

    // Used by the dispatcher as the touch moves.
    void begin(Vec2 location) { start_ = previous_ = location_ = location; }
    void moveTo(Vec2 location) {
        previous_ = location_;
        location_ = location;
    }

private:
    Vec2 location_;
    Vec2 previous_;
    Vec2 start_;
};

}  // namespace engine
