/*
 * Passes the run's results on to LevelEndScene, sparing callers its header.
 */
#include "game/LevelEndHandOver.h"

#include "scenes/LevelEndScene.h"

engine::Scene* createLevelEndScene(int runCoins, int runScore, int runMaxScore, int startIsland) {
    return LevelEndScene::createLevelEndScene(runCoins, runScore, runMaxScore, startIsland);
}
