/*
 * Scores a throw by flying the captain forward tick by tick and adding up what he would meet on
 * the way. choose() first prices letting him swing, then each of sixteen directions, and keeps the
 * cheapest. costOf() does the pricing: bites, spent energy and distance raise the cost, while
 * pickups, lures and strikes lower it, so a cost can be negative. Both are const and work from
 * their arguments, so a plan depends only on the motion, sight and energy passed in.
 */
#include "app/autoplay/ThrowPlanner.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace autoplay {

namespace {

constexpr float kTick = 1.0f / 120.0f;
constexpr int kForecastTicks = 96;  // 0.8 s: a leap from the sea takes about that long
// Flight is stepped on each tick but contacts are tested on every second one, which gives at most
// 48 looks per forecast.
constexpr int kLookEvery = 2;
constexpr float kHazardMargin = 18.0f;
constexpr int kDirections = 16;

// What a bite, a pickup or a throw is worth to the player, in one scale.
constexpr float kBiteCost = 2000.0f;
constexpr float kThrowCost = 60.0f;
// The last energy is kept for an escape: each throw below this much costs more and more.
constexpr float kComfortableEnergy = 5.0f;
constexpr float kTiredThrowCost = 45.0f;
constexpr float kLostControlCost = 150.0f;
constexpr float kPickupReward = 450.0f;
constexpr float kRumRewardPerMissingEnergy = 60.0f;
constexpr float kApproachCostPerUnit = 0.25f;
constexpr float kLureReward = 500.0f;
constexpr float kStrikeReward = 700.0f;         // at something that waits to be struck
constexpr float kPassingStrikeReward = 300.0f;  // at a creature on its way
constexpr float kStalkCostPerUnit = 0.3f;

engine::Vec2 capped(engine::Vec2 v, float limit) {
    const float speed = std::hypot(v.x, v.y);
    return speed > limit ? v * (limit / speed) : v;
}

}  // namespace

float ThrowPlanner::costOf(const CaptainMotion& motion, engine::Vec2 p, engine::Vec2 v,
                           float energy, const Sight& sight, bool thrown) const {
    // The surcharge grows with the square of the shortage: at energy 3 two units are missing, so a
    // throw costs 60 + 45 * 4 = 240, while at 5 or more it costs the plain 60.
    const float missing = std::max(0.0f, kComfortableEnergy - energy);
    float cost = thrown ? kThrowCost + kTiredThrowCost * missing * missing : 0.0f;
    const auto& pickups = sight.pickups();
    std::vector<bool> reached(pickups.size(), false);
    float nearestPickup = 1e9f;
    const auto& lurkers = sight.lurkers();
    std::vector<bool> lured(lurkers.size(), false);
    // The conditional yields a temporary vector, which the reference keeps alive until the
    // function returns. With no weapon the list is empty, so strikes and stalking add nothing.
    const auto& standing =
        motion.weaponReach > 0.0f ? sight.standingTargets() : std::vector<SeenBox>{};
    std::vector<bool> struck(standing.size(), false);
    float nearestStanding = 1e9f;
    const auto& moving = motion.weaponReach > 0.0f ? sight.targets() : std::vector<SeenBox>{};
    std::vector<bool> met(moving.size(), false);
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
        // At the mast itself there is no direction, so the zero vector avoids a division by zero.
        const engine::Vec2 unit = distance > 0.0f ? out * (1.0f / distance) : engine::Vec2{};
        // Rope runs out only for a throw or while the reel is already turning; otherwise the
        // present length holds him.
        const bool paysOut = motion.reel && (thrown || motion.reel->isRunning());
        const float held = paysOut
                               ? motion.reel->limitTowards(motion.mast, unit) + motion.reelToCentre
                               : motion.ropeLength;
        if (distance > held && distance > 0.0f) {
            p = motion.mast + unit * held;
            // Only the outward part of the speed is removed, so the sideways part survives and he
            // swings along the circle.
            const float outwards = v.x * unit.x + v.y * unit.y;
            if (outwards > 0.0f) v -= unit * outwards;
        }
        // Only a flag is set here, so the charge is made once however many ticks he spends up
        // there.
        if (p.y > motion.top) lostControl = true;
        if (k % kLookEvery != 0) continue;
        const float t = static_cast<float>(k) * kTick;
        for (const SeenBox& hazard : sight.hazards()) {
            if (hazard.at(t, kHazardMargin, p.y).touchesCircle(p, motion.radius)) {
                // The sooner the bite, the less time to mend it with a later throw.
                const float soon = 1.0f - t / (kForecastTicks * kTick);
                // A bite at 0.2 s has soon = 0.75 and costs 3500; one on the last tick costs 2000.
                cost += kBiteCost * (1.0f + soon);
                hit = true;
                break;
            }
        }
        for (std::size_t i = 0; i < lurkers.size(); ++i) {
            // Height is ignored: passing anywhere over the lurker's span counts, once per lurker.
            if (!lured[i] && p.x > lurkers[i].left && p.x < lurkers[i].right) {
                lured[i] = true;
                cost -= kLureReward;
            }
        }
        for (std::size_t i = 0; i < standing.size(); ++i) {
            if (struck[i]) continue;
            if (standing[i].touchesCircle(p, motion.weaponReach * 0.8f)) {
                struck[i] = true;
                cost -= kStrikeReward;
            } else {
                const engine::Vec2 d = standing[i].centre() - p;
                nearestStanding = std::min(nearestStanding, std::hypot(d.x, d.y));
            }
        }
        for (std::size_t i = 0; i < moving.size(); ++i) {
            if (!met[i] && moving[i].at(t, 0.0f, p.y).touchesCircle(p, motion.weaponReach * 0.8f)) {
                met[i] = true;
                cost -= kPassingStrikeReward;
            }
        }
        for (std::size_t i = 0; i < pickups.size(); ++i) {
            const SeenBox box = pickups[i].box.at(t, 0.0f);
            if (!reached[i] && box.touchesCircle(p, motion.radius)) {
                reached[i] = true;
                float reward = kPickupReward;
                // At energy 2 rum is worth 60 * 9 = 540, more than another pickup; at 10 it is
                // worth only 60.
                if (pickups[i].rum) reward = kRumRewardPerMissingEnergy * (11.0f - energy);
                cost -= reward;
            }
            if (!reached[i]) {
                // The closest approach over the whole flight counts, so a near miss still beats
                // flying away.
                const engine::Vec2 d = box.centre() - p;
                nearestPickup = std::min(nearestPickup, std::hypot(d.x, d.y));
            }
        }
    }
    if (lostControl) cost += kLostControlCost;
    // The distance is still 1e9 when there was nothing to approach, and then no charge applies.
    if (nearestPickup < 1e8f) cost += kApproachCostPerUnit * nearestPickup;
    if (nearestStanding < 1e8f) cost += kStalkCostPerUnit * nearestStanding;
    return cost;
}

ThrowPlanner::Plan ThrowPlanner::choose(const CaptainMotion& motion, engine::Vec2 position,
                                        engine::Vec2 velocity, float energy,
                                        const Sight& sight) const {
    Plan best;
    // Swinging on is the baseline, so the direction stays empty unless some throw is strictly
    // cheaper.
    best.cost = costOf(motion, position, velocity, energy, sight, false);
    if (energy < 1.0f || position.y > motion.top) return best;
    for (int i = 0; i < kDirections; ++i) {
        const float angle = static_cast<float>(i) * 6.2831853f / kDirections;
        const engine::Vec2 direction{std::cos(angle), std::sin(angle)};
        // A throw replaces his current velocity instead of adding to it.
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
