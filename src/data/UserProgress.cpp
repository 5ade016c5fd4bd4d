#include "data/UserProgress.h"

#include "data/ProgressKeys.h"
#include "engine/storage/Settings.h"

int UserProgress::getUserLevel() {
    return engine::Settings::shared().getInt(progress_keys::kUserLevel, 1);
}

int UserProgress::getUserLevelXP() {
    return engine::Settings::shared().getInt(progress_keys::kUserLevelXP, 0);
}

int UserProgress::getTotalXPForNextLvl(int level) {
    return level * level + 9;
}

bool UserProgress::addXP(int amount) {
    engine::Settings& store = engine::Settings::shared();
    const int xp = getUserLevelXP();
    int level = getUserLevel();
    const int need = getTotalXPForNextLvl(level);
    if (xp + amount < need) {
        store.setInt(progress_keys::kUserLevelXP, xp + amount);
        return false;
    }
    // The stored points only count towards the next level: each rise keeps the remainder.
    int remaining = need - xp;
    while (amount >= remaining) {
        ++level;
        amount -= remaining;
        remaining = getTotalXPForNextLvl(level);
        if (remaining <= 0) break;  // only an absurd stored level overflows the formula
    }
    store.setInt(progress_keys::kUserLevel, level);
    store.setInt(progress_keys::kUserLevelXP, amount);
    return true;
}
