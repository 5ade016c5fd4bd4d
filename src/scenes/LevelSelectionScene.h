#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/RefVector.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "scenes/IslandRecordBadge.h"
#include "scenes/QuitConfirmation.h"
#include "scenes/SettingsPanel.h"
#include "ui/HowToPlayPage.h"

namespace engine {
class KeyboardNavigation;
class Label;
class Sprite;
}  // namespace engine

// The island map, home of the game: one level at a time with its five islands (open ones pulse,
// locked ones are grey), a boat moored at the current island and arrows to page between the
// levels. Tapping an open island sails the boat there and starts it; the scenes it starts are
// pushed on top, and the map refreshes itself whenever it comes back into view.
class LevelSelectionScene : public engine::Scene {
public:
    static constexpr int kLevels = 3;
    static constexpr int kIslands = 5;
    static constexpr float kSailSeconds = 0.5f;

    static LevelSelectionScene* createLevelSelectionScene();
    // The map of a level.
    static std::string backgroundPicture(int level);
    // Decodes on the workers the stored level's map, which is let go while the map is not
    // shown, for a scene that leads to it; drops the other levels' maps decoded ahead.
    static void decodeAhead();
    bool initLevelSelectionScene();
    void onEnter() override;
    // Shows the best score of the focused or tapped island.
    void update(float dt) override;

    void refreshScene();
    void refreshBackground();
    void refreshTitle();
    void refreshIslandButtons();
    void refreshBoatPosition();
    void putBoatInCurrentIsland();
    void putBoatInIsland(engine::Button* button);
    void moveBoatAndStart();
    void playIntroScene();
    void playGameScene();

    void showPreviousLevel();
    void showNextLevel();
    void selectIsland(int island);
    // The answer to a tap on a locked island: it shakes, knocks, and a short message says why
    // it does not open.
    void showIslandLocked(int island);
    // The locked island under a point of the screen (1 to 5), 0 where there is none.
    int lockedIslandAt(engine::Vec2 location) const;
    // Where the boat lies at an island: below the island's button, in the scene's space.
    engine::Vec2 mooringPoint(engine::Button* button) const;
    // Whether the boat is on its way to an island that will start when it arrives.
    bool isSailing() const { return sailing_; }
    // The settings over the map (the wheel button); Esc asks whether to leave the game.
    void openSettings();
    // Over the settings: the page that shows how to play.
    void openHowToPlay();
    void askToQuit();

    // The level's name over the map, and the message a tap on a locked island shows.
    const engine::Label* getTitle() const { return title_; }
    const engine::Label* getLockedMessage() const { return lockedMessage_; }
    // The keys' way round the map's buttons.
    engine::KeyboardNavigation* getNavigation() const { return keys_; }

    std::int32_t displayedLevel = 1;
    engine::Button* leftArrow = nullptr;
    engine::Button* rightArrow = nullptr;
    // Its tag is the island (1 to 5) where it is moored.
    engine::Sprite* boat = nullptr;
    engine::RefVector<engine::Button> islandButtons;
    // Each island's stars and best score, on its button.
    engine::RefVector<IslandRecordBadge> islandBadges;
    engine::Button* settingsButton = nullptr;
    // Made when first opened, kept while the map lives.
    engine::RefPtr<SettingsPanel> settingsPanel;
    engine::RefPtr<HowToPlayPage> howToPlay;
    engine::RefPtr<QuitConfirmation> quitConfirmation;

private:
    void placeIslandButton(engine::Button* button, int island);
    void listenForLockedTaps();
    // The keyboard starts on the island the boat would sail to.
    void focusPlayableIsland();
    // The way on for a player who does not read the map: nothing while the boat sails.
    std::vector<engine::Button*> buttonsWorthPressing() const;

    engine::Label* title_ = nullptr;
    engine::Label* lockedMessage_ = nullptr;
    engine::Sprite* background_ = nullptr;
    engine::KeyboardNavigation* keys_ = nullptr;
    bool sailing_ = false;
    int lockedPressed_ = 0;  // the locked island a touch began on
    int tappedIsland_ = 0;   // the island the boat sails to, whose best score shows
};
