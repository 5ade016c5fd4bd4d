#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "game/EventList.h"

namespace engine {
class Node;
class PhysicsContact;
}  // namespace engine

class AttackTarget;
class BaseEnemy;
class BaseWeapon;
class Captain;
class PlayHud;
class RunProgress;
struct RunEvents;

// The contact dispatch: every hit, bite, pickup and splash of the game is a reported contact, and
// the two bodies' node tags decide what it means (the tags are ordered as GameTags.h says). The
// rules award points and coins to the run's progress, show them on the HUD, and tell the play
// scene what they change of its own state through the outcome and the captainHit event.
class ContactRules {
public:
    // What one contact asks of the play scene beyond what the rules did themselves.
    struct Outcome {
        // The wait for the next level object ends when it waits for a kill or a pickup (< 0).
        bool releaseSpawnWait = false;
        // The next level object comes at once (a boss is beaten).
        bool clearSpawnWait = false;
        // The captain touched the sea here; splashes at the next tick.
        bool splash = false;
        engine::Vec2 splashPoint;
    };

    ContactRules(Captain* captain, RunProgress& progress, PlayHud* hud, AttackTarget& attackTarget,
                 RunEvents& events);

    Outcome onContactBegin(engine::PhysicsContact& contact);
    // The captain's weapon has hit the enemy: it dies and its points (times the weapon's
    // multiplier) go to the run. False when it was dead already.
    bool killEnemy(BaseEnemy* enemy);
    // Awards points scored at position (the level multiplies them) and shows them.
    void addPoints(int points, engine::Vec2 position);

    // The captain was hurt; the cause is the enemy's kind, or "projectile". The scene takes a
    // life and sees whether the run is lost.
    void onCaptainHit(EventList<std::string>::Handler handler) {
        captainHit_.subscribe(std::move(handler));
    }

private:
    void enemyAttacks(BaseEnemy* enemy);
    void collectWeapon(BaseWeapon* weapon);
    void collectCoins(engine::Node* item);

    Captain* captain_;
    RunProgress& progress_;
    PlayHud* hud_;
    AttackTarget& attackTarget_;
    RunEvents& events_;
    EventList<std::string> captainHit_;
};
