/*
 * Holds a rigid body's settings and passes them on to its Box2D body while there is one. Settings
 * are stored in fields first, so they can be made before the body joins a world. The node's enter
 * and exit calls drive membership: entering adds the body to the scene's world, leaving only marks
 * it. The place of a dynamic body comes from the simulation as long as its node stands where the
 * world last saw it, and otherwise from the node.
 */
#include "engine/physics/PhysicsBody.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/Box2DUnits.h"

namespace engine {

using namespace physics_detail;

namespace {

std::uint32_t nextBodySerial() {
    static std::uint32_t serial = 0;
    return ++serial;
}

bool finite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// NaN means no limit and a negative limit becomes 0, so the range passed to std::clamp in
// setAngularVelocity is never upside down.
float usableLimit(float limit) {
    if (std::isnan(limit)) return PhysicsBody::kNoLimit;
    return limit < 0.0f ? 0.0f : limit;
}

Vec2 clampLength(Vec2 v, float limit) {
    // A velocity of (30, 40) has length 50, so a limit of 25 scales it to (15, 20). With an
    // infinite limit the test fails and v is returned unchanged.
    float length = v.length();
    return length > limit && length > 0.0f ? v * (limit / length) : v;
}

}  // namespace

PhysicsBody::PhysicsBody() : serial_(nextBodySerial()) {}

PhysicsBody::~PhysicsBody() {
    if (world_) world_->removeBody(this);
    // A shape may outlive the body through another reference, so its pointer back is cleared.
    for (PhysicsShape* shape : shapes_) shape->body_ = nullptr;
}

PhysicsBody* PhysicsBody::create() {
    return createWith<PhysicsBody>([](PhysicsBody*) { return true; });
}

PhysicsBody* PhysicsBody::createBox(Size size, const PhysicsMaterial& material, Vec2 offset) {
    return createWith<PhysicsBody>([&](PhysicsBody* body) {
        PhysicsShape* shape = PhysicsShape::createBox(size, material, offset);
        if (!shape) return false;
        body->addShape(shape);
        return true;
    });
}

PhysicsBody* PhysicsBody::createCircle(float radius, const PhysicsMaterial& material, Vec2 offset) {
    return createWith<PhysicsBody>([&](PhysicsBody* body) {
        PhysicsShape* shape = PhysicsShape::createCircle(radius, material, offset);
        if (!shape) return false;
        body->addShape(shape);
        return true;
    });
}

void PhysicsBody::addShape(PhysicsShape* shape) {
    // A shape has one owner: one that already belongs to a body is ignored.
    if (!shape || shape->body_) return;
    shape->body_ = this;
    shapes_.pushBack(shape);
    if (b2body_) world_->createFixtures(this);
    // Comes after the fixtures, because Box2D can recompute a body's mass when a fixture is
    // created and would replace these values.
    applyMassToSimulation();
}

void PhysicsBody::setFollowsNodeScale(bool follows) {
    followsScale_ = follows;
    unscaledSizes_.clear();
    followedScale_ = {1.0f, 1.0f};
    if (!follows) return;
    // The present sizes become the base for scale 1, even if the node is already scaled. As
    // followedScale_ was reset to 1, the call below resizes at once when the node's scale differs.
    for (const PhysicsShape* shape : shapes_) unscaledSizes_.push_back(shape->getSize());
    followNodeScale();
}

void PhysicsBody::followNodeScale() {
    if (!followsScale_ || !node_) return;
    // A mirrored node has a negative scale, but sizes need a positive factor. A 40 x 20 shape
    // under scale (-2, 1.5) becomes 80 x 30.
    const Vec2 scale{std::fabs(node_->getScaleX()), std::fabs(node_->getScaleY())};
    if (scale == followedScale_) return;
    followedScale_ = scale;
    // Shapes added after following was switched on have no recorded size and are left as they are.
    for (std::size_t i = 0; i < shapes_.size() && i < unscaledSizes_.size(); ++i) {
        const Size size = unscaledSizes_[i];
        shapes_.at(i)->setSize(Size{size.width * scale.x, size.height * scale.y});
    }
}

// --- kind

void PhysicsBody::setDynamic(bool dynamic) {
    if (dynamic == dynamic_) return;
    dynamic_ = dynamic;
    if (!dynamic) {
        velocity_ = {};
        angularVelocity_ = 0.0f;
    }
    if (world_) world_->bodyTypeChanged(this);
}

void PhysicsBody::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (world_) world_->applyEnabled(this);
}

void PhysicsBody::setGravityEnabled(bool enabled) {
    gravityEnabled_ = enabled;
    if (b2body_) b2body_->SetGravityScale(enabled ? 1.0f : 0.0f);
}

// --- mass

PhysicsBody::MassProperties PhysicsBody::computeMass() const {
    // Sums over the shapes: weighted by material mass, or by area when the material weighs
    // nothing, so that even a stand-in mass gets an inertia that fits the shapes.
    float material = 0.0f, area = 0.0f;
    Vec2 materialCentre, areaCentre;
    float materialInertia = 0.0f, areaInertia = 0.0f;  // about the body's centre, per weight
    for (PhysicsShape* shape : shapes_) {
        float a = shape->getArea();
        float m = shape->material_.density * a;
        Vec2 o = shape->offset_;
        // Inertia about the shape's own centre for each unit of mass: a 6 x 8 box gives (36 + 64)
        // / 12, about 8.33, and a circle of radius 4 gives 8.
        float own = shape->type_ == PhysicsShape::Type::Box
                        ? (shape->size_.width * shape->size_.width +
                           shape->size_.height * shape->size_.height) /
                              12.0f
                        : shape->radius_ * shape->radius_ * 0.5f;
        // Parallel axis theorem: the squared distance to the body's centre is added, so that
        // shapes at different offsets can be summed.
        float aboutCentre = own + o.lengthSquared();
        material += m;
        materialCentre += o * m;
        materialInertia += m * aboutCentre;
        area += a;
        areaCentre += o * a;
        areaInertia += a * aboutCentre;
    }
    MassProperties result;
    float mass = massSet_ ? mass_ : material;
    result.mass = std::isfinite(mass) && mass > 0.0f ? mass : kStandInMass;
    float inertiaAboutOrigin = 0.0f;
    if (material > 0.0f) {
        result.centre = materialCentre / material;
        // The sum belongs to the shapes' own mass, so it is scaled to the mass in use: shapes
        // weighing 4 with a set mass of 2 keep half of it.
        inertiaAboutOrigin = materialInertia * (result.mass / material);
    } else if (area > 0.0f) {
        result.centre = areaCentre / area;
        inertiaAboutOrigin = areaInertia * (result.mass / area);
    }
    // The same theorem backwards, from the body's centre to the centre of mass. Rounding could
    // leave a value just below 0, which the max removes.
    result.inertia =
        std::max(0.0f, inertiaAboutOrigin - result.mass * result.centre.lengthSquared());
    return result;
}

void PhysicsBody::applyMassToSimulation() {
    if (!b2body_ || !dynamic_) return;
    MassProperties m = computeMass();
    b2MassData data;
    data.mass = m.mass;
    data.center = toMeters(m.centre);
    // Box2D wants the inertia about the body's origin.
    data.I = (m.inertia + m.mass * m.centre.lengthSquared()) / (kPerMeter * kPerMeter);
    b2body_->SetMassData(&data);
}

void PhysicsBody::setMass(float mass) {
    massSet_ = true;
    mass_ = mass;
    applyMassToSimulation();
}

float PhysicsBody::getMass() const {
    return computeMass().mass;
}

void PhysicsBody::resetMass() {
    massSet_ = false;
    applyMassToSimulation();
}

// --- motion

void PhysicsBody::setVelocity(Vec2 velocity) {
    // A NaN or infinite component would spread through the simulation, so the call is ignored and
    // the old velocity stays.
    if (!finite(velocity)) return;
    velocity_ = clampLength(velocity, velocityLimit_);
    if (simulated()) b2body_->SetLinearVelocity(toMeters(velocity_));
}

Vec2 PhysicsBody::getVelocity() const {
    if (simulated()) return toUnits(b2body_->GetLinearVelocity());
    return velocity_;
}

void PhysicsBody::setAngularVelocity(float radiansPerSecond) {
    if (!std::isfinite(radiansPerSecond)) return;
    angularVelocity_ = std::clamp(radiansPerSecond, -angularLimit_, angularLimit_);
    // Box2D counts counter-clockwise as positive, the opposite of this class, hence the
    // conversion.
    if (simulated()) b2body_->SetAngularVelocity(toBox2DSpin(angularVelocity_));
}

float PhysicsBody::getAngularVelocity() const {
    if (simulated()) return fromBox2DSpin(b2body_->GetAngularVelocity());
    return angularVelocity_;
}

void PhysicsBody::setVelocityLimit(float limit) {
    velocityLimit_ = usableLimit(limit);
    // Setting the present velocity again clamps it to the new limit at once.
    setVelocity(getVelocity());
}

void PhysicsBody::setAngularVelocityLimit(float limit) {
    angularLimit_ = usableLimit(limit);
    setAngularVelocity(getAngularVelocity());
}

void PhysicsBody::applyImpulse(Vec2 impulse) {
    if (!finite(impulse)) return;
    if (simulated()) {
        // Mass is not converted, so an impulse turns into metres just as a velocity does. The last
        // argument wakes a sleeping body.
        b2body_->ApplyLinearImpulseToCenter(toMeters(impulse), true);
    } else {
        velocity_ += impulse / getMass();
    }
}

void PhysicsBody::nodeTransform(Vec2& centre, float& clockwiseDegrees) const {
    centre = {};
    clockwiseDegrees = 0.0f;
    if (!node_) return;
    AffineTransform t = node_->nodeToWorldTransform();
    Size size = node_->getContentSize();
    centre = t.apply({size.width * 0.5f, size.height * 0.5f});
    clockwiseDegrees = rotationOf(t);
}

bool PhysicsBody::simulationIsCurrent() const {
    // Non-dynamic bodies follow their nodes; a dynamic body's node may have been moved by code
    // since the last step.
    if (!world_ || !dynamic_ || (!b2body_ && !free_)) return false;
    // Compared exactly: any difference means the node was moved after the world last wrote or read
    // it, and then the node's transform counts.
    return !node_ ||
           (node_->getPosition() == writtenPosition_ && node_->getRotation() == writtenRotation_);
}

void PhysicsBody::currentTransform(Vec2& centre, float& clockwiseDegrees) const {
    // Asked before Box2D, because a free body may have no b2body_ to read.
    if (simulationIsCurrent() && free_) {
        centre = freeCentre_;
        clockwiseDegrees = freeRotation_;
        return;
    }
    if (simulationIsCurrent()) {
        centre = toUnits(b2body_->GetPosition());
        clockwiseDegrees = toClockwiseDegrees(b2body_->GetAngle());
        return;
    }
    nodeTransform(centre, clockwiseDegrees);
}

Vec2 PhysicsBody::getPosition() const {
    Vec2 centre;
    float rotation;
    currentTransform(centre, rotation);
    return centre;
}

float PhysicsBody::getRotation() const {
    Vec2 centre;
    float rotation;
    currentTransform(centre, rotation);
    return rotation;
}

Vec2 PhysicsBody::localToWorld(Vec2 local) const {
    Vec2 centre;
    float rotation;
    currentTransform(centre, rotation);
    // Turns first, then shifts: with the centre at (100, 50) and a rotation of 90, the local point
    // (0, 10) lands at (110, 50).
    return centre + AffineTransform::rotationClockwise(rotation).applyToVector(local);
}

Vec2 PhysicsBody::worldToLocal(Vec2 world) const {
    Vec2 centre;
    float rotation;
    currentTransform(centre, rotation);
    // Undoes localToWorld in reverse order, so the centre is subtracted before turning back.
    return AffineTransform::rotationClockwise(-rotation).applyToVector(world - centre);
}

// --- masks

void PhysicsBody::setCategoryBitmask(std::uint32_t bits) {
    category_ = bits;
    refilter();
}

void PhysicsBody::setCollisionBitmask(std::uint32_t bits) {
    collision_ = bits;
    refilter();
}

void PhysicsBody::setContactTestBitmask(std::uint32_t bits) {
    contactTest_ = bits;
    refilter();
}

void PhysicsBody::refilter() {
    for (PhysicsShape* shape : shapes_) {
        // Box2D keeps its earlier filter decision for existing contacts until Refilter has them
        // checked again. A shape without a fixture has nothing to update.
        if (shape->fixture_) shape->fixture_->Refilter();
    }
}

// --- membership

bool PhysicsBody::isInWorld() const {
    return world_ && !leaving_;
}

std::vector<PhysicsJoint*> PhysicsBody::getJoints() const {
    std::vector<PhysicsJoint*> result;
    if (!world_) return result;
    // Scans the joints of the whole world, so the cost grows with the world and not with this
    // body.
    for (PhysicsJoint* joint : world_->getJoints()) {
        if (joint->getBodyA() == this || joint->getBodyB() == this) result.push_back(joint);
    }
    return result;
}

void PhysicsBody::attachToNode(Node* node) {
    NodeBody::attachToNode(node);
}

void PhysicsBody::detachFromNode() {
    // Asks the world to remove the body right away, where nodeExited only sets a mark.
    if (world_) world_->removeBody(this);
    NodeBody::detachFromNode();
}

void PhysicsBody::nodeEntered(Scene* scene) {
    PhysicsWorld* world = PhysicsWorld::of(scene);
    // The body was never removed from this world, so lifting the mark is enough and adding it
    // again would be wrong.
    if (world_ && world_ == world) {
        leaving_ = false;  // back before the world noticed it had gone
        return;
    }
    // A body has one world_ pointer, so the old world lets go before the new one takes it. In a
    // scene without a physics world it ends up in none.
    if (world_) world_->removeBody(this);
    if (world) world->addBody(this);
}

void PhysicsBody::nodeExited(Scene* scene) {
    // The world drops the body at its next step unless the node comes back first (moved within
    // the scene, or the whole scene covered and shown again).
    if (world_) leaving_ = true;
}

}  // namespace engine
