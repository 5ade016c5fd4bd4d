// Every button a player presses, in play and in the menus, measured on a phone's view (915 x 412
// CSS pixels, the size a browser gives the game on a 6-inch phone held sideways): each touch area
// is at least 48 CSS pixels (9 mm) across in both directions. With BRINEHOOK_TOUCH_TABLE set the
// test prints each button's drawn size and touch size in CSS pixels; with BRINEHOOK_SHOTS=<folder>
// it writes each screen as a PNG there.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iomanip>
#include <iostream>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "app/LoadingScene.h"
#include "app/autoplay/ButtonFinder.h"
#include "data/Inventory.h"
#include "data/LevelManager.h"
#include "data/LevelsInfo.h"
#include "data/WeaponCode.h"
#include "engine/input/KeyboardDispatcher.h"
#include "engine/ui/Button.h"
#include "game/GameScene.h"
#include "scenes/IntroScene.h"
#include "scenes/LevelEndScene.h"
#include "scenes/LevelSelectionScene.h"
#include "scenes/QuitConfirmation.h"
#include "scenes/SettingsPanel.h"
#include "scenes/StoreScene.h"
#include "support/GameSceneProbe.h"
#include "ui/GUI.h"
#include "ui/GameOver.h"
#include "ui/HowToPlayPage.h"
#include "ui/PauseMenu.h"

using namespace shelltest;
using engine::Button;
using engine::Rect;
using engine::Size;

namespace {

using Control = SettingsPanel::Control;

// The phone's view in CSS pixels; the frame is laid out as the browser's canvas is.
constexpr int kPhoneWidth = 915;
constexpr int kPhoneHeight = 412;
constexpr float kLeastCssPixels = 48.0f;

struct Named {
    std::string name;
    Button* button;
};

// A box of a button's own space, as its width and height on the screen in design units.
Size onScreen(const Button* button, const Rect& local) {
    const engine::AffineTransform world = button->nodeToWorldTransform();
    return {world.applyToVector({local.size.width, 0.0f}).length(),
            world.applyToVector({0.0f, local.size.height}).length()};
}

class TouchTargets : public ShellTest {
protected:
    void SetUp() override { open(kPhoneWidth, kPhoneHeight); }

    // CSS pixels per design unit, from the view the stage fits into the frame.
    static float cssPerUnit() { return engine::Stage::instance().getViewFit().scale; }

    // Checks the named buttons, and every other button a touch could press on the screen.
    void measure(const std::string& screen, const std::vector<Named>& named) {
        ticks(1);
        std::vector<Named> all;
        for (const Named& n : named) {
            // Measured also where it is greyed now (the store's arrows at its ends, full screen
            // where the window cannot change): it takes touches at other times.
            ASSERT_TRUE(n.button) << screen << " " << n.name;
            all.push_back(n);
        }
        int unnamed = 0;
        for (Button* button : autoplay::findPressableButtons(running())) {
            const bool known = std::any_of(all.begin(), all.end(),
                                           [button](const Named& n) { return n.button == button; });
            if (!known) all.push_back({"button " + std::to_string(++unnamed), button});
        }
        if (const char* folder = std::getenv("BRINEHOOK_SHOTS"); folder && *folder) {
            host().drawFrame();
            std::string file = screen;
            std::replace(file.begin(), file.end(), ' ', '-');
            EXPECT_TRUE(host().savePng(std::string(folder) + "/phone-" + file + ".png"));
        }
        const float css = cssPerUnit();
        for (const Named& n : all) {
            const Size size = n.button->getContentSize();
            const Size drawn = onScreen(n.button, {0, 0, size.width, size.height});
            const Size touch = onScreen(n.button, n.button->getTouchBox());
            const std::string where = screen + " " + n.name;
            EXPECT_GE(touch.width * css, kLeastCssPixels - 0.5f) << where << " is too narrow";
            EXPECT_GE(touch.height * css, kLeastCssPixels - 0.5f) << where << " is too low";
            // The touch area holds the whole picture.
            EXPECT_GE(touch.width, drawn.width - 0.5f) << where;
            EXPECT_GE(touch.height, drawn.height - 0.5f) << where;
            if (std::getenv("BRINEHOOK_TOUCH_TABLE")) {
                const engine::Vec2 centre = autoplay::screenCentreOf(n.button);
                const Size visible = engine::Stage::instance().getVisibleSize();
                std::cout << std::fixed << std::setprecision(0) << "touch target | " << where
                          << " | drawn " << drawn.width * css << " x " << drawn.height * css
                          << " | touch " << touch.width * css << " x " << touch.height * css
                          << " CSS px | centre " << centre.x * css << ", "
                          << (visible.height - centre.y) * css << " from the top left\n";
            }
        }
    }
};

TEST_F(TouchTargets, ThePhoneViewIsTheBrowsersAtItsScale) {
    // 1920 design units across 915 CSS pixels: a 48-pixel target is about 101 units.
    EXPECT_NEAR(cssPerUnit(), 915.0f / 1920.0f, 1e-4f);
    EXPECT_GE(Button::kMinimumTouchExtent * cssPerUnit(), kLeastCssPixels);
}

TEST_F(TouchTargets, LoadingAndStory) {
    LoadingScene* loading = show(LoadingScene::create());
    seconds(10.0f);
    measure("loading", {{"continue", loading->nextButton}});

    IntroScene* story = show(IntroScene::createIntroScene());
    ticks(1);
    story->showNextPage();
    ticks(1);
    measure("story", {{"previous", story->previousArrow},
                      {"next", story->nextArrow},
                      {"leave", story->leaveButton}});
}

TEST_F(TouchTargets, MapSettingsAndLeaving) {
    LevelManager::setLastLevelIslandUnlocked(2, 5);
    LevelManager::setCurrentLevel(2);
    LevelSelectionScene* map = show(LevelSelectionScene::createLevelSelectionScene());
    ticks(30);
    std::vector<Named> mapButtons{{"previous map", map->leftArrow},
                                  {"next map", map->rightArrow},
                                  {"settings", map->settingsButton}};
    for (std::size_t i = 0; i < map->islandButtons.size(); ++i)
        mapButtons.push_back({"island " + std::to_string(i + 1), map->islandButtons[i]});
    measure("map", mapButtons);

    map->openSettings();
    ticks(30);
    SettingsPanel* settings = map->settingsPanel.get();
    ASSERT_TRUE(settings && settings->isVisible());
    measure("settings", {{"music down", settings->getButton(Control::MusicDown)},
                         {"music up", settings->getButton(Control::MusicUp)},
                         {"effects down", settings->getButton(Control::EffectsDown)},
                         {"effects up", settings->getButton(Control::EffectsUp)},
                         {"language previous", settings->getButton(Control::LanguagePrevious)},
                         {"language next", settings->getButton(Control::LanguageNext)},
                         {"full screen", settings->getButton(Control::Fullscreen)},
                         {"how to play", settings->getButton(Control::HowToPlay)},
                         {"done", settings->getButton(Control::Done)}});
    map->openHowToPlay();
    ticks(60);
    ASSERT_TRUE(map->howToPlay && map->howToPlay->isOpen());
    measure("how to play", {{"done", map->howToPlay->doneButton}});
    tap(map->howToPlay->doneButton);
    ticks(1);
    tap(settings->getButton(Control::Done));
    ticks(30);

    map->askToQuit();
    ticks(30);
    ASSERT_TRUE(map->quitConfirmation && map->quitConfirmation->isVisible());
    measure("leave the game",
            {{"yes", map->quitConfirmation->yesButton}, {"no", map->quitConfirmation->noButton}});
}

TEST_F(TouchTargets, Store) {
    // One weapon owned but not carried, the others for sale: every button of the store shows
    // on one item or another.
    Inventory::addCoins(5000);
    Inventory::unlockWeapon(2);
    StoreScene* store = show(StoreScene::createStoreScene());
    for (int item = 1; item <= kWeaponCount; ++item) {
        ticks(2);
        std::vector<Named> named{{"previous", store->leftArrow},
                                 {"next", store->rightArrow},
                                 {"play", store->playButton},
                                 {"home", store->getHomeButton()}};
        if (autoplay::isPressable(store->buyButton)) named.push_back({"buy", store->buyButton});
        if (autoplay::isPressable(store->acceptButton))
            named.push_back({"equip", store->acceptButton});
        measure("store item " + std::to_string(store->currentIndex), named);
        store->showNextItem();
    }
}

TEST_F(TouchTargets, PlayPauseAndGameOver) {
    Inventory::unlockWeapon(1);
    Inventory::equipWeapon(1);
    LevelManager::setCurrentLevel(1);
    LevelManager::setCurrentIsland(2);
    LevelsInfo::getInstance()->reset();
    GameScene* game = show(GameScene::createScene());
    seconds(4.0f);
    GUI* hud = game->overlays().getGUI();
    ASSERT_TRUE(hud);
    measure("play", {{"attack", hud->getAttackButton()}, {"pause", hud->getPauseButton()}});

    tap(hud->getPauseButton());
    ticks(1);
    ASSERT_TRUE(game->isPaused());
    PauseMenu* pause = game->overlays().getPauseMenu();
    measure("pause", {{"restart", pause->restartButton},
                      {"play", pause->playButton},
                      {"home", pause->homeButton},
                      {"sound", pause->soundButton},
                      {"how to play", pause->howToPlayButton}});
    tap(pause->playButton);
    ticks(60);

    for (int i = 0; i < 6; ++i) {
        game->hurtPirate();
        GameSceneProbe::checkGameOver(game);
    }
    seconds(4.5f);
    GameOver* over = game->overlays().getGameOverPanel();
    ASSERT_TRUE(over && over->isVisible());
    measure("game over", {{"restart", over->restartButton}, {"home", over->homeButton}});
}

TEST_F(TouchTargets, LevelEnd) {
    LevelEndScene* end = show(LevelEndScene::createLevelEndScene(15, 60, 80, 1));
    seconds(30.0f);
    measure("level end", {{"next", end->getNextButton()}});
}

}  // namespace
