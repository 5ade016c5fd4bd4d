/*
 * Checks and stores the description of a joint, then turns it into a Box2D joint when the world
 * asks for one. The factories fill in bodies, anchors and lengths through initJoint; build reads
 * them later, so a joint can wait outside a world or for a body that is not there yet. Lengths
 * stay in design units here and are divided by kPerMeter only on the way into Box2D.
 */
#include "engine/physics/PhysicsJoint.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/Box2DUnits.h"

namespace engine {

using namespace physics_detail;

bool PhysicsJoint::initJoint(Kind kind, PhysicsBody* a, PhysicsBody* b, Vec2 anchorA,
                             Vec2 anchorB) {
    if (!a || !b || a == b) {
        reportProblem("physics: a joint needs two different bodies");
        return false;
    }
    // One sum tests all four numbers: a NaN or an infinity in any of them leaves the sum
    // non-finite, even when opposite infinities meet.
    if (!std::isfinite(anchorA.x + anchorA.y + anchorB.x + anchorB.y)) {
        reportProblem("physics: a joint anchor is not a number");
        return false;
    }
    kind_ = kind;
    bodyA_ = a;
    bodyB_ = b;
    anchorA_ = anchorA;
    anchorB_ = anchorB;
    return true;
}

Vec2 PhysicsJoint::getWorldAnchorA() const {
    return bodyA_->localToWorld(anchorA_);
}
Vec2 PhysicsJoint::getWorldAnchorB() const {
    return bodyB_->localToWorld(anchorB_);
}

void PhysicsJoint::removeFromWorld() {
    // The world clears world_ during the removal, so a second call does nothing.
    if (world_) world_->removeJoint(this);
}

b2Joint* PhysicsJoint::build(b2World& world) const {
    b2Body* a = bodyA_->b2body_;
    b2Body* b = bodyB_->b2body_;
    switch (kind_) {
        case Kind::Pin: {
            b2RevoluteJointDef def;
            def.bodyA = a;
            def.bodyB = b;
            def.localAnchorA = toMeters(anchorA_);
            def.localAnchorB = toMeters(anchorB_);
            // The angle between the bodies at this moment becomes the pin's zero, so the joint
            // angle counts from the pose they are joined in.
            def.referenceAngle = b->GetAngle() - a->GetAngle();
            def.collideConnected = collisionEnabled_;
            return world.CreateJoint(&def);
        }
        case Kind::Distance:
        case Kind::Limit: {
            b2DistanceJointDef def;
            def.bodyA = a;
            def.bodyB = b;
            def.localAnchorA = toMeters(anchorA_);
            def.localAnchorB = toMeters(anchorB_);
            def.minLength = minLength_ / kPerMeter;
            def.maxLength = maxLength_ / kPerMeter;
            def.length = def.maxLength;
            // Without stiffness there is no spring pulling towards length; only the two limits
            // act. Equal limits make a rigid rod, different ones a rope that is slack between
            // them.
            def.stiffness = 0.0f;
            def.damping = 0.0f;
            def.collideConnected = collisionEnabled_;
            return world.CreateJoint(&def);
        }
    }
    return nullptr;
}

PhysicsJointPin* PhysicsJointPin::create(PhysicsBody* a, PhysicsBody* b, Vec2 anchorA,
                                         Vec2 anchorB) {
    return createWith<PhysicsJointPin>(
        [&](PhysicsJointPin* j) { return j->initJoint(Kind::Pin, a, b, anchorA, anchorB); });
}

PhysicsJointDistance* PhysicsJointDistance::create(PhysicsBody* a, PhysicsBody* b, Vec2 anchorA,
                                                   Vec2 anchorB) {
    return createWith<PhysicsJointDistance>([&](PhysicsJointDistance* j) {
        if (!j->initJoint(Kind::Distance, a, b, anchorA, anchorB)) return false;
        // Both limits take the distance of the anchors as the bodies stand now, which needs the
        // bodies and anchors that initJoint has just stored.
        j->minLength_ = j->maxLength_ = j->getCurrentDistance();
        return true;
    });
}

void PhysicsJoint::applyLengths() {
    // Outside a world there is nothing to update: the lengths stay in the members and build picks
    // them up.
    if (!b2joint_ || b2joint_->GetType() != e_distanceJoint) return;
    auto* joint = static_cast<b2DistanceJoint*>(b2joint_);
    // The longest first: Box2D keeps the shortest at or below it.
    joint->SetMaxLength(maxLength_ / kPerMeter);
    joint->SetMinLength(minLength_ / kPerMeter);
    joint->SetLength(maxLength_ / kPerMeter);
    joint->GetBodyA()->SetAwake(true);
    joint->GetBodyB()->SetAwake(true);
}

void PhysicsJointLimit::setMaxDistance(float distance) {
    if (!std::isfinite(distance)) return;
    // With a shortest distance of 20, asking for 5 gives 20.
    maxLength_ = std::max(minLength_, distance);
    applyLengths();
}

PhysicsJointLimit* PhysicsJointLimit::create(PhysicsBody* a, PhysicsBody* b, Vec2 anchorA,
                                             Vec2 anchorB, float minDistance, float maxDistance) {
    return createWith<PhysicsJointLimit>([&](PhysicsJointLimit* j) {
        if (!j->initJoint(Kind::Limit, a, b, anchorA, anchorB)) return false;
        if (!std::isfinite(minDistance) || !std::isfinite(maxDistance)) {
            reportProblem("physics: a limit joint's distances are not numbers");
            return false;
        }
        // The two distances may come in either order and negatives become zero: 50 and 10 give 10
        // to 50, and -5 and 30 give 0 to 30.
        j->minLength_ = std::max(0.0f, std::min(minDistance, maxDistance));
        j->maxLength_ = std::max(0.0f, std::max(minDistance, maxDistance));
        return true;
    });
}

}  // namespace engine
