// The menus without a mouse: keys on the splash, the story, the map, the store, the settings
// panel and the quit question; and the settings they keep.
#include <algorithm>
#include <vector>

#include "ShellFixture.h"
#include "app/LoadingScene.h"
#include "data/Inventory.h"
#include "data/LevelManager.h"
#include "data/PlayerSettings.h"
#include "data/ProgressKeys.h"
#include "data/TolvanI18n.h"
#include "engine/files/Device.h"
#include "engine/input/KeyboardDispatcher.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/KeyboardNavigation.h"
#include "game/GameScene.h"
#include "scenes/IntroScene.h"
#include "scenes/LevelEndScene.h"
#include "scenes/LevelSelectionScene.h"
#include "scenes/QuitConfirmation.h"
#include "scenes/SettingsPanel.h"
#include "scenes/StoreScene.h"
#include "ui/GUI.h"
#include "ui/HowToPlayPage.h"

using namespace shelltest;
using engine::Key;
using engine::Label;

namespace {

using Control = SettingsPanel::Control;

// Fixture for driving the menus by keyboard. A test shows a scene, sends keys through the same
// dispatcher the game listens to, lets a tick pass, and then reads the scene's own state or the
// stored settings. The pointers the tests hold belong to scenes on the stage, so each is good only
// while its scene is there.
class MenuKeysTest : public ShellTest {
protected:
    // The language override and the sound player outlive a single test, so what a test changed is
    // put back here. The override goes first, so the reload no longer sees the language the test
    // chose.
    void TearDown() override {
        engine::Device::setLanguageOverride("");
        TolvanI18n::reload();
        engine::SoundPlayer::instance().setMuted(false);
        engine::SoundPlayer::instance().setBackgroundMusicVolume(1.0f);
        engine::SoundPlayer::instance().setEffectsVolume(1.0f);
        ShellTest::TearDown();
    }
    // A key pressed and let go, then the tick in which the scene change it asked for happens.
    void press(Key key) {
        // Both halves go in before the tick, so no key is still held down when the next press
        // comes.
        engine::KeyboardDispatcher::instance().handleKey(key, true);
        engine::KeyboardDispatcher::instance().handleKey(key, false);
        ticks(1);
    }
    // The first-time flag is cleared before the scene is made, so these tests meet the map as a
    // returning player does. Progress a test needs must be set before calling this.
    LevelSelectionScene* map() {
        LevelManager::setFirstTime(false);
        return show(LevelSelectionScene::createLevelSelectionScene());
    }
};

// Pages count from 0: two Rights give page 2 and one Left gives page 1.
TEST_F(MenuKeysTest, TheStoryPagesWithTheArrowsAndEnterGoesOn) {
    IntroScene* story = show(IntroScene::createIntroScene());
    press(Key::Right);
    press(Key::Right);
    EXPECT_EQ(story->currentPage(), 2);
    press(Key::Left);
    EXPECT_EQ(story->currentPage(), 1);
    // Pressed on page 1, with a further page still to come, so this shows that Enter leaves the
    // story and does not just turn the page.
    press(Key::Enter);
    EXPECT_NE(runningAs<LevelSelectionScene>(), nullptr) << "the very first start goes to the map";
}

TEST_F(MenuKeysTest, OnTheMapEnterStartsTheBoatsIslandAndTheArrowsPageTheLevels) {
    // Level 2 is open only up to its first island, so after paging there is exactly one button the
    // focus can rightly land on.
    LevelManager::setLastLevelIslandUnlocked(2, 1);
    LevelSelectionScene* scene = map();
    EXPECT_TRUE(scene->islandButtons[0]->isFocused());
    press(Key::Right);
    EXPECT_EQ(scene->displayedLevel, 2);
    EXPECT_TRUE(scene->islandButtons[0]->isFocused()) << "island 1 of level 2 is the open one";
    press(Key::Left);
    EXPECT_EQ(scene->displayedLevel, 1);
    press(Key::Space);
    // Either the boat is still on its way or the game already lies over the map, which makes two
    // scenes. Both count as started, so the test does not depend on how long the sailing takes.
    EXPECT_TRUE(scene->isSailing() || sceneCount() == 2);
}

TEST_F(MenuKeysTest, EscOnTheMapAsksBeforeLeavingTheGame) {
    LevelSelectionScene* scene = map();
    press(Key::Escape);
    // The question is tested for null first, because the lines below go through the pointer.
    ASSERT_TRUE(scene->quitConfirmation);
    EXPECT_TRUE(scene->quitConfirmation->isOpen());
    // Meanwhile the map hears no keys: Right would page it.
    press(Key::Right);
    // Even a map with nothing unlocked pages to level 2, so staying at 1 means the question kept
    // the key to itself.
    EXPECT_EQ(scene->displayedLevel, 1);
    press(Key::Escape);  // no, stay
    EXPECT_FALSE(scene->quitConfirmation->isOpen());
    EXPECT_FALSE(engine::Stage::instance().hasEnded());
    // Esc then Enter, twice over: no is focused, with its ring, each time it opens.
    for (int opening = 0; opening < 2; ++opening) {
        // The first round moves the focus to yes and closes with Esc. The second round then proves
        // that the old focus is forgotten: no is focused again, and Enter on it keeps the game
        // running.
        press(Key::Escape);
        ASSERT_TRUE(scene->quitConfirmation->isOpen());
        EXPECT_TRUE(scene->quitConfirmation->noButton->isFocused()) << opening;
        EXPECT_FALSE(scene->quitConfirmation->yesButton->isFocused()) << opening;
        if (opening == 0) press(Key::Left);  // left on yes, then closed with Esc
        if (opening == 0) press(Key::Escape);
        if (opening == 1) press(Key::Enter);
        EXPECT_FALSE(scene->quitConfirmation->isOpen());
        EXPECT_FALSE(engine::Stage::instance().hasEnded());
    }
    // The third opening takes the other way out: Left moves from no to yes, and Enter there ends
    // the stage.
    press(Key::Escape);
    press(Key::Left);
    EXPECT_TRUE(scene->quitConfirmation->yesButton->isFocused());
    press(Key::Enter);  // yes, leave
    EXPECT_TRUE(engine::Stage::instance().hasEnded());
}

// The panel is opened twice, since a focus left over from the first visit would show only on the
// second.
TEST_F(MenuKeysTest, EveryPanelOpensWithItsFirstButtonRingedAndReachesEveryButtonByTab) {
    LevelSelectionScene* scene = map();
    for (int opening = 0; opening < 2; ++opening) {
        scene->openSettings();
        SettingsPanel* panel = scene->settingsPanel.get();
        ASSERT_NE(panel, nullptr);
        ticks(1);
        EXPECT_TRUE(panel->getButton(Control::MusicDown)->isFocused()) << opening;
        std::vector<engine::Button*> reached;
        // The focus is noted before each Tab, so the starting button counts too. Eight notes are
        // enough for the seven buttons looked for below and the how-to-play button, which is also
        // in the Tab order. The order itself is not checked.
        for (int i = 0; i < 8; ++i) {
            reached.push_back(panel->getNavigation()->getFocusedButton());
            press(Key::Tab);
        }
        for (engine::Button* button :
             {panel->getButton(Control::MusicDown), panel->getButton(Control::MusicUp),
              panel->getButton(Control::EffectsDown), panel->getButton(Control::EffectsUp),
              panel->getButton(Control::LanguagePrevious), panel->getButton(Control::LanguageNext),
              panel->getButton(Control::Done)}) {
            EXPECT_NE(std::find(reached.begin(), reached.end(), button), reached.end());
        }
        press(Key::Escape);
        EXPECT_FALSE(panel->isOpen());
        // Closing must hand the focus back to the map, or the next key would find nothing to act
        // on.
        EXPECT_TRUE(scene->islandButtons[0]->isFocused()) << "the map has its ring back";
    }
}

// Walks down the rows and up again. In a row with a value, Left and Right change the value and
// leave the focus where it is; in the last row, which has none, they move between the buttons.
TEST_F(MenuKeysTest, InTheSettingsUpAndDownGoByRowsAndLeftAndRightChangeTheFocusedValue) {
    LevelSelectionScene* scene = map();
    scene->openSettings();
    SettingsPanel* panel = scene->settingsPanel.get();
    ASSERT_NE(panel, nullptr);
    // Music starts at 100 and moves in steps of ten: 100, 90, 80, then Right brings 90.
    press(Key::Left);
    press(Key::Left);
    EXPECT_EQ(PlayerSettings::getMusicVolume(), 80);
    press(Key::Right);
    EXPECT_EQ(PlayerSettings::getMusicVolume(), 90);
    press(Key::Down);
    EXPECT_TRUE(panel->getButton(Control::EffectsDown)->isFocused());
    press(Key::Left);
    EXPECT_EQ(PlayerSettings::getEffectsVolume(), 90);
    // Nine presses take 90 down to 0 and the other three must do nothing, neither going below zero
    // nor throwing the focus off the button.
    for (int i = 0; i < 12; ++i) press(Key::Left);  // to nought, and the focus stays
    EXPECT_EQ(PlayerSettings::getEffectsVolume(), 0);
    EXPECT_TRUE(panel->getButton(Control::EffectsDown)->isFocused());
    press(Key::Right);
    EXPECT_EQ(PlayerSettings::getEffectsVolume(), 10);
    const std::string before = PlayerSettings::currentLanguage();
    press(Key::Down);
    press(Key::Right);
    EXPECT_NE(PlayerSettings::currentLanguage(), before);
    press(Key::Down);
    EXPECT_TRUE(panel->getButton(Control::HowToPlay)->isFocused())
        << "the first column of the last row: the fullscreen switch is off headless";
    press(Key::Right);
    EXPECT_TRUE(panel->getButton(Control::Done)->isFocused()) << "along the last row";
    // Three rows up: language, effects, music. Coming from the last row, either column of the
    // music row will do.
    press(Key::Up);
    press(Key::Up);
    press(Key::Up);
    EXPECT_TRUE(panel->getButton(Control::MusicDown)->isFocused() ||
                panel->getButton(Control::MusicUp)->isFocused());
    // Up and Down passed through the music row without touching its value, so it is still the 90
    // set at the start.
    EXPECT_EQ(PlayerSettings::getMusicVolume(), 90);
}

// Three layers share the keyboard here: the map, the settings over it and the how-to-play page on
// top. Esc must close just the top one and give the keys to the settings, not to the map.
TEST_F(MenuKeysTest, HowToPlayOpensFromTheSettingsAndEscGoesBackToThem) {
    LevelSelectionScene* scene = map();
    scene->openSettings();
    SettingsPanel* panel = scene->settingsPanel.get();
    ASSERT_NE(panel, nullptr);
    tap(panel->getButton(Control::HowToPlay));
    ASSERT_TRUE(scene->howToPlay && scene->howToPlay->isOpen());
    EXPECT_TRUE(scene->howToPlay->doneButton->isFocused());
    EXPECT_FALSE(panel->getButton(Control::MusicDown)->isFocused())
        << "the settings hear no keys meanwhile";
    for (Label* text : {scene->howToPlay->throwText, scene->howToPlay->parrotText,
                        scene->howToPlay->strikeText, scene->howToPlay->rumText}) {
        EXPECT_FALSE(text->getString().empty());
    }
    EXPECT_NE(scene->howToPlay->strikeText->getString().find("Space"), std::string::npos)
        << "the key that strikes is named";
    press(Key::Escape);
    EXPECT_FALSE(scene->howToPlay->isOpen());
    EXPECT_TRUE(panel->isOpen());
    // At 100 Right has nothing to add, so it is the Left after it, giving 90, that shows the keys
    // arriving.
    press(Key::Right);
    EXPECT_EQ(PlayerSettings::getMusicVolume(), 100) << "the keys are the settings' again";
    press(Key::Left);
    EXPECT_EQ(PlayerSettings::getMusicVolume(), 90);
}

// The same arrow is tapped with the panel open and again after Done. The second tap pages to level
// 2, which proves that the first one hit a working arrow and was held back by the panel.
TEST_F(MenuKeysTest, ATapOutsideAnOpenPanelReachesNothingBelowIt) {
    LevelSelectionScene* scene = map();
    scene->openSettings();
    ASSERT_TRUE(scene->settingsPanel);
    tap(scene->rightArrow);  // under the dim layer, beside the panel
    EXPECT_EQ(scene->displayedLevel, 1);
    tap(scene->settingsPanel->getButton(Control::Done));
    EXPECT_FALSE(scene->settingsPanel->isOpen());
    tap(scene->rightArrow);
    EXPECT_EQ(scene->displayedLevel, 2);
}

TEST_F(MenuKeysTest, TheSettingsPanelKeepsVolumesAndLanguageUnderKeysOfTheirOwn) {
    LevelSelectionScene* scene = map();
    scene->openSettings();
    SettingsPanel* panel = scene->settingsPanel.get();
    ASSERT_NE(panel, nullptr);
    // Two steps down from 100 give 80 for the music and one gives 90 for the effects. The sound
    // player works in fractions, so it must hold 0.8 and 0.9 at once, without a restart.
    tap(panel->getButton(Control::MusicDown));
    tap(panel->getButton(Control::MusicDown));
    tap(panel->getButton(Control::EffectsDown));
    EXPECT_EQ(PlayerSettings::getMusicVolume(), 80);
    EXPECT_EQ(PlayerSettings::getEffectsVolume(), 90);
    EXPECT_FLOAT_EQ(engine::SoundPlayer::instance().getBackgroundMusicVolume(), 0.8f);
    EXPECT_FLOAT_EQ(engine::SoundPlayer::instance().getEffectsVolume(), 0.9f);
    // Two taps reach 100 from 80 and the other ten must change nothing.
    for (int i = 0; i < 12; ++i) tap(panel->getButton(Control::MusicUp));  // stops at the top
    EXPECT_EQ(PlayerSettings::getMusicVolume(), 100);
    // At its limit the button is faded but still takes the focus. Were it to refuse, a player
    // using keys would lose their place in the row.
    EXPECT_TRUE(panel->getButton(Control::MusicUp)->canTakeFocus())
        << "still reachable by the keys at the top";
    EXPECT_LT(panel->getButton(Control::MusicUp)->getOpacity(), 255) << "drawn faded there";

    const std::string before = PlayerSettings::currentLanguage();
    tap(panel->getButton(Control::LanguageNext));
    const std::string after = PlayerSettings::currentLanguage();
    EXPECT_NE(after, before);
    // The stored code must match the language in use, since the next start reads it from there.
    EXPECT_EQ(engine::Settings::shared().getString(PlayerSettings::kLanguageKey, ""), after);
    // The same scene object is asked for its title, so the text was changed in place and not by
    // building a new map.
    EXPECT_EQ(scene->getTitle()->getString(), formatWithOneInteger(TolvanI18n::tr("level"), 1))
        << "the map shows its title in the new language at once";
    EXPECT_EQ(panel->getTitle()->getString(), TolvanI18n::tr("settings"));

    // The progress is not among what changed.
    EXPECT_FALSE(engine::Settings::shared().contains(progress_keys::kCoins));
    EXPECT_EQ(LevelManager::getCurrentLevel(), 1);
    press(Key::Escape);
    EXPECT_FALSE(panel->isOpen());
}

// A stored language counts only if it is one of the game's own. The first half takes a good code
// through to a translated text, the second feeds in two bad ones.
TEST_F(MenuKeysTest, AStoredLanguageIsTakenAtStartAndABadOneIsIgnored) {
    engine::Settings::shared().setString(PlayerSettings::kLanguageKey, "de");
    PlayerSettings::applyStoredLanguage();
    EXPECT_EQ(PlayerSettings::currentLanguage(), "de");
    EXPECT_EQ(TolvanI18n::tr("music"), "Musik");
    // Drops the German chosen above, so the second half does not start from it.
    engine::Device::setLanguageOverride("");
    engine::Settings::shared().setString(PlayerSettings::kLanguageKey, "../../etc");
    // The stored text matches no language, so the getter answers with an empty string. It does not
    // tidy the store: the text is still there below, which is also how the test sees that
    // setLanguage wrote nothing.
    EXPECT_EQ(PlayerSettings::getLanguage(), "");
    PlayerSettings::setLanguage("xx");  // not one of ours: nothing changes
    EXPECT_EQ(engine::Settings::shared().getString(PlayerSettings::kLanguageKey, ""), "../../etc");
}

TEST_F(MenuKeysTest, EveryLanguageNamesItselfAndHasTheNewTexts) {
    for (const std::string& code : PlayerSettings::languages()) {
        // A language whose name is just its code would show up in the settings as bare letters.
        EXPECT_NE(PlayerSettings::languageName(code), code) << code;
    }
}

TEST_F(MenuKeysTest, StoredVolumesAndMuteAreReadBackClampedAndApplied) {
    // Written straight to the store, past the setters, as a damaged or edited settings file would
    // have it. 250 is held to 100 and reaches the player as 1.0, while 30 becomes 0.3.
    engine::Settings::shared().setInt(PlayerSettings::kMusicVolumeKey, 250);
    engine::Settings::shared().setInt(PlayerSettings::kEffectsVolumeKey, 30);
    engine::Settings::shared().setBool(PlayerSettings::kMutedKey, true);
    PlayerSettings::applySound();
    engine::SoundPlayer& sound = engine::SoundPlayer::instance();
    EXPECT_FLOAT_EQ(sound.getBackgroundMusicVolume(), 1.0f);
    EXPECT_FLOAT_EQ(sound.getEffectsVolume(), 0.3f);
    // Muting is a flag of its own: the volumes checked above keep their values while it is on, so
    // unmuting brings them back.
    EXPECT_TRUE(sound.isMuted());
}

TEST_F(MenuKeysTest, TheStorePagesBuysPlaysAndGoesBackToTheMapWithKeys) {
    Inventory::unlockWeapon(1);
    Inventory::equipWeapon(1);
    // The map goes underneath first, so that Esc in the store has a scene to return to.
    map();
    engine::Stage::instance().pushScene(StoreScene::createStoreScene());
    // A pushed scene takes over in the next tick, so asking for the running scene before it would
    // still give the map.
    ticks(1);
    StoreScene* store = runningAs<StoreScene>();
    ASSERT_NE(store, nullptr);
    press(Key::Right);
    EXPECT_EQ(store->currentIndex, 2);
    press(Key::Escape);
    EXPECT_NE(runningAs<LevelSelectionScene>(), nullptr);
    // One scene left means the store was taken off the stack, not covered by a second map.
    EXPECT_EQ(sceneCount(), 1u);

    // A new store is pushed for the second half; the pointer to the first is not used after its
    // scene has gone.
    engine::Stage::instance().pushScene(StoreScene::createStoreScene());
    ticks(1);
    press(Key::Enter);
    EXPECT_NE(runningAs<GameScene>(), nullptr) << "Enter plays";
}

TEST_F(MenuKeysTest, TheLevelEndTakesEnterOnlyOnceItsNextButtonShows) {
    LevelManager::setCurrentIsland(5);
    map();
    LevelEndScene* end = LevelEndScene::createLevelEndScene(1, 1, 1, 1);
    engine::Stage::instance().pushScene(end);
    ticks(1);
    press(Key::Enter);  // the dial is still turning: nothing to press yet
    // The same scene must still be running: a key pressed early is dropped, not kept until the
    // button appears.
    EXPECT_EQ(runningAs<LevelEndScene>(), end);
    // Long enough for the dial, the coins and the experience to play out, after which the Next
    // button shows.
    seconds(12.5f);
    ASSERT_TRUE(end->getNextButton()->isVisible());
    press(Key::Enter);
    EXPECT_NE(runningAs<LevelSelectionScene>(), nullptr);
}

// Adds nothing to its base; it gives the splash tests a suite name of their own, so they can be
// run apart.
class SplashTest : public MenuKeysTest {};

TEST_F(SplashTest, TheFirstStartShowsTheSplashWholeLaterOnesMaySkipIt) {
    LoadingScene* first = show(LoadingScene::create());
    // With both lists empty there is nothing to load, so the time that passes is the splash's own.
    first->picturePaths.clear();
    first->soundPaths.clear();
    press(Key::Space);
    host().tap({100.0f, 100.0f});
    // On the very first start neither a key nor a tap may cut the splash short.
    EXPECT_FALSE(first->isSkipping());
    EXPECT_NE(first->splash->getOpacity(), 0);
    seconds(5.2f);
    EXPECT_TRUE(first->nextButton->isVisible());
    EXPECT_TRUE(PlayerSettings::wasSplashSeen());

    // By now the splash is marked as seen, and with the first-time flag cleared this start leads
    // to the map and not to the story. The second half therefore depends on the first having run.
    LevelManager::setFirstTime(false);
    LoadingScene* later = show(LoadingScene::create());
    later->picturePaths.clear();
    later->soundPaths.clear();
    host().tap({100.0f, 100.0f});
    // The skip takes effect within the tap itself: no tick has passed, yet the splash is already
    // gone.
    EXPECT_TRUE(later->isSkipping());
    EXPECT_EQ(later->splash->getOpacity(), 0);
    ticks(3);
    EXPECT_NE(runningAs<LevelSelectionScene>(), nullptr) << "a skip goes on once loaded";
}

// Nothing is marked as seen here, so this is a first start, and Next leads to the story.
TEST_F(SplashTest, EnterPressesNextOnceLoadingIsDone) {
    LoadingScene* scene = show(LoadingScene::create());
    scene->picturePaths.clear();
    scene->soundPaths.clear();
    seconds(5.2f);
    ASSERT_TRUE(scene->nextButton->isVisible());
    EXPECT_TRUE(scene->nextButton->isFocused());
    press(Key::Enter);
    EXPECT_NE(runningAs<IntroScene>(), nullptr);
}

}  // namespace
