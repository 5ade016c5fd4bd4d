#pragma once

// What a finished level pays into the stored progress: the run's coins and its score as
// experience points, as one step (a kill in between never pays one without the other).
class LevelPayout {
public:
    // Returns whether the points gained at least one user level.
    static bool pay(int coins, int points);
};
