#pragma once

#include <optional>

#include "app/autoplay/Sight.h"
#include "engine/base/Geometry.h"
#include "game/RopeReel.h"

namespace autoplay {

// How the captain moves, as a player learns it: thrown, he flies at one speed towards the touch;
// gravity pulls; the rope will not let him further than its length from the mast, and a throw
// pays it out as far as the reel lets it; low over the water something lifts him back up.
struct CaptainMotion {
    engine::Vec2 mast;
    float ropeLength = 0.0f;  // out now, from the mast to his centre
    // What a throw pays out, towards each side; none: a throw is held at ropeLength too.
    std::optional<RopeReel> reel;
    float reelToCentre = 0.0f;  // the reel measures to the rope's end, this far above his centre
    float gravity = 0.0f;
    float throwSpeed = 0.0f;
    float speedLimit = 0.0f;
    float liftBelow = 0.0f;  // below this height he is lifted
    float liftPerTick = 0.0f;
    float radius = 0.0f;
    float top = 0.0f;          // above this height he cannot be thrown
    float weaponReach = 0.0f;  // 0: no melee weapon to strike with now
};

// Chooses a throw for the next moments by trying each direction (and no throw) on a forecast of
// the captain's flight against where the creatures will be. A throw has to earn its energy:
// dodging a bite, reaching a pickup.
class ThrowPlanner {
public:
    struct Plan {
        std::optional<engine::Vec2> direction;  // none: let him swing
        float cost = 0.0f;
    };

    Plan choose(const CaptainMotion& motion, engine::Vec2 position, engine::Vec2 velocity,
                float energy, const Sight& sight) const;

private:
    float costOf(const CaptainMotion& motion, engine::Vec2 position, engine::Vec2 velocity,
                 float energy, const Sight& sight, bool thrown) const;
};

}  // namespace autoplay
