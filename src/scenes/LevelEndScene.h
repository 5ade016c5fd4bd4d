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
    bool newBest = false;
    engine::Label* newBestLabel = nullptr;

    std::int32_t endStep = 0;
    std::int32_t runCoins = 0;
    std::int32_t startIsland = 1;
    float runScore = 0.0f;
    float runMaxScore = 0.0f;
    float startDelay = kStartDelay;
    engine::Size visibleSize;
    engine::Sprite* background = nullptr;
    engine::Sprite* womanPicture = nullptr;
    engine::Sprite* captainPicture = nullptr;
    engine::Sprite* coinPanel = nullptr;
    engine::Button* nextButton = nullptr;
    engine::Label* coinLabel = nullptr;
    Roulette* dial = nullptr;
    ExperienceDisplayer* xpDisplay = nullptr;

private:
    void showRating();
    void startPanels();
    void payCoins();
    void payExperience();

    bool leaving_ = false;
    bool leveledUp_ = false;
};
