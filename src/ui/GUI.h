#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/core/Node.h"
#include "ui/PlayHud.h"

namespace engine {
class Button;
class Label;
class Sprite;
}  // namespace engine

class RunControls;
class Minimap;

// The heads-up display of the game scene: score, coins, lives, energy, the weapon button with
// its ammunition bar, the pause button, the boss's life, the minimap and the island banner. The
// scene calls in whenever something shown changes; score and coins count up on screen as their
// flying pop-ups arrive. Placed at the centre of the visible area, so its origin is the screen's
// centre.
class GUI : public engine::Node, public PlayHud {
public:
    static GUI* createGUI(RunControls* run);
    bool initGUI(RunControls* run);

    void displayScore(int score);
    void increaseScoreDisplayed(int points);
    // position: where the points were scored, in screen coordinates.
    void displayPoints(int points, engine::Vec2 position, float duration) override;
    void showLifes(int lives);
    void showMessage(const char* text);
    void updateEnergy(float fraction);
    void updateAmmo(float fraction);
    void updateBossLife(float fraction);
    void showHideBossLife();
    void updateMinimap(float progress);
    void updateCurrentIsland();
    void enableAttackButton(bool enabled);
    void refreshWeaponControls() override;
    void failedJump();
    void restart();
    // position: where the coins come from, in the HUD's own coordinates.
    void addCoins(int count, engine::Vec2 position);
    // The same from a point of the play scene (the HUD's parent).
    void addCoinsFrom(int count, engine::Vec2 scenePoint) override;
    void increaseCoinCount();

    // Where a point of the screen lies in the HUD's coordinates, pushed inside the screen by
    // half the given size on every side.
    engine::Vec2 clampedToScreen(engine::Vec2 screenPoint, engine::Size size) const;

    // Where the displays shown now cover the play field, in world coordinates: one box around
    // each display (a frame with its icon and fill, a button with its ammunition bar's frame
    // apart). What is in play is seen outside them.
    std::vector<engine::Rect> coveredAreas() const;

    // The window changed shape during the run: every display moves with the frame edge it sits
    // at (frame in the HUD parent's units), the middle ones stay in the middle.
    void followFrame(engine::Rect frame);

    // What the displays show now, to look at: the score and coins as counted up so far.
    std::int32_t getDisplayedScore() const { return displayedScore; }
    std::int32_t getCoinCount() const { return coinCount; }
    const engine::Label* getScoreLabel() const { return scoreLabel; }
    const engine::Label* getCoinLabel() const { return coinLabel; }
    // The bars, each scaled to what it shows, and the energy display's frame.
    enum class Bar { Ammo, Life, Energy, BossLife };
    const engine::Sprite* getBar(Bar bar) const;
    const engine::Sprite* getEnergyFrame() const { return energyFrame; }
    // The boss's life display (its frame, with the face and bar in it).
    const engine::Sprite* getBossLifeDisplay() const { return bossLifeBackground; }
    // The two buttons, for what presses them (a touch, the built-in player, a test's tap).
    engine::Button* getAttackButton() const { return attackButton; }
    engine::Button* getPauseButton() const { return pauseButton; }

    // The minimap, and the frame of the ammunition bar (hidden without a weapon), to look at.
    Minimap* getMinimap() const { return minimap; }
    engine::Sprite* getAmmoFrame() const { return ammoFrame; }

    GUI() = default;

private:
    std::int32_t displayedScore = 0;
    std::int32_t coinCount = 0;
    engine::Label* scoreLabel = nullptr;
    engine::Label* coinLabel = nullptr;
    engine::Button* attackButton = nullptr;
    engine::Sprite* ammoBar = nullptr;
    engine::Sprite* lifeBar = nullptr;
    engine::Sprite* energyBar = nullptr;
    engine::Sprite* bossLifeBackground = nullptr;
    engine::Sprite* bossLifeBar = nullptr;
    engine::Sprite* energyFrame = nullptr;
    engine::Button* pauseButton = nullptr;
    engine::Size visibleSize;
    engine::Vec2 visibleOrigin;
    engine::Sprite* coinBag = nullptr;
    Minimap* minimap = nullptr;
    engine::Sprite* ammoFrame = nullptr;
    // The run the overlay belongs to, seen through what it may ask of it (null in tests).
    RunControls* gameScene = nullptr;

    // Where a display sits when the HUD is laid out, and which edges it keeps to (-1 the left
    // or bottom one, 1 the right or top one, 0 none).
    struct EdgePlace {
        engine::Node* node;
        engine::Vec2 laidOut;
        int x;
        int y;
    };
    void rememberEdgePlaces();

    std::vector<EdgePlace> edgePlaces_;
    void setupLifeDisplay();
    void setupPauseButton();
    void setupEnergyDisplay();
    void setupBossLifeDisplay();
    void fitBossLifeBetweenButtons(float frameHeight, float faceHeight);
    void setupMinimap();
    void addWeaponIcon(int weaponCode);
};

// The text of a format with one integer conversion (%d or %i, "%%" for a percent sign) filled
// with value. A format that is not of that kind is reported and shown with the value after it.
std::string formatWithOneInteger(const std::string& format, int value);
