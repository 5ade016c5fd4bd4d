#pragma once

namespace engine {
class Scene;
}

// The scene that takes over when island 5 of a level is finished, given the run's coins, score,
// attainable score and the island the run started on; null while there is none to show.
engine::Scene* createLevelEndScene(int runCoins, int runScore, int runMaxScore, int startIsland);
