#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

class BaseEnemy;

// How an enemy hurts the captain when its weapon part touches him (what its attack hook does;
// the contact dispatch also reads it for the explosion of a killed exploder).
enum AttackKind : std::int32_t {
    AttackNone = 0,
    AttackBite = 19,
    AttackSwarmBite = 20,
    AttackElectric = 21,
    AttackExplode = 22,
};

// The behaviour family a kind is built on: its base class, which the built-in player reads to
// foresee how the kind moves.
enum class EnemyFamily {
    Explosive,  // BaseExplosiveEnemy: drifts left, explodes on contact
    Stalker,    // BaseStalkerEnemy: waits under the captain's path and leaps once
    Bouncing,   // BaseBouncingEnemy: leaps out of the sea again and again
    Flying,     // BaseFlyingEnemy: flies left at the captain's height
    Ranged,     // BaseRangedEnemy: stays and throws
    SwarmUnit,  // BaseSwarmUnitEnemy: one of a swarm, or thrown by a boss
    Swarm,      // BaseSwarmEnemy: an invisible row of units
    Boss,       // BaseBossEnemy: life, a state machine, what it throws
    Other,      // a creature the table does not list (a test's own)
};

// One box of an enemy's bodies, measured by its guide (w, h): the box's size and the offset of
// its centre from the enemy's origin, both as fractions of (w, h), y up.
struct BodyBox {
    // The tag of the node that carries the box: TagEnemyWeapon (it hurts the captain),
    // TagEnemyWeakPoint (a hit kills), or TagBoss (a boss's own body, all of it a weak point).
    int tag = 0;
    engine::Vec2 size;
    engine::Vec2 centre;
    // The engine's default material instead of the enemies' own; nothing collides, so this only
    // changes the mass of a falling part.
    bool defaultMaterial = false;

    engine::Size sizeIn(engine::Size guide) const {
        return {guide.width * size.x, guide.height * size.y};
    }
    engine::Vec2 centreIn(engine::Size guide) const {
        return {guide.width * centre.x, guide.height * centre.y};
    }
};

// Everything that describes one kind of enemy, in one row of the table in EnemyKinds.cpp: the
// factory, the contact dispatch, the built-in player, the tests and the art tools all read it.
struct EnemyKind {
    // Where the kind's armature comes from: "animations/<file>_ske.json" and "_tex.json", the
    // armature's name in them, and the animation it starts with (played for ever).
    struct Armature {
        const char* file = "";
        const char* name = "";
        const char* firstAnimation = "";
    };

    // The class, which is also the kind's virtual name (BaseEnemy::kindName) and the key of the
    // run's counters.
    const char* name = "";
    // The level tables' type name, or "" for a creature that only a swarm or a boss brings.
    const char* type = "";
    EnemyFamily family = EnemyFamily::Other;
    AttackKind attack = AttackNone;
    // Makes one, aimed at target (the captain) where the kind aims; null when it cannot be made.
    BaseEnemy* (*make)(engine::Node* target) = nullptr;
    // The guide picture under "images/EnemySpriteGuides/" without ".png" ("" for a swarm, which
    // measures itself by the screen), and its size: every body and placement of the kind is
    // measured by it, and the art draws the picture at exactly this size.
    const char* guide = "";
    engine::Size guideSize;
    // Its body boxes, in the order the kind adds them.
    std::vector<BodyBox> bodies;
    // Where its picture (the guide, and the armature drawn inside it) is drawn: the offset of
    // the picture's middle from the enemy's origin, as a fraction of (w, h), y up. Most kinds
    // are drawn on their origin; a boss on its body, the javelin thrower standing on it.
    engine::Vec2 pictureCentre;
    Armature armature;
    // The points it is worth: for leaving the screen alive (passing) and for a kill (kill), both
    // before the weapon's multiplier and the level. A boss's kill settles its passing points.
    struct Points {
        std::int32_t passing = 0;
        std::int32_t kill = 0;
    };
    Points points;

    std::string guidePath() const;
    // The boxes a hit lands on: the weak points; a kind without one is killed by shots on its
    // weapon parts; a boss anywhere on its own body.
    std::vector<BodyBox> hittableBoxes() const;
    // How far below the enemy's origin the lowest of them reaches, as a fraction of h (0 when
    // it has none).
    float hittableDepth() const;
};

// Every kind, in a fixed order.
const std::vector<EnemyKind>& enemyKinds();
// The kind of that class name, or null.
const EnemyKind* findEnemyKind(std::string_view name);
// The kind the level tables call type, or null.
const EnemyKind* findEnemyKindByType(std::string_view type);
