/*
 * Turns a text such as 2-3 into a level and an island, stores that choice and builds the play
 * scene for it, and gets the background picture ready beforehand.
 */
#include "game/PlayStart.h"

#include <cctype>

#include "data/LevelManager.h"
#include "data/LevelsInfo.h"
#include "engine/render/TextureCache.h"
#include "game/GameScene.h"
#include "game/SeaEffects.h"

namespace {

// A whole number of one or two digits, nothing else.
bool readSmallNumber(const std::string& text, int& value) {
    // Two digits at most keep the value under 100, so it cannot overflow; 03 reads as 3.
    if (text.empty() || text.size() > 2) return false;
    value = 0;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

}  // namespace

bool PlayStart::parseLevelIsland(const std::string& text, int& level, int& island) {
    const std::size_t dash = text.find('-');
    if (dash == std::string::npos) return false;
    int l = 0;
    int i = 0;
    // Only the first dash splits: 2-3-1 leaves 3-1, which is too long, and 2- leaves an empty
    // text, so both fail.
    if (!readSmallNumber(text.substr(0, dash), l) || !readSmallNumber(text.substr(dash + 1), i)) {
        return false;
    }
    if (l < 1 || l > LevelManager::kLevelCount || i < 1 || i > LevelManager::kIslandsPerLevel) {
        return false;
    }
    // Written only on success, so a failed parse leaves the caller's values alone.
    level = l;
    island = i;
    return true;
}

engine::Scene* PlayStart::createGame() {
    return GameScene::createScene();
}

GameScene* PlayStart::createGameFor(int level, int island) {
    // The scene is given no arguments, so the choice is stored first.
    LevelManager::setCurrentLevelAndIsland(level, island);
    LevelsInfo::getInstance()->reset();
    return GameScene::createScene();
}

void PlayStart::decodeAheadForPlay() {
    engine::TextureCache& cache = engine::TextureCache::instance();
    const int current = LevelManager::getCurrentLevel();
    for (int level = 1; level <= LevelManager::kLevelCount; ++level) {
        if (level != current) cache.dropPreloaded(SeaEffects::backgroundPicture(level));
    }
    cache.preload({SeaEffects::backgroundPicture(current)});
}
