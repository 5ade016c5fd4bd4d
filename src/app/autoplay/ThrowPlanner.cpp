#include "app/autoplay/ThrowPlanner.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace autoplay {

namespace {

constexpr float kTick = 1.0f / 120.0f;
constexpr int kForecastTicks = 96;  // 0.8 s: a leap from the sea takes about that long
constexpr int kLookEvery = 2;
constexpr float kHazardMargin = 18.0f;
constexpr int kDirections = 16;

// What a bite, a pickup or a throw is worth to the player, in one scale.
constexpr float kBiteCost = 2000.0f;
constexpr float kThrowCost = 60.0f;
constexpr float kTiredThrowCost = 250.0f;  // the last energy is kept for an escape
constexpr float kLostControlCost = 150.0f;
constexpr float kPickupReward = 450.0f;
constexpr float kRumRewardPerMissingEnergy = 60.0f;
constexpr float kApproachCostPerUnit = 0.25f;

engine::Vec2 capped(engine::Vec2 v, float limit) {
    const float speed = std::hypot(v.x, v.y);
    return speed > limit ? v * (limit / speed) : v;
}

}  // namespace

float ThrowPlanner::costOf(const CaptainMotion& motion, engine::Vec2 p, engine::Vec2 v,
                           float energy, const Sight& sight, bool thrown) const {
    float cost = thrown ? kThrowCost + (energy < 3.0f ? kTiredThrowCost : 0.0f) : 0.0f;
    const auto& pickups = sight.pickups();
    std::vector<bool> reached(pickups.size(), false);
    float nearestPickup = 1e9f;
    bool hit = false;
    bool lostControl = false;
    for (int k = 1; k <= kForecastTicks && !hit; ++k) {
        v.y -= motion.gravity * kTick;
        if (p.y < motion.liftBelow) v.y += motion.liftPerTick;
        v = capped(v, motion.speedLimit);
        p += v * kTick;
        // The rope: no further than its length from the mast, and no speed outwards there.
        const engine::Vec2 out = p - motion.mast;
        const float distance = std::hypot(out.x, out.y);
        if (distance > motion.ropeLength && distance > 0.0f) {
            const engine::Vec2 unit = out * (1.0f / distance);
            p = motion.mast + unit * motion.ropeLength;
            const float outwards = v.x * unit.x + v.y * unit.y;
            if (outwards > 0.0f) v -= unit * outwards;
        }
        if (p.y > motion.top) lostControl = true;
        if (k % kLookEvery != 0) continue;
        const float t = static_cast<float>(k) * kTick;
        for (const SeenBox& hazard : sight.hazards()) {
            if (hazard.at(t, kHazardMargin, p.y).touchesCircle(p, motion.radius)) {
                // The sooner the bite, the less time to mend it with a later throw.
                const float soon = 1.0f - t / (kForecastTicks * kTick);
                cost += kBiteCost * (1.0f + soon);
                hit = true;
                break;
            }
        }
        for (std::size_t i = 0; i < pickups.size(); ++i) {
            const SeenBox box = pickups[i].box.at(t, 0.0f);
            if (!reached[i] && box.touchesCircle(p, motion.radius)) {
                reached[i] = true;
                float reward = kPickupReward;
                if (pickups[i].rum) reward = kRumRewardPerMissingEnergy * (11.0f - energy);
                cost -= reward;
            }
            if (!reached[i]) {
                const engine::Vec2 d = box.centre() - p;
                nearestPickup = std::min(nearestPickup, std::hypot(d.x, d.y));
            }
        }
    }
    if (lostControl) cost += kLostControlCost;
    if (nearestPickup < 1e8f) cost += kApproachCostPerUnit * nearestPickup;
    return cost;
}

ThrowPlanner::Plan ThrowPlanner::choose(const CaptainMotion& motion, engine::Vec2 position,
                                        engine::Vec2 velocity, float energy,
                                        const Sight& sight) const {
    Plan best;
    best.cost = costOf(motion, position, velocity, energy, sight, false);
    if (energy < 1.0f || position.y > motion.top) return best;
    for (int i = 0; i < kDirections; ++i) {
        const float angle = static_cast<float>(i) * 6.2831853f / kDirections;
        const engine::Vec2 direction{std::cos(angle), std::sin(angle)};
        const engine::Vec2 thrown = capped(direction * motion.throwSpeed, motion.speedLimit);
        const float cost = costOf(motion, position, thrown, energy, sight, true);
        if (cost < best.cost) {
            best.cost = cost;
            best.direction = direction;
        }
    }
    return best;
}

}  // namespace autoplay
