// The menus with a game controller alone, through SDL's virtual controller: the D-pad and the
// stick move the focus ring the keys move, A presses, B goes back.
#include <memory>
#include <set>
#include <string>

#include "ShellFixture.h"
#include "data/Inventory.h"
#include "data/LevelManager.h"
#include "data/PlayerSettings.h"
#include "data/TolvanI18n.h"
#include "data/UserProgress.h"
#include "engine/input/GamepadDispatcher.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputHints.h"
#include "engine/ui/KeyboardNavigation.h"
#include "game/GameScene.h"
#include "scenes/LevelSelectionScene.h"
#include "scenes/QuitConfirmation.h"
#include "scenes/SettingsPanel.h"
#include "scenes/StoreScene.h"
#include "support/VirtualPad.h"
#include "ui/HowToPlayPage.h"
#include "ui/PauseMenu.h"

using namespace shelltest;
using testsupport::VirtualPad;

namespace {

using Control = SettingsPanel::Control;

// Drives the menus through one virtual controller that lives as long as a test. The helpers change
// the controller's or the keyboard's state and then run ticks, so a test can read focus and scenes
// as soon as a helper returns.
class GamepadMenus : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // Gamepad support starts before the virtual controller is made, and the tick after it lets
        // the dispatcher take the new device in. The count must be exactly 1, so the tests run
        // with this controller as the only one.
        ASSERT_TRUE(host().startGamepads());
        pad_ = std::make_unique<VirtualPad>();
        ticks(1);
        ASSERT_EQ(engine::GamepadDispatcher::instance().connectedCount(), 1) << SDL_GetError();
    }
    void TearDown() override {
        // GoogleTest calls TearDown even when SetUp stopped at a failed assertion, so pad_ may
        // still be null here; reset() accepts that. The controller goes before the base class
        // takes down the rest.
        pad_.reset();
        // The settings test lowers the volume to 90 and raises it again; this restores 100 even if
        // it stopped in between.
        PlayerSettings::setMusicVolume(100);
        ShellTest::TearDown();
    }
    // Press and release fall on separate ticks, so the game runs one tick with the button held.
    // Each call therefore advances the game by two ticks.
    void press(SDL_GameControllerButton button) {
        pad_->setButton(button, true);
        ticks(1);
        pad_->setButton(button, false);
        ticks(1);
    }
    // The stick returns to the centre on a tick of its own, so each flick starts from rest and
    // counts as a new move. Positive y is up, negative x is left.
    void flick(float x, float y) {
        pad_->setStick(true, x, y);
        ticks(1);
        pad_->setStick(true, 0.0f, 0.0f);
        ticks(1);
    }
    LevelSelectionScene* map() {
        // Has to come before the scene is created, so that the map is built for a player who is
        // past the first start.
        LevelManager::setFirstTime(false);
        LevelSelectionScene* scene = show(LevelSelectionScene::createLevelSelectionScene());
        ticks(1);
        return scene;
    }
    // A key pressed on the keyboard, through SDL's events as a window gives it.
    void typeShift() {
        // One event serves for both halves: the key set for the press stays in place for the
        // release. Both are queued before the single tick, which handles them together. The tests
        // use this to make the keyboard the device last used.
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = SDLK_LSHIFT;
        SDL_PushEvent(&event);
        event.type = SDL_KEYUP;
        SDL_PushEvent(&event);
        ticks(1);
    }
    std::unique_ptr<VirtualPad> pad_;
};

TEST_F(GamepadMenus, OnTheMapTheDpadAndTheStickPageTheLevelsAndAStartsTheIsland) {
    // Unlocked before the map is built, so that there is a second level to page to.
    LevelManager::setLastLevelIslandUnlocked(2, 1);
    LevelSelectionScene* scene = map();
    EXPECT_TRUE(scene->islandButtons[0]->isFocused());
    press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    EXPECT_EQ(scene->displayedLevel, 2);
    flick(-1.0f, 0.0f);
    EXPECT_EQ(scene->displayedLevel, 1) << "the stick pages too";
    press(SDL_CONTROLLER_BUTTON_A);
    // After the two ticks of the press the boat may still be sailing, or the run may already lie
    // on top of the map, which makes two scenes. Either shows that the island was started.
    EXPECT_TRUE(scene->isSailing() || sceneCount() == 2);
}

TEST_F(GamepadMenus, BOnTheMapAsksBeforeLeavingAndBAgainStays) {
    LevelSelectionScene* scene = map();
    press(SDL_CONTROLLER_BUTTON_B);
    ASSERT_TRUE(scene->quitConfirmation);
    EXPECT_TRUE(scene->quitConfirmation->isOpen());
    // The ring starts on the answer that stays, so pressing A straight away would not leave the
    // game.
    EXPECT_TRUE(scene->quitConfirmation->noButton->isFocused());
    press(SDL_CONTROLLER_BUTTON_B);
    EXPECT_FALSE(scene->quitConfirmation->isOpen());
    EXPECT_FALSE(engine::Stage::instance().hasEnded());
}

TEST_F(GamepadMenus, TheSettingsOpenChangeAndCloseWithTheControllerAlone) {
    LevelSelectionScene* scene = map();
    // The shoulders walk the map's buttons as Tab does, up to the wheel.
    for (int i = 0; i < 20 && !scene->settingsButton->isFocused(); ++i) {
        // The limit of 20 presses ends the loop even if the ring never gets to the wheel; the
        // assertion after it then reports that.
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
    // With the ring on the music row, left and right change the volume in steps of 10: from 100 to
    // 90 here, and back to 100 with the flick.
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
    // The D-pad press made the controller the device last used, so the hint is X; noteOtherInput()
    // below hands that role back and the same action reads Space.
    EXPECT_EQ(engine::InputHints::hintFor(engine::InputAction::Strike), "X");
    EXPECT_EQ(engine::InputHints::hintFor(engine::InputAction::Pause), "Start");
    engine::GamepadDispatcher::instance().noteOtherInput();
    EXPECT_EQ(engine::InputHints::hintFor(engine::InputAction::Strike), "Space");
}

TEST_F(GamepadMenus, TheStoreWalksBuysAndGoesBackWithTheControllerAlone) {
    // Progress is set before the store is built. The later checks expect exactly 100 - price
    // coins, so the test counts on a purse that is empty before the 100 are added.
    UserProgress::addXP(1000);
    Inventory::unlockWeapon(1);
    Inventory::equipWeapon(1);
    Inventory::addCoins(100);
    map();
    // Pushed over the map instead of replacing it, so that B at the end uncovers the map and
    // leaves one scene.
    engine::Stage::instance().pushScene(StoreScene::createStoreScene());
    ticks(1);
    StoreScene* store = runningAs<StoreScene>();
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->playButton->isFocused()) << "play has the ring first";
    press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    ASSERT_EQ(store->currentIndex, 2) << "right pages to the next offer";
    // currentIndex counts from 1 and items from 0, so offer 2 is items[1]. The price must be
    // within the 100 coins, or the purchase below could not go through.
    const int price = store->items[1]->price;
    ASSERT_LE(price, 100);

    // Down walks every button that shows, round to where it began.
    std::set<engine::Button*> reached;
    // Twelve presses are more than the five buttons, so the walk comes round at least once. The
    // set drops repeats, and a size of 5 means that each button had the ring.
    for (int i = 0; i < 12; ++i) {
        press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
        for (engine::Button* button : {store->buyButton, store->leftArrow, store->rightArrow,
                                       store->getHomeButton(), store->playButton}) {
            if (button->isFocused()) reached.insert(button);
        }
    }
    EXPECT_EQ(reached.size(), 5u) << "buy, both arrows, home and play";
    EXPECT_FALSE(store->acceptButton->isVisible()) << "nothing to equip before the purchase";

    for (int i = 0; i < 12 && !store->buyButton->isFocused(); ++i) flick(0.0f, 1.0f);
    ASSERT_TRUE(store->buyButton->isFocused()) << "the stick walks them too";
    press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(Inventory::getCurrentCoins(), 100 - price);
    EXPECT_EQ(store->getCoinsLabel()->getString(), std::to_string(100 - price));
    EXPECT_TRUE(Inventory::isWeaponUnlocked(2));
    // Buying also equips: the weapon changes from 1 to 2 without a press on the equip button.
    EXPECT_EQ(Inventory::getCurrentWeapon(), 2);
    EXPECT_TRUE(store->playButton->isFocused()) << "the ring left the hidden buy button for play";

    // Back on the pistol, equip it again: the equip button is on the ring's way too.
    press(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    ASSERT_EQ(store->currentIndex, 1);
    for (int i = 0; i < 12 && !store->acceptButton->isFocused(); ++i) {
        press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    }
    ASSERT_TRUE(store->acceptButton->isFocused());
    press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(Inventory::getCurrentWeapon(), 1);
    // Equipping an owned weapon costs nothing, so the balance is the one left by the purchase.
    EXPECT_EQ(Inventory::getCurrentCoins(), 100 - price);

    press(SDL_CONTROLLER_BUTTON_B);
    EXPECT_NE(runningAs<LevelSelectionScene>(), nullptr);
    EXPECT_EQ(sceneCount(), 1u);
}

TEST_F(GamepadMenus, AnOpenHowToPlayNamesTheStrikeOfTheDeviceLastUsed) {
    LevelSelectionScene* scene = map();
    scene->openSettings();
    ASSERT_NE(scene->settingsPanel.get(), nullptr);
    // Makes the keyboard the device last used before the page opens, so that its first text names
    // Space.
    typeShift();
    tap(scene->settingsPanel->getButton(Control::HowToPlay));
    ASSERT_TRUE(scene->howToPlay && scene->howToPlay->isOpen());
    const engine::Label* text = scene->howToPlay->strikeText;
    const auto naming = [](const std::string& key) {
        std::string line = TolvanI18n::tr("howStrike");
        // Replaces the five characters of "{key}". If the translated line lacked the placeholder,
        // find() would return npos and replace() would throw, failing the test.
        return line.replace(line.find("{key}"), 5, key);
    };
    EXPECT_EQ(text->getString(), naming("Space"));
    press(SDL_CONTROLLER_BUTTON_Y);  // a button that does nothing here
    EXPECT_EQ(text->getString(), naming("X")) << "the controller's strike";
    typeShift();
    EXPECT_EQ(text->getString(), naming("Space")) << "the keyboard's again";

    // Over a paused run's menu too, where the run itself stands still.
    GameScene* run = show(GameScene::createScene());
    ticks(2);
    // Start also makes the controller the device last used, so the page opened from this menu
    // names X from the beginning.
    press(SDL_CONTROLLER_BUTTON_START);
    ASSERT_TRUE(run->isPaused());
    PauseMenu* menu = run->overlays().getPauseMenu();
    ASSERT_NE(menu, nullptr);
    menu->openHowToPlay();
    ASSERT_TRUE(menu->howToPlay && menu->howToPlay->isOpen());
    EXPECT_EQ(menu->howToPlay->strikeText->getString(), naming("X"));
    typeShift();
    EXPECT_EQ(menu->howToPlay->strikeText->getString(), naming("Space"));
    press(SDL_CONTROLLER_BUTTON_Y);
    EXPECT_EQ(menu->howToPlay->strikeText->getString(), naming("X"));
}

}  // namespace
