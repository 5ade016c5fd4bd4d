#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/RefVector.h"
#include "engine/core/NodeBody.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsContact.h"
#include "engine/physics/PhysicsJoint.h"
#include "engine/physics/PhysicsShape.h"

namespace engine {

class Scene;

// The rigid-body world of a scene: scene->setWorld(PhysicsWorld::create()). Bodies of the nodes
// in that scene join it by themselves. Every tick, after the actions:
//   1. bodies of nodes that left the scene are dropped (with their joints);
//   2. non-dynamic bodies follow their nodes' world transforms;
//   3. the simulation advances by dt x speed, in getSubsteps() equal steps, each followed by the
//      speed limits;
//   4. dynamic bodies move their nodes;
//   5. begin-contacts are reported to the listeners, in the order of the shapes' creation.
// A contact is reported once per overlap: when two shapes begin to touch, both enabled, each
// body's category meets the other's contact-test mask and no joint with collision off holds
// them together. Pairs of non-dynamic bodies are reported too (Box2D makes no contact between
// them; the world tests their overlaps itself). A contact listener's answer false keeps the
// pair from pushing each other while they touch; a pair that reports pushes only once the
// listeners have agreed (from the next tick on).
// While the speed is 0 nothing moves and nothing is reported; non-dynamic bodies still follow.
// Lengths are simulated in meters of kUnitsPerMeter design units (64 units make a meter),
// where Box2D is tuned to work: the captain is about 1.5 m across, the view 30 m wide.
//
// Inside, the world keeps Box2D's work small: a dynamic body that can touch nothing and hangs on
// no joint flies on its own; a non-dynamic body that no dynamic body could meet stays out of
// Box2D; chains hanging from a non-dynamic body get slack tethers under heavy bodies (see
// rebuildTethers).
//
// Debug drawing: forEachShapeOutline.
class PhysicsWorld : public SceneWorld {
public:
    static constexpr float kUnitsPerMeter = 64.0f;
    static constexpr int kDefaultSubsteps = 8;

    static PhysicsWorld* create();
    // The physics world of a scene, or null.
    static PhysicsWorld* of(const Scene* scene);

    void setGravity(Vec2 gravity);
    Vec2 getGravity() const { return gravity_; }
    // The simulation advances by dt x speed; 0 freezes it.
    void setSpeed(float speed);
    float getSpeed() const { return speed_; }
    void setSubsteps(int steps);
    int getSubsteps() const { return substeps_; }

    void addJoint(PhysicsJoint* joint);
    void removeJoint(PhysicsJoint* joint);
    const RefVector<PhysicsJoint>& getJoints() const { return joints_; }
    // Bodies in the world, in the order they joined.
    const std::vector<PhysicsBody*>& getBodies() const { return bodies_; }

    void addContactListener(PhysicsContactListener* listener);
    void removeContactListener(PhysicsContactListener* listener);

    // Every shape of every enabled body with its outline in world coordinates (closed polygon),
    // for a debug overlay.
    void forEachShapeOutline(
        const std::function<void(const PhysicsShape& shape, const std::vector<Vec2>& outline)>&
            visit) const;

    void step(float dt) override;

    PhysicsWorld();

protected:
    ~PhysicsWorld() override;

private:
    friend class PhysicsBody;
    friend class PhysicsJoint;
    friend class PhysicsShape;
    struct Impl;

    bool init();
    void addBody(PhysicsBody* body);
    void removeBody(PhysicsBody* body);
    void createFixtures(PhysicsBody* body);
    // A shape changed its size: its fixture takes the new geometry in place.
    void reshape(PhysicsShape* shape);
    void buildJoint(PhysicsJoint* joint);
    void destroyJoint(PhysicsJoint* joint);
    void removeJointsOf(PhysicsBody* body);
    void bodyTypeChanged(PhysicsBody* body);
    void dropLeavingBodies();
    void followNode(PhysicsBody* body);
    void followNodes();
    void simulate(float seconds);
    void moveNodes();
    // The begin-contacts of a tick, told to the listeners in pair order.
    struct ContactReport;
    void reportContacts();
    void findTrackedTouches();
    void findStaticTouches();
    std::vector<ContactReport> newTouchesSinceLastTick();
    void rememberTouching();
    void tellListeners(std::vector<ContactReport>& reports);
    void rebuildTethers();
    void setFree(PhysicsBody* body, bool free);
    void setParked(PhysicsBody* body, bool parked);
    void createSimulationBody(PhysicsBody* body, Vec2 centre, float rotation);
    void destroySimulationBody(PhysicsBody* body);
    void flyFreeBodies(float h);
    void applyEnabled(PhysicsBody* body);
    void parkUnreachableBodies();

    std::unique_ptr<Impl> impl_;
    Vec2 gravity_{0.0f, -98.0f};
    float speed_ = 1.0f;
    int substeps_ = kDefaultSubsteps;
    std::vector<PhysicsBody*> bodies_;  // plain: a body leaves before it dies
    RefVector<PhysicsJoint> joints_;
    RefVector<PhysicsContactListener> listeners_;
    bool tethersDirty_ = true;
};

}  // namespace engine
