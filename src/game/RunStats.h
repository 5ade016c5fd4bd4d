#pragma once

#include <map>
#include <string>
#include <vector>

// Counters of one run of the program, fed by the game where things happen (a kill, a lost life,
// a finished island) and read by whoever sums the run up (the built-in player's summary).
// Counting only: nothing in the game reads these back to decide anything.
struct RunStats {
    long long spawned = 0;
    long long kills = 0;
    long long livesLost = 0;
    long long gameOvers = 0;
    long long islandsFinished = 0;
    long long levelsFinished = 0;  // island 5 done, the level-end scene asked for
    long long score = 0;           // points awarded, summed over restarts
    long long coins = 0;           // coins collected in play
    // Lives lost by what took them: the class of the enemy, or "projectile".
    std::map<std::string, long long> livesLostTo;
    // Every cleared island's score, against the highest it could have given.
    struct IslandScore {
        int level = 0;
        int island = 0;
        int score = 0;
        int highest = 0;
    };
    std::vector<IslandScore> islandScores;

    static RunStats& get();
    static void reset();

    static void objectSpawned() { ++get().spawned; }
    static void enemyKilled() { ++get().kills; }
    static void lifeLost() { ++get().livesLost; }
    static void lifeLostTo(const std::string& cause) { ++get().livesLostTo[cause]; }
    static void gameOver() { ++get().gameOvers; }
    static void islandFinished() { ++get().islandsFinished; }
    static void levelFinished() { ++get().levelsFinished; }
    static void pointsAwarded(int points) { get().score += points; }
    static void coinsCollected(int count) { get().coins += count; }
    static void islandScored(const IslandScore& score) { get().islandScores.push_back(score); }
};
