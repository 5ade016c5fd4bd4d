/*
 * Loads the level tables into maps and answers lookups from them. The static calls forward to one
 * shared instance, whose constructor reads the sequences before the levels that refer to them.
 * Lookups hand out raw pointers to records the maps keep hold of, and give null or a zero position
 * when nothing matches.
 */
#include "data/LevelsInfo.h"

LevelsInfo* LevelsInfo::getInstance() {
    static LevelsInfo instance;
    return &instance;
}

IslandInfo* LevelsInfo::getLevelInfo(const std::string& key) {
    return getInstance()->findLevelInfo(key);
}

engine::Vec2 LevelsInfo::getIslandPosition(int level, int island) {
    return getInstance()->findIslandPosition(level, island);
}

LevelsInfo::LevelsInfo() {
    // Islands name their sequences, so the sequences must be there first.
    setupSequences();
    setupLevels();
    setupIslandsPos();
}

std::unique_ptr<LevelsInfo> LevelsInfo::fromTexts(const std::string& sequences,
                                                  const std::string& levels,
                                                  const std::string& islandPositions) {
    // The Empty constructor skips the asset files; it is private, so std::make_unique could not
    // call it.
    std::unique_ptr<LevelsInfo> info(new LevelsInfo(Empty{}));
    info->parseSequences(sequences);
    info->parseLevels(levels);
    info->parseIslandPositions(islandPositions);
    return info;
}

void LevelsInfo::reset() {
    for (auto& [key, island] : levelsByKey) island->reset();
}

IslandInfo* LevelsInfo::findLevelInfo(const std::string& key) const {
    auto found = levelsByKey.find(key);
    return found == levelsByKey.end() ? nullptr : found->second.get();
}

SequenceInfo* LevelsInfo::findSequence(const std::string& name) const {
    auto found = sequencesByName.find(name);
    return found == sequencesByName.end() ? nullptr : found->second.get();
}

engine::Vec2 LevelsInfo::findIslandPosition(int level, int island) const {
    // Levels and islands count from 1: level 2, island 4 reads row 1, entry 3. Checking the lower
    // bound first keeps zero and negatives out of the unsigned cast.
    if (level < 1 || static_cast<std::size_t>(level) > islandPositions.size()) return {};
    const std::vector<engine::Vec2>& row = islandPositions[static_cast<std::size_t>(level - 1)];
    if (island < 1 || static_cast<std::size_t>(island) > row.size()) return {};
    return row[static_cast<std::size_t>(island - 1)];
}
