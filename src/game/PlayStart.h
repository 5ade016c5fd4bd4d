#pragma once

#include <string>

namespace engine {
class Scene;
}

class GameScene;

// Starting a run straight from the command line ("--play 2-3"), as the island map would.
class PlayStart {
public:
    // Reads "L-I" with L a level (1 to 3) and I an island (1 to 5); false for anything else.
    static bool parseLevelIsland(const std::string& text, int& level, int& island);
    // Makes the island current, resets all level content and builds the game scene.
    static GameScene* createGameFor(int level, int island);
    // The play scene for the stored current island, as the story, the map and the store start a
    // run; null when it could not be made.
    static engine::Scene* createGame();
    // Decodes on the workers the stored level's pictures that are let go between runs (its
    // background), for a scene that leads into play; drops those of the other levels.
    static void decodeAheadForPlay();
};
