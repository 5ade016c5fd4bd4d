#pragma once

#include <cstdint>
#include <functional>

#include "data/GameRules.h"
#include "data/WeaponCode.h"
#include "engine/base/Geometry.h"
#include "engine/core/Node.h"
#include "engine/render/Sprite.h"

namespace engine {
class PhysicsBody;
class PhysicsWorld;
}  // namespace engine

class AmmoDisplay;
class BaseWeapon;

// The player character: a puppet of separate pictures on a physics circle hanging from the rope.
// His six lives show on his body: every lost life takes away a limb.
class Captain : public engine::Node {
public:
    static constexpr float kMaxEnergy = 10.0f;
    // At or below this much rum the run hears that it runs low (three throws or fewer).
    static constexpr float kRumLowEnergy = 3.0f;
    // What one throw (a jump off the rope) costs; below it he is too tired to throw.
    static constexpr float kThrowEnergyCost = 1.0f;
    // The arm that holds the weapon shows only above this many lives: at two lives or fewer he
    // can neither attack nor strike, until the fairy's healing gives him lives back.
    static constexpr std::int32_t kArmLostAtLives = 2;
    // What the fairy's healing gives back, up to kMaxLives.
    static constexpr std::int32_t kLivesHealed = 2;
    static bool hasArmAt(std::int32_t lives) { return lives > kArmLostAtLives; }

    // Told the energy left whenever it changes.
    using EnergyListener = std::function<void(float energy)>;

    static Captain* createCaptain();
    // world: where his limbs are pinned to him; ammo: where the weapon he holds shows its
    // readiness (both may be null).
    bool initCaptain(engine::PhysicsWorld* world, AmmoDisplay* ammo = nullptr,
                     EnergyListener energyChanged = {});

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

    // The puppet's pictures, to look at (each shows from a number of lives on).
    enum class Part {
        Head,
        Chest,
        LeftArm,
        Hook,
        LeftLeg,
        RightLeg,
        ElectrocutedA,
        ElectrocutedB,
        // The arm that holds the weapon.
        RightArm
    };
    engine::Node* getPart(Part part) const;

    std::int32_t getLifesLeft() const { return lifesLeft; }
    WeaponCode getWeaponCode() const { return weaponCode; }
    // The weapon in his hand, to look at (null without one).
    const BaseWeapon* getWeapon() const { return weapon; }
    // The rum left, from 0 to kMaxEnergy.
    float getEnergy() const { return energy; }
    // Fills the bottle to a level straight, without telling the energy listener (a run set up
    // directly); play changes it through addEnergy and the throws.
    void setEnergy(float amount) { energy = amount; }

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

    // Tells the energy listener the energy now.
    void updateEnergyInfo();

    std::int32_t lifesLeft = kMaxLives;
    WeaponCode weaponCode = WeaponNone;
    float energy = kMaxEnergy;
    // The arm that holds the weapon, and the weapon in it.
    engine::Sprite* rightArm = nullptr;
    BaseWeapon* weapon = nullptr;
    bool ready = false;
    float elapsed = 0.0f;
    engine::Sprite* head = nullptr;
    engine::Sprite* chest = nullptr;
    engine::Sprite* leftArm = nullptr;
    engine::Sprite* hook = nullptr;
    engine::Sprite* leftLeg = nullptr;
    engine::Sprite* rightLeg = nullptr;
    engine::Node* electrocutedA = nullptr;
    engine::Node* electrocutedB = nullptr;
    engine::Size chestSize_;
    engine::PhysicsWorld* world_ = nullptr;
    AmmoDisplay* ammo_ = nullptr;
    EnergyListener energyChanged_;
};
