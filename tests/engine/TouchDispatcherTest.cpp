/*
 * Sends touches straight to the dispatcher and compares the log of listener calls with the
 * expected one. Listeners belong to nodes in a running scene: a began goes from the topmost node
 * downwards until one claims it, and that one gets the later phases. Other tests change the tree,
 * visibility or pause state before or during a touch and check who still hears. Stage and
 * dispatcher are shared by the whole process, so the fixture empties both around each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/Stage.h"
#include "engine/input/TouchDispatcher.h"

using namespace engine;

namespace {

// The callbacks made by listen write to this object's log, so the listeners must be gone before
// the fixture is.
class TouchDispatch : public ::testing::Test {
protected:
    void SetUp() override {
        Stage::instance().reset();
        TouchDispatcher::instance().removeAllListeners();
        scene = Scene::create();
        Stage::instance().runWithScene(scene);
        Stage::instance().applySceneChanges();
    }
    // Scene and listeners are let go first; the drain then destroys what was waiting in the pool,
    // so nothing carries over to the next test.
    void TearDown() override {
        Stage::instance().reset();
        TouchDispatcher::instance().removeAllListeners();
        AutoreleasePool::drain();
    }

    // A listener on node that logs "<name>:<phase>" and claims when claims is true.
    TouchListener* listen(Node* node, const std::string& name, bool claims = false) {
        TouchListener* listener = TouchListener::create();
        // Name and claim are copied into the callback, since it runs long after listen has
        // returned. The return value decides whether the touch is claimed.
        listener->onTouchBegan = [this, name, claims](const Touch&) {
            log.push_back(name + ":began");
            return claims;
        };
        listener->onTouchMoved = [this, name](const Touch&) { log.push_back(name + ":moved"); };
        listener->onTouchEnded = [this, name](const Touch&) { log.push_back(name + ":ended"); };
        listener->onTouchCancelled = [this, name](const Touch&) {
            log.push_back(name + ":cancelled");
        };
        // The dispatcher works with this same object, so a test may replace a callback on the
        // returned pointer afterwards.
        TouchDispatcher::instance().addListener(listener, node);
        return listener;
    }

    Node* child(Node* parent, int z = 0) {
        Node* node = Node::create();
        parent->addChild(node, z);
        return node;
    }

    // One whole touch that moves 5 units to the right and ends where it moved to.
    void tap(Vec2 at = {100, 100}) {
        TouchDispatcher::instance().handleTouch(TouchPhase::Began, at);
        TouchDispatcher::instance().handleTouch(TouchPhase::Moved, at + Vec2{5, 0});
        TouchDispatcher::instance().handleTouch(TouchPhase::Ended, at + Vec2{5, 0});
    }

    Scene* scene = nullptr;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

// The nodes are drawn as scene, underA, a, overA, laterZero, b, and the touch visits them
// backwards. Listeners are added in another order, so the order of registration cannot explain the
// result.
TEST_F(TouchDispatch, TopmostNodeHearsFirstInReverseDrawOrder) {
    Node* a = child(scene, 0);
    Node* b = child(scene, 1);
    Node* underA = child(a, -1);        // drawn before a's own picture
    Node* overA = child(a, 0);          // drawn after a, but before b
    Node* laterZero = child(scene, 0);  // same z as a, added later: above a's subtree
    listen(scene, "scene");
    listen(a, "a");
    listen(b, "b");
    listen(underA, "underA");
    listen(overA, "overA");
    listen(laterZero, "later");
    // No listener claims, so the touch passes through all six and shows the complete order.
    TouchDispatcher::instance().handleTouch(TouchPhase::Began, {1, 1});
    EXPECT_EQ(log, (Log{"b:began", "later:began", "overA:began", "a:began", "underA:began",
                        "scene:began"}));
}

TEST_F(TouchDispatch, ClaimedTouchStopsAndTheClaimantAloneGetsTheRest) {
    Node* below = child(scene, 0);
    Node* middle = child(scene, 1);
    Node* top = child(scene, 2);
    listen(below, "below", true);
    listen(middle, "middle", true);
    listen(top, "top", false);
    tap();
    // The top hears the began and lets it pass, the middle claims it, and the one below is not
    // asked although it would claim too.
    EXPECT_EQ(log, (Log{"top:began", "middle:began", "middle:moved", "middle:ended"}));
    log.clear();
    TouchDispatcher::instance().handleTouch(TouchPhase::Began, {0, 0});
    TouchDispatcher::instance().handleTouch(TouchPhase::Cancelled, {0, 0});
    EXPECT_EQ(log, (Log{"top:began", "middle:began", "middle:cancelled"}));
}

TEST_F(TouchDispatch, UnclaimedTouchDeliversNoMovesOrEnds) {
    listen(child(scene), "only", false);
    tap();
    EXPECT_EQ(log, (Log{"only:began"}));
    // After an unclaimed touch no claimant may remain, or the next touch's moves would go to the
    // wrong listener.
    EXPECT_EQ(TouchDispatcher::instance().getClaimingListener(), nullptr);
}

struct SilentCase {
    const char* name;
    // Run after the listener has been added, so each case changes a node that could hear touches
    // until then.
    std::function<void(Node* node, Node* parent, TouchListener* listener)> silence;
};

// GoogleTest finds this by the argument's type and prints the name instead of the raw bytes of the
// struct.
void PrintTo(const SilentCase& c, std::ostream* os) {
    *os << c.name;
}

// Adds parameters to the existing fixture, so listen, child and tap can be used here as well.
class TouchSilentNodes : public TouchDispatch, public ::testing::WithParamInterface<SilentCase> {};

TEST_P(TouchSilentNodes, HearNothingAndLetTheTouchThrough) {
    Node* parent = child(scene, 1);
    Node* node = child(parent);
    // The scene lies below the node, so its listener hears the touch just when the silent one
    // neither claims nor blocks it.
    listen(scene, "field", true);
    TouchListener* listener = listen(node, "silent", true);
    GetParam().silence(node, parent, listener);
    tap();
    EXPECT_EQ(log, (Log{"field:began", "field:moved", "field:ended"})) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Touch, TouchSilentNodes,
    ::testing::Values(SilentCase{"invisible",
                                 [](Node* n, Node*, TouchListener*) { n->setVisible(false); }},
                      SilentCase{"invisible ancestor",
                                 [](Node*, Node* p, TouchListener*) { p->setVisible(false); }},
                      SilentCase{"paused", [](Node* n, Node*, TouchListener*) { n->pause(); }},
                      SilentCase{"disabled listener",
                                 [](Node*, Node*, TouchListener* l) { l->setEnabled(false); }},
                      SilentCase{"removed without cleanup, kept alive",
                                 [](Node* n, Node*, TouchListener*) {
                                     // The parent may hold the last reference, so the node is
                                     // retained before it is removed. The autorelease balances
                                     // that and keeps the node alive through the tap, until
                                     // TearDown drains the pool.
                                     n->retain();
                                     n->removeFromParent(false);
                                     n->autorelease();
                                 }},
                      SilentCase{"in a scene that is not running",
                                 [](Node* n, Node*, TouchListener*) {
                                     Scene* other = Scene::create();
                                     n->retain();
                                     n->removeFromParent(false);
                                     other->addChild(n);
                                     // The other scene owns the node by now, so the extra
                                     // reference can go at once. This scene is not started, so its
                                     // nodes hear nothing.
                                     n->release();
                                 }}),
    [](const auto& test) { return "case" + std::to_string(test.index); });

// Pausing acts on the node alone and is not passed down, unlike hiding, where an invisible
// ancestor silences the child.
TEST_F(TouchDispatch, PausedParentDoesNotSilenceItsChild) {
    Node* parent = child(scene);
    Node* node = child(parent);
    parent->pause();
    listen(node, "child", true);
    tap();
    EXPECT_EQ(log, (Log{"child:began", "child:moved", "child:ended"}));
}

TEST_F(TouchDispatch, SceneBelowAPushedSceneHearsNothingUntilItComesBack) {
    listen(child(scene), "map", true);
    Scene* store = Scene::create();
    Stage::instance().pushScene(store);
    Stage::instance().applySceneChanges();
    tap();
    // The pushed scene has no listeners, and the touch does not fall through to the scene beneath
    // it.
    EXPECT_TRUE(log.empty());
    Stage::instance().popScene();
    Stage::instance().applySceneChanges();
    tap();
    EXPECT_EQ(log, (Log{"map:began", "map:moved", "map:ended"}));
}

TEST_F(TouchDispatch, RemovingANodeDuringDispatchIsSafe) {
    Node* below = child(scene, 0);
    Node* top = child(scene, 1);
    listen(below, "below", true);
    TouchListener* topListener = listen(top, "top", false);
    // Replaces the callback from listen. Capturing by reference works because the touches are all
    // sent before this test returns.
    topListener->onTouchBegan = [&](const Touch&) {
        log.push_back("top:began");
        below->removeFromParent();  // its listener goes with it, in the middle of the dispatch
        top->removeFromParent();    // and the caller's own node too
        return false;
    };
    TouchDispatcher::instance().handleTouch(TouchPhase::Began, {0, 0});
    AutoreleasePool::drain();  // the removed nodes are destroyed now
    TouchDispatcher::instance().handleTouch(TouchPhase::Ended, {0, 0});
    // The lower listener was next in line when it was removed, so the dispatch must check again
    // before each call instead of trusting a list made at the start.
    EXPECT_EQ(log, (Log{"top:began"}));
    EXPECT_EQ(TouchDispatcher::instance().getListenerCount(), 0u);
}

// Removal during a move drops the claim. The end that follows is not delivered and no cancel is
// sent, unlike a claimant that is paused.
TEST_F(TouchDispatch, ClaimantRemovedMidTouchHearsNoMore) {
    Node* node = child(scene);
    TouchListener* listener = listen(node, "node", true);
    listener->onTouchMoved = [&](const Touch&) {
        log.push_back("node:moved");
        node->removeFromParent();
    };
    tap();
    EXPECT_EQ(log, (Log{"node:began", "node:moved"}));
    EXPECT_EQ(TouchDispatcher::instance().getListenerCount(), 0u);
}

TEST_F(TouchDispatch, ListenerGoesWithItsNode) {
    Node* cleaned = child(scene);
    listen(cleaned, "cleaned");
    {
        Node* destroyed = Node::create();  // never added: destroyed at the end of the tick
        listen(destroyed, "destroyed");
    }
    Node* moved = child(scene);
    listen(moved, "moved");
    EXPECT_EQ(TouchDispatcher::instance().getListenerCount(), 3u);
    cleaned->removeFromParent();
    Stage::instance().tick();
    // Removal with cleanup takes the first listener, and the tick destroys the node without a
    // parent together with the second. The moved node's listener is left.
    EXPECT_EQ(TouchDispatcher::instance().getListenerCount(), 1u);
    // Moving a node to another parent without cleanup keeps its listener.
    Node* other = child(scene);
    // Holds the node while it has no parent; otherwise the removal could destroy it and its
    // listener.
    moved->retain();
    moved->removeFromParent(false);
    other->addChild(moved);
    moved->release();
    TouchDispatcher::instance().handleTouch(TouchPhase::Began, {0, 0});
    EXPECT_EQ(log, (Log{"moved:began"}));
}

TEST_F(TouchDispatch, ClaimantPausedMidTouchIsCancelledOnce) {
    Node* node = child(scene);
    listen(node, "node", true);
    TouchDispatcher::instance().handleTouch(TouchPhase::Began, {0, 0});
    node->pause();
    TouchDispatcher::instance().handleTouch(TouchPhase::Moved, {1, 0});
    TouchDispatcher::instance().handleTouch(TouchPhase::Ended, {1, 0});
    // The first event after the pause arrives as a cancel in place of the move. That ends the
    // claim, so the end brings nothing more.
    EXPECT_EQ(log, (Log{"node:began", "node:cancelled"}));
}

TEST_F(TouchDispatch, TouchCarriesStartPreviousAndCurrentLocations) {
    TouchListener* listener = listen(child(scene), "node", true);
    std::vector<Vec2> seen;
    listener->onTouchMoved = [&](const Touch& t) {
        // Overwritten at each move, so the check sees the last one. The delta is the current minus
        // the previous location: (15, 30) - (15, 20) = (0, 10), not the distance from the start.
        seen = {t.getStartLocation(), t.getPreviousLocation(), t.getLocation(), t.getDelta()};
    };
    TouchDispatcher::instance().handleTouch(TouchPhase::Began, {10, 20});
    TouchDispatcher::instance().handleTouch(TouchPhase::Moved, {15, 20});
    TouchDispatcher::instance().handleTouch(TouchPhase::Moved, {15, 30});
    EXPECT_EQ(seen, (std::vector<Vec2>{{10, 20}, {15, 20}, {15, 30}, {0, 10}}));
}

TEST_F(TouchDispatch, StrayEventsAndASecondBeganAreHandledSafely) {
    listen(child(scene), "node", true);
    TouchDispatcher::instance().handleTouch(TouchPhase::Moved, {0, 0});
    TouchDispatcher::instance().handleTouch(TouchPhase::Ended, {0, 0});
    EXPECT_TRUE(log.empty());
    TouchDispatcher::instance().handleTouch(TouchPhase::Began, {0, 0});
    TouchDispatcher::instance().handleTouch(TouchPhase::Began, {0, 0});  // the end got lost
    // Moves and ends without a claimed touch are dropped. A second began first cancels the claimed
    // touch, so the claimant can clean up, and then starts a new one.
    EXPECT_EQ(log, (Log{"node:began", "node:cancelled", "node:began"}));
}

}  // namespace
