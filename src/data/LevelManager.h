#pragma once

#include <string>

// Which island of which level is current, and how far the player has unlocked. Every call reads
// or writes the stored settings at once; nothing is kept here.
class LevelManager {
public:
    static constexpr int kLevelCount = 3;
    static constexpr int kIslandsPerLevel = 5;

    static int getCurrentLevel();
    static int getCurrentIsland();
    static void setCurrentLevel(int level);
    static void setCurrentIsland(int island);
    // Both at once, level first, as one step: a player who picks an island never ends up with
    // the new level and the old island.
    static void setCurrentLevelAndIsland(int level, int island);
    // "level-island", the key of the island's content ("2-4").
    static std::string getCurrentLevelIslandKey();
    static bool isCurrentLastLevel();

    // The unlock mark: every island up to it, in level-then-island order, is open.
    static int getLastLevelUnlocked();
    static int getLastIslandUnlocked();
    // Stores the mark as given (island, then level, as one step); callers check
    // isLevelIslandLocked first.
    static void setLastLevelIslandUnlocked(int level, int island);
    static bool isLevelIslandLocked(int level, int island);

    // Moves on to the next island of the level and returns true; after the last island returns
    // false, opening the next level's first island.
    static bool goToNextIsland();
    // The same for a run that keeps its own level and island: the given island of the given
    // level is won, whatever the store says is current now (another copy of the game may have
    // written it). Stores the next island of that level as current and opens it; after the last
    // island opens the next level's first one and returns false.
    static bool finishIsland(int level, int island);
    // Moves on to island 1 of the next level and returns true; false after the last level.
    static bool goToNextLevel();

    // The first-time flag the scenes share (true until the player moved on from an island).
    static bool isFirstTime();
    static void setFirstTime(bool value);
};
