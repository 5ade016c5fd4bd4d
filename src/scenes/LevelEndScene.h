#pragma once

#include <cstdint>

#include "engine/base/Geometry.h"
#include "engine/core/Scene.h"

namespace engine {
class Button;
class Label;
class Sprite;
}  // namespace engine

class ExperienceDisplayer;
class Roulette;
struct LevelResult;

// After the fifth island of a level: the bravery dial rates the run, a woman and the captain
// show the rating, then the run's coins and experience are paid out, each with its panel
// sliding in, and Next goes back to the map with the next level selected.
class LevelEndScene : public engine::Scene {
public:
    static constexpr float kStartDelay = 2.0f;

    static LevelEndScene* createLevelEndScene(int coins, int score, int maxScore, int startIsland);
    // The scene that follows a finished level's run (what the play scene is given to make).
    static engine::Scene* createFor(const LevelResult& result);
    bool initLevelEndScene(int coins, int score, int maxScore, int startIsland);

    void update(float dt) override;

    // The share of the attainable points scored, weighed by the part of the level played.
    static float bravery(float score, float maxScore, int startIsland);
    // 1 above two thirds, 2 above one third, else 3; a run with nothing to score rates 3.
    static int rating(float score, float maxScore, int startIsland);
    // Where the needle stops: 180 degrees for a perfect run, 0 for nothing.
    static float handAngle(float score, float maxScore, int startIsland);

    void next();
    // A new best island score in the run: the panel gives it a moment of its own, with the
    // rating.
    void celebrateNewBest();

    static constexpr const char* kNewBestSound = "sounds/newBest.mp3";

    // How far the ceremony has come: 0 waiting, 1 rated, 2 panels coming, 3 coins paid,
    // 4 Next offered.
    int getEndStep() const { return endStep_; }
    // The run being paid out, as the play scene handed it over.
    int getRunCoins() const { return runCoins_; }
    float getRunScore() const { return runScore_; }
    float getRunMaxScore() const { return runMaxScore_; }
    int getStartIsland() const { return startIsland_; }
    bool isNewBest() const { return newBest_; }

    // What the scene shows, for whoever presses or looks at it (the built-in player, the tests).
    engine::Button* getNextButton() const { return nextButton_; }
    const engine::Sprite* getBackground() const { return background_; }
    const engine::Sprite* getWomanPicture() const { return womanPicture_; }
    const engine::Sprite* getCaptainPicture() const { return captainPicture_; }
    const engine::Label* getCoinLabel() const { return coinLabel_; }
    const engine::Label* getNewBestLabel() const { return newBestLabel_; }
    // Null once the dial has gone (it leaves as the panels come).
    const Roulette* getDial() const { return dial_; }
    const ExperienceDisplayer* getExperienceDisplay() const { return xpDisplay_; }

private:
    void showRating();
    void startPanels();
    void payCoins();
    void payExperience();

    bool newBest_ = false;
    engine::Label* newBestLabel_ = nullptr;

    std::int32_t endStep_ = 0;
    std::int32_t runCoins_ = 0;
    std::int32_t startIsland_ = 1;
    float runScore_ = 0.0f;
    float runMaxScore_ = 0.0f;
    float startDelay_ = kStartDelay;
    engine::Size visibleSize_;
    engine::Sprite* background_ = nullptr;
    engine::Sprite* womanPicture_ = nullptr;
    engine::Sprite* captainPicture_ = nullptr;
    engine::Sprite* coinPanel_ = nullptr;
    engine::Button* nextButton_ = nullptr;
    engine::Label* coinLabel_ = nullptr;
    Roulette* dial_ = nullptr;
    ExperienceDisplayer* xpDisplay_ = nullptr;
    bool leaving_ = false;
    bool leveledUp_ = false;
};
