// Game controllers in the engine: SDL's virtual controller plugged into a headless host, its
// sticks through the dead zone, and what a button nobody takes becomes.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Stage.h"
#include "engine/input/GamepadDispatcher.h"
#include "engine/input/KeyboardDispatcher.h"
#include "engine/input/KeyboardListener.h"
#include "engine/platform/Gamepads.h"
#include "engine/platform/HeadlessHost.h"
#include "support/VirtualPad.h"

using engine::GamepadButton;
using engine::GamepadDispatcher;
using engine::Gamepads;
using engine::Key;
using testsupport::VirtualPad;

namespace {

TEST(Gamepads, AStickRestingInsideTheDeadZoneReadsNought) {
    // Nine tenths of the dead zone on SDL's axis scale, whose largest value is 32767.
    const Sint16 inside = static_cast<Sint16>(32767 * Gamepads::kDeadZone * 0.9f);
    EXPECT_EQ(Gamepads::shapeStick(inside, 0).length(), 0.0f);
    EXPECT_EQ(Gamepads::shapeStick(inside / 2, inside / 2).length(), 0.0f) << "round, not square";
    EXPECT_EQ(Gamepads::shapeAxis(-inside), 0.0f);
    // Past it the value grows from nought, all the way to one; SDL's y (down) becomes up.
    const engine::Vec2 full = Gamepads::shapeStick(32767, 0);
    EXPECT_NEAR(full.x, 1.0f, 1e-5f);
    // A Sint16 reaches one step further down than up, so -32768 must still come out as one.
    EXPECT_NEAR(Gamepads::shapeStick(0, -32768).y, 1.0f, 1e-5f);
    EXPECT_NEAR(Gamepads::shapeStick(0, 32767).y, -1.0f, 1e-5f);
    // One hundredth past the edge of the dead zone. The result must start near nought; passing the
    // raw value through would make the stick jump as it leaves the zone.
    const float justPast =
        Gamepads::shapeStick(static_cast<Sint16>(32767 * (Gamepads::kDeadZone + 0.01f)), 0).x;
    EXPECT_GT(justPast, 0.0f);
    EXPECT_LT(justPast, 0.05f);
    // Both axes at full would have length 1.41, so the pair has to be brought back to one.
    const engine::Vec2 diagonal = Gamepads::shapeStick(32767, 32767);
    EXPECT_NEAR(diagonal.length(), 1.0f, 1e-4f) << "a corner is no faster than an edge";
}

// A scene whose keyboard listener writes down the keys it hears.
class GamepadKeys : public ::testing::Test {
protected:
    // The host comes first, then the scene and its listener, and controllers are started last with
    // none plugged in by the test yet. The listener returns true, so it takes each key it hears.
    // It notes presses only, never releases.
    void SetUp() override {
        host_ = std::make_unique<engine::HeadlessHost>(320, 180);
        scene_ = engine::Scene::create();
        engine::Stage::instance().runWithScene(scene_);
        engine::Stage::instance().applySceneChanges();
        auto* listener = engine::KeyboardListener::create();
        listener->onKeyPressed = [this](Key key) {
            heard_.push_back(key);
            return true;
        };
        engine::KeyboardDispatcher::instance().addListener(listener, scene_);
        ASSERT_TRUE(host_->startGamepads());
    }
    // The controller is dropped first, while the host it was plugged into still exists.
    void TearDown() override {
        pad_.reset();
        host_.reset();
    }
    // The tick lets the host notice the new controller; before it, the dispatcher's count has not
    // changed. When called again, the new pad is built before the old one is destroyed.
    void plug() {
        pad_ = std::make_unique<VirtualPad>();
        host_->tick(1);
    }
    // Press and release each get a tick of their own, so the host sees two separate changes and
    // the button is up again on return.
    void press(SDL_GameControllerButton button) {
        pad_->setButton(button, true);
        host_->tick(1);
        pad_->setButton(button, false);
        host_->tick(1);
    }
    std::unique_ptr<engine::HeadlessHost> host_;
    engine::Scene* scene_ = nullptr;
    std::unique_ptr<VirtualPad> pad_;
    std::vector<Key> heard_;
};

TEST_F(GamepadKeys, PluggingInAndPullingOutAreHeard) {
    EXPECT_EQ(GamepadDispatcher::instance().connectedCount(), 0);
    plug();
    ASSERT_TRUE(pad_->isPlugged()) << SDL_GetError();
    EXPECT_EQ(GamepadDispatcher::instance().connectedCount(), 1);
    // Held on purpose and never let go by the test, so only the unplugging below can bring the key
    // up.
    pad_->setButton(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
    host_->tick(1);
    EXPECT_TRUE(engine::KeyboardDispatcher::instance().isKeyDown(Key::Down));
    pad_->unplug();
    host_->tick(1);
    EXPECT_EQ(GamepadDispatcher::instance().connectedCount(), 0);
    EXPECT_FALSE(engine::KeyboardDispatcher::instance().isKeyDown(Key::Down))
        << "what the controller held is let go";
    plug();
    EXPECT_EQ(GamepadDispatcher::instance().connectedCount(), 1) << "and it comes back";
}

struct ButtonKey {
    SDL_GameControllerButton button;
    Key key;
};

TEST_F(GamepadKeys, AButtonNobodyTakesIsTheKeyOfTheSameJob) {
    plug();
    // Goes through the buttons that have a key. B and Back both mean Escape, and the shoulders
    // step back and forth like BackTab and Tab. One press must give exactly one key, and the key
    // must be up again afterwards.
    for (const ButtonKey& c : {ButtonKey{SDL_CONTROLLER_BUTTON_A, Key::Enter},
                               ButtonKey{SDL_CONTROLLER_BUTTON_B, Key::Escape},
                               ButtonKey{SDL_CONTROLLER_BUTTON_BACK, Key::Escape},
                               ButtonKey{SDL_CONTROLLER_BUTTON_START, Key::P},
                               ButtonKey{SDL_CONTROLLER_BUTTON_DPAD_UP, Key::Up},
                               ButtonKey{SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::Down},
                               ButtonKey{SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::Left},
                               ButtonKey{SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::Right},
                               ButtonKey{SDL_CONTROLLER_BUTTON_LEFTSHOULDER, Key::BackTab},
                               ButtonKey{SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Key::Tab}}) {
        heard_.clear();
        press(c.button);
        ASSERT_EQ(heard_.size(), 1u) << c.button;
        EXPECT_EQ(heard_[0], c.key) << c.button;
        EXPECT_FALSE(engine::KeyboardDispatcher::instance().isKeyDown(c.key)) << "let go again";
    }
    heard_.clear();
    // A button without a key is still heard from the controller, which therefore counts as in use.
    press(SDL_CONTROLLER_BUTTON_Y);
    EXPECT_TRUE(heard_.empty()) << "Y has no key";
    EXPECT_TRUE(GamepadDispatcher::instance().isInUse());
}

TEST_F(GamepadKeys, TheLeftStickIsTheArrowsOncePerPush) {
    plug();
    // The first argument picks the left stick, and y points up, so -1 is down. Held for three
    // ticks it must give one Down, not three.
    pad_->setStick(true, 0.0f, -1.0f);
    host_->tick(3);
    pad_->setStick(true, 0.1f, -0.9f);  // still down: no second press
    host_->tick(3);
    // Back at the centre the arrow is let go, and only then can the next push count as a new one.
    pad_->setStick(true, 0.0f, 0.0f);
    host_->tick(1);
    pad_->setStick(true, 1.0f, 0.0f);
    host_->tick(1);
    pad_->setStick(true, 0.0f, 0.0f);
    host_->tick(1);
    pad_->setStick(true, 0.3f, 0.0f);  // a nudge inside the gap is no arrow
    host_->tick(1);
    // Five stick moves after the first leave just two keys: the lean to (0.1, -0.9) is still the
    // same push, and 0.3 is too weak to start one.
    EXPECT_EQ(heard_, (std::vector<Key>{Key::Down, Key::Right}));
    EXPECT_FALSE(engine::KeyboardDispatcher::instance().isKeyDown(Key::Right));
}

}  // namespace
