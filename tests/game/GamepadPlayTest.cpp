// A run played with a game controller alone: SDL's virtual controller feeds the same input path
// a plugged-in one does (SDL's events, the dead zone, the dispatcher, the aiming mark).
#include <algorithm>
#include <functional>
#include <string>

#include "GameSceneFixture.h"
#include "data/TolvanI18n.h"
#include "engine/input/GamepadDispatcher.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "game/PadAiming.h"
#include "game/RunHints.h"
#include "support/VirtualPad.h"

using namespace gametest;
using testsupport::VirtualPad;

namespace {

// Searches the scene's direct children by type and returns a borrowed pointer, or nullptr if there
// is none; callers assert on it before use.
PadAiming* aimingOf(GameScene* scene) {
    for (engine::Node* child : scene->getChildren()) {
        if (auto* aiming = dynamic_cast<PadAiming*>(child)) return aiming;
    }
    return nullptr;
}

RunHints* hintsOf(GameScene* scene) {
    for (engine::Node* child : scene->getChildren()) {
        if (auto* hints = dynamic_cast<RunHints*>(child)) return hints;
    }
    return nullptr;
}

// A throw is recognised by its sound: this counts the played effects whose path starts with
// sounds/jump, whichever variant it was.
int jumps(const std::vector<std::string>& effects) {
    return static_cast<int>(std::count_if(effects.begin(), effects.end(), [](const std::string& e) {
        return e.rfind("sounds/jump", 0) == 0;
    }));
}

// One row of the controller table. act receives the pad and a function that runs a number of
// ticks, so a case decides how long an input is held before it changes. The three flags are
// compared with the run once act returns.
struct PadCase {
    const char* name;
    std::function<void(VirtualPad&, const std::function<void(int)>&)> act;
    // What the run shows afterwards.
    bool paused;
    bool threw;
    bool struck;
};

class GamepadPlay : public GameSceneTest, public ::testing::WithParamInterface<PadCase> {
protected:
    // The order matters: the scene runs first, the host then starts listening for controllers, and
    // the virtual pad is plugged in after that. EXPECT is used because the ASSERT macros return
    // without a value and cannot stand in a function that returns one.
    GameScene* startWithPad() {
        GameScene* scene = start(1, 1, 2);
        EXPECT_TRUE(host().startGamepads());
        pad_.emplace();
        ticks(2);  // the controller is opened
        return scene;
    }
    // The pad goes first, while the stage and its host still exist; the base class takes those
    // down next.
    void TearDown() override {
        pad_.reset();
        GameSceneTest::TearDown();
    }
    std::optional<VirtualPad> pad_;
};

// Presses and releases a button with a tick after each. Without the first tick the press and
// release would fall into the same frame; the second lets the release arrive before another press,
// which the case with two presses of Start relies on.
void pressButton(VirtualPad& pad, const std::function<void(int)>& step,
                 SDL_GameControllerButton button) {
    pad.setButton(button, true);
    step(1);
    pad.setButton(button, false);
    step(1);
}

TEST_P(GamepadPlay, TheControllerAloneThrowsStrikesAndPauses) {
    const PadCase& c = GetParam();
    GameScene* scene = startWithPad();
    ASSERT_TRUE(pad_->isPlugged()) << SDL_GetError();
    ASSERT_EQ(engine::GamepadDispatcher::instance().connectedCount(), 1);
    Captain* captain = scene->getCaptain();
    // Forgets the sounds played while the run started, so that a jump found later comes from the
    // case's own input.
    engine::SoundPlayer::instance().clearPlayed();
    // The cases are plain functions outside the fixture and cannot reach its protected ticks, so
    // it is handed to them wrapped in a lambda.
    c.act(*pad_, [this](int n) { ticks(n); });
    EXPECT_EQ(scene->isPaused(), c.paused);
    // A throw shows as a jump sound and a strike as exactly one action running on the right arm.
    // Both are compared with the flags in either direction, so a case also fails if it does
    // something it should not.
    EXPECT_EQ(jumps(effects()) > 0, c.threw);
    EXPECT_EQ(captain->getPart(Captain::Part::RightArm)->getNumberOfRunningActions() == 1,
              c.struck);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GamepadPlay,
    ::testing::Values(PadCase{"AThrowsAtTheMark",
                              [](VirtualPad& pad, const std::function<void(int)>& step) {
                                  pressButton(pad, step, SDL_CONTROLLER_BUTTON_A);
                              },
                              false, true, false},
                      PadCase{"ARightStickFlickThrows",
                              [](VirtualPad& pad, const std::function<void(int)>& step) {
                                  // The first argument picks the stick, false being the right one.
                                  // It is pushed almost fully to the side for one tick and then
                                  // let go.
                                  pad.setStick(false, 1.0f, 0.2f);
                                  step(1);
                                  pad.setStick(false, 0.0f, 0.0f);
                                  step(1);
                              },
                              false, true, false},
                      PadCase{"ARightStickLeaningSoftlyDoesNotThrow",
                              [](VirtualPad& pad, const std::function<void(int)>& step) {
                                  // Half a push held for two ticks must stay below what counts as
                                  // a flick.
                                  pad.setStick(false, 0.5f, 0.0f);
                                  step(2);
                              },
                              false, false, false},
                      PadCase{"XStrikes",
                              [](VirtualPad& pad, const std::function<void(int)>& step) {
                                  pressButton(pad, step, SDL_CONTROLLER_BUTTON_X);
                              },
                              false, false, true},
                      PadCase{"TheRightTriggerStrikes",
                              [](VirtualPad& pad, const std::function<void(int)>& step) {
                                  pad.setTrigger(true, 1.0f);
                                  step(1);
                                  pad.setTrigger(true, 0.0f);
                                  step(1);
                              },
                              false, false, true},
                      PadCase{"AHalfPulledTriggerDoesNothing",
                              [](VirtualPad& pad, const std::function<void(int)>& step) {
                                  // The counterpart of the full pull above: 0.3 of the way must
                                  // not count as a strike.
                                  pad.setTrigger(true, 0.3f);
                                  step(2);
                              },
                              false, false, false},
                      PadCase{"StartPauses",
                              [](VirtualPad& pad, const std::function<void(int)>& step) {
                                  pressButton(pad, step, SDL_CONTROLLER_BUTTON_START);
                              },
                              true, false, false},
                      PadCase{"BGoesBackToThePause",
                              [](VirtualPad& pad, const std::function<void(int)>& step) {
                                  pressButton(pad, step, SDL_CONTROLLER_BUTTON_B);
                              },
                              true, false, false},
                      PadCase{"StartTwiceResumes",
                              [](VirtualPad& pad, const std::function<void(int)>& step) {
                                  pressButton(pad, step, SDL_CONTROLLER_BUTTON_START);
                                  pressButton(pad, step, SDL_CONTROLLER_BUTTON_START);
                              },
                              false, false, false},
                      PadCase{"PullingItOutPauses",
                              [](VirtualPad& pad, const std::function<void(int)>& step) {
                                  // The pause must come from the loss of the controller itself, as
                                  // no button is pressed in this case.
                                  pad.unplug();
                                  step(2);
                              },
                              true, false, false},
                      PadCase{"WhilePausedAThrowsNothing",
                              [](VirtualPad& pad, const std::function<void(int)>& step) {
                                  pressButton(pad, step, SDL_CONTROLLER_BUTTON_START);
                                  // The throw tried here is a full push of the right stick, made
                                  // after Start has paused the run. The pause must remain and no
                                  // jump sound may be played.
                                  pad.setStick(false, 1.0f, 0.0f);
                                  step(1);
                              },
                              true, false, false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(GamepadPlay, TheLeftStickMovesTheMarkWithinTheCaptainsReach) {
    GameScene* scene = startWithPad();
    PadAiming* aiming = aimingOf(scene);
    ASSERT_NE(aiming, nullptr);
    Captain* captain = scene->getCaptain();
    EXPECT_FALSE(aiming->isMarkShown()) << "no mark before the controller is used";
    // The mark is measured from the captain, so that his own movement is not taken for movement by
    // the stick.
    const engine::Vec2 before = aiming->getMark() - captain->getPosition();
    pad_->setStick(true, 1.0f, 0.0f);
    ticks(12);  // a tenth of a second
    const engine::Vec2 after = aiming->getMark() - captain->getPosition();
    EXPECT_TRUE(aiming->isMarkShown());
    // At full speed a tenth of a second moves the mark by 0.1 of kMarkSpeed; half of that is
    // enough to pass, which leaves room for a slow start.
    EXPECT_GT(after.x - before.x, 0.05f * PadAiming::kMarkSpeed);
    EXPECT_NEAR(after.y, before.y, 1.0f) << "straight right";
    // Held for long, it stops at the reach and inside the visible sea.
    pad_->setStick(true, -1.0f, -1.0f);
    // Three seconds towards the lower left corner, long enough to run into the limits; the half
    // unit added to the reach below allows for rounding.
    ticks(360);
    const engine::Vec2 far = aiming->getMark() - captain->getPosition();
    EXPECT_LE(far.length(), PadAiming::kReach + 0.5f);
    const engine::Vec2 mark = aiming->getMark();
    EXPECT_GE(mark.x, 0.0f);
    EXPECT_GE(mark.y, 0.0f);
    // The D-pad moves it too.
    pad_->setStick(true, 0.0f, 0.0f);
    ticks(1);
    // A new starting point, taken after the stick has been centred for a tick, so that the next
    // difference is the D-pad's alone.
    const engine::Vec2 rest = aiming->getMark() - captain->getPosition();
    pad_->setButton(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    ticks(12);
    pad_->setButton(SDL_CONTROLLER_BUTTON_DPAD_UP, false);
    ticks(1);
    const engine::Vec2 up = aiming->getMark() - captain->getPosition();
    EXPECT_GT(up.y - rest.y, 0.05f * PadAiming::kMarkSpeed);
}

TEST_F(GamepadPlay, AThrowsTheCaptainTowardsTheMark) {
    GameScene* scene = startWithPad();
    PadAiming* aiming = aimingOf(scene);
    ASSERT_NE(aiming, nullptr);
    Captain* captain = scene->getCaptain();
    // The mark to the captain's left, then a throw: he flies that way.
    pad_->setStick(true, -1.0f, 0.0f);
    // A full second to the left brings the mark over to his other side; the assertion below makes
    // sure of it before the throw.
    ticks(120);
    pad_->setStick(true, 0.0f, 0.0f);
    ticks(1);
    ASSERT_LT(aiming->getMark().x, captain->getPosition().x);
    const float x = captain->getPositionX();
    pad_->setButton(SDL_CONTROLLER_BUTTON_A, true);
    ticks(1);
    pad_->setButton(SDL_CONTROLLER_BUTTON_A, false);
    ticks(20);
    // The margin of 10 units keeps a small sway from passing as a flight to the left.
    EXPECT_LT(captain->getPositionX(), x - 10.0f);
}

TEST_F(GamepadPlay, TheStrikeHintOnScreenNamesTheDeviceLastUsed) {
    GameScene* scene = startWithPad();
    RunHints* hints = hintsOf(scene);
    ASSERT_NE(hints, nullptr);
    ASSERT_TRUE(hints->isStrikeHintShown());
    // The same label is read again after each input, so its text has to change in place.
    const engine::Label* label = hints->getStrikeLabel();
    const std::string strike = TolvanI18n::tr("hintStrike");
    EXPECT_EQ(label->getString(), strike + "\nSpace");
    // Y is pressed because the hint must change device without a strike being made. The text then
    // names X, the button that strikes, and not the one just pressed.
    pressButton(
        *pad_, [this](int n) { ticks(n); }, SDL_CONTROLLER_BUTTON_Y);
    EXPECT_EQ(label->getString(), strike + "\nX");
    // A key on the keyboard, through SDL's events as a window gives it.
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_LSHIFT;
    // SDL copies the event into its queue, so the same variable can be changed and pushed again as
    // the release. One tick then handles both.
    SDL_PushEvent(&key);
    key.type = SDL_KEYUP;
    SDL_PushEvent(&key);
    ticks(1);
    EXPECT_EQ(label->getString(), strike + "\nSpace");
    EXPECT_TRUE(hints->isStrikeHintShown()) << "neither press struck";
}

}  // namespace
