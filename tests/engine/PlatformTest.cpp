/*
 * Drives the layer between the platform and the game with a headless host, hand-made SDL events
 * and plain numbers for time. The clock, pacer, command line and pointer tests hand values to an
 * object or function and compare what comes back; the others work through Stage and the key and
 * touch dispatchers, which are reached by instance() and outlive a single test. A scene given to
 * runWithScene becomes the running one at applySceneChanges or at the end of a tick, so tests do
 * one of these before they rely on it. State left behind can reach the next test, which is what
 * the resets and drains guard against.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <ctime>

#include "app/AppDelegate.h"
#include "app/LoadingScene.h"
#include "app/ShowcaseScene.h"
#include "engine/actions/Actions.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Scene.h"
#include "engine/core/Stage.h"
#include "engine/files/AssetFiles.h"
#include "engine/files/Device.h"
#include "engine/input/KeyboardDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/input/TouchListener.h"
#include "engine/platform/Application.h"
#include "engine/platform/EventRouter.h"
#include "engine/platform/FrameClock.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/render/DrawNode.h"
#include "engine/storage/Advertising.h"

using namespace engine;

// --- the fixed-width view

struct ViewCase {
    // Frame size given to the host. The expected height follows as 1920 * height / width, so 2500
    // x 1000 gives 768.
    int width, height;
    float visibleHeight;
};

class PlatformViewTest : public ::testing::TestWithParam<ViewCase> {};

// The width is fixed and the height gives way: 1280 x 720 and 1920 x 1080 both show 1920 x 1080
// units, while 1600 x 1200 shows 1440 units of height.
TEST_P(PlatformViewTest, VisibleAreaIs1920WideAndAsHighAsTheAspectSays) {
    const ViewCase& c = GetParam();
    HeadlessHost host(c.width, c.height);
    Stage& stage = Stage::instance();
    EXPECT_FLOAT_EQ(stage.getVisibleSize().width, 1920.0f);
    EXPECT_FLOAT_EQ(stage.getVisibleSize().height, c.visibleHeight);
    EXPECT_EQ(stage.getVisibleOrigin(), Vec2(0, 0));
    EXPECT_EQ(Device::frameWidth(), c.width);
    // A scene takes its size from the view at the moment it is created, so it is made after the
    // host has set the view up.
    Scene* scene = Scene::create();
    EXPECT_EQ(scene->getContentSize(), stage.getVisibleSize());
    // A resize (a window dragged wider) keeps the width at 1920 units.
    host.resize(c.width * 2, c.height);
    // Twice the width at the same height halves the visible height: 2500 x 1000 goes from 768 to
    // 384 units.
    EXPECT_FLOAT_EQ(stage.getVisibleSize().width, 1920.0f);
    EXPECT_FLOAT_EQ(stage.getVisibleSize().height, c.visibleHeight / 2);
    AutoreleasePool::drain();
}

// At 700 x 1000 the whole window would be 2743 units high, but the visible part stops at 1440. The
// scene's frame rectangle still covers the whole window, bars included, in the scene's own units.
TEST(PlatformViewShapes, AWindowTallerThanFourByThreeShowsAFourByThreeViewBetweenBars) {
    HeadlessHost host(700, 1000);
    Stage& stage = Stage::instance();
    EXPECT_FLOAT_EQ(stage.getVisibleSize().width, 1920.0f);
    EXPECT_FLOAT_EQ(stage.getVisibleSize().height, 1440.0f);
    Scene* scene = Scene::create();
    stage.runWithScene(scene);
    stage.applySceneChanges();
    const Rect frame = scene->getFrameRect();
    EXPECT_FLOAT_EQ(frame.size.width, 1920.0f);
    EXPECT_NEAR(frame.size.height, 1920.0f * 1000.0f / 700.0f, 1.0f);
    // The extra height is split evenly: 2742.9 - 1440 = 1302.9 units, so the frame starts about
    // 651.4 units below the visible origin.
    EXPECT_NEAR(frame.origin.y, -0.5f * (frame.size.height - 1440.0f), 1.0f)
        << "bars above and below";
    stage.reset();
    AutoreleasePool::drain();
}

// 1600 x 1200 and 800 x 600 are the limit itself, 4:3, at two sizes, and must give the same 1440.
// A taller shape would get bars and belongs in the test above.
INSTANTIATE_TEST_SUITE_P(Platform, PlatformViewTest,
                         ::testing::Values(ViewCase{2500, 1000, 768}, ViewCase{1600, 1200, 1440},
                                           ViewCase{1920, 1080, 1080}, ViewCase{1280, 720, 1080},
                                           ViewCase{800, 600, 1440}));

// --- the fixed tick

struct ClockCase {
    const char* name;
    // Must be as long as ticks, since each advance adds one entry to the result.
    std::vector<double> frames;  // real seconds between frames
    std::vector<int> ticks;      // ticks run in each
};

class PlatformClockTest : public ::testing::TestWithParam<ClockCase> {};

// One clock serves the whole case, so time left over from one frame counts toward the next. At 240
// Hz a frame is half a tick and the second half completes it, which gives 0, 1, 0, 1.
TEST_P(PlatformClockTest, RunsWholeTicksForTheTimeThatPassed) {
    const ClockCase& c = GetParam();
    FrameClock clock(1.0 / 120.0, 8);
    std::vector<int> ticks;
    for (double frame : c.frames) ticks.push_back(clock.advance(frame));
    EXPECT_EQ(ticks, c.ticks) << c.name;
}

// In the jitter case 0.0166 s is 1.992 ticks and must still give 2, so a tick counts as reached a
// little before its time; the half tick at 240 Hz must not. In the stall case one second is 120
// ticks: eight run and the other 112 are dropped, for the next frame gives its plain 2.
INSTANTIATE_TEST_SUITE_P(
    Platform, PlatformClockTest,
    ::testing::Values(
        ClockCase{"60 Hz display: two ticks a frame", {1 / 60.0, 1 / 60.0, 1 / 60.0}, {2, 2, 2}},
        ClockCase{"120 Hz display: one tick a frame", {1 / 120.0, 1 / 120.0}, {1, 1}},
        ClockCase{"240 Hz display: every other frame",
                  {1 / 240.0, 1 / 240.0, 1 / 240.0, 1 / 240.0},
                  {0, 1, 0, 1}},
        ClockCase{"30 Hz display: four a frame", {1 / 30.0, 1 / 30.0}, {4, 4}},
        ClockCase{
            "jitter does not lose or add ticks", {0.0166, 0.0168, 0.0165, 0.0168}, {2, 2, 2, 2}},
        ClockCase{"a long stall catches up only up to the cap, then time goes on normally",
                  {1.0, 1 / 60.0},
                  {8, 2}}),
    [](const auto& test) { return "case" + std::to_string(test.index); });

TEST(PlatformClock, FramesThatTakeUpTo50MsToDrawDropNoTicks) {
    // The loop's own cap; each tick of a busy fight costs 2 ms on top of the drawing.
    for (double drawing : {0.004, 0.020, 0.035, 0.050}) {
        FrameClock clock(1.0 / 120.0, FrameClock::kLoopCatchUp);
        double real = 0.0;
        long long ticks = 0;
        int due = 0;
        while (real < 10.0) {
            // The cost of the ticks given by the last advance falls into the frame now being
            // measured; the first frame has none to pay for.
            const double frame = drawing + 0.002 * due;
            real += frame;
            due = clock.advance(frame);
            ticks += due;
        }
        EXPECT_NEAR(static_cast<double>(ticks), real * 120.0, 1.0) << drawing;
    }
    // Far slower frames slow the game down instead of spiralling.
    FrameClock clock(1.0 / 120.0, FrameClock::kLoopCatchUp);
    // A quarter of a second is 30 ticks, more than the cap lets through, so the answer is the cap
    // itself.
    EXPECT_EQ(clock.advance(0.25), FrameClock::kLoopCatchUp);
}

// --- the command line

struct CommandLineCase {
    std::vector<const char*> args;
    bool ok;
    // Read only where ok is true; the refused cases leave it at its defaults.
    LaunchOptions expected;
};

class PlatformCommandLineTest : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(PlatformCommandLineTest, ParsesWhatItKnowsAndRefusesTheRest) {
    const CommandLineCase& c = GetParam();
    // The first entry is the program's name, as in main. Without it the first option of a case
    // would stand in the name's place.
    std::vector<const char*> argv{"brinehook"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    LaunchOptions options;
    std::string error;
    const bool ok =
        Application::parseCommandLine(static_cast<int>(argv.size()), argv.data(), options, error);
    ASSERT_EQ(ok, c.ok) << error;
    if (!ok) {
        EXPECT_FALSE(error.empty());
        return;
    }
    EXPECT_EQ(options.help, c.expected.help);
    EXPECT_EQ(options.headless, c.expected.headless);
    EXPECT_EQ(options.ticks, c.expected.ticks);
    EXPECT_EQ(options.screenshotPath, c.expected.screenshotPath);
    EXPECT_EQ(options.assetDir, c.expected.assetDir);
    EXPECT_EQ(options.dataDir, c.expected.dataDir);
    EXPECT_EQ(options.start.language, c.expected.start.language);
    EXPECT_EQ(options.start.hasSeed, c.expected.start.hasSeed);
    EXPECT_EQ(options.start.seed, c.expected.start.seed);
}

namespace {
// Starts from the defaults and changes just the named fields, so a case also checks that the
// parser leaves the other compared fields alone. The std::function parameter gives the auto& of
// the lambdas its type.
LaunchOptions withOptions(std::function<void(LaunchOptions&)> set) {
    LaunchOptions o;
    set(o);
    return o;
}
}  // namespace

// Numbers are tried at their limits: 0 ticks is a valid count, -5 and 12abc are not,
// 99999999999999999999 does not fit in 64 bits, and the seed 18446744073709551615 is 2^64 - 1, the
// largest value an unsigned 64-bit number can hold.
INSTANTIATE_TEST_SUITE_P(
    Platform, PlatformCommandLineTest,
    ::testing::Values(
        CommandLineCase{{}, true, {}},
        CommandLineCase{{"--help"}, true, withOptions([](auto& o) { o.help = true; })},
        CommandLineCase{{"--headless", "--ticks", "240", "--screenshot", "out.png"},
                        true,
                        withOptions([](auto& o) {
                            o.headless = true;
                            o.ticks = 240;
                            o.screenshotPath = "out.png";
                        })},
        CommandLineCase{{"--assets", "/tmp/a", "--data-dir", "/tmp/d", "--lang", "de", "--seed",
                         "18446744073709551615"},
                        true,
                        withOptions([](auto& o) {
                            o.assetDir = "/tmp/a";
                            o.dataDir = "/tmp/d";
                            o.start.language = "de";
                            o.start.hasSeed = true;
                            o.start.seed = 18446744073709551615ULL;
                        })},
        CommandLineCase{{"--ticks", "0"}, true, withOptions([](auto& o) { o.ticks = 0; })},
        CommandLineCase{{"--ticks"}, false, {}}, CommandLineCase{{"--ticks", "-5"}, false, {}},
        CommandLineCase{{"--ticks", "12abc"}, false, {}},
        CommandLineCase{{"--ticks", "99999999999999999999"}, false, {}},
        CommandLineCase{{"--seed", "x"}, false, {}},
        CommandLineCase{{"--screenshot", ""}, false, {}}, CommandLineCase{{"--fly"}, false, {}}));

// A value typed on the command line is quoted cut short, however long it is.
TEST(PlatformCommandLine, AWrongValueIsQuotedCutShort) {
    const std::string huge(100000, 'q');
    // Looks like an option but is given where --lang expects its value, so the cut is also checked
    // for a refused value that starts with dashes.
    const std::string hugeOption = "--" + huge;
    // These are pointers into huge and hugeOption, so both strings must stay alive and unchanged
    // while the cases are in use.
    const std::vector<std::vector<const char*>> cases = {
        {huge.c_str()},
        {"--lang", huge.c_str()},
        {"--ticks", huge.c_str()},
        {"--renderer", huge.c_str()},
        {"--play", huge.c_str()},
        {"--seed", huge.c_str()},
        {"--lang", hugeOption.c_str()},
    };
    for (const auto& args : cases) {
        std::vector<const char*> argv{"brinehook"};
        argv.insert(argv.end(), args.begin(), args.end());
        LaunchOptions options;
        std::string error;
        EXPECT_FALSE(Application::parseCommandLine(static_cast<int>(argv.size()), argv.data(),
                                                   options, error));
        EXPECT_LT(error.size(), 1000u) << args.front() << ": " << error.substr(0, 200);
    }
}

// --- frame pacing

TEST(PlatformPacing, FramesComeAtMostOncePerRefreshAndCalmScreensAtThirtyAndOnlyOnChange) {
    // Times are handed in as seconds, so the answers depend on nothing but the calls made here.
    // The second argument of isDue asks for the calm rate, the third says whether something has
    // changed.
    FramePacer pacer;
    pacer.setDisplayRate(0.0);  // unknown: 60
    EXPECT_DOUBLE_EQ(pacer.displayRate(), 60.0);
    EXPECT_TRUE(pacer.isDue(10.0, false)) << "the first frame at once";
    pacer.frameDrawn(10.0);
    EXPECT_FALSE(pacer.isDue(10.005, false));
    EXPECT_TRUE(pacer.isDue(10.0 + 1.0 / 60.0, false));
    // A little early counts, so that vsync does not halve the rate.
    EXPECT_TRUE(pacer.isDue(10.0 + 1.0 / 60.0 - 0.001, false));

    pacer.setDisplayRate(144.0);
    // The last frame is still the one at 10.0 and the new rate applies to it at once: at 144 Hz
    // the next frame is due 6.9 ms later.
    EXPECT_TRUE(pacer.isDue(10.0 + 1.0 / 144.0, false));
    EXPECT_FALSE(pacer.isDue(10.0 + 1.0 / 144.0, true)) << "calm: not above 30 a second";
    EXPECT_TRUE(pacer.isDue(10.0 + 1.0 / 30.0, true, true));
    EXPECT_FALSE(pacer.isDue(10.0 + 1.0 / 30.0, true, false)) << "calm and nothing changed";
    EXPECT_TRUE(pacer.isDue(10.0 + FramePacer::kCalmHeartbeatSeconds, true, false));
    // The calm interval of 33.3 ms, less the 10 ms already gone and the 2 ms early allowance,
    // leaves 21.3 ms.
    EXPECT_NEAR(pacer.secondsUntilDue(10.01, true), 1.0 / 30.0 - 0.01 - 0.002, 1e-9);
    pacer.reset();
    // A reset forgets the last frame, so one is due at once, although the screen is calm and
    // unchanged and only a millisecond has passed.
    EXPECT_TRUE(pacer.isDue(10.001, true, false));
}

TEST(PlatformPacing, ALoopThatWokeEarlySleepsOnlyUntilItsFrameIsDue) {
    FramePacer pacer;
    pacer.setDisplayRate(60.0);
    pacer.frameDrawn(10.0);
    // The first moment at which the next frame may be drawn: one interval after the last, less the
    // 2 ms allowance, about 10.0147.
    const double due = 10.0 + 1.0 / 60.0 - 0.002;
    // Right after a frame: until the next one.
    EXPECT_NEAR(pacer.secondsToSleep(10.004, false, true), due - 10.004, 1e-9);
    // A sleep cut short woke 0.7 ms before the frame was due: no frame, and only the rest to
    // wait, not a whole interval (that made every other frame 33 ms long).
    const double early = due - 0.0007;
    ASSERT_FALSE(pacer.isDue(early, false));
    EXPECT_NEAR(pacer.secondsToSleep(early, false, false), 0.0007, 1e-9);
    // The calm frame is due 1/30 s after the last one instead of 1/60 s, which adds 16.7 ms to the
    // remaining 0.7 ms: about 17.4 ms.
    EXPECT_NEAR(pacer.secondsToSleep(early, true, false), 1.0 / 30.0 - 1.0 / 60.0 + 0.0007, 1e-9)
        << "calm: the calm rate's frame is further off";
    // Calm, due, and nothing changed: one calm interval before looking again.
    EXPECT_DOUBLE_EQ(pacer.secondsToSleep(10.1, true, false), 1.0 / 30.0);
}

TEST(PlatformPacing, FramesDrawnAsEarlyAsAllowedStillComeAtTheDisplaysRate) {
    // No vsync: the loop draws each frame as soon as it may. Over ten seconds that is the
    // display's 60 frames a second, not one every interval less the early allowance (68).
    FramePacer pacer;
    // To pass, the pacer must count on from the time a frame was planned, not from the time it was
    // drawn. Otherwise the 2 ms gained by drawing early would be kept at each frame, and the
    // interval would shrink from 16.7 to 14.7 ms.
    pacer.setDisplayRate(60.0);
    double now = 10.0;
    int frames = 0;
    while (now < 20.0) {
        if (pacer.isDue(now, false)) {
            pacer.frameDrawn(now);
            ++frames;
        }
        // Looks every 0.1 ms, far finer than the 2 ms allowance, so each frame is caught almost as
        // soon as it may be drawn.
        now += 0.0001;
    }
    EXPECT_NEAR(frames, 600, 1);
    // A late frame starts the count again from when it was drawn.
    pacer.frameDrawn(30.0);
    // About ten seconds went by without a frame. Were the old plan carried on from 20.0, this
    // would be due at once, and so would hundreds of frames after it.
    EXPECT_FALSE(pacer.isDue(30.01, false));
    EXPECT_TRUE(pacer.isDue(30.0 + 1.0 / 60.0 - 0.002, false));
}

// getActivity is a counter that rises when something happens that may need drawing. Comparing it
// with an earlier reading tells whether a new frame is worth the work.
TEST(PlatformPacing, ActionsSceneChangesAndEventsCountAsChangeAPausedSceneIsCalm) {
    HeadlessHost host(320, 180);
    Stage& stage = Stage::instance();
    Scene* scene = Scene::create();
    stage.runWithScene(scene);
    stage.applySceneChanges();
    host.tick(1);
    std::uint64_t seen = stage.getActivity();
    host.tick(3);
    EXPECT_EQ(stage.getActivity(), seen) << "nothing runs: nothing to draw";
    Node* spinner = Node::create();
    scene->addChild(spinner);
    spinner->runAction(RotateBy::create(1.0f, 90.0f));
    host.tick(1);
    EXPECT_GT(stage.getActivity(), seen);
    seen = stage.getActivity();
    host.tick(200);  // the action is over
    // Read again, because the action raised the counter while it ran; the next two ticks must
    // leave this new value alone.
    seen = stage.getActivity();
    host.tick(2);
    EXPECT_EQ(stage.getActivity(), seen);
    EventRouter router;
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = SDLK_a;
    router.handle(event);
    EXPECT_GT(stage.getActivity(), seen);

    EXPECT_FALSE(scene->isCalm());
    // Calm has two separate causes here, a paused scene and one marked still. The resume between
    // them makes sure that the second check does not pass because of the first.
    scene->pause();
    EXPECT_TRUE(scene->isCalm());
    scene->resume();
    scene->setStill(true);
    EXPECT_TRUE(scene->isCalm());
}

// --- lifecycle: background stops the frame loop, and nothing else

namespace {
// Counts the calls and stops or starts the stage itself on the background and foreground ones. The
// focus calls only count, so a loop that is halted after a focus loss could not be this delegate's
// doing.
class CountingDelegate : public ApplicationDelegate {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {
        ++background;
        Stage::instance().stopAnimation();
    }
    void applicationWillEnterForeground() override {
        ++foreground;
        Stage::instance().startAnimation();
    }
    void applicationDidLoseFocus() override { ++focusLost; }
    void applicationDidGainFocus() override { ++focusGained; }
    int background = 0, foreground = 0, focusLost = 0, focusGained = 0;
};
}  // namespace

TEST(PlatformLifecycle, BackgroundStopsTheLoopAndForegroundStartsItWithTheSameScene) {
    HeadlessHost host(320, 180);
    CountingDelegate delegate;
    host.setDelegate(&delegate);
    Stage& stage = Stage::instance();
    Scene* scene = Scene::create();
    int steps = 0;
    scene->schedule([&](float) { ++steps; }, "count");
    stage.runWithScene(scene);
    // The return value is the number of ticks that ran: 3 here, and 0 once the stage has been
    // stopped.
    EXPECT_EQ(host.tick(3), 3);
    EXPECT_EQ(steps, 2);  // the scene starts running at the end of the first tick

    host.enterBackground();
    host.enterBackground();  // phones send "will" and "did": one stop
    EXPECT_FALSE(stage.isAnimating());
    EXPECT_EQ(delegate.background, 1);
    const auto ticks = stage.getTickCount();
    EXPECT_EQ(host.tick(10), 0);
    EXPECT_EQ(stage.getTickCount(), ticks);
    EXPECT_EQ(steps, 2);

    host.enterForeground();
    EXPECT_TRUE(stage.isAnimating());
    EXPECT_EQ(delegate.foreground, 1);
    EXPECT_EQ(stage.getRunningScene(), scene);
    // Time spent in the background is not made up: two ticks are asked for, two run, and steps
    // goes from 2 to 4.
    EXPECT_EQ(host.tick(2), 2);
    EXPECT_EQ(steps, 4);
}

TEST(PlatformLifecycle, MinimiseAndRestoreOfTheWindowDoTheSame) {
    HeadlessHost host(320, 180);
    EventRouter router;
    CountingDelegate delegate;
    router.setDelegate(&delegate);
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_MINIMIZED;
    router.handle(event);
    EXPECT_FALSE(Stage::instance().isAnimating());
    event.window.event = SDL_WINDOWEVENT_RESTORED;
    router.handle(event);
    EXPECT_TRUE(Stage::instance().isAnimating());
    router.handle(event);  // a restore of a window that was not minimised changes nothing
    // Three events but two calls: the router has to remember whether the window is minimised and
    // pass on just the changes.
    EXPECT_EQ(delegate.background, 1);
    EXPECT_EQ(delegate.foreground, 1);
}

TEST(PlatformLifecycle, FocusLossIsToldOnceLetsGoOfHeldKeysAndLeavesTheLoopRunning) {
    HeadlessHost host(320, 180);
    EventRouter router;
    CountingDelegate delegate;
    router.setDelegate(&delegate);
    // The dispatcher is shared, so listeners left over from earlier tests would otherwise receive
    // the key pressed below.
    KeyboardDispatcher::instance().removeAllListeners();
    KeyboardDispatcher::instance().handleKey(Key::Space, true);
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    router.handle(event);
    router.handle(event);
    EXPECT_EQ(delegate.focusLost, 1);
    EXPECT_FALSE(router.hasFocus());
    EXPECT_FALSE(KeyboardDispatcher::instance().isKeyDown(Key::Space))
        << "its release goes to the other window";
    EXPECT_TRUE(Stage::instance().isAnimating()) << "what focus loss means is the game's to say";
    event.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    router.handle(event);
    router.handle(event);
    EXPECT_EQ(delegate.focusGained, 1);
    EXPECT_TRUE(router.hasFocus());
}

// --- pointer to touch

namespace {
struct Seen {
    TouchPhase phase;
    Vec2 point;
};

// Builds a button event in SDL's window coordinates, where y grows downward from the top. which
// names the mouse; SDL_TOUCH_MOUSEID there marks an event that SDL made out of a finger.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}
SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
    return e;
}
// Finger coordinates are fractions of the window from 0 to 1, not points, and y grows downward
// here too.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}
}  // namespace

TEST(PlatformPointer, MouseAndFingersBecomeOneTouchInDesignUnits) {
    PointerInput input;
    std::vector<Seen> seen;
    input.setSink([&](TouchPhase phase, Vec2 p) { seen.push_back({phase, p}); });
    const Size window{960, 540};  // half the design size: 1 point = 2 units
    const Size visible{1920, 1080};
    // Maps window to view and turns y round. A press at (480, 135) becomes x = 480 * 2 = 960 and y
    // = (540 - 135) * 2 = 810.
    const ViewFit fit = ViewFit::compute(window, visible);
    auto feed = [&](const SDL_Event& e) { input.handleEvent(e, window, window, fit); };

    feed(mouseMotion(10, 10));                                           // no button: nothing
    feed(mouseButton(SDL_MOUSEBUTTONDOWN, 480, 540, SDL_BUTTON_RIGHT));  // right button: nothing
    feed(mouseButton(SDL_MOUSEBUTTONDOWN, 480, 135));                    // began at (960, 810)
    feed(finger(SDL_FINGERDOWN, 7, 0.1f, 0.1f));                         // the mouse owns the touch
    feed(mouseMotion(0, 540));                                           // moved to (0, 0)
    feed(mouseButton(SDL_MOUSEBUTTONUP, 960, 0));                        // ended at (1920, 1080)
    // SDL can send a mouse event for a finger as well. Taken as a press, it would claim the touch
    // before the real finger below and add a Began too many.
    feed(mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));  // made up
    // 0.25 of 960 is 240 points, so x = 480; 0.75 of 540 is 405 points from the top, so y = (540 -
    // 405) * 2 = 270.
    feed(finger(SDL_FINGERDOWN, 3, 0.25f, 0.75f));  // began at (480, 270)
    feed(finger(SDL_FINGERDOWN, 4, 0.9f, 0.9f));    // a second finger: ignored
    feed(finger(SDL_FINGERMOTION, 4, 0.8f, 0.8f));
    feed(finger(SDL_FINGERMOTION, 3, 0.5f, 0.5f));  // moved to (960, 540)
    // Lifting a finger that does not own the touch must not end it; finger 3 is still down for the
    // cancel that follows.
    feed(finger(SDL_FINGERUP, 4, 0.8f, 0.8f));
    input.cancel();  // cancelled where it was
    input.cancel();  // nothing left to cancel

    const std::vector<std::pair<TouchPhase, Vec2>> expected{
        {TouchPhase::Began, {960, 810}},   {TouchPhase::Moved, {0, 0}},
        {TouchPhase::Ended, {1920, 1080}}, {TouchPhase::Began, {480, 270}},
        {TouchPhase::Moved, {960, 540}},   {TouchPhase::Cancelled, {960, 540}}};
    // Must stop the test on a mismatch, since the loop below indexes seen by the length of
    // expected.
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(seen[i].phase, expected[i].first) << i;
        EXPECT_NEAR(seen[i].point.x, expected[i].second.x, 1e-3f) << i;
        EXPECT_NEAR(seen[i].point.y, expected[i].second.y, 1e-3f) << i;
    }
}

TEST(PlatformPointer, HostTouchesReachListenersInDesignUnits) {
    HeadlessHost host(960, 540);
    Scene* scene = Scene::create();
    Stage::instance().runWithScene(scene);
    Stage::instance().applySceneChanges();
    Node* target = Node::create();
    scene->addChild(target);
    std::vector<Seen> seen;
    TouchListener* listener = TouchListener::create();
    listener->onTouchBegan = [&](const Touch& t) {
        seen.push_back({TouchPhase::Began, t.getLocation()});
        return true;
    };
    listener->onTouchMoved = [&](const Touch& t) {
        seen.push_back({TouchPhase::Moved, t.getLocation()});
    };
    listener->onTouchEnded = [&](const Touch& t) {
        seen.push_back({TouchPhase::Ended, t.getLocation()});
    };
    listener->onTouchCancelled = [&](const Touch& t) {
        seen.push_back({TouchPhase::Cancelled, t.getLocation()});
    };
    TouchDispatcher::instance().addListener(listener, target);

    host.touch(TouchPhase::Began, {100, 200});
    host.touch(TouchPhase::Moved, {300, 400});
    host.touch(TouchPhase::Ended, {300, 400});
    host.touch(TouchPhase::Began, {10, 10});
    // The touch at (10, 10) is still down, and no delegate is set, so the cancel has to come from
    // the engine and not from the game's own code.
    host.enterBackground();  // a touch in progress is cancelled when the game goes away
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[0].phase, TouchPhase::Began);
    EXPECT_NEAR(seen[0].point.x, 100, 2.0f);  // one pixel is two units here
    EXPECT_NEAR(seen[0].point.y, 200, 2.0f);
    EXPECT_EQ(seen[2].phase, TouchPhase::Ended);
    EXPECT_NEAR(seen[2].point.x, 300, 2.0f);
    EXPECT_NEAR(seen[2].point.y, 400, 2.0f);
    EXPECT_EQ(seen[4].phase, TouchPhase::Cancelled);
}

// --- keys

// A window resized while a scene runs: the scene keeps the layout it was made for, shown whole
// between bars, and a touch lands where the player sees the point.
TEST(PlatformView, ASceneLaidOutBeforeAResizeIsShownWholeAndTouchedWhereItIsDrawn) {
    HeadlessHost host(1920, 1080);
    Scene* scene = Scene::create();
    Stage::instance().runWithScene(scene);
    Stage::instance().applySceneChanges();
    DrawNode* page = DrawNode::create();
    page->drawSolidRect({0, 0}, {1920, 1080}, {1, 1, 1, 1});
    scene->addChild(page);
    std::vector<Vec2> touched;
    TouchListener* listener = TouchListener::create();
    listener->onTouchBegan = [&](const Touch& t) {
        touched.push_back(t.getLocation());
        return true;
    };
    TouchDispatcher::instance().addListener(listener, page);

    host.resize(2000, 1000);  // wider than the scene's 16:9
    EXPECT_EQ(Stage::instance().getVisibleSize(), Size(1920, 960));
    // The two sizes part here: the visible size follows the new window, while the layout size
    // stays with the scene that is already running.
    EXPECT_EQ(Stage::instance().getLayoutSize(), Size(1920, 1080));
    const ViewFit fit = Stage::instance().getViewFit();
    // The smaller ratio shows the scene whole: 2000 / 1920 = 1.042 would cut off its height, 1000
    // / 1080 = 0.926 does not.
    EXPECT_NEAR(fit.scale, 1000.0f / 1080.0f, 1e-4f);
    // The scene takes 1777.8 of the 2000 pixels, which leaves a bar of 111.1 on either side. The
    // probe at x = 40 below therefore lies in a bar.
    EXPECT_NEAR(fit.offset.x, (2000.0f - 1920.0f * fit.scale) / 2.0f, 1e-2f);
    EXPECT_EQ(fit.offset.y, 0.0f);

    host.drawFrame();
    const unsigned bar = host.pixelAt(40, 500), inside = host.pixelAt(1000, 500);
    EXPECT_NE(bar, inside) << "the sides beyond the scene are bars";
    EXPECT_EQ(inside, host.pixelAt(200, 10)) << "the scene reaches from top to bottom";

    // The pixel at the middle of the frame is the middle of the scene.
    EXPECT_EQ(fit.pixelToDesign({1000, 500}), Vec2(960, 540));
    // Given in the scene's units and carried through the new scale, where one pixel is 1.08 units;
    // the tolerance of 1.5 leaves room for rounding to a pixel.
    host.touch(TouchPhase::Began, {480, 270});
    ASSERT_EQ(touched.size(), 1u);
    EXPECT_NEAR(touched[0].x, 480.0f, 1.5f);
    EXPECT_NEAR(touched[0].y, 270.0f, 1.5f);
    Stage::instance().reset();
}

TEST(PlatformKeys, DesktopKeysToggleFullscreenAndScreenshotOthersGoToTheDispatcher) {
    HeadlessHost host(320, 180);
    EventRouter router;
    int fullscreen = 0, shots = 0;
    router.setHooks({[&] { ++fullscreen; }, [&] { ++shots; }, nullptr});
    auto key = [&](Uint32 type, SDL_Keycode sym, Uint16 mod = 0, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        e.key.keysym.mod = mod;
        e.key.repeat = repeat;
        router.handle(e);
    };
    key(SDL_KEYDOWN, SDLK_F11);
    key(SDL_KEYUP, SDLK_F11);
    key(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT);
    key(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT, 1);  // held: no second toggle
    key(SDL_KEYDOWN, SDLK_F12);
    // F11 counts once, as its release does nothing, and Alt+Enter once, as the repeat is dropped.
    EXPECT_EQ(fullscreen, 2);
    EXPECT_EQ(shots, 1);
    EXPECT_FALSE(KeyboardDispatcher::instance().isKeyDown(Key::Enter));

    key(SDL_KEYDOWN, SDLK_SPACE);
    EXPECT_TRUE(KeyboardDispatcher::instance().isKeyDown(Key::Space));
    key(SDL_KEYUP, SDLK_SPACE);
    EXPECT_FALSE(KeyboardDispatcher::instance().isKeyDown(Key::Space));
    key(SDL_KEYDOWN, SDLK_RETURN);  // Enter without Alt is a key for the game
    EXPECT_TRUE(KeyboardDispatcher::instance().isKeyDown(Key::Enter));
    key(SDL_KEYUP, SDLK_RETURN);
    EXPECT_EQ(EventRouter::mapKey(SDLK_AC_BACK), Key::Backspace);
    EXPECT_EQ(EventRouter::mapKey(SDLK_q), Key::Other);

    // Shift+Tab walks back; letting go of Tab lets go of either.
    key(SDL_KEYDOWN, SDLK_TAB, KMOD_LSHIFT);
    EXPECT_TRUE(KeyboardDispatcher::instance().isKeyDown(Key::BackTab));
    EXPECT_FALSE(KeyboardDispatcher::instance().isKeyDown(Key::Tab));
    // This release carries no Shift modifier, as when Shift is let go first. BackTab must be
    // released all the same, or it would stay held.
    key(SDL_KEYUP, SDLK_TAB);
    EXPECT_FALSE(KeyboardDispatcher::instance().isKeyDown(Key::BackTab));
}

TEST(PlatformScreenshots, FileNamesGoDownToTheMillisecond) {
    // std::tm counts years from 1900 and months from 0, so month 2 is March and shows as 03 in the
    // name.
    std::tm when{};
    when.tm_year = 2026 - 1900;
    when.tm_mon = 2;
    when.tm_mday = 4;
    when.tm_hour = 5;
    when.tm_min = 6;
    when.tm_sec = 7;
    when.tm_isdst = -1;
    // mktime reads the fields as local time, and a tm_isdst of -1 leaves the question of summer
    // time to the library. The expected name holds the same local fields, so it does not hang on
    // the machine's time zone.
    const std::time_t seconds = std::mktime(&when);
    EXPECT_EQ(Application::screenshotFileName(seconds, 8), "screenshot-20260304-050607-008.png");
    EXPECT_NE(Application::screenshotFileName(seconds, 8),
              Application::screenshotFileName(seconds, 9));
}

// --- start-up

TEST(PlatformStartup, LaunchConfiguresTheViewRunsTheFirstSceneAndCachesTheAds) {
    HeadlessHost host(2500, 1000);
    Advertising::reset();
    Stage& stage = Stage::instance();
    // Differs from the 1/120 expected after the launch, so that value can only come from the
    // launch and not from an earlier setting.
    stage.setFrameInterval(1.0 / 30.0);
    AppDelegate delegate;
    const SurfaceAttributes attributes = delegate.surfaceAttributes();
    EXPECT_EQ(attributes.red + attributes.green + attributes.blue + attributes.alpha, 32);
    EXPECT_EQ(attributes.depth, 24);
    EXPECT_EQ(attributes.stencil, 8);
    EXPECT_TRUE(AssetFiles::exists(delegate.windowIconPath())) << delegate.windowIconPath();

    ASSERT_TRUE(delegate.applicationDidFinishLaunching());
    EXPECT_EQ(stage.getViewName(), "Brinehook");
    EXPECT_DOUBLE_EQ(stage.getFrameInterval(), 1.0 / 120.0);
    EXPECT_EQ(stage.getDesignResolution(), Size(1920, 1080));
    EXPECT_EQ(stage.getVisibleSize(), Size(1920, 768));
    EXPECT_TRUE(Advertising::isInitialized());
    EXPECT_EQ(Advertising::cachedPlacements(), (std::vector<std::string>{"home", "gameover"}));
    // The launch hands over the first scene, but the switch to it takes place in this tick.
    host.tick();
    EXPECT_NE(dynamic_cast<LoadingScene*>(stage.getRunningScene()), nullptr);

    // Background and back: the same scene, stopped and started.
    host.setDelegate(&delegate);
    Scene* first = stage.getRunningScene();
    host.enterBackground();
    EXPECT_FALSE(stage.isAnimating());
    host.enterForeground();
    EXPECT_TRUE(stage.isAnimating());
    EXPECT_EQ(stage.getRunningScene(), first);
    // The state of the ads is not tied to the host, so it is cleared for later tests, just as it
    // was before this one.
    Advertising::reset();
}

TEST(PlatformStartup, TheShowcaseButtonActsOnATapThroughTheMousePath) {
    HeadlessHost host(1280, 720);
    ShowcaseScene* scene = ShowcaseScene::create();
    ASSERT_NE(scene, nullptr);
    Stage::instance().runWithScene(scene);
    // The scene starts running at the end of the first tick, so the second is the first one it
    // takes part in.
    host.tick(2);
    Node* button = scene->getChildByName("button");
    ASSERT_NE(button, nullptr);
    const Vec2 centre = button->getWorldPosition();
    // The baseline for the coin: the count must rise by one on the tap and be back at this number
    // after the fade.
    const int children = static_cast<int>(scene->getChildrenCount());
    host.tap(centre);
    EXPECT_EQ(scene->getTapCount(), 1);
    EXPECT_EQ(static_cast<int>(scene->getChildrenCount()),
              children + 1);  // the coin that jumps out
    host.tap({10, 10});       // off the button
    EXPECT_EQ(scene->getTapCount(), 1);
    host.tick(120);  // the coin has faded and removed itself
    EXPECT_EQ(static_cast<int>(scene->getChildrenCount()), children);
    host.drawFrame();
}
