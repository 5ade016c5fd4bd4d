#pragma once

#include <cstdint>
#include <string>

#include "engine/skeleton/ArmatureFactory.h"
#include "objects/enemies/BaseEnemy.h"

namespace engine {
class Armature;
class ArmatureDisplay;
}  // namespace engine

class BossArena;

// The fixed states every boss goes through, driven by the ends of its animations.
enum BossState : std::int32_t {
    BossEntering = 0,
    BossAttacking = 1,
    BossHurt = 2,
    BossTaunting = 3,
    BossWaiting = 4,
    BossDying = 5,
};

// What sets one boss apart at its creation, in the manner of a body definition: each kind fills
// one in and hands it to initBoss.
struct BossSetup {
    float life = 0.0f;
    // Where it stands once risen out of the sea, as fractions of the visible size (W, H).
    engine::Vec2 start;
};

// A large creature that stays at the right of the screen and must be hit several times. Its
// own body is its weak point; it hurts the captain only through what it throws.
class BaseBossEnemy : public BaseEnemy {
public:
    // Names it a game object, tags it a boss and remembers the run it fights in.
    bool initBoss();
    // All of that, then the setup's points, life and place, the kind's guide, armature and body,
    // and the rise out of the sea to its place.
    bool initBoss(const BossSetup& setup);
    float getLifePercent() const;

    // The kind's weak-point box of the whole boss on its own node; the figure is drawn on it.
    void setupBossBody();
    void setupBossBody(const BodyBox& box);

    void playDeathSound() override {}
    // The boss's own state machine handles its death; killing only settles its points.
    void kill() override;
    virtual void playHurtAnimation();
    virtual void playIdleAnimation();
    virtual void hurt(int damage) = 0;
    virtual void throwProjectile() = 0;

    BossState state = BossEntering;
    float timer = 0.0f;
    float maxLife = 0.0f;
    float life = 0.0f;
    engine::Size visibleSize;
    // The run it fights in, handed over by whoever brings it into the run; null outside one.
    void setArena(BossArena* arena) { gameScene = arena; }
    BossArena* gameScene = nullptr;
    engine::Armature* armature = nullptr;
    engine::ArmatureDisplay* armatureDisplay = nullptr;
    engine::ArmatureFactory factory;

protected:
    // The state machine every boss shares, driven by the ends of its animations.
    void updateBoss(float dt);
    // A hit taken only while attacking or waiting: life down (never below 0), hurt animation,
    // the kind's hit sound (empty for none), the boss-life display. False when ignored.
    bool acceptHit(int damage, const std::string& sound);
    // One attack of the kind: its animation and its scheduled throws. afterEntry is true for
    // the attack that follows the rise out of the sea.
    virtual void startAttack(bool afterEntry) {}
    // The taunt of a boss that survived a hit, and its death, each with its sound.
    virtual void playTaunt() {}
    virtual void playDeath() {}

    // Loads the kind's armature files and shows the armature idling; without them the guide
    // picture is shown and animations last a stand-in time.
    void addBossArmature();
    void playBossAnimation(const std::string& name, int times);
    bool isAnimationPlaying() const;
    // Half a screen below startPosition, rising to it in 0.5 s.
    void enterFromSea();
    // Adds something thrown to the run's play field (outside a run, to the running scene at
    // depth 5); false when there is neither.
    bool addToScene(engine::Node* thrown);

private:
    // Seconds left of an animation the armature could not play.
    float standInAnimation_ = 0.0f;
};
