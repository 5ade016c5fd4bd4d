#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/RefVector.h"
#include "engine/core/NodeBody.h"
#include "engine/physics/PhysicsShape.h"

class b2Body;

namespace engine {

class PhysicsJoint;
class PhysicsWorld;

// A rigid body carried by a node (Node::setPhysicsBody). It joins the physics world of its
// node's scene while the node is in that scene, and leaves it (with its joints) when the node is
// removed. Conventions:
// - the body's centre is the centre of the node's content (for a node without size, the node's
//   position); shapes are placed relative to it;
// - positions and velocities are in design units (per second), y up;
// - rotation is in degrees, clockwise, like a node's; angular velocity is in radians per second,
//   clockwise positive;
// - a dynamic body moves its node (position and rotation, in the node's parent space); a
//   non-dynamic body follows its node's world transform every tick. Moving a dynamic body's
//   node from code carries the body along (its velocity is kept);
// - mass is density x area (in square units) over the shapes unless set; a mass of 0 or less
//   (set, or from density 0) becomes kStandInMass. Rotational inertia always follows the mass.
class PhysicsBody : public NodeBody {
public:
    static constexpr std::uint32_t kAllBits = 0xFFFFFFFFu;
    static constexpr float kStandInMass = 0.1f;
    static constexpr float kNoLimit = std::numeric_limits<float>::infinity();

    static PhysicsBody* create();
    static PhysicsBody* createBox(Size size, const PhysicsMaterial& material = {},
                                  Vec2 offset = {});
    static PhysicsBody* createCircle(float radius, const PhysicsMaterial& material = {},
                                     Vec2 offset = {});

    // --- shapes
    void addShape(PhysicsShape* shape);
    const RefVector<PhysicsShape>& getShapes() const { return shapes_; }
    PhysicsShape* getFirstShape() const { return shapes_.empty() ? nullptr : shapes_.at(0); }
    // From now on the shapes' sizes are their sizes now times the node's own scale, from one
    // step of the world to the next (a picture that swells as it flies hits where it is drawn).
    // Offsets keep their lengths.
    void setFollowsNodeScale(bool follows);

    // --- kind
    // Dynamic bodies are moved by the simulation; others by their node. Switching keeps the node
    // where it is; a body that becomes dynamic starts with the velocity last set on it (0 unless
    // set since it stopped being dynamic).
    void setDynamic(bool dynamic);
    bool isDynamic() const { return dynamic_; }
    // A disabled body takes no part in the simulation and reports no contact.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    void setGravityEnabled(bool enabled);
    bool isGravityEnabled() const { return gravityEnabled_; }

    // --- mass
    void setMass(float mass);
    float getMass() const;
    // Back to density x area.
    void resetMass();

    // --- motion
    void setVelocity(Vec2 velocity);
    Vec2 getVelocity() const;
    void setAngularVelocity(float radiansPerSecond);
    float getAngularVelocity() const;
    // Speed limits (the length of the velocity; the size of the angular velocity).
    void setVelocityLimit(float limit);
    float getVelocityLimit() const { return velocityLimit_; }
    void setAngularVelocityLimit(float limit);
    float getAngularVelocityLimit() const { return angularLimit_; }
    void applyImpulse(Vec2 impulse);

    // World position of the body's centre and its world rotation (clockwise degrees).
    Vec2 getPosition() const;
    float getRotation() const;
    // A body-local point (relative to the centre, node axes) in world space, and back.
    Vec2 localToWorld(Vec2 local) const;
    Vec2 worldToLocal(Vec2 world) const;

    // --- masks: a contact is reported when each body's category meets the other's contact-test
    // mask; two bodies push each other when each one's category meets the other's collision mask.
    void setCategoryBitmask(std::uint32_t bits);
    std::uint32_t getCategoryBitmask() const { return category_; }
    void setCollisionBitmask(std::uint32_t bits);
    std::uint32_t getCollisionBitmask() const { return collision_; }
    void setContactTestBitmask(std::uint32_t bits);
    std::uint32_t getContactTestBitmask() const { return contactTest_; }

    // --- membership
    PhysicsWorld* getWorld() const { return world_; }
    // In a world and not on its way out.
    bool isInWorld() const;
    // Joints of the world that hold this body.
    std::vector<PhysicsJoint*> getJoints() const;
    // Order of creation.
    std::uint32_t getSerial() const { return serial_; }

    // NodeBody
    void attachToNode(Node* node) override;
    void detachFromNode() override;
    void nodeEntered(Scene* scene) override;
    void nodeExited(Scene* scene) override;

    PhysicsBody();

protected:
    ~PhysicsBody() override;

private:
    friend class PhysicsWorld;
    friend class PhysicsJoint;

    struct MassProperties {
        float mass = kStandInMass;
        Vec2 centre;
        float inertia = 0.0f;  // about the centre of mass, square units x mass
    };
    MassProperties computeMass() const;
    void applyMassToSimulation();
    void refilter();
    // The node's scale, for a body that follows it: resizes the shapes when it has changed.
    void followNodeScale();
    // The body's world transform as its node shows it now.
    void nodeTransform(Vec2& centre, float& clockwiseDegrees) const;
    bool simulationIsCurrent() const;
    // Box2D moves the body (it is dynamic, in a world, and not moving on its own).
    bool simulated() const { return b2body_ && dynamic_ && !free_; }
    // Where the body is now: the simulation's place, or its node's where that is newer.
    void currentTransform(Vec2& centre, float& clockwiseDegrees) const;

    RefVector<PhysicsShape> shapes_;
    bool dynamic_ = true;
    bool followsScale_ = false;
    Vec2 followedScale_{1.0f, 1.0f};
    std::vector<Size> unscaledSizes_;
    bool enabled_ = true;
    bool gravityEnabled_ = true;
    bool massSet_ = false;
    float mass_ = 0.0f;
    Vec2 velocity_;
    float angularVelocity_ = 0.0f;
    float velocityLimit_ = kNoLimit;
    float angularLimit_ = kNoLimit;
    std::uint32_t category_ = kAllBits;
    std::uint32_t collision_ = kAllBits;
    std::uint32_t contactTest_ = 0;
    std::uint32_t serial_ = 0;

    // Simulation state, set by the world.
    PhysicsWorld* world_ = nullptr;
    b2Body* b2body_ = nullptr;
    bool leaving_ = false;  // the node left the scene; the world drops the body at its next step
    // What the world last wrote into (or read from) the node, to notice moves made by code.
    Vec2 writtenPosition_;
    float writtenRotation_ = 0.0f;
    // A dynamic body that can touch nothing and is held by no joint flies on its own, outside
    // Box2D (blood drops, a falling dead enemy): its place and rotation are kept here.
    bool free_ = false;
    Vec2 freeCentre_;
    float freeRotation_ = 0.0f;
    int jointCount_ = 0;
    // Non-dynamic and out of Box2D's broad phase while no dynamic body could meet it.
    bool parked_ = false;
    // The world transform a non-dynamic body was last moved to.
    Vec2 followedCentre_;
    float followedRotation_ = 0.0f;
};

}  // namespace engine
