/*
 * Runs actions on nodes in a real stage and checks position, turn, scale, opacity and callbacks
 * tick by tick. A table of cases pins the exact tick and end values of the simple actions and
 * their combinations, and single tests cover leftover time, repeats, pausing, stopping and nodes
 * removed in mid-step. Everything goes through the shared Stage, which the fixture resets before
 * and after each test; actions move on only when it ticks. The easing and factory tests at the end
 * need no stage.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/Stage.h"

using namespace engine;

namespace {

// Has to match the stage's own step, since tests build durations of one and a half ticks from it.
// At this rate 0.1 s is 12 ticks.
constexpr float kTick = 1.0f / 120.0f;

class ActionTest : public ::testing::Test {
protected:
    void SetUp() override {
        Stage::instance().reset();
        scene = Scene::create();
        Stage::instance().runWithScene(scene);
        Stage::instance().applySceneChanges();
        node = addNode();
    }
    void TearDown() override { Stage::instance().reset(); }

    // The scene holds the node, so the returned pointer is good for as long as the node stays in
    // the scene.
    Node* addNode() {
        Node* n = Node::create();
        scene->addChild(n);
        return n;
    }
    static void tick(int n = 1) {
        for (int i = 0; i < n; ++i) Stage::instance().tick();
    }

    Scene* scene = nullptr;
    Node* node = nullptr;
};

// What an action can change on a node.
struct Looks {
    Vec2 position;
    float rotation = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    // An int rather than a byte, so that failures print a number and not a character; apply
    // narrows it again, so values have to stay within 0 to 255.
    int opacity = 255;
    bool visible = true;
};

Looks looksOf(const Node* n) {
    return {n->getPosition(), n->getRotation(), n->getScaleX(),
            n->getScaleY(),   n->getOpacity(),  n->isVisible()};
}

void apply(Node* n, const Looks& l) {
    n->setPosition(l.position);
    n->setRotation(l.rotation);
    n->setScale(l.scaleX, l.scaleY);
    n->setOpacity(static_cast<std::uint8_t>(l.opacity));
    n->setVisible(l.visible);
}

// The action is given as a function because the table is built when the tests are registered,
// before the fixture has set up a stage. Each test then makes its own fresh action.
struct TimingCase {
    const char* name;
    std::function<FiniteTimeAction*()> make;
    Looks start;
    int midTick;  // 0: no midway check
    Looks mid;
    int endTick;  // the tick in which the action ends
    Looks end;    // exact
};

// GoogleTest finds this by its name and prints it for a failing case; without it the struct would
// appear as raw bytes.
void PrintTo(const TimingCase& c, std::ostream* os) {
    *os << c.name;
}

class ActionTiming : public ActionTest, public ::testing::WithParamInterface<TimingCase> {};

// Halfway values may be slightly off, but the final ones are compared exactly: an action has to
// land on its target rather than on a sum of rounded steps.
TEST_P(ActionTiming, EndsInItsTickOnExactValues) {
    const TimingCase& c = GetParam();
    // The start is set before the action runs, because actions such as MoveTo and ScaleBy work
    // from the values they find on the node.
    apply(node, c.start);
    node->runAction(c.make());
    // This holds for instant actions too: Place and Hide still count as running until the first
    // tick takes them off.
    ASSERT_EQ(node->getNumberOfRunningActions(), 1);
    for (int t = 1; t <= c.endTick; ++t) {
        tick();
        if (t == c.midTick) {
            Looks l = looksOf(node);
            EXPECT_NEAR(l.position.x, c.mid.position.x, 1e-3f) << "mid x";
            EXPECT_NEAR(l.position.y, c.mid.position.y, 1e-3f) << "mid y";
            EXPECT_NEAR(l.rotation, c.mid.rotation, 1e-3f) << "mid rotation";
            EXPECT_NEAR(l.scaleX, c.mid.scaleX, 1e-4f) << "mid scale x";
            EXPECT_NEAR(l.scaleY, c.mid.scaleY, 1e-4f) << "mid scale y";
            // Opacity is a whole number, and the middle may fall between two: 255 to 100 passes
            // 177.5, so 177 and 178 both fit.
            EXPECT_NEAR(l.opacity, c.mid.opacity, 1) << "mid opacity";
        }
        // Together with the zero count after the loop, this fixes the end to exactly endTick,
        // neither sooner nor later.
        if (t < c.endTick) {
            ASSERT_EQ(node->getNumberOfRunningActions(), 1) << "ended early, tick " << t;
        }
    }
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
    Looks l = looksOf(node);
    EXPECT_EQ(l.position, c.end.position);
    EXPECT_EQ(l.rotation, c.end.rotation);
    EXPECT_EQ(l.scaleX, c.end.scaleX);
    EXPECT_EQ(l.scaleY, c.end.scaleY);
    EXPECT_EQ(l.opacity, c.end.opacity);
    EXPECT_EQ(l.visible, c.end.visible);
}

Looks at(Vec2 p) {
    return {p};
}
Looks turned(float r) {
    return {{}, r};
}
Looks scaled(float sx, float sy) {
    return {{}, 0, sx, sy};
}
Looks faded(int o) {
    return {{}, 0, 1, 1, o};
}

// Ticks are seconds times 120, so MoveTo over 0.5 s is halfway at tick 30, at (200, 30). RotateTo
// picks the shorter turn: from 350 to -90, the same direction as 270, it goes back 80 degrees,
// passes 310 and still ends on -90 as written. Both Bezier cases are cubic; halfway, the two
// control points weigh 3/8 each and the end 1/8, which gives (50, 75) from the origin.
INSTANTIATE_TEST_SUITE_P(
    Actions, ActionTiming,
    ::testing::Values(
        TimingCase{"MoveTo", [] { return MoveTo::create(0.5f, {300, -40}); }, at({100, 100}),
                   30, at({200, 30}), 60, at({300, -40})},
        TimingCase{"MoveBy", [] { return MoveBy::create(0.25f, {50, 10}); }, at({100, 100}), 15,
                   at({125, 105}), 30, at({150, 110})},
        TimingCase{"RotateTo 180", [] { return RotateTo::create(0.5f, 180); }, turned(0), 30,
                   turned(90), 60, turned(180)},
        TimingCase{"RotateTo the short way", [] { return RotateTo::create(0.5f, -90); },
                   turned(350), 30, turned(310), 60, turned(-90)},
        TimingCase{"RotateBy whole turns", [] { return RotateBy::create(1.0f, 720); },
                   turned(10), 60, turned(370), 120, turned(730)},
        TimingCase{"ScaleTo uniform", [] { return ScaleTo::create(0.5f, 2.0f); }, scaled(1, 1),
                   30, scaled(1.5f, 1.5f), 60, scaled(2, 2)},
        TimingCase{"ScaleTo per axis", [] { return ScaleTo::create(0.5f, 2.0f, 0.5f); },
                   scaled(1, 1), 30, scaled(1.5f, 0.75f), 60, scaled(2, 0.5f)},
        TimingCase{"ScaleBy per axis", [] { return ScaleBy::create(0.5f, 3.0f, 2.0f); },
                   scaled(0.5f, 1), 30, scaled(1.0f, 1.5f), 60, scaled(1.5f, 2)},
        TimingCase{"ScaleBy uniform", [] { return ScaleBy::create(0.1f, 0.1f); }, scaled(3, 3),
                   0, {}, 12, scaled(3 * 0.1f, 3 * 0.1f)},
        TimingCase{"FadeTo", [] { return FadeTo::create(0.5f, 100); }, faded(255), 30,
                   faded(178), 60, faded(100)},
        TimingCase{"FadeIn", [] { return FadeIn::create(0.25f); }, faded(0), 15, faded(128),
                   30, faded(255)},
        TimingCase{"FadeOut", [] { return FadeOut::create(0.25f); }, faded(255), 15,
                   faded(128), 30, faded(0)},
        TimingCase{"FadeOut of no time", [] { return FadeOut::create(0.0f); }, faded(255), 0,
                   {}, 1, faded(0)},
        TimingCase{"DelayTime", [] { return DelayTime::create(0.1f); }, at({1, 2}), 6,
                   at({1, 2}), 12, at({1, 2})},
        TimingCase{"BezierTo",
                   [] { return BezierTo::create(0.5f, {0, 100}, {100, 100}, {100, 0}); },
                   at({0, 0}), 30, at({50, 75}), 60, at({100, 0})},
        TimingCase{"BezierBy",
                   [] { return BezierBy::create(0.5f, {0, 100}, {100, 100}, {100, 0}); },
                   at({10, 10}), 30, at({60, 85}), 60, at({110, 10})},
        TimingCase{"Sequence",
                   [] {
                       // Tick 30 is the seam between the moves: the first has arrived at exactly
                       // 100 and the second has not yet moved y.
                       return Sequence::create(
                           {MoveBy::create(0.25f, {100, 0}), MoveBy::create(0.25f, {0, 100})});
                   },
                   at({0, 0}), 30, at({100, 0}), 60, at({100, 100})},
        TimingCase{"Spawn ends with its longest",
                   [] {
                       // The turn is done at tick 30 and has to hold 90 while the move goes on to
                       // tick 60.
                       return Spawn::create(
                           {MoveBy::create(0.5f, {100, 0}), RotateBy::create(0.25f, 90)});
                   },
                   at({0, 0}), 30, {{50, 0}, 90}, 60, {{100, 0}, 90}},
        TimingCase{"Repeat",
                   [] { return Repeat::create(MoveBy::create(0.1f, {10, 0}), 3); }, at({0, 0}),
                   18, at({15, 0}), 36, at({30, 0})},
        TimingCase{"EaseSineInOut",
                   [] { return EaseSineInOut::create(MoveTo::create(0.5f, {100, 0})); },
                   at({0, 0}), 15, at({14.6447f, 0}), 60, at({100, 0})},
        TimingCase{"EaseBackOut overshoots and settles",
                   [] { return EaseBackOut::create(MoveTo::create(0.5f, {100, 0})); },
                   at({0, 0}), 45, at({106.4137f, 0}), 60, at({100, 0})},
        TimingCase{"Place", [] { return Place::create({7, 8}); }, at({0, 0}), 0, {}, 1,
                   at({7, 8})},
        TimingCase{"Hide", [] { return Hide::create(); }, at({0, 0}), 0, {}, 1,
                   {{}, 0, 1, 1, 255, false}}),
    [](const auto& test) {
        // GoogleTest accepts only letters, digits and underscores in test names, so the rest is
        // replaced. The results must stay unique: two names that differ only in punctuation would
        // clash.
        std::string name;
        for (const char* p = test.param.name; *p; ++p) name += std::isalnum(*p) ? *p : '_';
        return name;
    });

// With no time to fill, the fade takes effect inside runAction, before any tick. Within a
// sequence, the callback behind it sees the new opacity in the same tick.
TEST_F(ActionTest, ZeroDurationFadeActsAtOnce) {
    node->runAction(FadeOut::create(0.0f));
    EXPECT_EQ(node->getOpacity(), 0);
    int seen = -1;
    Node* other = addNode();
    other->runAction(Sequence::create(
        {FadeTo::create(0.0f, 40), CallFunc::create([&] { seen = other->getOpacity(); })}));
    tick();
    EXPECT_EQ(seen, 40);
}

// Actions due in the same tick fire in the order they were added to their node, and the earlier
// node goes first: a, b and d belong to the first node, e to the next. A delay of 0.1 s falls due
// in tick 12, and 0.05 s more leads to 18.
TEST_F(ActionTest, CallbacksFireInOrderInTheTickTheyFallDue) {
    std::vector<std::string> log;
    auto note = [&](const std::string& what) {
        // The text is copied into the callback because the argument is gone by the time it fires;
        // the log can be a reference because it lives until the test ends.
        return CallFunc::create([&log, what] {
            // The stage raises its count only after the callbacks of a tick have run, so one is
            // added to name the current tick.
            log.push_back(what + "@" + std::to_string(Stage::instance().getTickCount() + 1));
        });
    };
    node->runAction(Sequence::create(
        {DelayTime::create(0.1f), note("a"), note("b"), DelayTime::create(0.05f), note("c")}));
    node->runAction(Sequence::create({DelayTime::create(0.1f), note("d")}));
    Node* later = addNode();
    later->runAction(Sequence::create({DelayTime::create(0.1f), note("e")}));
    node->runAction(note("now"));
    tick(30);
    EXPECT_EQ(log, (std::vector<std::string>{"now@1", "a@12", "b@12", "d@12", "e@12", "c@18"}));
}

TEST_F(ActionTest, SequenceCarriesLeftoverTimeIntoItsNextAction) {
    // The delay ends half-way through tick 2; the move gets the other half of that tick.
    node->runAction(
        Sequence::create({DelayTime::create(1.5f * kTick), MoveBy::create(6 * kTick, {60, 0})}));
    tick(1);
    EXPECT_EQ(node->getPositionX(), 0.0f);
    tick(1);
    EXPECT_NEAR(node->getPositionX(), 5.0f, 1e-3f);
    // The move covers 10 a tick, so five full ticks add 50 to the 5 from tick 2. Half a tick of
    // moving remains, which is why it ends in tick 8.
    tick(5);
    EXPECT_NEAR(node->getPositionX(), 55.0f, 1e-3f);
    tick(1);
    EXPECT_EQ(node->getPositionX(), 60.0f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

// If a pass dropped its leftover, each would take two whole ticks, and one second would give 60
// instead of 80.
TEST_F(ActionTest, RepeatForeverCarriesLeftoverAcrossPasses) {
    node->runAction(RepeatForever::create(MoveBy::create(1.5f * kTick, {1, 0})));
    tick(120);  // one second: 80 passes of 1.5 ticks
    EXPECT_NEAR(node->getPositionX(), 80.0f, 1e-3f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1);
}

TEST_F(ActionTest, RepeatedSpawnLastsAsLongAsItsLongerBranch) {
    // An idle sway: turn to 20 and back to -20 (2 s) while bobbing up and down (1.6 s).
    node->runAction(RepeatForever::create(Spawn::create(
        {Sequence::create({RotateTo::create(1.0f, 20), RotateTo::create(1.0f, -20)}),
         Sequence::create({MoveBy::create(0.8f, {0, 30}), MoveBy::create(0.8f, {0, -30})})})));
    // The bobbing is over after 192 ticks and waits at 0 for the other 48. Restarting it early
    // would put the two movements out of step.
    tick(240);
    EXPECT_EQ(node->getRotation(), -20.0f);
    EXPECT_EQ(node->getPositionY(), 0.0f);
    tick(96);  // 0.8 s into the second pass
    EXPECT_EQ(node->getPositionY(), 30.0f);
    // The second pass turns from -20 to 20, so after 0.8 of that second it stands at -20 + 0.8 *
    // 40 = 12.
    EXPECT_NEAR(node->getRotation(), 12.0f, 1e-3f);
}

// Passes of 6 ticks call back at 6, 12, 18 and 24, so after 23 ticks there are three calls and one
// pass still running. Counts of zero or less finish without a call.
TEST_F(ActionTest, RepeatCountsPasses) {
    struct Case {
        const char* name;
        int times;
        float delay;
        int ticks;
        int expectedCalls;
        int runningAfter;
    };
    const Case cases[] = {
        {"four passes of 0.05 s take 24 ticks", 4, 0.05f, 23, 3, 1},
        {"and no more after", 4, 0.05f, 60, 4, 0},
        {"instant passes all happen in the first tick", 3, 0.0f, 1, 3, 0},
        {"zero times does nothing", 0, 0.05f, 30, 0, 0},
        {"negative times does nothing", -2, 0.0f, 3, 0, 0},
    };
    for (const Case& c : cases) {
        Node* n = addNode();
        int calls = 0;
        n->runAction(Repeat::create(
            Sequence::create({DelayTime::create(c.delay), CallFunc::create([&] { ++calls; })}),
            c.times));
        tick(c.ticks);
        EXPECT_EQ(calls, c.expectedCalls) << c.name;
        EXPECT_EQ(n->getNumberOfRunningActions(), c.runningAfter) << c.name;
        // The first case ends with its repeat still running. Left alone, it would fire during a
        // later case and write to a counter that no longer exists.
        n->stopAllActions();
    }
}

// An endless repeat of something that takes no time would never leave its tick, so it is held to
// one pass per tick, unlike Repeat with its fixed count. A pass of 0.025 s takes 3 ticks, which
// gives 40 calls in 120.
TEST_F(ActionTest, RepeatForeverOfAnInstantRunsOncePerTick) {
    int calls = 0;
    node->runAction(RepeatForever::create(CallFunc::create([&] { ++calls; })));
    tick(10);
    EXPECT_EQ(calls, 10);
    int paced = 0;
    Node* other = addNode();
    other->runAction(RepeatForever::create(
        Sequence::create({DelayTime::create(0.025f), CallFunc::create([&] { ++paced; })})));
    tick(120);
    EXPECT_EQ(paced, 40);
}

// Paused time is not caught up later: the node keeps its 30 ticks of progress and needs 30 more
// after resuming. The child has a full 60 ticks behind it by then.
TEST_F(ActionTest, PausingANodeStopsItsActionsButNotItsChildrens) {
    Node* kid = Node::create();
    node->addChild(kid);
    node->runAction(MoveBy::create(0.5f, {60, 0}));
    kid->runAction(MoveBy::create(0.5f, {60, 0}));
    tick(30);
    node->pause();
    tick(30);
    EXPECT_NEAR(node->getPositionX(), 30.0f, 1e-3f);
    EXPECT_EQ(kid->getPositionX(), 60.0f);
    node->resume();
    tick(29);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1);
    tick(1);
    EXPECT_EQ(node->getPositionX(), 60.0f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(ActionTest, StopAllAndRunningCount) {
    node->runAction(MoveBy::create(1.0f, {100, 0}));
    Action* spin = node->runAction(RepeatForever::create(RotateBy::create(0.5f, 90)));
    // The tag can be set after the start because runAction returns the action; stopping by tag
    // then leaves the move and the fade running.
    spin->setTag(7);
    node->runAction(FadeOut::create(1.0f));
    EXPECT_EQ(node->getNumberOfRunningActions(), 3);
    tick(12);
    node->stopActionByTag(7);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2);
    node->stopAllActions();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
    // Stopping leaves the node where it was, neither finished nor put back, so this snapshot has
    // to hold for the ticks that follow.
    Looks frozen = looksOf(node);
    tick(30);
    EXPECT_EQ(looksOf(node).position, frozen.position);
    EXPECT_EQ(looksOf(node).rotation, frozen.rotation);
    EXPECT_EQ(looksOf(node).opacity, frozen.opacity);
}

// The callback stops everything while the stage is in the middle of stepping this node. Neither
// the rest of its own sequence nor the second action, due later in the same tick, may run after
// that.
TEST_F(ActionTest, StoppingFromACallbackEndsTheSequenceThere) {
    int after = 0;
    node->runAction(Sequence::create(
        {CallFunc::create([&] { node->stopAllActions(); }), CallFunc::create([&] { ++after; })}));
    node->runAction(RepeatForever::create(CallFunc::create([&] { ++after; })));
    tick(5);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

// Reports its destruction through a flag owned by the test, which therefore has to outlive the
// node.
class WatchedNode : public Node {
public:
    static WatchedNode* create(bool* destroyed) {
        return createWith<WatchedNode>([&](WatchedNode* n) {
            n->destroyed_ = destroyed;
            return true;
        });
    }
    ~WatchedNode() override {
        if (destroyed_) *destroyed_ = true;
    }

private:
    bool* destroyed_ = nullptr;
};

// Both sequences act in tick 6, as 0.05 s is 6 ticks. One node removes itself by an action, the
// other from inside its own callback; in both cases the removal must not free the node while it is
// still being stepped.
TEST_F(ActionTest, RemoveSelfDuringASequenceIsSafe) {
    bool destroyed = false;
    WatchedNode* doomed = WatchedNode::create(&destroyed);
    scene->addChild(doomed);
    std::vector<std::string> log;
    doomed->runAction(Sequence::create(
        {MoveBy::create(0.05f, {10, 0}), CallFunc::create([&] { log.push_back("before"); }),
         RemoveSelf::create(), CallFunc::create([&] {
             log.push_back("after");  // the sequence stopped with its node
         })}));
    // A sibling's callback in the same tick removes a node while it is being stepped.
    bool siblingDestroyed = false;
    WatchedNode* sibling = WatchedNode::create(&siblingDestroyed);
    scene->addChild(sibling);
    sibling->runAction(Sequence::create({DelayTime::create(0.05f), CallFunc::create([&] {
                                             sibling->removeFromParent();
                                             // Reading the flag straight after the removal shows
                                             // that the node is only detached here; it is
                                             // destroyed before the tick returns.
                                             log.push_back(siblingDestroyed ? "gone" : "alive");
                                             sibling->setPosition(1, 1);  // still usable here
                                         })}));
    tick(5);
    EXPECT_EQ(doomed->getParent(), scene);
    // From this tick on, doomed and sibling point to destroyed nodes, so the checks below use only
    // the flags, the log and the scene.
    tick(1);
    EXPECT_EQ(log, (std::vector<std::string>{"before", "alive"}));
    EXPECT_TRUE(destroyed);
    EXPECT_TRUE(siblingDestroyed);
    EXPECT_EQ(scene->getChildrenCount(), 1u);  // node from SetUp
    tick(10);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(ActionTest, ActionsRunOnlyInTheRunningScene) {
    Node* offstage = Node::create();
    // Nothing else holds a node without a parent, so this reference keeps it alive through the
    // ticks. It is given back once the scene has taken the node.
    offstage->retain();
    offstage->runAction(MoveBy::create(0.1f, {10, 0}));
    tick(20);
    EXPECT_EQ(offstage->getPositionX(), 0.0f);
    scene->addChild(offstage);
    offstage->release();
    // The 20 ticks spent outside the scene did not count, so the move still needs its full 12.
    tick(12);
    EXPECT_EQ(offstage->getPositionX(), 10.0f);
}

TEST_F(ActionTest, ClonesRunIndependently) {
    Sequence* original =
        Sequence::create({MoveBy::create(0.1f, {10, 0}), RotateBy::create(0.1f, 45)});
    Node* other = addNode();
    node->runAction(original);
    tick(6);
    // The clone is taken while the original is halfway through its first move. It has to begin
    // afresh: had it copied the progress, the second node would stop short of 10.
    other->runAction(original->clone());
    tick(30);
    EXPECT_EQ(node->getPosition(), (Vec2{10, 0}));
    EXPECT_EQ(other->getPosition(), (Vec2{10, 0}));
    EXPECT_EQ(other->getRotation(), 45.0f);
}

// Each MoveBy adds its own change per tick to wherever the node is, which gives 100 + 20 across
// and 50 up. If each wrote its start plus its own share, the last one would wipe out the others.
TEST_F(ActionTest, MoveByAddsUpWithOtherMoves) {
    node->runAction(MoveBy::create(0.5f, {100, 0}));
    node->runAction(MoveBy::create(0.5f, {0, 50}));
    node->runAction(MoveBy::create(0.25f, {20, 0}));
    tick(60);
    EXPECT_NEAR(node->getPositionX(), 120.0f, 1e-3f);
    EXPECT_NEAR(node->getPositionY(), 50.0f, 1e-3f);
}

TEST(Easing, EveryEasingStartsAtZeroAndEndsAtExactlyOne) {
    const Easing all[] = {Easing::Linear,  Easing::In,        Easing::Out,       Easing::InOut,
                          Easing::SineIn,  Easing::SineOut,   Easing::SineInOut, Easing::BackIn,
                          Easing::BackOut, Easing::BounceOut, Easing::ElasticOut};
    for (Easing e : all) {
        EXPECT_EQ(ease(e, 0.0f, 3.0f), 0.0f) << static_cast<int>(e);
        // Exactly one is required because the last step of an eased action is scaled by it, and
        // the actions are expected to land exactly on their targets.
        EXPECT_EQ(ease(e, 1.0f, 3.0f), 1.0f) << static_cast<int>(e);
        // Just before the end the curve has to be close to one already, so the final step causes
        // no visible jump.
        EXPECT_NEAR(ease(e, 0.999f, 3.0f), 1.0f, 0.05f) << static_cast<int>(e);
    }
    // The third argument is the power for these curves: 0.5 cubed is 0.125.
    EXPECT_NEAR(ease(Easing::In, 0.5f, 3.0f), 0.125f, 1e-6f);
    EXPECT_NEAR(ease(Easing::InOut, 0.5f, 2.0f), 0.5f, 1e-6f);
}

// A wrapper around a single action has nothing to run without it and gives null, while Sequence
// leaves out the null entries and keeps the rest. Negative and NaN durations count as 0.
TEST(ActionFactories, NullInnerActionsGiveNull) {
    EXPECT_EQ(Repeat::create(nullptr, 2), nullptr);
    EXPECT_EQ(RepeatForever::create(nullptr), nullptr);
    EXPECT_EQ(ActionEase::create(nullptr, Easing::SineIn), nullptr);
    Sequence* s = Sequence::create({nullptr, DelayTime::create(0.5f), nullptr});
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getDuration(), 0.5f);
    EXPECT_EQ(DelayTime::create(-1.0f)->getDuration(), 0.0f);
    EXPECT_EQ(DelayTime::create(std::nanf(""))->getDuration(), 0.0f);
    // No stage ticks here, so the pool that holds these actions is emptied by hand; s must not be
    // used after this.
    AutoreleasePool::drain();
}

}  // namespace
