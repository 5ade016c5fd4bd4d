#pragma once

#include <cstdint>

#include "data/GameRules.h"
#include "data/WeaponCode.h"
#include "engine/base/Geometry.h"
#include "engine/core/Node.h"
#include "engine/render/Sprite.h"

namespace engine {
class PhysicsBody;
}

class BaseWeapon;
class GameScene;

// The player character: a puppet of separate pictures on a physics circle hanging from the rope.
// His six lives show on his body: every lost life takes away a limb.
class Captain : public engine::Node {
public:
    static constexpr float kMaxEnergy = 10.0f;

    static Captain* createCaptain();
    bool initCaptain(GameScene* scene);

    // The chest picture's size, which the rope takes as the captain's size.
    engine::Size getContentSize() const;
    float getEnergyPercent() const;
    void addEnergy(float amount);
    bool isDead() const;
    void loseLife();
    void healPirate();
    void reset();
    void setLifesLeft(int lives);
    void setupWeapon();
    void changeWeapon(WeaponCode code);
    void resetRightArm();
    int getWeaponDamage() const;
    int getWeaponScoreMultiplier() const;
    // Whether an attack can strike: a weapon in hand and the weapon's arm still there (it is
    // gone at two lives or fewer).
    bool canStrike() const;
    void attack();
    void swing();
    void setVelocity(engine::Vec2 direction, float speed);
    void jump2(engine::Vec2 direction);
    void electrocute();
    void activateDynamicBody();
    void deactivateDynamicBody();
    void limitRotation(engine::Node* part, float low, float high);
    void setupElectrocutedSprites();

    void update(float dt) override;

    bool ready = false;
    std::int32_t lifesLeft = kMaxLives;
    WeaponCode weaponCode = WeaponNone;
    float elapsed = 0.0f;
    float energy = kMaxEnergy;
    engine::Sprite* head = nullptr;
    engine::Sprite* chest = nullptr;
    engine::Sprite* leftArm = nullptr;
    engine::Sprite* rightArm = nullptr;
    engine::Sprite* hook = nullptr;
    engine::Sprite* leftLeg = nullptr;
    engine::Sprite* rightLeg = nullptr;
    BaseWeapon* weapon = nullptr;
    engine::Node* electrocutedA = nullptr;
    engine::Node* electrocutedB = nullptr;
    GameScene* scene = nullptr;

    Captain() = default;

protected:
    ~Captain() override;

private:
    // The steps of initCaptain, in order.
    engine::PhysicsBody* setupChestAndHead();
    void setupLeftArm(engine::PhysicsBody* main);
    void setupRightArm();
    void setupLegs(engine::PhysicsBody* main);
    void pinLimb(engine::Sprite* limb, engine::PhysicsBody* main, engine::Vec2 pointOnMain,
                 engine::Vec2 pointOnLimb);

    engine::Size chestSize_;
};
