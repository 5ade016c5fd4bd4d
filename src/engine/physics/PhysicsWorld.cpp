/*
 * Runs physics for a scene on top of a Box2D world. Each step reads where the nodes stand,
 * advances the simulation in sub-steps, writes the results back into the nodes and then tells the
 * listeners which pairs of shapes began to touch. A body in the world is held as a Box2D body, as
 * a free flyer integrated here, or parked; the last two have no Box2D body, so b2body_ may be
 * null. Touches come from Box2D's contacts and from a sweep over non-dynamic bodies, merged under
 * a key made of the two shapes' serials. The listeners' answers are stored under that key and
 * decide whether the pair pushes in later steps.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>
#include <unordered_map>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/physics/internal/Box2DUnits.h"

namespace engine {

using namespace physics_detail;

namespace {

// A shape's geometry in Box2D's terms; returns whether it is the circle.
bool geometryOf(const PhysicsShape& shape, b2PolygonShape& polygon, b2CircleShape& circle) {
    // Only the output that matches the shape's type is filled, so callers must use the return
    // value to pick between the two.
    if (shape.getType() == PhysicsShape::Type::Circle) {
        circle.m_radius = shape.getRadius() / kPerMeter;
        circle.m_p = toMeters(shape.getOffset());
        return true;
    }
    // SetAsBox takes half the width and height, hence the 0.5.
    polygon.SetAsBox(shape.getSize().width * 0.5f / kPerMeter,
                     shape.getSize().height * 0.5f / kPerMeter, toMeters(shape.getOffset()), 0.0f);
    return false;
}

// Box2D stops the position iterations as soon as every joint is within its slop, so a high
// ceiling costs little while nothing is strained, and it pulls a rope back together within the
// tick after a throw has yanked it.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 30;
// A body gets a tether when it outweighs the body it hangs from this many times.
constexpr float kTetherMassRatio = 3.0f;

// createFixtures stores the shape's address in the fixture, so a shape has to outlive its fixture.
PhysicsShape* shapeOf(b2Fixture* fixture) {
    return reinterpret_cast<PhysicsShape*>(fixture->GetUserData().pointer);
}

// A pair of shapes, the one created first in the high half.
std::uint64_t pairKey(const PhysicsShape* a, const PhysicsShape* b) {
    // The serials are widened to 64 bits before the shift. Serials 7 and 3 give 3 in the high half
    // and 7 in the low half whichever is passed first, so sorting by key sorts by the older shape,
    // then the younger.
    std::uint64_t x = a->getSerial(), y = b->getSerial();
    return x < y ? (x << 32) | y : (y << 32) | x;
}

// Both directions must match. Category 1 with contact test 2 against category 2 with contact test
// 1 is reported; set either contact test to 0 and it is not.
bool reportable(const PhysicsBody* a, const PhysicsBody* b) {
    return a != b && (a->getCategoryBitmask() & b->getContactTestBitmask()) != 0 &&
           (b->getCategoryBitmask() & a->getContactTestBitmask()) != 0;
}

// Independent of reportable: a pair may be reported without pushing, push without being reported,
// or do both.
bool pushable(const PhysicsBody* a, const PhysicsBody* b) {
    return a != b && (a->getCategoryBitmask() & b->getCollisionBitmask()) != 0 &&
           (b->getCategoryBitmask() & a->getCollisionBitmask()) != 0;
}

// Joined by a joint of ours that keeps collision off (the world's own tethers collide).
bool joinedWithoutCollision(const b2Body* a, const b2Body* b) {
    // A parked body has no Box2D body, and only bodies without joints are parked, so a null here
    // means not joined.
    if (!a || !b) return false;
    for (const b2JointEdge* edge = a->GetJointList(); edge; edge = edge->next) {
        if (edge->other == b && !edge->joint->GetCollideConnected()) return true;
    }
    return false;
}

}  // namespace

// Holds the Box2D world and is its contact filter and contact listener. The working vectors are
// members so that their capacity is reused from tick to tick.
struct PhysicsWorld::Impl : public b2ContactFilter, public b2ContactListener {
    // Comes in two forms. A pair found in Box2D's contact list carries just its key and contact
    // until touchOf fills in the rest; a pair of non-dynamic bodies is filled at once and has a
    // null contact.
    struct Touch {
        std::uint64_t key = 0;
        PhysicsShape* a = nullptr;  // the first created
        PhysicsShape* b = nullptr;
        b2Contact* contact = nullptr;  // when Box2D tracks the pair
        Vec2 points[b2_maxManifoldPoints];
        int pointCount = 0;
        Vec2 normal;
    };

    explicit Impl(PhysicsWorld& outer) : owner(outer), world(b2Vec2(0.0f, 0.0f)) {
        world.SetContactFilter(this);
        world.SetContactListener(this);
        // A sleeping body would miss contacts with bodies that its node carries into it.
        world.SetAllowSleeping(false);
        // Eight sub-steps a tick keep fast bodies from passing through each other; Box2D's
        // time-of-impact pass would only add cost.
        world.SetContinuousPhysics(false);
        // Nothing applies forces, so there is nothing to clear after every step.
        world.SetAutoClearForces(false);
    }

    // A pair needs a Box2D contact if it is to be reported or to push; PreSolve tells the two
    // cases apart later.
    bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
        const PhysicsBody* a = shapeOf(fa)->getBody();
        const PhysicsBody* b = shapeOf(fb)->getBody();
        return reportable(a, b) || pushable(a, b);
    }

    // Runs inside Box2D's step, while the world is locked, so it only records the touch. Listeners
    // are called after the whole tick, when they may change the world.
    void BeginContact(b2Contact* contact) override {
        PhysicsShape* a = shapeOf(contact->GetFixtureA());
        PhysicsShape* b = shapeOf(contact->GetFixtureB());
        if (!reportable(a->getBody(), b->getBody())) return;
        // The points and normal are copied now, because the shapes may part, and the contact be
        // destroyed, before the tick ends.
        Touch touch = touchOf(contact);
        // With nobody to ask, the answer is yes at once. Box2D calls PreSolve after BeginContact
        // in the same update, so such a pair pushes from its first sub-step.
        if (owner.listeners_.empty()) answers[touch.key] = true;
        began.push_back(touch);
    }

    void PreSolve(b2Contact* contact, const b2Manifold*) override {
        PhysicsShape* a = shapeOf(contact->GetFixtureA());
        PhysicsShape* b = shapeOf(contact->GetFixtureB());
        if (!pushable(a->getBody(), b->getBody())) {
            // Box2D enables a contact again at each update, so this has to be decided anew in each
            // sub-step.
            contact->SetEnabled(false);
            return;
        }
        if (!reportable(a->getBody(), b->getBody())) return;
        // A reported pair pushes only once the listeners have agreed.
        auto found = answers.find(pairKey(a, b));
        // No answer yet counts as no. A pair that begins to touch in sub-step 3 of 8 does not push
        // for the rest of that tick; once the listeners have agreed at its end, it pushes from the
        // next one.
        if (found == answers.end() || !found->second) contact->SetEnabled(false);
    }

    static Touch touchOf(b2Contact* contact) {
        Touch touch;
        PhysicsShape* a = shapeOf(contact->GetFixtureA());
        PhysicsShape* b = shapeOf(contact->GetFixtureB());
        // Box2D's order of the two fixtures need not follow the shapes' creation order, while a
        // Touch puts the older shape first.
        bool swapped = b->getSerial() < a->getSerial();
        touch.a = swapped ? b : a;
        touch.b = swapped ? a : b;
        touch.key = pairKey(a, b);
        touch.contact = contact;
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        int count = contact->GetManifold()->pointCount;
        touch.pointCount = count;
        for (int i = 0; i < count; ++i) touch.points[i] = toUnits(manifold.points[i]);
        touch.normal = {manifold.normal.x, manifold.normal.y};
        // Box2D's normal points from its fixture A to its fixture B, so it is turned round when
        // the shapes were swapped, to keep pointing from a to b.
        if (swapped) touch.normal = -touch.normal;
        return touch;
    }

    // The manifold of two shapes of non-dynamic bodies, as Box2D would make it.
    static bool collide(const b2Shape* sa, const b2Transform& xa, const b2Shape* sb,
                        const b2Transform& xb, Touch& touch) {
        b2Manifold manifold;
        bool flip = false;
        if (sa->GetType() == b2Shape::e_circle && sb->GetType() == b2Shape::e_circle) {
            b2CollideCircles(&manifold, static_cast<const b2CircleShape*>(sa), xa,
                             static_cast<const b2CircleShape*>(sb), xb);
        } else if (sa->GetType() == b2Shape::e_polygon && sb->GetType() == b2Shape::e_circle) {
            b2CollidePolygonAndCircle(&manifold, static_cast<const b2PolygonShape*>(sa), xa,
                                      static_cast<const b2CircleShape*>(sb), xb);
        } else if (sa->GetType() == b2Shape::e_circle && sb->GetType() == b2Shape::e_polygon) {
            b2CollidePolygonAndCircle(&manifold, static_cast<const b2PolygonShape*>(sb), xb,
                                      static_cast<const b2CircleShape*>(sa), xa);
            // Box2D offers this test with the polygon first only, so a circle against a polygon is
            // computed the other way round and its normal turned back below.
            flip = true;
        } else {
            b2CollidePolygons(&manifold, static_cast<const b2PolygonShape*>(sa), xa,
                              static_cast<const b2PolygonShape*>(sb), xb);
        }
        // A manifold without points means that the shapes do not touch; touch is then left as it
        // was.
        if (manifold.pointCount <= 0) return false;
        b2WorldManifold world;
        // The transforms and radii must go in the same order as in the collide call above, since
        // the manifold is expressed relative to its first shape.
        if (flip) {
            world.Initialize(&manifold, xb, sb->m_radius, xa, sa->m_radius);
        } else {
            world.Initialize(&manifold, xa, sa->m_radius, xb, sb->m_radius);
        }
        touch.pointCount = manifold.pointCount;
        for (int i = 0; i < manifold.pointCount; ++i) touch.points[i] = toUnits(world.points[i]);
        touch.normal =
            flip ? Vec2{-world.normal.x, -world.normal.y} : Vec2{world.normal.x, world.normal.y};
        return true;
    }

    PhysicsWorld& owner;
    b2World world;
    std::vector<Touch> began;             // Box2D's begin-contacts of this tick
    // Kept sorted, because it is looked up by binary search.
    std::vector<std::uint64_t> touching;  // reportable pairs touching at the end of last tick
    // A missing entry means not answered yet, which PreSolve treats as no.
    std::unordered_map<std::uint64_t, bool> answers;  // the listeners' answers, while touching
    // Joints made by rebuildTethers. They are not in joints_, and Box2D would destroy them along
    // with either of their bodies, so they must be taken down before such a body goes.
    std::vector<b2Joint*> tethers;
    // A shape of a non-dynamic body with its bounding box, in Box2D's units, as findStaticTouches
    // sweeps it.
    struct Box {
        b2AABB box;
        b2Transform xf;
        PhysicsShape* shape;
        PhysicsBody* body;
    };
    std::vector<Box> boxes;
    // The left edge of each box and its index in boxes, sorted to give the sweep order.
    std::vector<std::pair<float, std::size_t>> sweep;
    std::vector<PhysicsBody*> flying;  // free bodies, during a step
    // Shared by dropLeavingBodies and simulate, so neither may run inside the other.
    std::vector<PhysicsBody*> scratch;
    // The reportable pairs touching at the end of this tick.
    std::vector<Touch> now;
};

PhysicsWorld::PhysicsWorld() = default;

// Bodies and joints can outlive the world, so each pointer they hold into it is cleared before the
// Box2D world is freed.
PhysicsWorld::~PhysicsWorld() {
    for (PhysicsBody* body : bodies_) {
        body->world_ = nullptr;
        body->b2body_ = nullptr;
        body->leaving_ = false;
        body->free_ = false;
        body->parked_ = false;
        body->jointCount_ = 0;
        for (PhysicsShape* shape : body->getShapes()) shape->fixture_ = nullptr;
    }
    bodies_.clear();
    for (PhysicsJoint* joint : joints_) {
        joint->world_ = nullptr;
        joint->b2joint_ = nullptr;
    }
    // Joints hold references to their bodies, so letting go of them can destroy bodies too; by now
    // none of these points back at the world.
    joints_.clear();
    // Box2D's bodies, fixtures and joints are freed together with their world, so they need no
    // destroying one by one.
    impl_.reset();
}

PhysicsWorld* PhysicsWorld::create() {
    return createWith<PhysicsWorld>([](PhysicsWorld* w) { return w->init(); });
}

bool PhysicsWorld::init() {
    impl_ = std::make_unique<Impl>(*this);
    setGravity(gravity_);
    return true;
}

// Gives null for a null scene and for a scene whose world is of another type or missing.
PhysicsWorld* PhysicsWorld::of(const Scene* scene) {
    return scene ? dynamic_cast<PhysicsWorld*>(scene->getWorld()) : nullptr;
}

void PhysicsWorld::setGravity(Vec2 gravity) {
    // A NaN or infinite gravity would spread into the velocities and positions, so it is ignored
    // and the old value stays.
    if (!std::isfinite(gravity.x) || !std::isfinite(gravity.y)) return;
    gravity_ = gravity;
    // gravity_ stays in design units for flyFreeBodies, while Box2D gets its own copy in its
    // units.
    impl_->world.SetGravity(toMeters(gravity));
}

void PhysicsWorld::setSpeed(float speed) {
    // NaN, infinite and negative speeds become 0. At 0 the simulation stands still, though step
    // still lets bodies follow their nodes.
    speed_ = std::isfinite(speed) && speed > 0.0f ? speed : 0.0f;
}

void PhysicsWorld::setSubsteps(int steps) {
    // At least 1, because simulate divides the tick by it.
    substeps_ = std::clamp(steps, 1, 64);
}

// --- bodies

void PhysicsWorld::createSimulationBody(PhysicsBody* body, Vec2 centre, float rotation) {
    // The place is passed in because it is kept elsewhere for each state: in the node for a new
    // body, in freeCentre_ for a free one and in followedCentre_ for a parked one.
    b2BodyDef def;
    // Non-dynamic bodies are static to Box2D, which makes no contact between two static bodies;
    // findStaticTouches covers those pairs.
    def.type = body->dynamic_ ? b2_dynamicBody : b2_staticBody;
    def.position = toMeters(centre);
    def.angle = toBox2DAngle(rotation);
    def.enabled = body->enabled_;
    def.gravityScale = body->gravityEnabled_ ? 1.0f : 0.0f;
    if (body->dynamic_) {
        def.linearVelocity = toMeters(body->velocity_);
        def.angularVelocity = toBox2DSpin(body->angularVelocity_);
    }
    body->b2body_ = impl_->world.CreateBody(&def);
    body->b2body_->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(body);
    createFixtures(body);
    // The fixtures carry no density, so Box2D cannot work out the mass from them and it is set
    // here.
    body->applyMassToSimulation();
}

void PhysicsWorld::destroySimulationBody(PhysicsBody* body) {
    if (!body->b2body_) return;
    // createFixtures skips a shape that has a fixture, so a pointer left behind would both dangle
    // and keep the shape from getting a new one.
    for (PhysicsShape* shape : body->getShapes()) shape->fixture_ = nullptr;
    // Box2D reports the end of touching contacts while it destroys the body; nothing listens.
    impl_->world.DestroyBody(body->b2body_);
    body->b2body_ = nullptr;
}

void PhysicsWorld::addBody(PhysicsBody* body) {
    if (body->world_) return;
    Vec2 centre;
    float rotation;
    body->nodeTransform(centre, rotation);
    body->world_ = this;
    body->leaving_ = false;
    // Later comparisons in followNode start from this place, and a parked body is rebuilt from it.
    body->followedCentre_ = centre;
    body->followedRotation_ = rotation;
    if (Node* node = body->getNode()) {
        // Recorded so that the next followNode does not take the node's present place for a move
        // made by code.
        body->writtenPosition_ = node->getPosition();
        body->writtenRotation_ = node->getRotation();
    }
    createSimulationBody(body, centre, rotation);
    bodies_.push_back(body);
    // A joint may have been added before its bodies were in the world. It is built when the second
    // of them arrives; buildJoint returns early until then.
    for (PhysicsJoint* joint : joints_) {
        if (!joint->b2joint_ && (joint->getBodyA() == body || joint->getBodyB() == body)) {
            buildJoint(joint);
        }
    }
}

void PhysicsWorld::createFixtures(PhysicsBody* body) {
    for (PhysicsShape* shape : body->getShapes()) {
        // Makes only the missing fixtures, so it can be called again after a shape was added.
        if (shape->fixture_) continue;
        b2PolygonShape box;
        b2CircleShape circle;
        b2FixtureDef def;
        if (geometryOf(*shape, box, circle)) {
            def.shape = &circle;
        } else {
            def.shape = &box;
        }
        def.density = 0.0f;  // the body's mass is set as a whole
        def.friction = shape->getMaterial().friction;
        def.restitution = shape->getMaterial().restitution;
        def.userData.pointer = reinterpret_cast<std::uintptr_t>(shape);
        // Box2D copies the shape it is given, so the local box and circle may go out of scope.
        shape->fixture_ = body->b2body_->CreateFixture(&def);
    }
}

void PhysicsWorld::reshape(PhysicsShape* shape) {
    b2Fixture* fixture = shape->fixture_;
    // The shape of a free or parked body has no fixture; its new size is read when createFixtures
    // next runs for it.
    if (!fixture) return;
    b2PolygonShape box;
    b2CircleShape circle;
    // The same kind of shape with the same number of corners: Box2D allows the change in place.
    if (geometryOf(*shape, box, circle)) {
        if (fixture->GetType() == b2Shape::e_circle)
            *static_cast<b2CircleShape*>(fixture->GetShape()) = circle;
    } else if (fixture->GetType() == b2Shape::e_polygon) {
        *static_cast<b2PolygonShape*>(fixture->GetShape()) = box;
    }
    // Its place in the broad phase follows the new size (inside a step, at the body's next move).
    b2Body* body = fixture->GetBody();
    // Setting the same transform again makes Box2D recompute the fixtures' bounds. It must not be
    // called while the world is stepping.
    if (!impl_->world.IsLocked()) body->SetTransform(body->GetPosition(), body->GetAngle());
    // Mass follows area unless it was set, and inertia depends on the size, so both are worked out
    // again.
    if (PhysicsBody* owner = shape->getBody()) owner->applyMassToSimulation();
}

// Takes a body out of the world along with its joints, keeping its velocity in the body. Does
// nothing for a body of another world.
void PhysicsWorld::removeBody(PhysicsBody* body) {
    if (body->world_ != this) return;
    bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), body), bodies_.end());
    // Joints go first: Box2D would destroy them with the body behind our back.
    std::vector<PhysicsJoint*> gone;
    for (PhysicsJoint* joint : joints_) {
        if (joint->getBodyA() == body || joint->getBodyB() == body) gone.push_back(joint);
    }
    // A joint can hold the last reference to this body, and removeJoint drops the world's
    // reference to the joint. Retaining the joints keeps the body valid until the end of this
    // method.
    for (PhysicsJoint* joint : gone) joint->retain();
    for (PhysicsJoint* joint : gone) removeJoint(joint);
    for (b2JointEdge* edge = body->b2body_ ? body->b2body_->GetJointList() : nullptr; edge;
         edge = edge->next) {
        if (std::find(impl_->tethers.begin(), impl_->tethers.end(), edge->joint) !=
            impl_->tethers.end()) {
            tethersDirty_ = true;
        }
    }
    // A dirty set is taken down whole, since destroying the body would leave freed tethers in the
    // list. The flag stays set, so the next step with time to simulate builds them again.
    if (tethersDirty_) {
        for (b2Joint* tether : impl_->tethers) impl_->world.DestroyJoint(tether);
        impl_->tethers.clear();
    }
    // Has to come before the Box2D body is destroyed, as the current velocity is held there. A
    // free body already keeps its own in velocity_.
    if (body->simulated()) {
        body->velocity_ = body->getVelocity();
        body->angularVelocity_ = body->getAngularVelocity();
    }
    destroySimulationBody(body);
    body->world_ = nullptr;
    body->leaving_ = false;
    body->free_ = false;  // its velocity stays in the body for a return
    body->parked_ = false;
    // May destroy the joints and, through them, the body, so nothing may use the body after this.
    for (PhysicsJoint* joint : gone) joint->release();
}

// Expects the body to be in this world and dynamic_ to hold the new value already.
void PhysicsWorld::bodyTypeChanged(PhysicsBody* body) {
    // Leaving the free and parked states guarantees a Box2D body for the code below.
    setFree(body, false);
    setParked(body, false);
    b2Body* b2body = body->b2body_;
    Vec2 centre;
    float rotation;
    body->nodeTransform(centre, rotation);
    b2body->SetType(body->dynamic_ ? b2_dynamicBody : b2_staticBody);
    // The node stays where it is; the body starts from there.
    b2body->SetTransform(toMeters(centre), toBox2DAngle(rotation));
    body->followedCentre_ = centre;
    body->followedRotation_ = rotation;
    if (Node* node = body->getNode()) {
        body->writtenPosition_ = node->getPosition();
        body->writtenRotation_ = node->getRotation();
    }
    // SetType makes Box2D recompute the mass from the fixtures, whose density is 0, and a static
    // body has no velocity, so mass and velocity are given again.
    if (body->dynamic_) {
        body->applyMassToSimulation();
        b2body->SetLinearVelocity(toMeters(body->velocity_));
        b2body->SetAngularVelocity(toBox2DSpin(body->angularVelocity_));
    }
    // Tethers are rooted at non-dynamic bodies, so changing the kind of a jointed body can change
    // which roots exist.
    for (PhysicsJoint* joint : joints_) {
        if (joint->getBodyA() == body || joint->getBodyB() == body) tethersDirty_ = true;
    }
}

void PhysicsWorld::dropLeavingBodies() {
    // The bodies are gathered first because removeBody erases from bodies_, which would upset a
    // loop over it.
    std::vector<PhysicsBody*>& leaving = impl_->scratch;
    leaving.clear();
    for (PhysicsBody* body : bodies_) {
        if (body->leaving_) leaving.push_back(body);
    }
    for (PhysicsBody* body : leaving) removeBody(body);
    leaving.clear();
}

// --- joints

void PhysicsWorld::addJoint(PhysicsJoint* joint) {
    if (!joint || joint->world_) return;
    joints_.pushBack(joint);
    joint->world_ = this;
    // Counted even while the joint waits for a body to arrive, so that step neither frees nor
    // parks a body that a joint refers to.
    ++joint->getBodyA()->jointCount_;
    ++joint->getBodyB()->jointCount_;
    buildJoint(joint);
}

void PhysicsWorld::buildJoint(PhysicsJoint* joint) {
    PhysicsBody* a = joint->getBodyA();
    PhysicsBody* b = joint->getBodyB();
    // Not an error: the joint stays in joints_, and addBody tries again when a missing body
    // enters.
    if (joint->b2joint_ || a->world_ != this || b->world_ != this) return;
    // Box2D takes the bodies' places as they are now.
    followNode(a);
    followNode(b);
    // A free or parked body has no Box2D body for the joint to hold, so both are brought back
    // before it is built.
    for (PhysicsBody* body : {a, b}) {
        setFree(body, false);
        setParked(body, false);
    }
    joint->b2joint_ = joint->build(impl_->world);
    tethersDirty_ = true;
}

void PhysicsWorld::removeJoint(PhysicsJoint* joint) {
    if (!joint || joint->world_ != this) return;
    // A joint still waiting for a body was never built, so Box2D has nothing to destroy.
    if (joint->b2joint_) {
        impl_->world.DestroyJoint(joint->b2joint_);
        joint->b2joint_ = nullptr;
        tethersDirty_ = true;
        // Box2D pairs shapes only as they move: bodies that lie still while they are freed
        // would never meet.
        if (!joint->isCollisionEnabled()) {
            joint->getBodyA()->refilter();
            joint->getBodyB()->refilter();
        }
    }
    joint->world_ = nullptr;
    --joint->getBodyA()->jointCount_;
    --joint->getBodyB()->jointCount_;
    // Comes last, because the list may hold the last reference to the joint.
    joints_.eraseObject(joint);
}

void PhysicsWorld::setFree(PhysicsBody* body, bool free) {
    // Does nothing when the state is already right, so step can call it for every body in every
    // tick.
    if (body->free_ == free || !body->world_) return;
    if (free) {
        b2Body* b = body->b2body_;
        // Place and velocity are copied out in design units before the Box2D body that holds them
        // is destroyed.
        body->freeCentre_ = toUnits(b->GetPosition());
        body->freeRotation_ = toClockwiseDegrees(b->GetAngle());
        body->velocity_ = toUnits(b->GetLinearVelocity());
        body->angularVelocity_ = fromBox2DSpin(b->GetAngularVelocity());
        body->free_ = true;
        destroySimulationBody(body);
        return;
    }
    body->free_ = false;
    // flyFreeBodies has kept the place, rotation and velocity current, so the new Box2D body
    // carries on from there.
    createSimulationBody(body, body->freeCentre_, body->freeRotation_);
}

// A parked body does not move by itself, so no velocity needs saving. followNode keeps
// followedCentre_ and followedRotation_ up to date while it is parked, and it comes back at that
// place.
void PhysicsWorld::setParked(PhysicsBody* body, bool parked) {
    if (body->parked_ == parked || !body->world_) return;
    body->parked_ = parked;
    if (parked) {
        destroySimulationBody(body);
    } else {
        createSimulationBody(body, body->followedCentre_, body->followedRotation_);
    }
}

void PhysicsWorld::applyEnabled(PhysicsBody* body) {
    // Without a Box2D body there is nothing to switch: createSimulationBody reads enabled_ when
    // one is made. The comparison avoids rebuilding the broad-phase entries for no change.
    if (body->b2body_ && body->b2body_->IsEnabled() != body->enabled_) {
        body->b2body_->SetEnabled(body->enabled_);
    }
}

// A non-dynamic body that no dynamic body could touch or push needs no place in Box2D's broad
// phase (the world finds its overlaps with other non-dynamic bodies itself): moving it there
// every tick would cost more than everything else.
void PhysicsWorld::parkUnreachableBodies() {
    // The masks of all dynamic bodies are merged, which may keep a body that no single one could
    // meet but never parks one that could be met. With dynamic bodies of category 1, contact test
    // 0 and category 2, contact test 4, a static body of category 4, contact test 1 passes,
    // although it matches neither.
    std::uint32_t category = 0, contactTest = 0, collision = 0;
    for (PhysicsBody* body : bodies_) {
        // Free bodies have both masks at 0 and so meet nothing. This relies on step having updated
        // the free state just before.
        if (!body->dynamic_ || body->free_ || !body->enabled_ || body->leaving_) continue;
        category |= body->category_;
        contactTest |= body->contactTest_;
        collision |= body->collision_;
    }
    for (PhysicsBody* body : bodies_) {
        bool parked = false;
        // A jointed body has to stay in Box2D, whatever its masks.
        if (!body->dynamic_ && body->jointCount_ == 0) {
            bool touchable = (body->category_ & contactTest) && (body->contactTest_ & category);
            bool pushable = (body->category_ & collision) && (body->collision_ & category);
            parked = !touchable && !pushable;
        }
        setParked(body, parked);
    }
}

// The same integration as Box2D's for a body that nothing touches.
void PhysicsWorld::flyFreeBodies(float h) {
    for (PhysicsBody* body : impl_->flying) {
        // Velocity is updated first and the place then moves by the new velocity. With gravity
        // -100 and h 0.01, a body at rest gets velocity -1 and moves by -0.01.
        if (body->gravityEnabled_) body->velocity_ += gravity_ * h;
        float speed = body->velocity_.length();
        // Scaling the whole vector keeps the direction.
        if (speed > body->velocityLimit_) body->velocity_ *= body->velocityLimit_ / speed;
        body->angularVelocity_ =
            std::clamp(body->angularVelocity_, -body->angularLimit_, body->angularLimit_);
        body->freeCentre_ += body->velocity_ * h;
        body->freeRotation_ += radiansToDegrees(body->angularVelocity_ * h);
    }
}

// Chains of light bodies hanging from something that does not move with them (a rope of small
// segments under a heavy weight) stretch when Box2D's iterations cannot carry the weight's pull
// along the chain. A body two or more joints away from a non-dynamic body, and much heavier than
// the body it hangs from, gets a slack tether to that root, as long as the chain between them:
// it holds nothing while the chain is intact and keeps the chain from stretching when it is
// pulled taut.
void PhysicsWorld::rebuildTethers() {
    tethersDirty_ = false;
    for (b2Joint* tether : impl_->tethers) impl_->world.DestroyJoint(tether);
    impl_->tethers.clear();

    // The shortest chain found so far to a body: its length, the root it starts from, the anchor
    // on that root, the point where it enters this body and the number of joints in it. Both
    // points are local to their own bodies.
    struct Label {
        float distance = std::numeric_limits<float>::infinity();
        PhysicsBody* root = nullptr;
        Vec2 rootAnchor;
        Vec2 entry;
        int hops = 0;
        float previousMass = 0.0f;  // of the body it hangs from
    };
    struct Link {
        PhysicsBody* other;
        Vec2 here;
        Vec2 there;
        float length;
    };
    std::unordered_map<PhysicsBody*, std::vector<Link>> links;
    for (PhysicsJoint* joint : joints_) {
        if (!joint->b2joint_) continue;
        // A pin adds no length. Other joints count at their longest, so that the tether does not
        // act before the chain itself is taut.
        float length = joint->getKind() == PhysicsJoint::Kind::Pin ? 0.0f : joint->maxLength_;
        // Each joint is entered from both sides, since either of its bodies may be the one nearer
        // the root.
        links[joint->getBodyA()].push_back(
            {joint->getBodyB(), joint->getAnchorA(), joint->getAnchorB(), length});
        links[joint->getBodyB()].push_back(
            {joint->getBodyA(), joint->getAnchorB(), joint->getAnchorA(), length});
    }
    if (links.empty()) return;

    std::unordered_map<PhysicsBody*, Label> labels;
    using Item = std::pair<float, PhysicsBody*>;
    // Nearest first. Ties go by serial, so the order of the hash maps does not decide them.
    auto later = [](const Item& l, const Item& r) {
        return l.first != r.first ? l.first > r.first
                                  : l.second->getSerial() > r.second->getSerial();
    };
    std::priority_queue<Item, std::vector<Item>, decltype(later)> open(later);
    // Every jointed non-dynamic body is a starting point at distance 0.
    for (auto& [body, list] : links) {
        if (body->dynamic_) continue;
        labels[body] = {0.0f, body, {}, {}, 0};
        open.push({0.0f, body});
    }
    while (!open.empty()) {
        auto [distance, body] = open.top();
        open.pop();
        const Label here = labels[body];
        // An entry that was overtaken by a shorter chain stays in the queue and is skipped here.
        if (distance > here.distance) continue;
        for (const Link& link : links[body]) {
            // Non-dynamic bodies are roots themselves, so no chain runs through one.
            if (!link.other->dynamic_) continue;
            Label next;
            // At the root, the chain starts at the joint's own anchor. Further on, it also crosses
            // the body from where it came in to the next anchor. For pinned segments measuring 10
            // between their anchors, the first is at 0, the second at 10 and the third at 20.
            if (here.hops == 0) {
                next = {link.length, body, link.here, link.there, 1, 0.0f};
            } else {
                next = {here.distance + here.entry.distance(link.here) + link.length,
                        here.root,
                        here.rootAnchor,
                        link.there,
                        here.hops + 1,
                        body->getMass()};
            }
            Label& current = labels[link.other];
            if (next.distance < current.distance) {
                current = next;
                open.push({next.distance, link.other});
            }
        }
    }
    std::vector<std::pair<PhysicsBody*, Label>> tethered;
    for (auto& [body, label] : labels) {
        // A body one joint from its root is held directly and needs no tether. With 0.1 for the
        // body it hangs from, a weight of 1 is above the limit of about 0.3 and gets one, while
        // another 0.1 segment does not.
        if (body->dynamic_ && label.hops >= 2 && label.root &&
            body->getMass() > kTetherMassRatio * label.previousMass) {
            tethered.emplace_back(body, label);
        }
    }
    // The order of joints affects Box2D's solver, and labels has no fixed order, so the tethers
    // are made in order of creation of their bodies.
    std::sort(tethered.begin(), tethered.end(), [](const auto& l, const auto& r) {
        return l.first->getSerial() < r.first->getSerial();
    });
    for (auto& [body, label] : tethered) {
        b2DistanceJointDef def;
        // Both ends have a built joint, which keeps them from being free or parked, so their Box2D
        // bodies exist.
        def.bodyA = label.root->b2body_;
        def.bodyB = body->b2body_;
        def.localAnchorA = toMeters(label.rootAnchor);
        def.localAnchorB = toMeters(label.entry);
        // With a minimum of 0 and a maximum of the chain's length, the joint acts like a rope: it
        // resists only when stretched to full length.
        def.minLength = 0.0f;
        def.maxLength = label.distance / kPerMeter;
        def.length = def.maxLength;
        // A tether must not switch off contacts between its ends; joinedWithoutCollision relies on
        // this too.
        def.collideConnected = true;
        if (b2Joint* tether = impl_->world.CreateJoint(&def)) impl_->tethers.push_back(tether);
    }
}

void PhysicsWorld::addContactListener(PhysicsContactListener* listener) {
    // A listener added twice would otherwise hear each contact twice.
    if (listener && !listeners_.contains(listener)) listeners_.pushBack(listener);
}

void PhysicsWorld::removeContactListener(PhysicsContactListener* listener) {
    listeners_.eraseObject(listener);
}

// --- the tick

void PhysicsWorld::step(float dt) {
    dropLeavingBodies();
    followNodes();
    float seconds = dt * speed_;
    // Written this way round so that NaN stops here too. Bodies have followed their nodes by now,
    // but nothing is simulated or reported, and dirty tethers wait.
    if (!(seconds > 0.0f)) return;
    if (tethersDirty_) rebuildTethers();
    // With both masks at 0 a body can neither be reported nor push, so it needs no Box2D body.
    // This is decided again each step, so a changed mask, a new joint or disabling it brings it
    // back.
    for (PhysicsBody* body : bodies_) {
        setFree(body, body->dynamic_ && body->enabled_ && body->collision_ == 0 &&
                          body->contactTest_ == 0 && body->jointCount_ == 0);
    }
    parkUnreachableBodies();
    impl_->flying.clear();
    for (PhysicsBody* body : bodies_) {
        if (body->free_) impl_->flying.push_back(body);
    }
    simulate(seconds);
    // Nodes are placed before the contacts are reported, so a listener sees them where the step
    // left them.
    moveNodes();
    reportContacts();
}

void PhysicsWorld::followNode(PhysicsBody* body) {
    Node* node = body->getNode();
    if (!node) return;
    // Done before the early returns below, since a node can change its scale without moving.
    body->followNodeScale();
    // The exact comparison works because moveNodes stores the values read back from the node. Only
    // the node's own position and rotation count, so moving its parent does not carry a dynamic
    // body along.
    if (body->dynamic_) {
        // Code moved the node: the body goes with it, keeping its velocity.
        if (node->getPosition() == body->writtenPosition_ &&
            node->getRotation() == body->writtenRotation_) {
            return;
        }
        Vec2 centre;
        float rotation;
        body->nodeTransform(centre, rotation);
        if (body->free_) {
            body->freeCentre_ = centre;
            body->freeRotation_ = rotation;
        } else if (body->b2body_) {
            // SetTransform leaves the velocity as it is.
            body->b2body_->SetTransform(toMeters(centre), toBox2DAngle(rotation));
        }
        body->writtenPosition_ = node->getPosition();
        body->writtenRotation_ = node->getRotation();
        return;
    }
    Vec2 centre;
    float rotation;
    body->nodeTransform(centre, rotation);
    // Compares world transforms, so a moved parent counts here. A body that has not moved is
    // spared the broad-phase update.
    if (centre == body->followedCentre_ && rotation == body->followedRotation_) return;
    if (body->b2body_) body->b2body_->SetTransform(toMeters(centre), toBox2DAngle(rotation));
    // Recorded even without a Box2D body: findStaticTouches and the return from parking read it.
    body->followedCentre_ = centre;
    body->followedRotation_ = rotation;
}

void PhysicsWorld::followNodes() {
    for (PhysicsBody* body : bodies_) followNode(body);
}

void PhysicsWorld::simulate(float seconds) {
    // Filled by BeginContact over all the sub-steps of this tick.
    impl_->began.clear();
    std::vector<PhysicsBody*>& limited = impl_->scratch;
    limited.clear();
    for (PhysicsBody* body : bodies_) {
        if (body->dynamic_ && body->enabled_ &&
            (std::isfinite(body->velocityLimit_) || std::isfinite(body->angularLimit_))) {
            limited.push_back(body);
        }
    }
    // A tick of 1/60 second in 8 sub-steps gives steps of about 0.0021 seconds.
    float h = seconds / static_cast<float>(substeps_);
    for (int i = 0; i < substeps_; ++i) {
        impl_->world.Step(h, kVelocityIterations, kPositionIterations);
        flyFreeBodies(h);
        for (PhysicsBody* body : limited) {
            b2Body* b = body->b2body_;
            // A free body has no Box2D body; flyFreeBodies applies its limits.
            if (!b) continue;
            b2Vec2 v = b->GetLinearVelocity();
            float limit = body->velocityLimit_ / kPerMeter;
            float speed = v.Length();
            // A velocity of (6, 8) has speed 10; with a limit of 5 it becomes (3, 4).
            if (speed > limit) b->SetLinearVelocity((limit / speed) * v);
            float w = b->GetAngularVelocity();
            if (std::fabs(w) > body->angularLimit_) {
                // The limit is a size without a sign, so the direction of spin is kept.
                b->SetAngularVelocity(std::copysign(body->angularLimit_, w));
            }
        }
    }
    limited.clear();
}

void PhysicsWorld::moveNodes() {
    // Parents first, so that a child is placed in its parent's new space.
    std::vector<std::pair<int, PhysicsBody*>> order;
    order.reserve(bodies_.size());
    for (PhysicsBody* body : bodies_) {
        if (!body->dynamic_ || !body->enabled_ || !body->getNode()) continue;
        if (!body->free_ && !body->b2body_) continue;
        // Depth counts the node and its ancestors. The stable sort keeps bodies of equal depth in
        // the order of bodies_.
        int depth = 0;
        for (const Node* n = body->getNode(); n; n = n->getParent()) ++depth;
        order.emplace_back(depth, body);
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& l, const auto& r) { return l.first < r.first; });
    for (auto& [depth, body] : order) {
        Node* node = body->getNode();
        Vec2 centre = body->free_ ? body->freeCentre_ : toUnits(body->b2body_->GetPosition());
        float rotation =
            body->free_ ? body->freeRotation_ : toClockwiseDegrees(body->b2body_->GetAngle());
        Vec2 inParent = centre;
        float parentRotation = 0.0f;
        if (Node* parent = node->getParent()) {
            // Read here, not before the loop, because the parent may have been moved earlier in
            // it.
            AffineTransform t = parent->nodeToWorldTransform();
            parentRotation = rotationOf(t);
            inParent = t.inverted().apply(centre);
        }
        // Rotation goes first, because it can shift where the centre of the content lies relative
        // to the node's position.
        node->setRotation(wrapDegrees(rotation - parentRotation));
        Size size = node->getContentSize();
        // The centre as the node would show it with its new rotation and old position. If that is
        // (50, 20) and it should be (53, 18), the position moves by (3, -2), whatever the anchor
        // point.
        Vec2 now = node->nodeToParentTransform().apply({size.width * 0.5f, size.height * 0.5f});
        node->setPosition(node->getPosition() + (inParent - now));
        // Read back from the node, so that followNode compares against exactly what the node
        // returns.
        body->writtenPosition_ = node->getPosition();
        body->writtenRotation_ = node->getRotation();
    }
}

// A pair that began to touch, with what its listeners are told.
struct PhysicsWorld::ContactReport {
    std::uint64_t key;
    // These references keep the bodies alive while listeners run, even if one of them removes a
    // body's node.
    RefPtr<PhysicsBody> bodyA, bodyB;
    PhysicsShape* a;
    PhysicsShape* b;
    std::vector<Vec2> points;
    Vec2 normal;
};

void PhysicsWorld::reportContacts() {
    using Touch = Impl::Touch;
    std::vector<Touch>& now = impl_->now;
    now.clear();
    findTrackedTouches();
    findStaticTouches();
    // Both the removal of duplicates and the binary searches later rely on this order.
    std::sort(now.begin(), now.end(), [](const Touch& l, const Touch& r) { return l.key < r.key; });
    std::vector<ContactReport> reports = newTouchesSinceLastTick();
    // Comes before the listeners run. The reports own copies of all they need, so clearing the
    // touch lists, or a listener destroying a contact, does not affect them.
    rememberTouching();
    if (reports.empty()) return;
    tellListeners(reports);
}

// Pairs Box2D tracks (at least one dynamic body) that touch now.
void PhysicsWorld::findTrackedTouches() {
    for (b2Contact* c = impl_->world.GetContactList(); c; c = c->GetNext()) {
        // Box2D also lists pairs whose bounding boxes overlap without the shapes touching.
        if (!c->IsTouching()) continue;
        PhysicsShape* a = shapeOf(c->GetFixtureA());
        PhysicsShape* b = shapeOf(c->GetFixtureB());
        if (!reportable(a->getBody(), b->getBody())) continue;
        // Points and normal are left out, since they are needed only for pairs that turn out to be
        // new.
        Impl::Touch touch;
        touch.key = pairKey(a, b);
        touch.contact = c;
        impl_->now.push_back(touch);
    }
}

// Pairs of non-dynamic bodies: Box2D makes no contact between them, so their overlaps are found
// here, by sweeping the boxes around their shapes along x, then testing the shapes as Box2D
// would.
void PhysicsWorld::findStaticTouches() {
    std::vector<Impl::Box>& boxes = impl_->boxes;
    boxes.clear();
    for (PhysicsBody* body : bodies_) {
        // A body with contact test 0 can never be reported, so its shapes need not be swept.
        if (body->dynamic_ || !body->enabled_ || body->leaving_ || body->contactTest_ == 0) {
            continue;
        }
        b2Transform xf;
        // Uses the followed place and not a Box2D body, so parked bodies are covered.
        xf.p = toMeters(body->followedCentre_);
        xf.q.SetIdentity();
        if (body->followedRotation_ != 0.0f) xf.q.Set(toBox2DAngle(body->followedRotation_));
        for (PhysicsShape* shape : body->getShapes()) {
            // The box around the shape as Box2D draws it, skin included.
            b2Vec2 centre = b2Mul(xf, toMeters(shape->getOffset()));
            b2Vec2 half;
            if (shape->getType() == PhysicsShape::Type::Circle) {
                half.x = half.y = shape->getRadius() / kPerMeter;
            } else {
                float hx = shape->getSize().width * 0.5f / kPerMeter;
                float hy = shape->getSize().height * 0.5f / kPerMeter;
                // The upright box around a turned one. Half sizes 2 and 1 turned by 90 degrees
                // give 1 across and 2 up, plus the skin.
                half.x = std::fabs(xf.q.c) * hx + std::fabs(xf.q.s) * hy + b2_polygonRadius;
                half.y = std::fabs(xf.q.s) * hx + std::fabs(xf.q.c) * hy + b2_polygonRadius;
            }
            boxes.push_back({{centre - half, centre + half}, xf, shape, body});
        }
    }
    std::vector<std::pair<float, std::size_t>>& sweep = impl_->sweep;
    sweep.clear();
    for (std::size_t i = 0; i < boxes.size(); ++i) sweep.emplace_back(boxes[i].box.lowerBound.x, i);
    std::sort(sweep.begin(), sweep.end());
    b2PolygonShape polygons[2];
    b2CircleShape circles[2];
    for (std::size_t i = 0; i < sweep.size(); ++i) {
        const Impl::Box& a = boxes[sweep[i].second];
        for (std::size_t j = i + 1; j < sweep.size(); ++j) {
            const Impl::Box& b = boxes[sweep[j].second];
            // Boxes are sorted by left edge, so all later ones start beyond this one's right edge
            // too.
            if (b.box.lowerBound.x > a.box.upperBound.x) break;
            if (b.box.lowerBound.y > a.box.upperBound.y ||
                a.box.lowerBound.y > b.box.upperBound.y) {
                continue;
            }
            if (a.body == b.body || !reportable(a.body, b.body)) continue;
            // Two static bodies get no help from Box2D here, so the rule that a joint may switch
            // contacts off is applied by hand.
            if (joinedWithoutCollision(a.body->b2body_, b.body->b2body_)) continue;
            // The older shape goes first so that the normal points from shape A to shape B of the
            // report.
            bool aFirst = a.shape->getSerial() < b.shape->getSerial();
            const Impl::Box& first = aFirst ? a : b;
            const Impl::Box& second = aFirst ? b : a;
            // Slot 0 serves the first shape and slot 1 the second, so that two shapes of the same
            // type do not overwrite each other.
            const b2Shape* g1 = geometryOf(*first.shape, polygons[0], circles[0])
                                    ? static_cast<const b2Shape*>(&circles[0])
                                    : &polygons[0];
            const b2Shape* g2 = geometryOf(*second.shape, polygons[1], circles[1])
                                    ? static_cast<const b2Shape*>(&circles[1])
                                    : &polygons[1];
            Impl::Touch touch;
            if (!Impl::collide(g1, first.xf, g2, second.xf, touch)) continue;
            touch.key = pairKey(a.shape, b.shape);
            touch.a = first.shape;
            touch.b = second.shape;
            impl_->now.push_back(touch);
        }
    }
}

// New since last tick, in pair order: touching now, or touched for a moment during this tick.
std::vector<PhysicsWorld::ContactReport> PhysicsWorld::newTouchesSinceLastTick() {
    const std::vector<std::uint64_t>& before = impl_->touching;
    // A pair that parted and met again within one tick still counts as touching and is not
    // reported twice.
    auto wasTouching = [&](std::uint64_t key) {
        return std::binary_search(before.begin(), before.end(), key);
    };
    std::vector<ContactReport> reports;
    auto add = [&](Impl::Touch& touch) {
        if (wasTouching(touch.key)) return;
        // A pair can be in both lists. Those that began go in first, so the points of the first
        // moment of contact win.
        for (const ContactReport& r : reports) {
            if (r.key == touch.key) return;
        }
        // Entries from began have their shapes set and skip this, which matters because their
        // contact may be destroyed by now. Entries from now have a live contact.
        if (touch.contact && !touch.a) touch = Impl::touchOf(touch.contact);
        reports.push_back({touch.key, touch.a->getBody(), touch.b->getBody(), touch.a, touch.b,
                           std::vector<Vec2>(touch.points, touch.points + touch.pointCount),
                           touch.normal});
    };
    for (Impl::Touch& touch : impl_->began) add(touch);
    for (Impl::Touch& touch : impl_->now) add(touch);
    std::sort(reports.begin(), reports.end(),
              [](const ContactReport& l, const ContactReport& r) { return l.key < r.key; });
    return reports;
}

// What touches now is what the next tick compares with; the listeners' answers are kept only for
// pairs still touching.
void PhysicsWorld::rememberTouching() {
    std::vector<std::uint64_t> after;
    after.reserve(impl_->now.size());
    for (const Impl::Touch& touch : impl_->now) after.push_back(touch.key);
    // Relies on now being sorted by key, so equal keys are neighbours.
    after.erase(std::unique(after.begin(), after.end()), after.end());
    impl_->touching = std::move(after);
    const std::vector<std::uint64_t>& touchingNow = impl_->touching;
    // Once a pair has parted its answer is forgotten, and the listeners are asked again at its
    // next touch.
    std::erase_if(impl_->answers, [&](const auto& entry) {
        return !std::binary_search(touchingNow.begin(), touchingNow.end(), entry.first);
    });
    impl_->began.clear();
    impl_->now.clear();
}

// Listeners may remove nodes, bodies and joints: everything they can reach is retained, and a
// body that has left or been switched off meanwhile reports nothing more.
void PhysicsWorld::tellListeners(std::vector<ContactReport>& reports) {
    // Looping over a copy lets a callback add or remove listeners. One removed by a callback still
    // hears the rest of this tick's contacts.
    RefVector<PhysicsContactListener> listeners = listeners_;
    RefPtr<PhysicsWorld> keep(this);
    for (ContactReport& report : reports) {
        PhysicsBody* a = report.bodyA.get();
        PhysicsBody* b = report.bodyB.get();
        // Checked afresh for each report, because a callback for an earlier one may have removed
        // or disabled either body.
        if (a->world_ != this || b->world_ != this || !a->isInWorld() || !b->isInWorld() ||
            !a->enabled_ || !b->enabled_ || !a->getNode() || !b->getNode()) {
            continue;
        }
        PhysicsContact contact(report.a, report.b, report.points, report.normal);
        bool agreed = true;
        for (PhysicsContactListener* listener : listeners) {
            // Each listener is asked even after one has refused. A single false is enough to stop
            // the push, and a listener without a callback counts as agreeing.
            if (listener->onContactBegin && !listener->onContactBegin(contact)) agreed = false;
        }
        // PreSolve reads this from the next tick on. If the pair has parted already, the entry
        // stays until rememberTouching next runs.
        impl_->answers[report.key] = agreed;
    }
}

void PhysicsWorld::forEachShapeOutline(
    const std::function<void(const PhysicsShape& shape, const std::vector<Vec2>& outline)>& visit)
    const {
    // Walks bodies_ directly, so visit must not add bodies to the world or remove them.
    for (PhysicsBody* body : bodies_) {
        if (!body->enabled_ || body->leaving_) continue;
        for (PhysicsShape* shape : body->getShapes()) {
            std::vector<Vec2> outline = shape->localOutline();
            for (Vec2& p : outline) p = body->localToWorld(p);
            visit(*shape, outline);
        }
    }
}

}  // namespace engine
