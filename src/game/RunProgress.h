#pragma once

#include <cstdint>

#include "game/LevelResult.h"

struct RunEvents;

// The run's score and progress: the level and island it plays, the points, the most points it
// could have had, the coins, and the ends of an island and of the level. The level and island
// are the run's own, read once when it starts; the island sequence, the unlock mark and the
// level's result follow them and never what the shared store says later, which another copy of
// the game may have changed.
class RunProgress {
public:
    RunProgress(RunEvents& events, int level, int island);

    int getLevel() const { return level_; }
    int getIsland() const { return island_; }
    int getStartIsland() const { return startIsland; }
    std::int32_t getRunScore() const { return runScore; }
    std::int32_t getRunMaxScore() const { return runMaxScore; }
    std::int32_t getRunCoins() const { return runCoins; }
    // The points awarded since the island being played began.
    std::int32_t getIslandPoints() const { return islandPoints_; }
    // True from an island's end until the next island is taken up.
    bool isBetweenIslands() const { return betweenIslands_; }

    // Awards points (worth more on later levels) and returns what was awarded: 0 for none.
    int addPoints(int points);
    // What an object that left the field could have been worth, weapon multiplier included.
    void addMaxScore(int points, int multiplier);
    void addCoins(int coins);
    // The island the run plays from now on (a hand-made one in tests; the next one of the
    // level when the run moves on).
    void playIsland(int level, int island);
    // A test's or a restart's fresh start of the counters on the island being played.
    void setScores(std::int32_t score, std::int32_t maxScore, std::int32_t coins);

    // The island is done: stores it as won (the next island of the run's level becomes current
    // and opens; after island 5 the next level opens) and tells islandEnded. Returns true when
    // a next island follows, false when the level is over.
    bool endIsland();
    // Moves the run on to the island after the one that ended: the next island number, opened in
    // the store if it is not yet (the level's tables hold its content).
    void goToNextIsland();
    // The level is over: its result, told to levelEnded once.
    LevelResult finishLevel();
    bool isLevelFinished() const { return levelFinished_; }
    // An island of this run beat its stored best score: the level's result says so.
    void noteNewBest() { newBest_ = true; }

    // The run starts again on the island being played: the counters go back to 0, and when
    // the store was already moved on to the next island (a restart in the fairy's flight), it
    // goes back to the island being replayed.
    void restart();

    LevelResult levelResult() const;

private:
    RunEvents& events_;
    int level_ = 1;
    int island_ = 1;
    int startIsland = 1;
    std::int32_t runScore = 0;
    std::int32_t runMaxScore = 0;
    std::int32_t runCoins = 0;
    std::int32_t islandPoints_ = 0;
    bool betweenIslands_ = false;
    bool levelFinished_ = false;
    bool newBest_ = false;
};
