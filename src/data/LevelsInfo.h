#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/IslandInfo.h"
#include "data/SequenceInfo.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"

// All level content of the game, read once from the tables under "conf/". The game uses the
// singleton; tests may build their own instances from chosen tables.
class LevelsInfo {
public:
    static constexpr const char* kSequencesPath = "conf/Sequences.csv";
    static constexpr const char* kLevelsPath = "conf/Levels.csv";
    static constexpr const char* kIslandPositionsPath = "conf/IslandPositions.csv";

    // Created (and its tables read) on the first call; lives until the process ends.
    static LevelsInfo* getInstance();
    // The island stored under a level key such as "2-4", or null.
    static IslandInfo* getLevelInfo(const std::string& key);
    // Where the island's button stands on the level map, as fractions of the map picture;
    // (0, 0) for a level or island the table does not hold.
    static engine::Vec2 getIslandPosition(int level, int island);

    // Reads the three tables through the asset files, sequences first.
    LevelsInfo();
    // Builds the content from table texts instead of files.
    static std::unique_ptr<LevelsInfo> fromTexts(const std::string& sequences,
                                                 const std::string& levels,
                                                 const std::string& islandPositions);
    virtual ~LevelsInfo() = default;
    LevelsInfo(const LevelsInfo&) = delete;
    LevelsInfo& operator=(const LevelsInfo&) = delete;

    // Every island starts afresh.
    void reset();

    void setupSequences();
    void setupLevels();
    void setupIslandsPos();
    void parseSequences(const std::string& text);
    void parseLevels(const std::string& text);
    void parseIslandPositions(const std::string& text);

    IslandInfo* findLevelInfo(const std::string& key) const;
    SequenceInfo* findSequence(const std::string& name) const;
    engine::Vec2 findIslandPosition(int level, int island) const;
    const std::unordered_map<std::string, engine::RefPtr<SequenceInfo>>& getSequencesByName()
        const {
        return sequencesByName;
    }
    const std::unordered_map<std::string, engine::RefPtr<IslandInfo>>& getLevelsByKey() const {
        return levelsByKey;
    }
    const std::vector<std::vector<engine::Vec2>>& getIslandPositions() const {
        return islandPositions;
    }

private:
    struct Empty {};
    explicit LevelsInfo(Empty) {}

    std::unordered_map<std::string, engine::RefPtr<SequenceInfo>> sequencesByName;
    std::unordered_map<std::string, engine::RefPtr<IslandInfo>> levelsByKey;
    std::vector<std::vector<engine::Vec2>> islandPositions;
};
