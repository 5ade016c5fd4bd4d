#include "game/RopeReel.h"

#include <algorithm>
#include <cmath>
#include <limits>

using engine::Vec2;

RopeReel::RopeReel(float rest, float full, engine::Rect inView)
    : rest_(rest), full_(std::max(rest, full)), inView_(inView), length_(rest) {}

float RopeReel::limitTowards(Vec2 mast, Vec2 direction) const {
    // Along the direction, the first edge of the area that the end would cross.
    float reach = std::numeric_limits<float>::max();
    auto edge = [&](float from, float towards, float low, float high) {
        if (towards > 0.0f) reach = std::min(reach, (high - from) / towards);
        if (towards < 0.0f) reach = std::min(reach, (low - from) / towards);
    };
    edge(mast.x, direction.x, inView_.minX(), inView_.maxX());
    edge(mast.y, direction.y, inView_.minY(), inView_.maxY());
    // Never shorter than at rest: straight above the mast of a wide screen the top is closer.
    return std::clamp(reach, rest_, full_);
}

float RopeReel::step(Vec2 mast, Vec2 end, Vec2 velocity, float dt) {
    const Vec2 out = end - mast;
    const float distance = std::hypot(out.x, out.y);
    const Vec2 direction = distance > 0.0f ? out * (1.0f / distance) : Vec2{0.0f, -1.0f};
    const float outwards = velocity.x * direction.x + velocity.y * direction.y;
    const float limit = limitTowards(mast, direction);
    if (running_) {
        flying_ += dt;
        if (outwards > kComingBack) goneOut_ = true;
        if ((goneOut_ && outwards < -kComingBack) || flying_ > kFreeFlight) running_ = false;
    }
    if (running_) {
        const float speed = std::hypot(velocity.x, velocity.y);
        length_ = std::max(length_, std::min(limit, distance + speed * kLead + kPlay));
        // Out as far as it may go, and taut: it holds him from here on.
        if (length_ >= limit && distance + kSlack >= length_) running_ = false;
    } else if (distance + kSlack < length_ && outwards <= 0.0f) {
        // Slack, and he is not flying off: wind it in, never faster than the reel turns.
        length_ = std::max({rest_, distance + kSlack, length_ - kTakeUpSpeed * dt});
    }
    if (length_ > limit) length_ = std::max(limit, length_ - kHaulSpeed * dt);
    return length_;
}
