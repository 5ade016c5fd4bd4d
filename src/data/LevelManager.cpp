#include "data/LevelManager.h"

#include <climits>
#include <cstdio>

#include "data/ProgressKeys.h"
#include "engine/storage/Settings.h"

namespace {
engine::Settings& store() {
    return engine::Settings::shared();
}
}  // namespace

int LevelManager::getCurrentLevel() {
    return store().getInt(progress_keys::kCurrentLevel, 1);
}

int LevelManager::getCurrentIsland() {
    return store().getInt(progress_keys::kCurrentIsland, 1);
}

void LevelManager::setCurrentLevel(int level) {
    store().setInt(progress_keys::kCurrentLevel, level);
}

void LevelManager::setCurrentIsland(int island) {
    store().setInt(progress_keys::kCurrentIsland, island);
}

void LevelManager::setCurrentLevelAndIsland(int level, int island) {
    engine::Settings::Transaction step;
    setCurrentLevel(level);
    setCurrentIsland(island);
}

std::string LevelManager::getCurrentLevelIslandKey() {
    char key[32];
    std::snprintf(key, sizeof key, "%d-%d", getCurrentLevel(), getCurrentIsland());
    return key;
}

bool LevelManager::isCurrentLastLevel() {
    return getCurrentLevel() == kLevelCount;
}

int LevelManager::getLastLevelUnlocked() {
    return store().getInt(progress_keys::kLastLevelUnlocked, 1);
}

int LevelManager::getLastIslandUnlocked() {
    return store().getInt(progress_keys::kLastIslandUnlocked, 1);
}

void LevelManager::setLastLevelIslandUnlocked(int level, int island) {
    // Half a mark would lock islands again: (2, 5) cut after its island reads (2, 1) at worst.
    engine::Settings::Transaction step;
    store().setInt(progress_keys::kLastIslandUnlocked, island);
    store().setInt(progress_keys::kLastLevelUnlocked, level);
}

bool LevelManager::isLevelIslandLocked(int level, int island) {
    const int lastLevel = getLastLevelUnlocked();
    if (lastLevel < level) return true;
    if (lastLevel > level) return false;
    return getLastIslandUnlocked() < island;
}

bool LevelManager::goToNextIsland() {
    return finishIsland(getCurrentLevel(), getCurrentIsland());
}

bool LevelManager::finishIsland(int level, int island) {
    if (island == kIslandsPerLevel) {
        if (level < kLevelCount && isLevelIslandLocked(level + 1, 1)) {
            setLastLevelIslandUnlocked(level + 1, 1);
        }
        return false;
    }
    // A damaged store may hold any island; the last int has no next one.
    if (island == INT_MAX) return false;
    // The island is won here: the mark goes up with the stored island, in one step, as the next
    // level's does above. The play scene raises it again when it takes the island up, after the
    // fairy's flight, but a player who leaves during the flight must not find it locked.
    engine::Settings::Transaction step;
    if (getCurrentLevel() != level) setCurrentLevel(level);
    setCurrentIsland(island + 1);
    if (isLevelIslandLocked(level, island + 1)) setLastLevelIslandUnlocked(level, island + 1);
    return true;
}

bool LevelManager::goToNextLevel() {
    engine::Settings::Transaction step;
    const int level = getCurrentLevel();
    if (level == kLevelCount || level == INT_MAX) return false;
    setCurrentLevel(level + 1);
    setCurrentIsland(1);
    return true;
}

bool LevelManager::isFirstTime() {
    return store().getBool(progress_keys::kFirstTime, true);
}

void LevelManager::setFirstTime(bool value) {
    store().setBool(progress_keys::kFirstTime, value);
}
