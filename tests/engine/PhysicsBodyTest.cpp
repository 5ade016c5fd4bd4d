/*
 * Drives physics bodies through a small test scene and checks what comes back on the nodes and the
 * bodies. Most tests follow one path: make a body, add it on a node, tick the scene, then compare
 * position, rotation or velocity with a value worked out by hand. 120 ticks make one second, so
 * speeds and distances can be converted directly. Dynamic bodies move their nodes, while
 * non-dynamic ones are moved by them, and several tests cross from one side to the other. The
 * later ones change masks, joints or parents halfway, when a body has already been in the world
 * for some ticks.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsTestScene.h"
#include "engine/physics/PhysicsJoint.h"
#include "engine/physics/PhysicsWorld.h"

using namespace engine;

TEST(PhysicsWorld, DefaultsAreTheEnginesOwn) {
    PhysicsWorld* world = PhysicsWorld::create();
    EXPECT_EQ(world->getGravity(), Vec2(0, -98));
    EXPECT_EQ(world->getSpeed(), 1.0f);
    PhysicsBody* body = PhysicsBody::createBox({10, 20});
    EXPECT_EQ(body->getCategoryBitmask(), 0xFFFFFFFFu);
    EXPECT_EQ(body->getCollisionBitmask(), 0xFFFFFFFFu);
    // With these defaults a body collides with everything but reports nothing, because its
    // contact-test mask is empty.
    EXPECT_EQ(body->getContactTestBitmask(), 0u);
    const PhysicsMaterial& m = body->getFirstShape()->getMaterial();
    EXPECT_FLOAT_EQ(m.density, 0.1f);
    EXPECT_FLOAT_EQ(m.restitution, 0.5f);
    EXPECT_FLOAT_EQ(m.friction, 0.5f);
    // Mass is density times area: 0.1 x 10 x 20 = 20.
    EXPECT_FLOAT_EQ(body->getMass(), 0.1f * 200.0f);
    EXPECT_EQ(body->getFirstShape()->getBody(), body);
}

TEST(PhysicsWorld, OfFindsTheScenesWorld) {
    PhysicsTestScene t;
    EXPECT_EQ(PhysicsWorld::of(t.scene), t.world);
    Scene* plain = Scene::create();
    EXPECT_EQ(PhysicsWorld::of(plain), nullptr);
    EXPECT_EQ(PhysicsWorld::of(nullptr), nullptr);
}

TEST(PhysicsBody, MassFromMaterialOrSetAndAStandInForNothing) {
    struct Case {
        const char* name;
        float density;
        float setMass;  // < -1000: not set
        float expected;
    };
    // A mass that would come out as zero or less, whether from the density or from setMass, is
    // replaced by kStandInMass, so the body can still be moved by forces.
    const Case cases[] = {
        {"density x area", 0.5f, -2000, 0.5f * 30 * 40},
        {"set explicitly", 0.1f, 27, 27},
        {"density 0", 0.0f, -2000, PhysicsBody::kStandInMass},
        {"set to 0", 1.0f, 0, PhysicsBody::kStandInMass},
        {"set below 0", 1.0f, -5, PhysicsBody::kStandInMass},
    };
    for (const Case& c : cases) {
        PhysicsBody* body = PhysicsBody::createBox({30, 40}, {c.density, 0.5f, 0.5f});
        // -2000 is below the threshold and leaves the mass to the material; -5 is above it, so it
        // really reaches setMass.
        if (c.setMass > -1000) body->setMass(c.setMass);
        EXPECT_FLOAT_EQ(body->getMass(), c.expected) << c.name;
    }
    PhysicsBody* body = PhysicsBody::createBox({30, 40});
    body->setMass(1);
    // resetMass drops the set value and goes back to density times area: 0.1 x 30 x 40 = 120.
    body->resetMass();
    EXPECT_FLOAT_EQ(body->getMass(), 0.1f * 1200.0f);
}

// Inertia follows the mass: a pendulum swings the same whatever mass it is given (the ratio of
// inertia to mass stays that of its shape), and so does one that weighs nothing.
TEST(PhysicsBody, RotationalInertiaScalesWithTheMass) {
    // Lets a circle swing for a quarter of a second from a fixed pivot and returns the angle it
    // reached. A mass of 0 here means that setMass is not called, so the density alone decides.
    auto swing = [](float density, float mass) {
        PhysicsTestScene t;
        t.world->setGravity({0, -980});
        PhysicsBody* pivot = PhysicsBody::createBox({4, 4});
        pivot->setDynamic(false);
        t.add(pivot, {500, 500});
        PhysicsBody* bob = PhysicsBody::createCircle(20, {density, 0, 0});
        if (mass != 0) bob->setMass(mass);
        Node* node = t.add(bob, {530, 500});
        // The bob starts level with the pivot and 30 to its right, so its anchor at (-30, 0) falls
        // on the pivot's centre and the pin has nothing to correct at the start.
        t.world->addJoint(PhysicsJointPin::create(pivot, bob, {}, {-30, 0}));
        t.tick(30);
        return node->getRotation();
    };
    float natural = swing(1.0f, 0.0f);
    // Without a real swing the comparisons below would hold for bobs that never moved.
    EXPECT_GT(natural, 20.0f);  // it swung down, clockwise
    EXPECT_NEAR(swing(1.0f, 27.0f), natural, 0.5f);
    EXPECT_NEAR(swing(1.0f, 5000.0f), natural, 0.5f);
    EXPECT_NEAR(swing(0.0f, 0.0f), natural, 0.5f);
    EXPECT_NEAR(swing(7.0f, -1.0f), natural, 0.5f);
}

TEST(PhysicsWorld, SpeedZeroFreezesAndSpeedScalesTime) {
    PhysicsTestScene t;
    PhysicsBody* body = PhysicsBody::createCircle(10);
    Node* node = t.add(body, {500, 500});
    body->setVelocity({100, 0});
    t.world->setSpeed(0);
    t.tick(60);
    // The world still has its default gravity here, so an exact match shows that neither velocity
    // nor gravity acts at speed 0. The velocity itself is kept for later.
    EXPECT_EQ(node->getPosition(), Vec2(500, 500));
    EXPECT_NEAR(body->getVelocity().x, 100.0f, 1e-3f);
    t.world->setGravity({0, 0});
    t.world->setSpeed(0.5f);
    t.tick(120);  // one second at half speed
    // 100 units a second at half speed for one second is 50 units, from 500 to 550; the next
    // second at full speed adds 100 more.
    EXPECT_NEAR(node->getPositionX(), 550.0f, 0.5f);
    t.world->setSpeed(1);
    t.tick(120);
    EXPECT_NEAR(node->getPositionX(), 650.0f, 0.5f);
}

TEST(PhysicsBody, SpeedLimitsClamp) {
    PhysicsTestScene t;
    PhysicsBody* body = PhysicsBody::createBox({20, 20});
    Node* node = t.add(body, {500, 900});
    body->setVelocityLimit(200);
    body->setAngularVelocityLimit(1);
    body->setVelocity({300, 400});
    // (300, 400) has length 500 and is scaled to (120, 160). The direction is kept, so x / y stays
    // 0.75.
    EXPECT_NEAR(body->getVelocity().length(), 200.0f, 1e-3f);
    EXPECT_NEAR(body->getVelocity().x / body->getVelocity().y, 0.75f, 1e-4f);
    body->setAngularVelocity(-5);
    // The limit is on the size of the spin, so the sign survives: -5 becomes -1.
    EXPECT_FLOAT_EQ(body->getAngularVelocity(), -1.0f);
    // Unlimited, this gravity would add 3920 units a second within the loop, so the limit has to
    // hold on each tick and not just in the setter.
    t.world->setGravity({0, -3920});
    for (int i = 0; i < 120; ++i) {
        t.tick(1);
        EXPECT_LE(body->getVelocity().length(), 200.0f * 1.0001f);
        EXPECT_LE(std::fabs(body->getAngularVelocity()), 1.0001f);
    }
    EXPECT_NEAR(body->getVelocity().length(), 200.0f, 0.1f);  // falling at the limit
    // The body first rises a little, since it starts with an upward velocity of 160, and then
    // falls at close to 200 a second; 150 leaves room for that.
    EXPECT_LT(node->getPositionY(), 900.0f - 150.0f);
}

TEST(PhysicsBody, DynamicBodyMovesItsNodeInTheParentsSpace) {
    PhysicsTestScene t;
    t.world->setGravity({0, 0});
    Node* parent = Node::create();
    parent->setPosition({1000, 500});
    parent->setRotation(90);
    parent->setScale(2);
    t.scene->addChild(parent);
    PhysicsBody* body = PhysicsBody::createBox({20, 10});
    Node* child = Node::create();
    child->setContentSize({20, 10});
    child->setAnchorPoint({0, 0});
    child->setPosition({10, 0});  // the content centre sits at (20, 5) in the parent's space
    child->setPhysicsBody(body);
    parent->addChild(child);
    Vec2 start = body->getPosition();
    // Scaled by 2, (20, 5) is (40, 10); a clockwise quarter turn makes it (10, -40), so the centre
    // is at (1010, 460) in the world.
    Vec2 expected = parent->convertToWorldSpace({20, 5});
    EXPECT_NEAR(start.x, expected.x, 1e-3f);
    EXPECT_NEAR(start.y, expected.y, 1e-3f);
    // The body's rotation is in world terms: the child has none of its own and gets 90 from its
    // parent.
    EXPECT_NEAR(body->getRotation(), 90.0f, 1e-3f);
    body->setVelocity({0, 120});         // up the screen, one unit per tick
    // Angular velocity is in radians a second, while rotations are read in degrees.
    body->setAngularVelocity(-kPi / 2);  // a quarter turn anticlockwise in one second
    t.tick(120);
    // The content centre is compared, not the node's position: the position is the corner at
    // anchor (0, 0), which circles the centre as the node turns.
    Vec2 centre = child->convertToWorldSpace({10, 5});
    EXPECT_NEAR(centre.x, start.x, 0.05f);
    EXPECT_NEAR(centre.y, start.y + 120.0f, 0.05f);
    // In the world the body turns from 90 to 0. Taking off the parent's 90 leaves -90 for the
    // child.
    EXPECT_NEAR(child->getRotation(), -90.0f, 0.05f);
    // moving the node from code carries the body along, velocity kept
    child->setPosition({0, 0});
    t.tick(1);
    // Read after the tick, because the kept velocity moves the node a little further in that same
    // tick.
    Vec2 moved = child->convertToWorldSpace({10, 5});
    EXPECT_NEAR(body->getPosition().x, moved.x, 0.05f);
    EXPECT_NEAR(body->getPosition().y, moved.y, 0.05f);
    EXPECT_NEAR(body->getVelocity().y, 120.0f, 0.01f);
}

TEST(PhysicsBody, SwitchingBetweenStaticAndDynamicKeepsTheNodeWhereItIs) {
    PhysicsTestScene t;
    t.world->setGravity({0, -3920});
    Node* holder = Node::create();
    holder->setPosition({300, 300});
    holder->setRotation(30);
    t.scene->addChild(holder);
    PhysicsBody* body = PhysicsBody::createCircle(20, {1, 1, 1});
    // A mass set by hand has to outlive both switches, so it is checked again at the end.
    body->setMass(27);
    Node* node = t.add(body, {50, 40}, holder);
    t.tick(30);
    Vec2 fallen = node->getPosition();
    float turned = node->getRotation();
    body->setDynamic(false);
    // Gravity is strong and the body was already falling, so movement left over from before the
    // switch would show within these 60 ticks.
    t.tick(60);
    EXPECT_NEAR(node->getPositionX(), fallen.x, 0.01f);
    EXPECT_NEAR(node->getPositionY(), fallen.y, 0.01f);
    EXPECT_NEAR(node->getRotation(), turned, 0.01f);
    EXPECT_EQ(body->getVelocity(), Vec2());
    body->setDynamic(true);
    EXPECT_NEAR(node->getPositionX(), fallen.x, 0.01f);
    EXPECT_NEAR(node->getPositionY(), fallen.y, 0.01f);
    EXPECT_EQ(body->getVelocity(), Vec2());  // starts falling from rest
    EXPECT_FLOAT_EQ(body->getMass(), 27.0f);
    t.tick(1);
    // From rest, one tick of this gravity moves the body about 0.27 units. Had it kept the roughly
    // 980 a second gathered in the first 30 ticks, it would drop about 8 units and miss the bound
    // below.
    EXPECT_LT(node->getPositionY(), fallen.y);
    EXPECT_GT(node->getPositionY(), fallen.y - 1.0f);
}

TEST(PhysicsBody, NodeDrivenBodyFollowsTheNodesWorldTransform) {
    PhysicsTestScene t;
    Node* parent = Node::create();
    parent->setPosition({500, 500});
    t.scene->addChild(parent);
    // The offset puts the box's centre 20 along the node's x axis, so the box reaches from 0 to 40
    // from the body's position.
    PhysicsBody* body = PhysicsBody::createBox({40, 10}, {}, {20, 0});
    body->setDynamic(false);
    t.add(body, {100, 0}, parent);
    parent->setRotation(-90);  // anticlockwise: the child goes up to (500, 600)
    parent->setPositionX(520);
    // The body takes up its parent's changes during a tick, so one has to pass before its position
    // is read.
    t.tick(1);
    EXPECT_NEAR(body->getPosition().x, 520.0f, 1e-3f);
    EXPECT_NEAR(body->getPosition().y, 600.0f, 1e-3f);
    EXPECT_NEAR(body->getRotation(), -90.0f, 1e-3f);
    // the offset box points up too: its far end is 40 units above the centre
    bool seen = false;
    t.world->forEachShapeOutline([&](const PhysicsShape& shape, const std::vector<Vec2>& outline) {
        seen = true;
        // A failed ASSERT leaves only the lambda; the test itself goes on.
        ASSERT_EQ(outline.size(), 4u);
        float top = -1e9f;
        for (Vec2 p : outline) top = std::max(top, p.y);
        EXPECT_NEAR(top, 640.0f, 1e-2f);
        EXPECT_EQ(shape.getBody(), body);
    });
    // Without this the test would pass if the callback never ran.
    EXPECT_TRUE(seen);
}

TEST(PhysicsBody, RemovingANodeRemovesItsBodyAndJointsAndReaddingBringsItBack) {
    PhysicsTestScene t;
    PhysicsBody* a = PhysicsBody::createBox({10, 10});
    a->setDynamic(false);
    PhysicsBody* b = PhysicsBody::createBox({10, 10});
    Node* na = t.add(a, {100, 500});
    Node* nb = t.add(b, {100, 450});
    t.world->addJoint(PhysicsJointDistance::create(a, b, {}, {}));
    // b lies 50 below a, so its anchor at (0, 50) falls on a's centre and the pin starts out
    // satisfied.
    t.world->addJoint(PhysicsJointPin::create(a, b, {}, {0, 50}));
    EXPECT_EQ(t.world->getJoints().size(), 2u);
    EXPECT_EQ(b->getJoints().size(), 2u);
    t.tick(1);
    // Holds the node while it has no parent, as it is added again further down. The matching
    // release comes after addChild, when the scene holds it.
    nb->retain();
    nb->removeFromParent();
    t.tick(1);
    EXPECT_EQ(t.world->getJoints().size(), 0u);
    // Only a is left; both joints went with b, since each had b at one end.
    EXPECT_EQ(t.world->getBodies().size(), 1u);
    EXPECT_FALSE(b->isInWorld());
    EXPECT_EQ(b->getWorld(), nullptr);
    // moving a node within the scene keeps its body and joints
    PhysicsBody* c = PhysicsBody::createBox({10, 10});
    Node* nc = t.add(c, {200, 500});
    t.world->addJoint(PhysicsJointDistance::create(a, c, {}, {}));
    nc->retain();
    nc->removeFromParent();
    // The node is back in the scene before the next tick, so the world sees a move and not a
    // removal. With a tick in between, the joint would be lost as it was for b.
    na->addChild(nc);
    nc->release();
    t.tick(1);
    EXPECT_EQ(t.world->getJoints().size(), 1u);
    EXPECT_TRUE(c->isInWorld());
    // a removed node added again gets its body back
    t.scene->addChild(nb);
    nb->release();
    t.tick(1);
    EXPECT_TRUE(b->isInWorld());
    EXPECT_EQ(t.world->getBodies().size(), 3u);
}

TEST(PhysicsBody, DegenerateShapesAreMadeUsable) {
    PhysicsTestScene t;
    PhysicsBody* body = PhysicsBody::createBox({0, 0});
    ASSERT_NE(body, nullptr);
    Node* node = t.add(body, {300, 300});
    t.tick(10);
    // A box without area could yield a zero mass and divisions by it; finite coordinates after ten
    // ticks show that the widened shape is simulated normally.
    EXPECT_TRUE(isFinite(node->getPosition()));
    EXPECT_GT(body->getMass(), 0.0f);
    EXPECT_GE(body->getFirstShape()->getSize().width, 1.0f);
}

// A body that can touch nothing flies on its own; it must fall exactly as any other, obey its
// limits, and start reporting as soon as its masks let it.
TEST(PhysicsBody, BodiesThatTouchNothingMoveLikeAnyOther) {
    PhysicsTestScene t;
    t.world->setGravity({0, -980});
    PhysicsBody* drop = PhysicsBody::createCircle(5, {1, 1, 1});
    // With no collision bits and the default empty contact-test mask, this body can neither push
    // nor report.
    drop->setCollisionBitmask(0);
    PhysicsBody* ball = PhysicsBody::createCircle(5, {1, 1, 1});  // collides, with nothing near
    Node* dropNode = t.add(drop, {100, 900});
    Node* ballNode = t.add(ball, {300, 900});
    drop->setVelocity({50, 100});
    ball->setVelocity({50, 100});
    drop->setAngularVelocity(2);
    ball->setAngularVelocity(2);
    t.tick(120);
    // Both start with the same velocity 200 apart, so x is compared as distance travelled; the
    // starting heights are equal and can be compared as they are.
    EXPECT_NEAR(dropNode->getPositionX() - 100, ballNode->getPositionX() - 300, 0.05f);
    EXPECT_NEAR(dropNode->getPositionY(), ballNode->getPositionY(), 0.05f);
    EXPECT_NEAR(dropNode->getRotation(), ballNode->getRotation(), 0.01f);
    EXPECT_NEAR(drop->getVelocity().y, ball->getVelocity().y, 0.01f);
    EXPECT_LT(dropNode->getPositionY(), 900 - 300);
    // By now the body falls at close to 900 a second, so the new limit has to take hold on a body
    // already in flight.
    drop->setVelocityLimit(10);
    t.tick(1);
    EXPECT_LE(drop->getVelocity().length(), 10.0001f);

    PhysicsBody* wave = PhysicsBody::createBox({400, 100});
    wave->setDynamic(false);
    wave->setContactTestBitmask(1);
    Node* waveNode = t.add(wave, dropNode->getPosition());
    t.tick(2);
    // The wave tests for bit 1, which the drop's default category includes, but the drop tests for
    // nothing. A report needs both directions to match.
    EXPECT_EQ(t.reportsBetween(dropNode, waveNode), 0);
    drop->setContactTestBitmask(1);
    drop->setCategoryBitmask(1);
    // The masks changed while the two already overlapped, and the next tick has to report it. The
    // limit of 10 keeps the drop inside the wave until then.
    t.tick(1);
    EXPECT_EQ(t.reportsBetween(dropNode, waveNode), 1);
}

// Node-driven bodies that no dynamic body could meet stay out of Box2D's way; one that could
// meet them arriving later must still see them.
TEST(PhysicsBody, ALateDynamicBodyMeetsNodeDrivenOnes) {
    PhysicsTestScene t;
    t.world->setGravity({0, 0});
    PhysicsBody* weak = PhysicsBody::createBox({60, 60});
    weak->setDynamic(false);
    weak->setCategoryBitmask(8);
    // Bits 2 and 4 belong to no body in the scene yet, so at first there is nothing this one could
    // report with.
    weak->setContactTestBitmask(2 | 4);
    Node* weakNode = t.add(weak, {500, 500});
    t.tick(5);
    weakNode->setPosition({520, 500});  // moved while nothing could meet it
    t.tick(5);
    PhysicsBody* blade = PhysicsBody::createBox({20, 20});
    blade->setCategoryBitmask(2);
    blade->setContactTestBitmask(8);
    blade->setCollisionBitmask(0);
    Node* bladeNode = t.add(blade, {540, 500});
    t.tick(1);
    EXPECT_EQ(t.reportsBetween(weakNode, bladeNode), 1);
    ASSERT_FALSE(t.contacts.empty());
    // The weak box now spans x 490 to 550 and the blade 530 to 550, so a contact point at the
    // moved position lies right of 525.
    EXPECT_GT(t.contacts[0].points[0].x, 525.0f);
}

// A falling body that touched nothing and a node-driven body that nothing could meet are joined
// later: the joint holds them from then on.
TEST(PhysicsBody, JoiningBodiesThatNothingCouldTouchHoldsThem) {
    PhysicsTestScene t;
    t.world->setGravity({0, -980});
    PhysicsBody* hook = PhysicsBody::createBox({10, 10});
    hook->setDynamic(false);
    hook->setCollisionBitmask(0);
    PhysicsBody* weight = PhysicsBody::createCircle(10);
    weight->setCollisionBitmask(0);
    Node* hookNode = t.add(hook, {500, 800});
    Node* weightNode = t.add(weight, {500, 780});
    // The weight falls freely for 6 ticks, about a unit, so the joint is made at a distance other
    // than the starting 20.
    t.tick(6);
    EXPECT_LT(weightNode->getPositionY(), 780.0f);
    PhysicsJointDistance* rope = PhysicsJointDistance::create(hook, weight, {}, {});
    t.world->addJoint(rope);
    // The length is read from the joint rather than assumed, because the weight has already moved.
    float rest = rope->getDistance();
    hookNode->setPositionX(520);  // the hook moves on, the weight follows
    for (int i = 0; i < 240; ++i) {
        t.tick(1);
        // Checked on each tick, so a rope that gives way and recovers is caught as well.
        ASSERT_NEAR(rope->getCurrentDistance(), rest, 0.5f) << "tick " << i;
    }
    EXPECT_LT(weightNode->getPositionY(), 800.0f);
    // Hanging straight down is the lowest the weight can get: the hook's height less the rope's
    // length, with one unit to spare.
    EXPECT_GT(weightNode->getPositionY(), 800.0f - rest - 1.0f);
}
