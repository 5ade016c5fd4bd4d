#pragma once

namespace engine {
class Scene;
}

// What a finished level hands to the scene that takes over from the run.
struct LevelResult {
    int runCoins = 0;
    int runScore = 0;
    int runMaxScore = 0;
    int startIsland = 0;
    // The level the run played (its own record, not the stored current level).
    int level = 0;
    // An island of the run beat its stored best score.
    bool newBest = false;
};

// Makes the scene that takes over from a finished level (the level-end scene).
using LevelEndSceneMaker = engine::Scene* (*)(const LevelResult& result);
