#include "data/UserProgress.h"

#include <algorithm>
#include <climits>

#include "data/ProgressKeys.h"
#include "engine/storage/Settings.h"

namespace {

// Stored values may be anything a damaged or edited file holds; sums are taken in 64 bits and
// stored clamped, so that no addition overflows.
int clampToInt(long long value) {
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

}  // namespace

int UserProgress::getUserLevel() {
    return engine::Settings::shared().getInt(progress_keys::kUserLevel, 1);
}

int UserProgress::getUserLevelXP() {
    return engine::Settings::shared().getInt(progress_keys::kUserLevelXP, 0);
}

int UserProgress::getTotalXPForNextLvl(int level) {
    return clampToInt(static_cast<long long>(level) * level + 9);
}

bool UserProgress::addXP(int amount) {
    engine::Settings& store = engine::Settings::shared();
    // The level and the points towards the next one change together.
    engine::Settings::Transaction step;
    const long long xp = getUserLevelXP();
    int level = getUserLevel();
    const long long need = getTotalXPForNextLvl(level);
    if (xp + amount < need) {
        store.setInt(progress_keys::kUserLevelXP, clampToInt(xp + amount));
        return false;
    }
    // The stored points only count towards the next level: each rise keeps the remainder.
    long long left = amount;
    long long remaining = need - xp;
    while (left >= remaining && level < INT_MAX) {
        ++level;
        left -= remaining;
        remaining = getTotalXPForNextLvl(level);
    }
    store.setInt(progress_keys::kUserLevel, level);
    store.setInt(progress_keys::kUserLevelXP, clampToInt(left));
    return true;
}
