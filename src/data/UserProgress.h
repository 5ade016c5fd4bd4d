#pragma once

// Experience points and the user level they give, in the stored settings.
class UserProgress {
public:
    static int getUserLevel();
    // Points gathered towards the next user level.
    static int getUserLevelXP();
    // Points needed to rise from the given user level to the next.
    static int getTotalXPForNextLvl(int level);
    // Adds points; returns true when at least one user level was gained.
    static bool addXP(int amount);
};
