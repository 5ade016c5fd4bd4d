#pragma once

#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}  // namespace engine

class GameScene;

namespace autoplay {

// A box on the screen that moves: where it is now, how fast it goes, whether it falls.
struct SeenBox {
    engine::Vec2 low;   // lower-left corner, scene space
    engine::Vec2 high;  // upper-right corner
    engine::Vec2 velocity;
    float gravity = 0.0f;  // downward acceleration while it flies, 0 for boxes that glide
    // A creature that leaps when the captain comes near (a crocodile, an eel): the column from
    // the box up to this height is dangerous, not only the box.
    float leapsTo = 0.0f;
    // A flyer that keeps to the captain's height, at this many units a second (0: it does not).
    float followSpeed = 0.0f;
    float lowest = -1e9f;  // a follower never goes below this centre height
    // A creature that leaps again as soon as it is back in the water: the speed of each leap
    // and the box's bottom when it rests. 0: it does not bounce.
    float leapSpeed = 0.0f;
    float restBottom = 0.0f;

    engine::Vec2 centre() const { return (low + high) * 0.5f; }
    // The box after t seconds, grown by margin on every side.
    SeenBox at(float t, float margin, float captainY = 0.0f) const;
    bool touchesCircle(engine::Vec2 centre, float radius) const;
};

// What the player sees of a play field, as boxes: what hurts the captain, what his weapon can
// hit, what he can pick up. Speeds are read off the last look, as an eye does.
class Sight {
public:
    void look(GameScene* game, long long tick);

    const std::vector<SeenBox>& hazards() const { return hazards_; }
    const std::vector<SeenBox>& targets() const { return targets_; }
    struct Pickup {
        SeenBox box;
        bool rum = false;
        bool weapon = false;  // a weapon the parrot brings
    };
    const std::vector<Pickup>& pickups() const { return pickups_; }
    // A creature that waits in the water for the captain to pass over it (between these two x)
    // and then leaps: it has to be lured, or it waits for ever.
    struct Lurker {
        float left = 0.0f;
        float right = 0.0f;
    };
    const std::vector<Lurker>& lurkers() const { return lurkers_; }
    // Targets that stay where they are (a thrower on the ice, a boss): the captain has to go to
    // them.
    const std::vector<SeenBox>& standingTargets() const { return standingTargets_; }

    // A person's eyes: only what is on the screen, and each thing only once it has been there
    // this many ticks (0, the default: everything the field holds, at once).
    void setReactionTicks(long long ticks) { reactionTicks_ = ticks; }
    // Leaves out the pickups the player would not go for.
    void forgetPickupsIf(const std::function<bool(const Pickup&)>& unwanted);

    // A field made up by hand, as look() would have seen it (for tests of what uses a look).
    void setSeen(std::vector<SeenBox> hazards, std::vector<Pickup> pickups = {}) {
        hazards_ = std::move(hazards);
        pickups_ = std::move(pickups);
    }

private:
    void walk(engine::Node* node, GameScene* game, float dt);
    engine::Vec2 velocityOf(const engine::Node* node, engine::Vec2 centre, float dt);
    // Whether a person would have taken in the box by now.
    bool noticed(const engine::Node* node, const SeenBox& box, const GameScene* game);

    std::vector<SeenBox> hazards_;
    std::vector<SeenBox> targets_;
    std::vector<Pickup> pickups_;
    std::vector<Lurker> lurkers_;
    std::vector<SeenBox> standingTargets_;
    // Where each box was at the last look, to tell its speed.
    std::unordered_map<const engine::Node*, engine::Vec2> seen_;
    std::unordered_map<const engine::Node*, engine::Vec2> seenNow_;
    long long lastTick_ = 0;
    long long tick_ = 0;
    long long reactionTicks_ = 0;
    // The tick each box on the screen was first seen there.
    std::unordered_map<const engine::Node*, long long> firstSeen_;
    std::unordered_map<const engine::Node*, long long> firstSeenNow_;
};

}  // namespace autoplay
