#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Geometry.h"
#include "objects/BaseGameObject.h"

namespace engine {
class Node;
class PhysicsBody;
class Sprite;
}  // namespace engine

// How an enemy hurts the captain when its weapon part touches him (the contact dispatch's reading
// of attackKind).
enum AttackKind : std::int32_t {
    AttackNone = 0,
    AttackBite = 19,
    AttackSwarmBite = 20,
    AttackElectric = 21,
    AttackExplode = 22,
};

// Every creature that can hurt the captain. Enemies never touch the score or the captain
// themselves: the game scene's contact dispatch reads and writes these fields.
class BaseEnemy : public BaseGameObject {
public:
    // Tags the node, gives it its empty body and names it a game object.
    bool initBaseEnemy();
    // A static 1x1 box that never reports a contact; something to fall with once dynamic.
    void setEmptyPhysicsBody();
    static void setupContactMaskWeapon(engine::PhysicsBody* body);
    static void setupContactMaskWeakPoint(engine::PhysicsBody* body);

    // The guide's size (w, h): every body and placement of an enemy is measured by it.
    engine::Size getContentSize() const;
    // Marks the enemy once it is half a screen beyond the left edge or below the bottom edge.
    void checkIfRemoveSelf();

    int getMaxScore() override;
    virtual void playDeathSound();
    virtual void kill();

    // The node's own body, or null.
    engine::PhysicsBody* getBody() const;

    bool noPoints = false;
    bool canAttack = false;
    bool killed = false;
    std::int32_t killScore = 0;
    AttackKind attackKind = AttackNone;
    engine::Vec2 startPosition;
    engine::Sprite* spriteGuide = nullptr;
    engine::Node* target = nullptr;

protected:
    // Creates the invisible guide from a picture under "images/EnemySpriteGuides/" and adds it.
    // A missing picture leaves a blank sprite of the picture's usual size, so the enemy still
    // has its measures.
    engine::Sprite* addSpriteGuide(const std::string& path, bool visible = false);
    // A child node at the enemy's origin carrying a static box of size and offset given as
    // fractions of (w, h). Weak point or weapon by tag.
    engine::Node* addBodyPart(int tag, engine::Vec2 sizeFraction, engine::Vec2 centreFraction,
                              bool defaultMaterial = false);
    engine::Size visibleArea() const;
};

// The usual size of a guide picture, for when the picture itself cannot be loaded.
engine::Size fallbackGuideSize(const std::string& path);
