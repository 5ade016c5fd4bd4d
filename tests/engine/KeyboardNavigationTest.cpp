// Keys through a screen of buttons: focus order, pressing, paging, going back, and a panel on
// top taking the keys from the screen below.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/core/Scene.h"
#include "engine/core/Stage.h"
#include "engine/files/AssetFiles.h"
#include "engine/input/KeyboardDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/KeyboardNavigation.h"

using namespace engine;

namespace {

// Each test gets six buttons: 0 to 2 are a, b and c, 3 is the main button, and 4 and 5 turn the
// pages. Only the first four are added to the focus order. Clicks and the back action append to
// one list, so a test can compare what was pressed and in which order.
class KeyboardNavigationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The asset root is global, so the old one is kept for TearDown to put back.
        oldRoot = AssetFiles::getRoot();
        AssetFiles::setRoot(BRINEHOOK_FIXTURE_DIR);
        Stage::instance().reset();
        KeyboardDispatcher::instance().removeAllListeners();
        scene = Scene::create();
        Stage::instance().runWithScene(scene);
        Stage::instance().applySceneChanges();
        for (const char* name : {"a", "b", "c", "main", "left", "right"}) {
            Button* button = Button::create("pictures/button_normal.png");
            // A fatal failure ends SetUp and GoogleTest then skips the test body, so no test
            // indexes into a list with fewer than six buttons. TearDown still runs.
            ASSERT_NE(button, nullptr);
            button->setName(name);
            button->addClickEventListener([this](Button* b) { pressed.push_back(b->getName()); });
            scene->addChild(button);
            buttons.push_back(button);
        }
        keys = KeyboardNavigation::create();
        for (int i = 0; i < 4; ++i) keys->addButton(buttons[i]);
        keys->setMainButton(buttons[3]);
        keys->setPageButtons(buttons[4], buttons[5]);
        keys->setBackAction([this] { pressed.push_back("back"); });
        scene->addChild(keys);
    }
    void TearDown() override {
        // Stage, dispatchers and texture cache are shared by all tests, so each is emptied here.
        // The pool is drained last, after they have let go of their objects.
        Stage::instance().reset();
        KeyboardDispatcher::instance().removeAllListeners();
        TouchDispatcher::instance().removeAllListeners();
        TextureCache::instance().removeAll();
        AssetFiles::setRoot(oldRoot);
        AutoreleasePool::drain();
    }

    // The release matters: the dispatcher passes on a held key only once, so without it a second
    // press of the same key would be dropped.
    static void press(Key key) {
        KeyboardDispatcher::instance().handleKey(key, true);
        KeyboardDispatcher::instance().handleKey(key, false);
    }
    // An empty name stands for no focus at all.
    std::string focused() const {
        Button* button = keys->getFocusedButton();
        return button ? button->getName() : "";
    }

    std::string oldRoot;
    Scene* scene = nullptr;
    std::vector<Button*> buttons;
    KeyboardNavigation* keys = nullptr;
    std::vector<std::string> pressed;
};

TEST_F(KeyboardNavigationTest, TheMainButtonHasTheFocusFirstAndEnterOrSpacePressIt) {
    EXPECT_EQ(focused(), "main");
    EXPECT_TRUE(buttons[3]->isFocused());
    press(Key::Enter);
    press(Key::Space);
    EXPECT_EQ(pressed, (std::vector<std::string>{"main", "main"}));
}

TEST_F(KeyboardNavigationTest, TabWalksThePressableButtonsBothWaysAndWrapsAround) {
    buttons[1]->setVisible(false);  // hidden and disabled buttons are stepped over
    buttons[2]->setEnabled(false);
    std::vector<std::string> walk;
    for (int i = 0; i < 3; ++i) {
        press(Key::Tab);
        walk.push_back(focused());
    }
    press(Key::BackTab);
    walk.push_back(focused());
    // The order is a, b, c, main, with b and c stepped over. Tab from main wraps to a, then goes
    // to main and to a again; BackTab returns to main.
    EXPECT_EQ(walk, (std::vector<std::string>{"a", "main", "a", "main"}));
    // Only one ring at a time.
    EXPECT_FALSE(buttons[0]->isFocused());
    EXPECT_TRUE(buttons[3]->isFocused());
    press(Key::Tab);
    press(Key::Enter);
    EXPECT_EQ(pressed, (std::vector<std::string>{"a"}));
}

TEST_F(KeyboardNavigationTest, AFocusedButtonThatGoesAwayHandsTheFocusBackToTheMainOne) {
    press(Key::Tab);
    ASSERT_EQ(focused(), "a");
    // The navigation is not told that its focused button was hidden. The next key must notice it,
    // so Enter presses main and not a.
    buttons[0]->setVisible(false);
    press(Key::Enter);
    EXPECT_EQ(pressed, (std::vector<std::string>{"main"}));
    EXPECT_TRUE(buttons[3]->isFocused());
}

TEST_F(KeyboardNavigationTest, ArrowsPressThePageButtonsAndEscRunsTheBackAction) {
    press(Key::Left);
    press(Key::Right);
    buttons[5]->setVisible(false);  // the last page: its arrow is gone, and so is the key's use
    press(Key::Right);
    press(Key::Escape);
    press(Key::Backspace);
    // The second Right finds its button hidden and adds nothing. Escape and Backspace both run the
    // back action, which gives two entries.
    EXPECT_EQ(pressed, (std::vector<std::string>{"left", "right", "back", "back"}));
    EXPECT_EQ(focused(), "main") << "paging keeps the focus where it was";
}

TEST_F(KeyboardNavigationTest, ADisabledNavigationHearsNoKeyAndShowsNoRing) {
    // A panel on top with its own navigation takes the keys meanwhile.
    Button* ok = Button::create("pictures/button_normal.png");
    ok->addClickEventListener([this](Button*) { pressed.push_back("ok"); });
    scene->addChild(ok, 10);
    KeyboardNavigation* panel = KeyboardNavigation::create();
    panel->setMainButton(ok);
    scene->addChild(panel, 10);
    // Disabling takes the ring off at once, before any key arrives.
    keys->setEnabled(false);
    EXPECT_FALSE(buttons[3]->isFocused());
    press(Key::Enter);
    // If the disabled navigation below still listened, this key would reach it and add "back" to
    // the list.
    press(Key::Escape);  // the panel has no back action: nobody uses it
    EXPECT_EQ(pressed, (std::vector<std::string>{"ok"}));
    panel->removeFromParent();
    ok->removeFromParent();
    // Enabling brings the ring back to the main button without a key press.
    keys->setEnabled(true);
    EXPECT_TRUE(buttons[3]->isFocused());
    press(Key::Enter);
    EXPECT_EQ(pressed, (std::vector<std::string>{"ok", "main"}));
}

TEST_F(KeyboardNavigationTest, APausedScreenHearsNoKeys) {
    // Only the navigation node is paused, not the scene or its buttons; that is enough, because
    // the dispatcher passes over paused nodes.
    keys->pause();
    press(Key::Enter);
    EXPECT_TRUE(pressed.empty());
}

}  // namespace
