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
#include "engine/ui/InputHints.h"
#include "engine/ui/KeyboardNavigation.h"

using namespace engine;

namespace {

// Each test starts from six buttons in one scene. Indices 0 to 3 are walked by Tab, 3 is also the
// main button, and 4 and 5 are the page buttons. Clicks and the back action append to one list, so
// a single comparison shows what was pressed, how often and in which order.
class KeyboardNavigationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The root is shared by the whole process, so the old one is kept before it is replaced;
        // TearDown puts it back.
        oldRoot = AssetFiles::getRoot();
        AssetFiles::setRoot(BRINEHOOK_FIXTURE_DIR);
        Stage::instance().reset();
        // The dispatcher outlives a test, and a listener left from an earlier one would hear this
        // test's keys.
        KeyboardDispatcher::instance().removeAllListeners();
        scene = Scene::create();
        Stage::instance().runWithScene(scene);
        // No tick runs in SetUp and most tests press keys straight away, so the scene change is
        // carried out here.
        Stage::instance().applySceneChanges();
        for (const char* name : {"a", "b", "c", "main", "left", "right"}) {
            Button* button = Button::create("pictures/button_normal.png");
            // A fatal failure in SetUp makes gtest skip the test body, so the fixed indices into
            // buttons never meet a shorter list.
            ASSERT_NE(button, nullptr);
            button->setName(name);
            button->addClickEventListener([this](Button* b) { pressed.push_back(b->getName()); });
            scene->addChild(button);
            buttons.push_back(button);
        }
        keys = KeyboardNavigation::create();
        // The order of adding is the Tab order: a, b, c, main.
        for (int i = 0; i < 4; ++i) keys->addButton(buttons[i]);
        keys->setMainButton(buttons[3]);
        keys->setPageButtons(buttons[4], buttons[5]);
        keys->setBackAction([this] { pressed.push_back("back"); });
        scene->addChild(keys);
    }
    // The stage, the dispatchers and the cache let go of their objects first, and the pool is
    // drained last.
    void TearDown() override {
        Stage::instance().reset();
        KeyboardDispatcher::instance().removeAllListeners();
        TouchDispatcher::instance().removeAllListeners();
        TextureCache::instance().removeAll();
        AssetFiles::setRoot(oldRoot);
        AutoreleasePool::drain();
    }

    // One full stroke, down and then up. The tests expect one entry per stroke, so the navigation
    // may act on only one of the two events.
    static void press(Key key) {
        KeyboardDispatcher::instance().handleKey(key, true);
        KeyboardDispatcher::instance().handleKey(key, false);
    }
    // No focus reads as an empty name, which fails a comparison readably instead of following a
    // null pointer.
    std::string focused() const {
        Button* button = keys->getFocusedButton();
        return button ? button->getName() : "";
    }

    std::string oldRoot;
    Scene* scene = nullptr;
    // Plain pointers that own nothing; the buttons live in the scene.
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

// From main, Tab wraps to a, steps over b and c to main, and wraps to a again. BackTab then goes
// from a, the first, round to main, the last.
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
    EXPECT_EQ(walk, (std::vector<std::string>{"a", "main", "a", "main"}));
    // Only one ring at a time.
    EXPECT_FALSE(buttons[0]->isFocused());
    EXPECT_TRUE(buttons[3]->isFocused());
    // Enter has to press the button Tab reached, not the main one.
    press(Key::Tab);
    press(Key::Enter);
    EXPECT_EQ(pressed, (std::vector<std::string>{"a"}));
}

TEST_F(KeyboardNavigationTest, AFocusedButtonThatGoesAwayHandsTheFocusBackToTheMainOne) {
    press(Key::Tab);
    ASSERT_EQ(focused(), "a");
    buttons[0]->setVisible(false);
    // The focus has to move before the key is used: this one stroke presses main, so it is neither
    // lost nor given to the hidden button.
    press(Key::Enter);
    EXPECT_EQ(pressed, (std::vector<std::string>{"main"}));
    EXPECT_TRUE(buttons[3]->isFocused());
}

// These buttons were added without rows, which is when Left and Right turn pages. Five strokes
// leave four entries, since the second Right finds its button hidden.
TEST_F(KeyboardNavigationTest, ArrowsPressThePageButtonsAndEscRunsTheBackAction) {
    press(Key::Left);
    press(Key::Right);
    buttons[5]->setVisible(false);  // the last page: its arrow is gone, and so is the key's use
    press(Key::Right);
    press(Key::Escape);
    press(Key::Backspace);
    EXPECT_EQ(pressed, (std::vector<std::string>{"left", "right", "back", "back"}));
    EXPECT_EQ(focused(), "main") << "paging keeps the focus where it was";
}

TEST_F(KeyboardNavigationTest, ADisabledNavigationHearsNoKeyAndShowsNoRing) {
    // A panel on top with its own navigation takes the keys meanwhile.
    Button* ok = Button::create("pictures/button_normal.png");
    ok->addClickEventListener([this](Button*) { pressed.push_back("ok"); });
    scene->addChild(ok, 10);
    KeyboardNavigation* panel = KeyboardNavigation::create();
    // A main button is enough for a navigation to have a focus; ok is never added to the Tab
    // order.
    panel->setMainButton(ok);
    scene->addChild(panel, 10);
    // The ring has to go at once, since no tick runs before the next check.
    keys->setEnabled(false);
    EXPECT_FALSE(buttons[3]->isFocused());
    press(Key::Enter);
    press(Key::Escape);  // the panel has no back action: nobody uses it
    EXPECT_EQ(pressed, (std::vector<std::string>{"ok"}));
    // The panel goes before the lower navigation is enabled again, so only one of them is there to
    // answer the next Enter.
    panel->removeFromParent();
    ok->removeFromParent();
    keys->setEnabled(true);
    EXPECT_TRUE(buttons[3]->isFocused());
    press(Key::Enter);
    EXPECT_EQ(pressed, (std::vector<std::string>{"ok", "main"}));
}

TEST_F(KeyboardNavigationTest, APausedScreenHearsNoKeys) {
    keys->pause();
    press(Key::Enter);
    EXPECT_TRUE(pressed.empty());
}

TEST_F(KeyboardNavigationTest, ShownAgainOrPutBackTheFocusStartsOnTheMainButtonWithItsRing) {
    press(Key::Tab);
    ASSERT_EQ(focused(), "a");
    // A menu hidden and shown again (the pause menu).
    keys->setVisible(false);
    // One frame runs hidden and one shown before the focus is read. Nothing is promised here about
    // hiding and showing within a single frame.
    Stage::instance().tick();
    keys->setVisible(true);
    Stage::instance().tick();
    EXPECT_EQ(focused(), "main");
    EXPECT_TRUE(buttons[3]->isFocused());
    EXPECT_FALSE(buttons[0]->isFocused());

    // A panel taken off its scene (cleaned up) and put back, buttons and all.
    Node* panel = Node::create();
    scene->addChild(panel);
    Button* yes = Button::create("pictures/button_normal.png");
    Button* no = Button::create("pictures/button_normal.png");
    KeyboardNavigation* panelKeys = KeyboardNavigation::create();
    panel->addChild(panelKeys);  // before its buttons, as a panel builds them
    panel->addChild(yes);
    panel->addChild(no);
    panelKeys->addRow({yes, no});
    panelKeys->setMainButton(no);
    // Leaving the scene drops the scene's hold on the panel, so the test keeps its own until both
    // openings are done. The release after the loop balances it.
    panel->retain();
    // The first round finds the panel already in the scene. It ends with the focus on yes, so the
    // second round shows that putting the panel back moves it to no again.
    for (int opening = 0; opening < 2; ++opening) {
        if (opening > 0) scene->addChild(panel);
        Stage::instance().tick();
        EXPECT_EQ(panelKeys->getFocusedButton(), no) << opening;
        EXPECT_TRUE(no->isFocused()) << "the ring shows at opening " << opening;
        press(Key::Left);
        EXPECT_EQ(panelKeys->getFocusedButton(), yes) << "Left moves along the row";
        panel->removeFromParent();
    }
    panel->release();
}

TEST_F(KeyboardNavigationTest, UpAndDownGoFromRowToRowAndLeftAndRightChangeARowsValue) {
    // The fixture's navigation would answer the same keys. From here on focused() would ask the
    // wrong navigation, hence the local at().
    keys->removeFromParent();
    int volume = 5;
    KeyboardNavigation* rows = KeyboardNavigation::create();
    rows->addRow({buttons[0], buttons[1]}, [&volume](int step) { volume += step; });
    rows->addRow({buttons[2], buttons[4]});
    // The main button is in neither row, so it forms a third one below them: a b, then c left,
    // then main.
    rows->setMainButton(buttons[3]);
    scene->addChild(rows);
    auto at = [rows] {
        Button* button = rows->getFocusedButton();
        return button ? button->getName() : std::string();
    };
    press(Key::Down);
    EXPECT_EQ(at(), "a") << "from the main button's own row, wrapping to the first";
    // The step is 1 for Right and -1 for Left: 5 + 1 + 1 - 1 = 6.
    press(Key::Right);
    press(Key::Right);
    press(Key::Left);
    EXPECT_EQ(volume, 6);
    EXPECT_EQ(at(), "a") << "a row with a value keeps the focus while it changes";
    press(Key::Tab);
    EXPECT_EQ(at(), "b") << "Tab still reaches every button";
    press(Key::Down);
    EXPECT_EQ(at(), "left") << "the same column on the next row";
    press(Key::Left);
    EXPECT_EQ(at(), "c") << "without a value the arrows move along the row";
    press(Key::Up);
    EXPECT_EQ(at(), "a");
    press(Key::Up);
    EXPECT_EQ(at(), "main");
    // A button that goes away hands the ring to its row's neighbour, not to the main button.
    press(Key::Down);
    press(Key::Tab);
    ASSERT_EQ(at(), "b");
    buttons[1]->setEnabled(false);
    // One stroke does both: the focus passes from b to a, and the row's value still goes from 6 to
    // 7.
    press(Key::Right);
    EXPECT_EQ(at(), "a");
    EXPECT_EQ(volume, 7);
}

// Space means Press in a menu and Strike in play, which is why there are two lookups.
TEST(InputHints, EveryActionHasItsKeysAndAHintNamesTheFirst) {
    EXPECT_EQ(InputHints::menuActionFor(Key::Enter), InputAction::Press);
    EXPECT_EQ(InputHints::menuActionFor(Key::Space), InputAction::Press);
    EXPECT_EQ(InputHints::menuActionFor(Key::Escape), InputAction::Back);
    EXPECT_EQ(InputHints::menuActionFor(Key::M), InputAction::None);
    EXPECT_EQ(InputHints::playActionFor(Key::Space), InputAction::Strike);
    EXPECT_EQ(InputHints::playActionFor(Key::P), InputAction::Pause);
    EXPECT_EQ(InputHints::hintFor(InputAction::Strike), "Space");
    EXPECT_EQ(InputHints::hintFor(InputAction::Press), "Enter");
    EXPECT_EQ(InputHints::hintFor(InputAction::None), "");
    // The list is written by hand, so a new action is checked only once it is added here. None
    // stays out because its hint is empty.
    for (InputAction action :
         {InputAction::Press, InputAction::Next, InputAction::Previous, InputAction::RowDown,
          InputAction::RowUp, InputAction::Increase, InputAction::Decrease, InputAction::Back,
          InputAction::Strike, InputAction::Pause}) {
        EXPECT_FALSE(InputHints::hintFor(action).empty()) << static_cast<int>(action);
        for (Key key : InputHints::keysFor(action)) {
            EXPECT_FALSE(InputHints::keyName(key).empty());
            // One of the two lookups is enough: Space belongs to Press although the play lookup
            // gives Strike for it.
            EXPECT_TRUE(InputHints::menuActionFor(key) == action ||
                        InputHints::playActionFor(key) == action);
        }
    }
}

}  // namespace
