#pragma once

#include <cstdint>
#include <vector>

#include "data/SequenceInfo.h"
#include "engine/base/Ref.h"
#include "engine/base/RefVector.h"

// The content of one island of one level: its own copies of the sequences it lists, served in
// list order or in a random order, each once per play.
class IslandInfo : public engine::Ref {
public:
    // order > 0 serves the sequences in random order. Returns the record autoreleased.
    static IslandInfo* createLevelInfo(int level, int island, int order,
                                       const std::vector<SequenceInfo*>& sequences);

    bool initLevelInfo(int level, int island, int order,
                       const std::vector<SequenceInfo*>& sequences);
    // The next object to spawn, or null once the island has nothing left to serve.
    ObjectInfo* getNextObjectInfo();
    SequenceInfo* getNextSequenceInfo();
    SequenceInfo* getRandomUnusedSequence();
    int getNumUnusedSequences() const;
    // Share of the island's objects served so far, 0 to 1 (0 for an island without objects).
    float getAdvancePercent() const;
    void reset();
    void printSequencesInfo() const;

    std::int32_t level = 0;
    std::int32_t island = 0;
    std::int32_t currentSequenceIndex = 0;
    bool randomOrder = false;
    engine::RefVector<SequenceInfo> sequences;
};
