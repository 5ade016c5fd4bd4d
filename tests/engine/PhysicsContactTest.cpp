/*
 * Checks which overlapping bodies report a contact, how often, in what order, and whether they
 * push each other. Bodies are placed on nodes in a test scene whose contact listener records each
 * report; the tests then tick the scene and count reports between two nodes. A pair reports when
 * the contact-test mask of each body shares a bit with the category of the other, while collision
 * masks decide pushing separately. A report marks the beginning of an overlap, so lasting contact
 * adds none, but separating, enabling a body or removing a joint can start a new one. The last two
 * tests cover shapes that scale with their nodes and a joint whose length changes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>

#include "PhysicsTestScene.h"
#include "engine/physics/PhysicsJoint.h"
#include "engine/physics/PhysicsWorld.h"

using namespace engine;

namespace {

// The game's category bits.
constexpr std::uint32_t kCaptain = 1, kCaptainWeapon = 2, kCaptainProjectile = 4, kWeakPoint = 8,
                        kEnemyWeapon = 16, kEnemyProjectile = 32, kCollectable = 64;
constexpr std::uint32_t kAll = PhysicsBody::kAllBits;

// One row of the body table: the three masks and two switches that bodyOf copies onto a body. For
// example, the captain has category 1 and tests for 16, 32 and 64; the wave has all categories and
// tests for 1, so each finds the other and the pair reports. The limb has all categories but tests
// for nothing, so it reports with no one.
struct Kind {
    const char* name;
    std::uint32_t category, contactTest, collision;
    bool dynamic;
    bool enabled;
};

// Every kind of body the game makes.
const Kind kKinds[] = {
    {"captain", kCaptain, kEnemyWeapon | kEnemyProjectile | kCollectable, kAll, true, true},
    {"limb", kAll, 0, 0, true, true},
    {"rope", kAll, 0, 0, true, true},
    {"boat", kAll, 0, 0, false, true},
    {"wave", kAll, kCaptain, 0, false, true},
    {"swinging weapon", kCaptainWeapon, kWeakPoint, 0, false, true},
    {"idle weapon", kCaptainWeapon, kWeakPoint, 0, false, false},
    {"hidden weapon", kCaptainWeapon, 0, 0, false, true},
    {"weapon pickup", kCollectable, kCaptain, 0, false, true},
    {"captain projectile", kCaptainProjectile, kWeakPoint | kEnemyWeapon, 0, false, true},
    {"weak point", kWeakPoint, kCaptainWeapon | kCaptainProjectile, 0, false, true},
    {"boss", kWeakPoint, kCaptainWeapon | kCaptainProjectile, 0, false, true},
    {"enemy weapon", kEnemyWeapon, kCaptain | kCaptainProjectile, 0, false, true},
    {"enemy empty body", kAll, 0, 0, false, true},
    {"thrown projectile", kAll, kCaptain, 0, true, true},
    {"snowball", kEnemyProjectile, kCaptain, 0, true, true},
    {"collectable", kAll, kCaptain, 0, false, true},
    {"drop", kAll, 0, 0, true, true},
};

// The pairs that report, as the game's table of bodies says.
const std::set<std::pair<std::string, std::string>> kReported = {
    {"captain", "wave"},
    {"captain", "weapon pickup"},
    {"captain", "enemy weapon"},
    {"captain", "thrown projectile"},
    {"captain", "snowball"},
    {"captain", "collectable"},
    {"swinging weapon", "weak point"},
    {"swinging weapon", "boss"},
    {"captain projectile", "weak point"},
    {"captain projectile", "boss"},
    {"captain projectile", "enemy weapon"},
    // default categories testing for the captain's bit report among themselves
    {"wave", "wave"},
    {"wave", "thrown projectile"},
    {"wave", "collectable"},
    {"thrown projectile", "thrown projectile"},
    {"thrown projectile", "collectable"},
    {"collectable", "collectable"},
};

// kReported holds each pair in one order only, so both orders are looked up.
bool expectedReport(const std::string& a, const std::string& b) {
    return kReported.count({a, b}) || kReported.count({b, a});
}

// Builds the same 40 x 40 box for each kind, so two kinds differ only in masks and switches, never
// in shape.
PhysicsBody* bodyOf(const Kind& kind) {
    PhysicsBody* body = PhysicsBody::createBox({40, 40});
    body->setCategoryBitmask(kind.category);
    body->setContactTestBitmask(kind.contactTest);
    body->setCollisionBitmask(kind.collision);
    body->setDynamic(kind.dynamic);
    body->setEnabled(kind.enabled);
    return body;
}

}  // namespace

TEST(PhysicsContacts, EveryPairOfBodyKindsReportsExactlyAsTheMasksSay) {
    int checked = 0;
    for (std::size_t i = 0; i < std::size(kKinds); ++i) {
        // Starting at i pairs each kind with itself as well and visits no pair twice: 18 kinds
        // give 18 x 19 / 2 = 171 pairs.
        for (std::size_t j = i; j < std::size(kKinds); ++j) {
            const Kind& x = kKinds[i];
            const Kind& y = kKinds[j];
            // A fresh scene for each pair keeps earlier bodies and reports out of the count.
            PhysicsTestScene t;
            Node* a = t.add(bodyOf(x), {500, 500});
            // The boxes overlap from x 500 to 520 and from y 490 to 520, off centre on both axes.
            Node* b = t.add(bodyOf(y), {520, 510});
            t.tick(3);
            bool expected = expectedReport(x.name, y.name);
            // The overlap lasts over several ticks, so a count of exactly 1 also shows that a
            // lasting contact is not reported again.
            EXPECT_EQ(t.reportsBetween(a, b), expected ? 1 : 0) << x.name << " with " << y.name;
            EXPECT_EQ(t.contacts.size(), expected ? 1u : 0u) << x.name << " with " << y.name;
            if (expected && !t.contacts.empty()) {
                ASSERT_FALSE(t.contacts[0].points.empty());
                // The bounds are the overlap widened by at least 10, since dynamic bodies may fall
                // or be pushed apart a little.
                for (Vec2 p : t.contacts[0].points) {
                    // world coordinates, within the overlap of the two boxes
                    EXPECT_GT(p.x, 490.0f);
                    EXPECT_LT(p.x, 530.0f);
                    EXPECT_GT(p.y, 480.0f);
                    EXPECT_LT(p.y, 540.0f);
                }
            }
            ++checked;
        }
    }
    // Guards the table: adding or dropping a kind changes this number, and kReported has to be
    // looked at with it.
    EXPECT_EQ(checked, 171);
}

TEST(PhysicsContacts, NonDynamicPairsReportOncePerOverlapAndAgainAfterSeparating) {
    PhysicsTestScene t;
    PhysicsBody* bullet = PhysicsBody::createBox({10, 10});
    bullet->setDynamic(false);
    bullet->setCategoryBitmask(kCaptainProjectile);
    bullet->setContactTestBitmask(kWeakPoint);
    PhysicsBody* weak = PhysicsBody::createCircle(30);
    weak->setDynamic(false);
    weak->setCategoryBitmask(kWeakPoint);
    weak->setContactTestBitmask(kCaptainProjectile);
    Node* b = t.add(bullet, {100, 300});
    Node* w = t.add(weak, {300, 300});
    // The bullet is moved by its node, 5 units a tick, which makes its place after n ticks 100 +
    // 5n.
    b->schedule([b](float) { b->setPositionX(b->getPositionX() + 5); }, "fly");
    t.tick(20);  // reaches x = 200: not yet touching the circle at 270
    EXPECT_EQ(t.reportsBetween(b, w), 0);
    t.tick(30);  // through the middle of the circle
    // The bullet goes from 200 to 350 here. It overlaps the circle for over a dozen of these
    // ticks, yet that is one report.
    EXPECT_EQ(t.reportsBetween(b, w), 1);
    ASSERT_EQ(t.contacts.size(), 1u);
    // The bullet is 10 high and flies along y = 300, so the touch cannot lie much more than 5 from
    // that line.
    EXPECT_NEAR(t.contacts[0].points[0].y, 300.0f, 6.0f);
    t.tick(40);  // out on the other side
    // Leaving the circle adds nothing to the count.
    EXPECT_EQ(t.reportsBetween(b, w), 1);
    b->unschedule("fly");
    // The pair had separated, so this jump back counts as a new overlap and a second report.
    b->setPositionX(300);  // straight back in
    t.tick(1);
    EXPECT_EQ(t.reportsBetween(b, w), 2);
}

TEST(PhysicsContacts, ChildOfARotatingParentIsTestedWhereItIsDrawn) {
    PhysicsTestScene t;
    Node* arm = Node::create();
    arm->setPosition({400, 400});
    t.scene->addChild(arm);
    PhysicsBody* blade = PhysicsBody::createBox({60, 10});
    blade->setDynamic(false);
    blade->setCategoryBitmask(kCaptainWeapon);
    blade->setContactTestBitmask(kWeakPoint);
    Node* bladeNode = t.add(blade, {100, 0}, arm);  // 100 units right of the shoulder
    PhysicsBody* weak = PhysicsBody::createBox({20, 20});
    weak->setDynamic(false);
    weak->setCategoryBitmask(kWeakPoint);
    weak->setContactTestBitmask(kCaptainWeapon);
    Node* target = t.add(weak, {400, 300});  // below the shoulder
    t.tick(2);
    // The blade is still around (500, 400), level with the shoulder and well clear of the target.
    EXPECT_EQ(t.reportsBetween(bladeNode, target), 0);
    // Only the parent turns; the blade's own position and rotation stay the same. The body must
    // take its place from the whole chain of parents.
    arm->setRotation(90);  // clockwise: the blade swings down to (400, 300)
    t.tick(1);
    EXPECT_EQ(t.reportsBetween(bladeNode, target), 1);
    EXPECT_NEAR(blade->getPosition().x, 400.0f, 0.01f);
    EXPECT_NEAR(blade->getPosition().y, 300.0f, 0.01f);
    EXPECT_NEAR(blade->getRotation(), 90.0f, 0.01f);
}

struct PairSetup {
    const char* name;
    bool dynamicA, dynamicB;
};

class PhysicsPairTest : public ::testing::TestWithParam<PairSetup> {};

// Follows two overlapping pairs, one held by a joint and one with a disabled body, through silence
// to a first report. It runs for each mix of dynamic and non-dynamic, as the outcome must not
// depend on it.
TEST_P(PhysicsPairTest, JoinedOrDisabledBodiesReportNothingUntilFreed) {
    const PairSetup& p = GetParam();
    PhysicsTestScene t;
    // Makes a body whose masks match those of any other made here. Without gravity or collision,
    // nothing but a joint moves it, so an overlap lasts as long as the test needs.
    auto reporter = [&](bool dynamic) {
        PhysicsBody* body = PhysicsBody::createBox({40, 40});
        body->setDynamic(dynamic);
        body->setGravityEnabled(false);
        body->setCollisionBitmask(0);
        body->setContactTestBitmask(kAll);
        return body;
    };
    // joined: never reported
    PhysicsBody* a = reporter(p.dynamicA);
    PhysicsBody* b = reporter(p.dynamicB);
    Node* na = t.add(a, {200, 200});
    Node* nb = t.add(b, {210, 200});
    // Both anchors fall on x = 205, so the pin is satisfied from the start and does not pull the
    // boxes apart.
    PhysicsJointPin* pin = PhysicsJointPin::create(a, b, {5, 0}, {-5, 0});
    t.world->addJoint(pin);
    t.tick(3);
    EXPECT_EQ(t.reportsBetween(na, nb), 0) << p.name;
    // disabled: never reported; enabling an overlapping body reports it
    PhysicsBody* c = reporter(p.dynamicA);
    PhysicsBody* d = reporter(p.dynamicB);
    d->setEnabled(false);
    // The second pair sits 400 units away, so it cannot touch the first.
    Node* nc = t.add(c, {600, 200});
    Node* nd = t.add(d, {610, 200});
    t.tick(3);
    EXPECT_EQ(t.reportsBetween(nc, nd), 0) << p.name;
    // The boxes have overlapped all along; enabling one counts as the beginning of the overlap.
    d->setEnabled(true);
    t.tick(3);
    EXPECT_EQ(t.reportsBetween(nc, nd), 1) << p.name;
    // removing the joint frees the pair: its overlap begins now
    pin->removeFromWorld();
    t.tick(3);
    // The same holds for the joint: the two never separated, but their contact begins once they
    // are free.
    EXPECT_EQ(t.reportsBetween(na, nb), 1) << p.name;
}

INSTANTIATE_TEST_SUITE_P(Physics, PhysicsPairTest,
                         ::testing::Values(PairSetup{"static-static", false, false},
                                           PairSetup{"static-dynamic", false, true},
                                           PairSetup{"dynamic-dynamic", true, true}),
                         [](const auto& test) { return std::to_string(test.index); });

TEST(PhysicsContacts, AnswerFalseMeansNoPushAndCollisionMasksDecidePushing) {
    struct Case {
        const char* name;
        bool reports;  // contact-test masks meet
        bool answer;
        std::uint32_t collision;
        bool pushed;
    };
    // Reporting and pushing are varied apart. A callback answering false cancels a push the masks
    // allow; where nothing is reported the callback is not asked, so its answer false in the third
    // row has no effect.
    const Case cases[] = {
        {"reported, answered false", true, false, kAll, false},
        {"reported, answered true", true, true, kAll, true},
        {"not reported, colliding", false, false, kAll, true},
        {"not reported, collision off", false, false, 0, false},
    };
    for (const Case& c : cases) {
        PhysicsTestScene t;
        t.answer = c.answer;
        t.world->setGravity({0, 0});
        PhysicsBody* wall = PhysicsBody::createBox({20, 400});
        wall->setDynamic(false);
        wall->setContactTestBitmask(c.reports ? kAll : 0);
        PhysicsBody* ball = PhysicsBody::createCircle(10);
        // Only the ball's mask changes; the wall keeps all its collision bits, so a zero on one
        // side is enough to stop the pushing.
        ball->setCollisionBitmask(c.collision);
        ball->setContactTestBitmask(c.reports ? kAll : 0);
        t.add(wall, {500, 300});
        t.add(ball, {400, 300});
        ball->setVelocity({300, 0});
        t.tick(120);  // would pass the wall at x = 500 after a third of a second
        EXPECT_EQ(t.contacts.size(), c.reports ? 1u : 0u) << c.name;
        if (c.pushed) {
            EXPECT_LT(ball->getPosition().x, 500.0f) << c.name;
        } else {
            // At 300 units a second an unhindered ball gets from 400 to about 700, so being past
            // 600 means it went through the wall.
            EXPECT_GT(ball->getPosition().x, 600.0f) << c.name;
        }
    }
}

TEST(PhysicsContacts, RemovingAndDisablingInsideTheCallbackIsSafe) {
    PhysicsTestScene t;
    std::vector<Node*> bullets;
    PhysicsBody* target = PhysicsBody::createBox({100, 100});
    target->setDynamic(false);
    target->setCategoryBitmask(kWeakPoint);
    target->setContactTestBitmask(kCaptainProjectile);
    Node* targetNode = t.add(target, {500, 500});
    for (int i = 0; i < 6; ++i) {
        PhysicsBody* bullet = PhysicsBody::createBox({10, 10});
        // Bullets alternate between dynamic and non-dynamic, so changes made in the callback meet
        // pending pairs of both sorts.
        bullet->setDynamic(i % 2 == 0);
        bullet->setGravityEnabled(false);
        bullet->setCategoryBitmask(kCaptainProjectile);
        bullet->setContactTestBitmask(kWeakPoint);
        bullet->setCollisionBitmask(0);
        // The bullets stand at x 480 to 520, all inside the target, so six contacts are due in the
        // same tick.
        bullets.push_back(t.add(bullet, {480.0f + 8.0f * static_cast<float>(i), 500}));
    }
    int calls = 0;
    t.listener->onContactBegin = [&](PhysicsContact& contact) {
        ++calls;
        // Which body comes as A is not assumed; the node that isn't the target is the bullet.
        Node* bullet = contact.getNodeA() == targetNode ? contact.getNodeB() : contact.getNodeA();
        EXPECT_NE(bullet, targetNode);
        // the first hit removes the target's node and one bullet, disables another
        if (calls == 1) {
            bullet->removeFromParent();
            bullets[5]->getPhysicsBody()->getNode()->removeFromParent();
            static_cast<PhysicsBody*>(bullets[4]->getPhysicsBody())->setEnabled(false);
            targetNode->removeFromParent();
        }
        return false;
    };
    t.tick(1);
    EXPECT_EQ(calls, 1);  // the target left with the first report: nothing more about it
    t.tick(2);
    EXPECT_EQ(calls, 1);
    // Seven bodies less the target, the bullet that hit and bullets[5] make four. The disabled
    // bullets[4] still counts, since disabling does not take a body out of the world.
    EXPECT_EQ(t.world->getBodies().size(), 4u);
}

TEST(PhysicsContacts, ReportsComeInTheOrderTheShapesWereMade) {
    std::vector<std::pair<int, int>> orders[2];
    for (auto& order : orders) {
        PhysicsTestScene t;
        std::vector<Node*> nodes;
        for (int i = 0; i < 8; ++i) {
            PhysicsBody* body = PhysicsBody::createBox({50, 50});
            // Bodies 0, 3 and 6 are non-dynamic, so the order has to hold across mixed pairs too.
            body->setDynamic(i % 3 != 0);
            body->setGravityEnabled(false);
            body->setCollisionBitmask(0);
            body->setContactTestBitmask(kAll);
            // The places run 0, 5, 2, 7, 4, 1, 6, 3, so left to right differs from the order of
            // making. The furthest two are 35 apart and the boxes are 50 wide, so each overlaps
            // each.
            Node* node = t.add(body, {300.0f + 5.0f * static_cast<float>((i * 5) % 8), 300});
            node->setTag(i);
            nodes.push_back(node);
        }
        t.tick(2);
        EXPECT_EQ(t.contacts.size(), 28u);  // every pair of eight
        for (auto& c : t.contacts) {
            // Within a report the body made first is a; over the whole list the reports then sort
            // by a and next by b: (0, 1), (0, 2) and so on.
            EXPECT_LT(c.a->getTag(), c.b->getTag());
            order.emplace_back(c.a->getTag(), c.b->getTag());
        }
        EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
    }
    // The same scene built twice must report in the same order, so the order cannot hang on memory
    // addresses.
    EXPECT_EQ(orders[0], orders[1]);
}

namespace {

// A body that follows its node's scale touches only where the scaled node is: a small box grows
// until it reaches a circle beside it, and the touch is reported once, not again as it grows on.
TEST(PhysicsContacts, ABodyFollowingItsNodesScaleTouchesWhereItIsDrawn) {
    PhysicsTestScene t;
    PhysicsBody* ball = PhysicsBody::createBox({100, 100});
    ball->setDynamic(false);
    ball->setCategoryBitmask(kCaptainProjectile);
    ball->setContactTestBitmask(kWeakPoint);
    PhysicsBody* weak = PhysicsBody::createCircle(20);
    weak->setDynamic(false);
    weak->setCategoryBitmask(kWeakPoint);
    weak->setContactTestBitmask(kCaptainProjectile);
    Node* b = t.add(ball, {300, 300});
    Node* w = t.add(weak, {350, 300});  // its left edge 30 right of the ball's middle
    b->setScale(0.1f);
    // Turned on after the scale was set, so the shape has to take up the current scale and not
    // just later changes.
    ball->setFollowsNodeScale(true);
    t.tick(2);
    EXPECT_FLOAT_EQ(ball->getFirstShape()->getSize().width, 10.0f);
    // The box reaches half its width to the right: 5 at a tenth and 25 at half, against a gap of
    // 30.
    EXPECT_EQ(t.reportsBetween(b, w), 0) << "a tenth of its size, it is 25 short";
    b->setScale(0.5f);
    t.tick(2);
    EXPECT_FLOAT_EQ(ball->getFirstShape()->getSize().width, 50.0f);
    EXPECT_EQ(t.reportsBetween(b, w), 0) << "half its size, still 5 short";
    b->setScale(0.8f);
    t.tick(2);
    // At 0.8 the box reaches 40 to the right, 10 past the circle's edge.
    EXPECT_EQ(t.reportsBetween(b, w), 1);
    b->setScale(1.0f);
    t.tick(2);
    EXPECT_EQ(t.reportsBetween(b, w), 1) << "growing on inside it begins nothing again";
}

// A limit joint given a new longest distance holds its body there: paid out, the hanging body
// falls to the new length; taken in, it is pulled up to it.
TEST(PhysicsJoints, ALimitJointsLongestDistanceCanBeChangedInTheWorld) {
    PhysicsTestScene t;
    t.world->setGravity({0.0f, -980.0f});
    PhysicsBody* anchor = PhysicsBody::createBox({10, 10});
    anchor->setDynamic(false);
    PhysicsBody* weight = PhysicsBody::createBox({20, 20});
    Node* a = t.add(anchor, {400, 800});
    Node* w = t.add(weight, {400, 700});
    // The weight starts exactly 100 below the anchor, at the longest distance allowed, so it hangs
    // there from the first tick.
    PhysicsJointLimit* rope = PhysicsJointLimit::create(anchor, weight, {}, {}, 0.0f, 100.0f);
    ASSERT_NE(rope, nullptr);
    t.world->addJoint(rope);
    t.tick(120);
    EXPECT_NEAR(a->getPositionY() - w->getPositionY(), 100.0f, 2.0f);
    // 300 lets the weight fall from 100; 150 then has to lift it back against gravity. 240 ticks
    // give it two seconds to settle each time.
    for (const float length : {300.0f, 150.0f}) {
        rope->setMaxDistance(length);
        EXPECT_FLOAT_EQ(rope->getMaxDistance(), length);
        t.tick(240);
        EXPECT_NEAR(a->getPositionY() - w->getPositionY(), length, 3.0f) << length;
    }
    // A longest distance under the shortest, which is 0 here, is raised to it, so the range never
    // turns inside out.
    rope->setMaxDistance(-5.0f);
    EXPECT_FLOAT_EQ(rope->getMaxDistance(), 0.0f) << "never below the shortest";
}

}  // namespace
