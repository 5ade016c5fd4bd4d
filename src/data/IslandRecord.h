#pragma once

#include <functional>
#include <string>

class IslandInfo;

// An island's best score and its stars, in the stored settings. Clearing an island earns one
// star; two and three come at fixed shares of the island's highest possible score.
class IslandRecord {
public:
    static constexpr int kMaxStars = 3;
    // The shares of the highest possible score that earn the second and the third star. The
    // built-in player, which plays close to perfectly, scores 55 % to 96 % of an island (most
    // between 55 % and 80 %), its novice 56 % of the first: half the points is a good run, and
    // the third star asks for nearly every kill.
    static constexpr double kSecondStarShare = 0.5;
    static constexpr double kThirdStarShare = 0.8;

    // The points of everything the island's sequences spawn, scaled by its level as points are
    // awarded: pointsOfType gives a level-table type's most points (0 for one it does not know).
    static int highestScore(const IslandInfo& island,
                            const std::function<int(const std::string& type)>& pointsOfType);
    // The stars of a cleared island: 1 to 3.
    static int starsFor(int score, int highestScore);

    // Stores the score and the stars the run earned on a cleared island, each only where it beats
    // what is stored. Returns true when the score is a new best.
    static bool recordCleared(int level, int island, int score, int highestScore);

    // What is stored: 0 for an island never cleared.
    static int bestScore(int level, int island);
    static int stars(int level, int island);
};
