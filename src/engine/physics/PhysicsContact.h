#pragma once

#include <functional>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/physics/PhysicsShape.h"

namespace engine {

class Node;
class PhysicsBody;

// Two shapes that have begun to touch. Shape A is the one created first.
class PhysicsContact {
public:
    PhysicsShape* getShapeA() const { return shapeA_; }
    PhysicsShape* getShapeB() const { return shapeB_; }
    PhysicsBody* getBodyA() const;
    PhysicsBody* getBodyB() const;
    Node* getNodeA() const;
    Node* getNodeB() const;
    // Where the shapes touch, in world coordinates (one or two points), and the direction from
    // A to B.
    const std::vector<Vec2>& getPoints() const { return points_; }
    Vec2 getNormal() const { return normal_; }

    PhysicsContact(PhysicsShape* a, PhysicsShape* b, std::vector<Vec2> points, Vec2 normal)
        : shapeA_(a), shapeB_(b), points_(std::move(points)), normal_(normal) {}

private:
    PhysicsShape* shapeA_;
    PhysicsShape* shapeB_;
    std::vector<Vec2> points_;
    Vec2 normal_;
};

// Hears the contacts of one world (PhysicsWorld::addContactListener). The answer false means
// the two shapes are not resolved as a collision for as long as they keep touching.
class PhysicsContactListener : public Ref {
public:
    static PhysicsContactListener* create();
    std::function<bool(PhysicsContact& contact)> onContactBegin;

    PhysicsContactListener() = default;
};

}  // namespace engine
