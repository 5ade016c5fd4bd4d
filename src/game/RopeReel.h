#pragma once

#include "engine/base/Geometry.h"

// How much rope is out at the mast top. The rope is built at its rest length, on which the
// captain hangs just over the water. A throw releases the reel: the rope runs out with him for as
// long as he flies away from the mast, up to its full length or to what reaches the edge of the
// screen, where it catches him and he swings. Whatever slack he leaves is taken in, so the rope
// only ever sags a little; rope out towards an edge beyond what reaches it is hauled in, so that
// a swing does not carry him out of sight. Lengths run along the rope from the mast top to its
// end, where the captain hangs.
class RopeReel {
public:
    RopeReel() = default;
    // inView: where the rope's end may go (the screen, less the room the captain takes).
    RopeReel(float rest, float full, engine::Rect inView);

    // A throw, or a blast that flings him: the rope runs out with him.
    void release() {
        running_ = true;
        goneOut_ = false;
        flying_ = 0.0f;
    }
    // One tick of dt seconds, the rope's end at `end` moving at `velocity`; returns the length.
    float step(engine::Vec2 mast, engine::Vec2 end, engine::Vec2 velocity, float dt);

    float length() const { return length_; }
    float rest() const { return rest_; }
    float full() const { return full_; }
    bool isRunning() const { return running_; }
    // The most rope that may be out with the end in this direction (a unit vector) from the mast.
    float limitTowards(engine::Vec2 mast, engine::Vec2 direction) const;

    // A released rope stays free until he comes back towards the mast at least this fast, once
    // he has flown away from it that fast: a throw across or over the mast starts towards it
    // (he hangs under it) and runs out as he goes on. It is free for kFreeFlight at most.
    static constexpr float kComingBack = 60.0f;
    static constexpr float kFreeFlight = 1.2f;
    // While it runs out there is always as much rope out as he flies in this long (seconds), and
    // a little more: it never holds him back, and the segments behind him have time to follow.
    static constexpr float kLead = 0.1f;
    static constexpr float kPlay = 6.0f;
    // The slack left when the reel takes in: the rope sags a little, as a loose rope does.
    static constexpr float kSlack = 10.0f;
    // How fast the reel winds slack in (units a second): a tug on the rope, never a yank.
    static constexpr float kTakeUpSpeed = 700.0f;
    // Rope out towards an edge beyond what reaches it is hauled in this fast (units a second).
    static constexpr float kHaulSpeed = 900.0f;

private:
    float rest_ = 0.0f;
    float full_ = 0.0f;
    engine::Rect inView_;
    float length_ = 0.0f;
    bool running_ = false;
    bool goneOut_ = false;
    float flying_ = 0.0f;
};
