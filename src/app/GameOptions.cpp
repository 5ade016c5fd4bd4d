/*
 * Registers the game's switches and values with the engine's command line, each written straight
 * into the fields of the GameOptions it is called on. The callbacks capture this, so the object
 * has to stay alive and in place for as long as the command line may call them.
 */
#include "app/GameOptions.h"

#include "engine/platform/CommandLine.h"
#include "game/PlayStart.h"

void GameOptions::addTo(engine::CommandLine& commandLine) {
    commandLine.addValue("--play", "L-I",
                         "start straight in the game on level L, island I (e.g. 1-1)",
                         [this](const std::string& value, std::string& error) {
                             // parseLevelIsland() fills both fields itself: "2-3" gives level 2
                             // and island 3. Its result alone tells whether the text was accepted.
                             if (!PlayStart::parseLevelIsland(value, level, island)) {
                                 error =
                                     "--play wants a level 1-3 and an island 1-5 such as "
                                     "1-1, not \"" +
                                     value + "\"";
                                 return false;
                             }
                             return true;
                         });
    commandLine.addSwitchWithWord(
        "--autoplay", {"novice"},
        "let the built-in player play (with --headless: print a summary); novice: with a "
        "person's reactions and aim",
        autoplay, autoplayStyle);
    commandLine.addSwitch("--until-level-end", "with --autoplay: stop once a level end is paid out",
                          untilLevelEnd);
    commandLine.addSwitch("--until-game-over", "with --autoplay: stop at the first game over",
                          untilGameOver);
    commandLine.addSwitch("--until-island-end",
                          "with --autoplay: stop once the first island is cleared", untilIslandEnd);
    commandLine.addSwitch("--report-startup",
                          "print the time to the first frame and to the loading's end",
                          reportStartup);
    // Only the built-in player knows when a level ends: without it these would do nothing.
    commandLine.addCheck([this](std::string& error) {
        // Passes with the built-in player on, or when none of the three stop flags is set.
        if (autoplay || (!untilLevelEnd && !untilGameOver && !untilIslandEnd)) return true;
        // Names one flag only, the first one set in this order. The explicit std::string is
        // needed, since two plain literals cannot be joined with +.
        error = std::string(untilLevelEnd   ? "--until-level-end"
                            : untilGameOver ? "--until-game-over"
                                            : "--until-island-end") +
                " works only with --autoplay";
        return false;
    });
}
