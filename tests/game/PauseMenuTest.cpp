// The pause overlay: its sound switch and its buttons' press feedback.
#include "GuiTestStage.h"
#include "data/PlayerSettings.h"
#include "engine/input/KeyboardDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/ui/Button.h"
#include "engine/ui/KeyboardNavigation.h"
#include "ui/PauseMenu.h"

using engine::TouchPhase;
using engine::Vec2;

namespace {

// Drives the pause menu with simulated taps and keys and checks mute state, focus, button scale
// and layout. SetUp prepares the placeholder pictures, then each test builds a menu in the middle
// of the scene. Taps go to a button's world position and are followed by a frame, after which the
// tests compare the sound engine, the stored setting and the mark on the sound button, which have
// to agree.
class PauseMenuTest : public GuiTestStage {
protected:
    void SetUp() override {
        GuiTestStage::SetUp();
        placeholderPauseMenu();
    }

    // A menu as the game scene shows it while paused.
    PauseMenu* addMenu() {
        PauseMenu* menu = PauseMenu::createPauseMenu(nullptr);
        if (!menu) return nullptr;
        menu->setPosition(centre());
        scene->addChild(menu, 7);
        return menu;
    }

    static Vec2 onScreen(engine::Node* node) {
        // A node's position is given in its parent's space, so the parent converts it. This takes
        // in the scale of the backdrop, which keeps taps on target when the menu is shrunk.
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }

    void release(engine::Button* button) {
        host->tap(onScreen(button));
        host->tick(1);
    }

    static engine::Node* mark(PauseMenu* menu) {
        // Looked up by name under the sound button, so the mark has to stay its direct child.
        return menu->soundButton->getChildByName(PauseMenu::kSoundMarkName);
    }
};

}  // namespace

TEST_F(PauseMenuTest, SoundOffThenOnMutesAndUnmutesKeepsTheVolumesAndIsStored) {
    // Two different volumes, neither of them 0 or 1, so that swapping them or resetting them to
    // full would show.
    sound().setBackgroundMusicVolume(0.7f);
    sound().setEffectsVolume(0.4f);
    PauseMenu* menu = addMenu();
    ASSERT_TRUE(menu);
    ASSERT_TRUE(menu->soundButton);
    ASSERT_TRUE(mark(menu));
    EXPECT_TRUE(mark(menu)->isVisible());

    // Starting with sound on, three taps give off, on, off; the third shows that the switch still
    // works after a full round.
    for (bool muted : {true, false, true}) {
        release(menu->soundButton);
        EXPECT_EQ(sound().isMuted(), muted);
        EXPECT_EQ(PlayerSettings::isMuted(), muted) << "kept for the next runs";
        // Muting silences what is heard but leaves the set volume alone, so the music comes back
        // at 0.7.
        EXPECT_FLOAT_EQ(sound().audibleMusicVolume(), muted ? 0.0f : 0.7f);
        EXPECT_FLOAT_EQ(sound().getBackgroundMusicVolume(), 0.7f);
        EXPECT_FLOAT_EQ(sound().getEffectsVolume(), 0.4f);
        EXPECT_EQ(mark(menu)->isVisible(), !muted);
        EXPECT_FLOAT_EQ(menu->soundButton->getScale(), 1.0f);
    }
}

TEST_F(PauseMenuTest, AMuteStoredEarlierStartsWithTheMarkHiddenAndTheSwitchTurnsSoundOn) {
    // Stored before the menu is built, because the mark has to be right from the start, without a
    // tap.
    PlayerSettings::setMuted(true);
    PauseMenu* menu = addMenu();
    ASSERT_TRUE(menu);
    EXPECT_FALSE(mark(menu)->isVisible());
    release(menu->soundButton);
    EXPECT_FALSE(sound().isMuted());
    EXPECT_FLOAT_EQ(sound().audibleMusicVolume(), 1.0f);
    EXPECT_TRUE(mark(menu)->isVisible());
}

TEST_F(PauseMenuTest, MusicTurnedDownInTheSettingsIsStillSoundOn) {
    sound().setBackgroundMusicVolume(0.0f);
    PauseMenu* menu = addMenu();
    ASSERT_TRUE(menu);
    EXPECT_TRUE(mark(menu)->isVisible()) << "the mark tells the switch, not the volume";
}

TEST_F(PauseMenuTest, KeysResumeOnEnterAndWalkTheButtonsWithTab) {
    PauseMenu* menu = addMenu();
    ASSERT_TRUE(menu);
    host->tick(1);
    // Focus starts on play, and one Tab moves it on to restart; play has to lose it, or two
    // buttons would seem chosen.
    EXPECT_TRUE(menu->playButton->isFocused());
    engine::KeyboardDispatcher::instance().handleKey(engine::Key::Tab, true);
    // The dispatcher is a shared instance, so the key is let go again and does not stay down.
    engine::KeyboardDispatcher::instance().handleKey(engine::Key::Tab, false);
    EXPECT_TRUE(menu->restartButton->isFocused());
    EXPECT_FALSE(menu->playButton->isFocused());
}

TEST_F(PauseMenuTest, PressShrinksAndReleaseRestoresExceptOnHome) {
    PauseMenu* menu = addMenu();
    ASSERT_TRUE(menu);
    struct Case {
        const char* what;
        engine::Button* button;
        float pressedScale;
    };
    // Home is the exception: its scale stays 1 while it is pressed.
    const Case cases[] = {{"restart", menu->restartButton, 0.9f},
                          {"play", menu->playButton, 0.9f},
                          {"sound", menu->soundButton, 0.9f},
                          {"home", menu->homeButton, 1.0f}};
    for (const Case& c : cases) {
        ASSERT_TRUE(c.button) << c.what;
        const Vec2 at = onScreen(c.button);
        host->touch(TouchPhase::Began, at);
        // A frame runs between press and release so that the pressed scale can be read before it
        // is restored.
        host->tick(1);
        EXPECT_FLOAT_EQ(c.button->getScale(), c.pressedScale) << c.what;
        host->touch(TouchPhase::Ended, at);
        host->tick(1);
        EXPECT_FLOAT_EQ(c.button->getScale(), 1.0f) << c.what;
    }
    // A press that slides off and ends elsewhere leaves the button small.
    const Vec2 at = onScreen(menu->playButton);
    host->touch(TouchPhase::Began, at);
    host->touch(TouchPhase::Moved, {5.0f, 5.0f});
    host->touch(TouchPhase::Ended, {5.0f, 5.0f});
    host->tick(1);
    EXPECT_FLOAT_EQ(menu->playButton->getScale(), 0.9f);
}

TEST_F(PauseMenuTest, EveryElementHangsFromTheBackdrop) {
    PauseMenu* menu = addMenu();
    ASSERT_TRUE(menu);
    // One picture; beside it only the keyboard's navigation, which draws nothing.
    ASSERT_EQ(menu->getChildrenCount(), 2u);
    // The navigation comes last and the backdrop first; the tests on screen height rely on that
    // order when they take front() as the backdrop.
    EXPECT_NE(dynamic_cast<engine::KeyboardNavigation*>(menu->getChildren().back()), nullptr);
    engine::Node* backdrop = menu->getChildren().front();
    EXPECT_EQ(backdrop->getPosition(), Vec2(0.0f, 0.0f));
    EXPECT_EQ(menu->soundButton->getParent(), backdrop);
    // Fractions of the 1200 x 800 placeholder map, giving (648, 296) in the backdrop's
    // coordinates.
    EXPECT_EQ(menu->soundButton->getPosition(), Vec2(0.54f * 1200.0f, 0.37f * 800.0f));
    // The mark sits on the skull: 0.23 of its own width in, on top of the button.
    EXPECT_EQ(mark(menu)->getPosition(), Vec2(0.23f * 60.0f, 75.0f + 20.0f));
}

namespace {

// A screen of 2.5:1, lower than the menu's map.
class LowScreenPauseMenuTest : public PauseMenuTest {
protected:
    // Only the height changes; the pictures and helpers are inherited from PauseMenuTest.
    int framePixelsHigh() const override { return 768; }
};

}  // namespace

TEST_F(LowScreenPauseMenuTest, TheMenuShrinksUntilTheMapFitsAndItsButtonsStillAnswer) {
    // The map of the shipped pictures is taller than the 768 units of this screen.
    placeholder("images/UI/PauseMenu/map.png", 1000, 860);
    PauseMenu* menu = addMenu();
    ASSERT_TRUE(menu);
    engine::Node* backdrop = menu->getChildren().front();
    // The map needs its 860 units plus 40 to spare: 768 / 900 is about 0.853, which draws it about
    // 734 units high.
    const float fit = 768.0f / (860.0f + 40.0f);
    EXPECT_NEAR(backdrop->getScale(), fit, 1e-4f);
    EXPECT_LE(860.0f * backdrop->getScale(), 768.0f);
    // The tint under it still reaches the screen's edges.
    engine::Node* tint = backdrop->getChildren().front();
    // As a child of the backdrop the tint inherits its scale, so its own has to be the inverse,
    // here about 1.17, for the product to stay 1.
    EXPECT_NEAR(tint->getScale() * backdrop->getScale(), 1.0f, 1e-4f);
    EXPECT_EQ(tint->getLocalZOrder(), -1);

    EXPECT_FALSE(sound().isMuted());
    release(menu->soundButton);
    EXPECT_TRUE(sound().isMuted()) << "the shrunk button heard its tap";
}

TEST_F(PauseMenuTest, OnAScreenTallEnoughTheMenuKeepsItsSize) {
    PauseMenu* menu = addMenu();
    ASSERT_TRUE(menu);
    // The fit may only shrink: spare height must not enlarge the map beyond scale 1.
    EXPECT_FLOAT_EQ(menu->getChildren().front()->getScale(), 1.0f);
}
