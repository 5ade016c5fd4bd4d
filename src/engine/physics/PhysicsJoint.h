#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/physics/PhysicsBody.h"

class b2Joint;
class b2World;

namespace engine {

class PhysicsWorld;

// A constraint between two bodies, with its anchors in body-local coordinates (relative to each
// body's centre, in its node's axes, design units). A joint acts once it has been added to a
// world (PhysicsWorld::addJoint) and both bodies are in that world. Collision between the two
// bodies is off unless switched on; a joint with collision off also stops their contacts from
// being reported. Removing either body (or its node) from the world removes the joint.
class PhysicsJoint : public Ref {
public:
    enum class Kind { Pin, Distance, Limit };

    Kind getKind() const { return kind_; }
    PhysicsBody* getBodyA() const { return bodyA_.get(); }
    PhysicsBody* getBodyB() const { return bodyB_.get(); }
    Vec2 getAnchorA() const { return anchorA_; }
    Vec2 getAnchorB() const { return anchorB_; }
    // The anchors' current world positions and the distance between them.
    Vec2 getWorldAnchorA() const;
    Vec2 getWorldAnchorB() const;
    float getCurrentDistance() const { return getWorldAnchorA().distance(getWorldAnchorB()); }

    // Must be set before the joint is added to a world.
    void setCollisionEnabled(bool enabled) { collisionEnabled_ = enabled; }
    bool isCollisionEnabled() const { return collisionEnabled_; }

    PhysicsWorld* getWorld() const { return world_; }
    void removeFromWorld();

    PhysicsJoint() = default;

protected:
    ~PhysicsJoint() override = default;
    bool initJoint(Kind kind, PhysicsBody* a, PhysicsBody* b, Vec2 anchorA, Vec2 anchorB);
    // Hands minLength_ and maxLength_ to the world's joint, once it is in a world.
    void applyLengths();

private:
    friend class PhysicsWorld;
    b2Joint* build(b2World& world) const;

    Kind kind_ = Kind::Pin;
    RefPtr<PhysicsBody> bodyA_;
    RefPtr<PhysicsBody> bodyB_;
    Vec2 anchorA_;
    Vec2 anchorB_;
    bool collisionEnabled_ = false;

protected:
    float minLength_ = 0.0f;
    float maxLength_ = 0.0f;

private:
    PhysicsWorld* world_ = nullptr;
    b2Joint* b2joint_ = nullptr;
};

// Keeps one point of each body together (a pivot).
class PhysicsJointPin : public PhysicsJoint {
public:
    static PhysicsJointPin* create(PhysicsBody* a, PhysicsBody* b, Vec2 anchorA, Vec2 anchorB);
};

// Keeps two points, one on each body, at the distance they have when the joint is made.
class PhysicsJointDistance : public PhysicsJoint {
public:
    static PhysicsJointDistance* create(PhysicsBody* a, PhysicsBody* b, Vec2 anchorA, Vec2 anchorB);
    float getDistance() const { return maxLength_; }
};

// Keeps two points between a shortest and a longest distance; slack in between.
class PhysicsJointLimit : public PhysicsJoint {
public:
    static PhysicsJointLimit* create(PhysicsBody* a, PhysicsBody* b, Vec2 anchorA, Vec2 anchorB,
                                     float minDistance, float maxDistance);
    float getMinDistance() const { return minLength_; }
    float getMaxDistance() const { return maxLength_; }
    // A new longest distance (a rope paid out or taken in), not below the shortest.
    void setMaxDistance(float distance);
};

}  // namespace engine
