/*
 * Rates a cleared island and keeps its record in the stored settings. The caller sums an island's
 * possible points with highestScore and hands that total, with the run's score, to recordCleared,
 * which gets the stars from starsFor. Score and stars sit under separate keys built from level and
 * island, and both reads clamp what the store holds, so a damaged value cannot leave the valid
 * range.
 */
#include "data/IslandRecord.h"

#include <algorithm>
#include <cstdio>

#include "data/IslandInfo.h"
#include "data/ProgressKeys.h"
#include "engine/storage/Settings.h"

namespace {

std::string keyFor(const char* format, int level, int island) {
    char key[48];
    std::snprintf(key, sizeof key, format, level, island);
    return key;
}

}  // namespace

int IslandRecord::highestScore(const IslandInfo& island,
                               const std::function<int(const std::string& type)>& pointsOfType) {
    long long points = 0;
    for (const SequenceInfo* sequence : island.sequences) {
        if (!sequence) continue;
        for (const ObjectInfo* object : sequence->objects) {
            if (object) points += std::max(0, pointsOfType(object->type));
        }
    }
    // A level below 1 counts as 1, so 40 points give 120 on level 3 and 40 on level 0. The cap
    // keeps the 64-bit product within int.
    const long long scaled = points * std::max(1, island.level);
    return static_cast<int>(std::min<long long>(scaled, 1'000'000'000));
}

int IslandRecord::starsFor(int score, int highestScore) {
    if (highestScore <= 0) return kMaxStars;  // nothing to score: clearing it is everything
    const double share = static_cast<double>(score) / highestScore;
    // Highest share first: of 800 points, 640 earn three stars, 400 two, 399 one.
    if (share >= kThirdStarShare) return 3;
    if (share >= kSecondStarShare) return 2;
    return 1;
}

bool IslandRecord::recordCleared(int level, int island, int score, int highestScore) {
    engine::Settings& store = engine::Settings::shared();
    const int stored = bestScore(level, island);
    const bool cleared = store.contains(keyFor(progress_keys::kBestScoreFormat, level, island));
    const int earned = starsFor(score, highestScore);
    // One step, with whatever step the caller has open (the island's end).
    engine::Settings::Transaction step;
    // bestScore reads 0 both for a missing record and for a stored 0; the key's presence makes a
    // first clear with 0 points count as a new best.
    const bool newBest = !cleared || score > stored;
    if (newBest) store.setInt(keyFor(progress_keys::kBestScoreFormat, level, island), score);
    if (earned > stars(level, island))
        store.setInt(keyFor(progress_keys::kStarsFormat, level, island), earned);
    return newBest;
}

int IslandRecord::bestScore(int level, int island) {
    return std::max(0, engine::Settings::shared().getInt(
                           keyFor(progress_keys::kBestScoreFormat, level, island), 0));
}

int IslandRecord::stars(int level, int island) {
    const int stored =
        engine::Settings::shared().getInt(keyFor(progress_keys::kStarsFormat, level, island), 0);
    return std::clamp(stored, 0, kMaxStars);
}
