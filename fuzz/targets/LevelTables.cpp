// The three level tables, each fuzzed on its own with the shipped versions of the others, then
// played through the way the spawner consumes an island.
#include "FuzzTargets.h"
#include "data/LevelsInfo.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Random.h"

namespace fuzz_targets {

namespace {

const std::string& shipped(const char* path) {
    static std::string sequences = sourceFile("assets/conf/Sequences.csv");
    static std::string levels = sourceFile("assets/conf/Levels.csv");
    static std::string positions = sourceFile("assets/conf/IslandPositions.csv");
    const std::string which(path);
    if (which == LevelsInfo::kSequencesPath) return sequences;
    if (which == LevelsInfo::kLevelsPath) return levels;
    return positions;
}

// Serves every island twice (the second time after a reset), as two plays of it would.
void playThrough(LevelsInfo& info) {
    engine::Random::seed(7);
    for (int round = 0; round < 2; ++round) {
        for (const auto& [key, island] : info.getLevelsByKey()) {
            // A broken table can make an island long; a real play ends long before this.
            for (int served = 0; served < 10000; ++served) {
                if (!island->getNextObjectInfo()) break;
                island->getAdvancePercent();
            }
        }
        info.reset();
    }
    for (int level = -1; level <= 4; ++level) {
        for (int island = -1; island <= 6; ++island) info.findIslandPosition(level, island);
    }
    info.findLevelInfo("1-1");
}

int run(const std::string& sequences, const std::string& levels, const std::string& positions) {
    {
        std::unique_ptr<LevelsInfo> info = LevelsInfo::fromTexts(sequences, levels, positions);
        playThrough(*info);
    }
    engine::AutoreleasePool::drain();
    return 0;
}

}  // namespace

int sequencesTable(const std::uint8_t* data, std::size_t size) {
    return run(asText(data, size), shipped(LevelsInfo::kLevelsPath),
               shipped(LevelsInfo::kIslandPositionsPath));
}

int levelsTable(const std::uint8_t* data, std::size_t size) {
    return run(shipped(LevelsInfo::kSequencesPath), asText(data, size),
               shipped(LevelsInfo::kIslandPositionsPath));
}

int islandPositionsTable(const std::uint8_t* data, std::size_t size) {
    return run(shipped(LevelsInfo::kSequencesPath), shipped(LevelsInfo::kLevelsPath),
               asText(data, size));
}

}  // namespace fuzz_targets
