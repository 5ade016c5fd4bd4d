#include "game/LevelEndHandOver.h"

#include "engine/core/Scene.h"

// LevelEndScene::createLevelEndScene(runCoins, runScore, runMaxScore, startIsland) goes here once
// the level-end scene exists.
engine::Scene* createLevelEndScene(int runCoins, int runScore, int runMaxScore, int startIsland) {
    return nullptr;
}
