#pragma once

#include <cstdint>

#include "engine/skeleton/ArmatureFactory.h"
#include "objects/enemies/BaseEnemy.h"

namespace engine {
class Armature;
class ArmatureDisplay;
}  // namespace engine

class GameScene;

constexpr int BossEntering = 0;
constexpr int BossAttacking = 1;
constexpr int BossHurt = 2;
constexpr int BossTaunting = 3;
constexpr int BossWaiting = 4;
constexpr int BossDying = 5;

// A large creature that stays at the right of the screen and must be hit several times. Its
// own body is its weak point; it hurts the captain only through what it throws.
class BaseBossEnemy : public BaseEnemy {
public:
    // Names it a game object, tags it a boss and remembers the running game scene.
    bool initBoss();
    float getLifePercent() const;

    // The weak-point box of the whole boss on its own node.
    void setupBossBody(engine::Vec2 centreFraction);

    void playDeathSound() override {}
    // The boss's own state machine handles its death; killing only settles its points.
    void kill() override;
    virtual void playHurtAnimation();
    virtual void playIdleAnimation();
    virtual void hurt(int damage) = 0;
    virtual void throwProjectile() = 0;

    std::int32_t state = BossEntering;
    float timer = 0.0f;
    float maxLife = 0.0f;
    float life = 0.0f;
    engine::Size visibleSize;
    GameScene* gameScene = nullptr;
    engine::Armature* armature = nullptr;
    engine::ArmatureDisplay* armatureDisplay = nullptr;
    engine::ArmatureFactory factory;
};
