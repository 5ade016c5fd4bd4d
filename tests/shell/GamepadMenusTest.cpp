// The menus with a game controller alone, through SDL's virtual controller: the D-pad and the
// stick move the focus ring the keys move, A presses, B goes back.
#include <memory>

#include "ShellFixture.h"
#include "data/LevelManager.h"
#include "data/PlayerSettings.h"
#include "engine/input/GamepadDispatcher.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputHints.h"
#include "engine/ui/KeyboardNavigation.h"
#include "game/GameScene.h"
#include "scenes/LevelSelectionScene.h"
#include "scenes/QuitConfirmation.h"
#include "scenes/SettingsPanel.h"
#include "support/VirtualPad.h"
#include "ui/PauseMenu.h"

using namespace shelltest;
using testsupport::VirtualPad;

namespace {

using Control = SettingsPanel::Control;

class GamepadMenus : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_TRUE(host().startGamepads());
        pad_ = std::make_unique<VirtualPad>();
        ticks(1);
        ASSERT_EQ(engine::GamepadDispatcher::instance().connectedCount(), 1) << SDL_GetError();
    }
    void TearDown() override {
        pad_.reset();
        PlayerSettings::setMusicVolume(100);
        ShellTest::TearDown();
    }
    void press(SDL_GameControllerButton button) {
        pad_->setButton(button, true);
        ticks(1);
        pad_->setButton(button, false);
        ticks(1);
    }
    void flick(float x, float y) {
        pad_->setStick(true, x, y);
        ticks(1);
        pad_->setStick(true, 0.0f, 0.0f);
        ticks(1);
    }
    LevelSelectionScene* map() {
        LevelManager::setFirstTime(false);
        LevelSelectionScene* scene = show(LevelSelectionScene::createLevelSelectionScene());
        ticks(1);
        return scene;
    }
    std::unique_ptr<VirtualPad> pad_;
};

TEST_F(GamepadMenus, OnTheMapTheDpadAndTheStickPageTheLevelsAndAStartsTheIsland) {
    LevelManager::setLastLevelIslandUnlocked(2, 1);
    LevelSelectionScene* scene = map();
    EXPECT_TRUE(scene->islandButtons[0]->isFocused());
    press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    EXPECT_EQ(scene->displayedLevel, 2);
    flick(-1.0f, 0.0f);
    EXPECT_EQ(scene->displayedLevel, 1) << "the stick pages too";
    press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_TRUE(scene->isSailing() || sceneCount() == 2);
}

TEST_F(GamepadMenus, BOnTheMapAsksBeforeLeavingAndBAgainStays) {
    LevelSelectionScene* scene = map();
    press(SDL_CONTROLLER_BUTTON_B);
    ASSERT_TRUE(scene->quitConfirmation);
    EXPECT_TRUE(scene->quitConfirmation->isOpen());
    EXPECT_TRUE(scene->quitConfirmation->noButton->isFocused());
    press(SDL_CONTROLLER_BUTTON_B);
    EXPECT_FALSE(scene->quitConfirmation->isOpen());
    EXPECT_FALSE(engine::Stage::instance().hasEnded());
}

TEST_F(GamepadMenus, TheSettingsOpenChangeAndCloseWithTheControllerAlone) {
    LevelSelectionScene* scene = map();
    // The shoulders walk the map's buttons as Tab does, up to the wheel.
    for (int i = 0; i < 20 && !scene->settingsButton->isFocused(); ++i) {
        press(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    }
    ASSERT_TRUE(scene->settingsButton->isFocused());
    press(SDL_CONTROLLER_BUTTON_A);
    SettingsPanel* panel = scene->settingsPanel.get();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->isOpen());
    ticks(1);
    EXPECT_TRUE(panel->getButton(Control::MusicDown)->isFocused());
    press(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    EXPECT_EQ(PlayerSettings::getMusicVolume(), 90);
    flick(1.0f, 0.0f);
    EXPECT_EQ(PlayerSettings::getMusicVolume(), 100);
    press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_TRUE(panel->getButton(Control::EffectsDown)->isFocused());
    press(SDL_CONTROLLER_BUTTON_B);
    EXPECT_FALSE(panel->isOpen());
    EXPECT_TRUE(scene->settingsButton->isFocused() || scene->islandButtons[0]->isFocused());
}

TEST_F(GamepadMenus, ARunPausesAndResumesFromItsMenuWithTheController) {
    GameScene* run = show(GameScene::createScene());
    ticks(2);
    press(SDL_CONTROLLER_BUTTON_START);
    ASSERT_TRUE(run->isPaused());
    const PauseMenu* menu = run->overlays().getPauseMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->playButton->isFocused()) << "resume has the ring";
    press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_TRUE(menu->restartButton->isFocused());
    flick(0.0f, 1.0f);
    EXPECT_TRUE(menu->playButton->isFocused()) << "the stick goes back up";
    press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_FALSE(run->isPaused());
}

TEST_F(GamepadMenus, HintsNameTheControllersButtonsWhileItIsInUse) {
    map();
    press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_EQ(engine::InputHints::hintFor(engine::InputAction::Strike), "X");
    EXPECT_EQ(engine::InputHints::hintFor(engine::InputAction::Pause), "Start");
    engine::GamepadDispatcher::instance().noteOtherInput();
    EXPECT_EQ(engine::InputHints::hintFor(engine::InputAction::Strike), "Space");
}

}  // namespace
