#pragma once

#include <string>

namespace engine {
class CommandLine;
struct LaunchOptions;
}  // namespace engine

// What the command line asked of the game, beside the engine's own options.
struct GameOptions {
    int level = 0;  // --play L-I: start straight in the game on level L, island I; 0 for none
    int island = 0;
    bool autoplay = false;        // the built-in player plays
    std::string autoplayStyle;    // "novice": with a person's limits; "" for the expert
    bool untilLevelEnd = false;   // stop once a level end is paid out and the map is back
    bool untilGameOver = false;   // stop at the first game over
    bool untilIslandEnd = false;  // stop once the first island is cleared
    bool reportStartup = false;   // print how long the start took

    // Registers the game's options, read into this object, and their rules.
    void addTo(engine::CommandLine& commandLine);
};
