#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Geometry.h"
#include "objects/BaseGameObject.h"
#include "objects/enemies/EnemyKind.h"

namespace engine {
class Node;
class PhysicsBody;
class Sprite;
}  // namespace engine

class AttackTarget;

// Every creature that can hurt the captain. Enemies never touch the score themselves: the
// contact rules ask them to be hit (takeHit) or tell them they hurt the captain
// (forfeitPoints). What a kind is (its guide, its bodies, its attack, its family) is its row in
// the table of EnemyKinds.cpp.
class BaseEnemy : public BaseGameObject {
public:
    // The kind's name: its class, and its row in the table.
    virtual const char* kindName() const = 0;
    // The kind's row (a stand-in of family Other for a class the table does not list).
    const EnemyKind& kind() const;

    // Tags the node, takes the kind's attack and points, gives it its empty body and names it a
    // game object.
    bool initBaseEnemy();
    // The points of the kind's row: for passing in score, for a kill in the kill score.
    void takePointsOfKind();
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
    // Its weapon part has touched the captain while it could attack, and the dispatch has hurt
    // him. The usual attack is the bite: the enemy is spent and the bite is heard. Kinds with
    // another attack (AttackKind) override it.
    virtual void attackCaptain(AttackTarget& run);
    // Hit by the captain's weapon: dies, can no longer attack, and hands over the points it was
    // worth (0 when it hurt the captain first). Ask only while !isKilled().
    int takeHit();
    bool isKilled() const { return killed_; }
    // It hurt the captain: it is worth no points any more, neither for passing nor for dying.
    void forfeitPoints();
    // A level record's position, given by the spawner; most kinds keep their own start.
    virtual void applyLevelPosition(engine::Vec2 position) {}

    // The node's own body, or null.
    engine::PhysicsBody* getBody() const;

    // What the contact rules and the rule nodes ask of an enemy's attack: whether it can hurt
    // the captain now; arm and disarm (a swarm's units, a kind that attacks once, an enemy sent
    // off the field).
    bool canAttack() const { return canAttack_; }
    void arm() { canAttack_ = true; }
    void disarm() { canAttack_ = false; }
    // Whether a hit on it awards nothing (it hurt the captain, or its kind gives nothing for a
    // kill); awardNoPoints keeps the points it is worth for passing.
    bool awardsNoPoints() const { return noPoints_; }
    void awardNoPoints() { noPoints_ = true; }
    // The points a kill is worth (before the weapon's multiplier and the level).
    std::int32_t getKillScore() const { return killScore_; }
    void setKillScore(std::int32_t points) { killScore_ = points; }
    // What its weapon part does to the captain (the kind's row, taken by initBaseEnemy).
    AttackKind getAttackKind() const { return attackKind_; }
    // Where it enters the field; the stalkers come back to it.
    engine::Vec2 getStartPosition() const { return startPosition_; }
    void setStartPosition(engine::Vec2 position) { startPosition_ = position; }
    // The invisible sprite every measure of the kind is taken from (null before addSpriteGuide).
    engine::Sprite* getSpriteGuide() const { return spriteGuide_; }

protected:
    void setSpriteGuide(engine::Sprite* guide) { spriteGuide_ = guide; }
    // What it chases (the captain), or null.
    engine::Node* getTarget() const { return target_; }
    void setTarget(engine::Node* target) { target_ = target; }

    // Creates the kind's guide and adds it, invisible unless asked. A missing picture leaves a
    // blank sprite of the kind's guide size, so the enemy still has its measures.
    engine::Sprite* addSpriteGuide(bool visible = false);
    engine::Sprite* addSpriteGuide(const std::string& path, engine::Size fallbackSize,
                                   bool visible = false);
    // The kind's body boxes, each on a child node placed at partOrigin (the enemy's origin
    // unless given) carrying a static box with the masks of its tag.
    void addBodyParts(engine::Vec2 partOrigin = {});
    engine::Node* addBodyPart(const BodyBox& box);
    // Where the kind's picture is drawn in the enemy's own space (its guide's middle).
    engine::Vec2 pictureOffset() const;
    engine::Size visibleArea() const;

private:
    bool noPoints_ = false;
    bool canAttack_ = false;
    bool killed_ = false;
    std::int32_t killScore_ = 0;
    AttackKind attackKind_ = AttackNone;
    engine::Vec2 startPosition_;
    engine::Sprite* spriteGuide_ = nullptr;
    engine::Node* target_ = nullptr;
};
