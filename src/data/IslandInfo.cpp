/*
 * Serves an island's objects one at a time by walking through its sequences. getNextObjectInfo()
 * drains the current sequence and, once that gives nothing, moves to another, either the next in
 * the list or a random unused one. currentSequenceIndex carries the position between calls, and in
 * random order the used flags on the sequences tell which remain to be drawn.
 */
#include "data/IslandInfo.h"

#include "engine/base/Random.h"

IslandInfo* IslandInfo::createLevelInfo(int level, int island, int order,
                                        const std::vector<SequenceInfo*>& sequences) {
    return engine::createWith<IslandInfo>(
        [&](IslandInfo* info) { return info->initLevelInfo(level, island, order, sequences); });
}

bool IslandInfo::initLevelInfo(int level_, int island_, int order,
                               const std::vector<SequenceInfo*>& sequences_) {
    level = level_;
    island = island_;
    currentSequenceIndex = 0;
    engine::RefVector<SequenceInfo> taken;
    for (SequenceInfo* sequence : sequences_) taken.pushBack(sequence);
    sequences = taken;
    randomOrder = order > 0;
    return true;
}

ObjectInfo* IslandInfo::getNextObjectInfo() {
    SequenceInfo* current = nullptr;
    if (currentSequenceIndex >= 0 &&
        static_cast<std::size_t>(currentSequenceIndex) < sequences.size()) {
        current = sequences[static_cast<std::size_t>(currentSequenceIndex)];
    }
    // Nothing drawn since the last reset: the first sequence is a random one too.
    if (randomOrder && static_cast<std::size_t>(getNumUnusedSequences()) == sequences.size()) {
        current = getRandomUnusedSequence();
    }
    if (current) {
        if (ObjectInfo* object = current->getNextObjectInfo()) return object;
    }
    SequenceInfo* next = getNextSequenceInfo();
    return next ? next->getNextObjectInfo() : nullptr;
}

SequenceInfo* IslandInfo::getNextSequenceInfo() {
    if (randomOrder) return getRandomUnusedSequence();
    // The index stays on the last sequence when the list is exhausted, so further calls keep
    // returning null.
    if (static_cast<std::size_t>(currentSequenceIndex) + 1 >= sequences.size()) return nullptr;
    ++currentSequenceIndex;
    return sequences[static_cast<std::size_t>(currentSequenceIndex)];
}

SequenceInfo* IslandInfo::getRandomUnusedSequence() {
    const int unused = getNumUnusedSequences();
    if (unused <= 0) return nullptr;
    // The pick counts unused sequences only. With four sequences, the second one used and a pick
    // of 1, the first is passed over, the second is skipped without counting, and the third is
    // taken.
    int pick = engine::Random::integer(0, unused - 1);
    for (std::size_t index = 0; index < sequences.size(); ++index) {
        SequenceInfo* sequence = sequences[index];
        if (sequence->used) continue;
        if (pick-- > 0) continue;
        sequence->used = true;
        currentSequenceIndex = static_cast<std::int32_t>(index);
        return sequence;
    }
    return nullptr;
}

int IslandInfo::getNumUnusedSequences() const {
    int unused = 0;
    for (SequenceInfo* sequence : sequences) {
        if (!sequence->used) ++unused;
    }
    return unused;
}

float IslandInfo::getAdvancePercent() const {
    int served = 0;
    int total = 0;
    for (SequenceInfo* sequence : sequences) {
        served += sequence->nextObjectIndex;
        total += static_cast<int>(sequence->objects.size());
    }
    // Without objects the division below would be by zero. Otherwise, 3 served of 4 and 0 of 6
    // gives 0.3.
    if (total == 0) return 0.0f;
    return static_cast<float>(served) / static_cast<float>(total);
}

void IslandInfo::reset() {
    currentSequenceIndex = 0;
    for (SequenceInfo* sequence : sequences) sequence->reset();
}

void IslandInfo::printSequencesInfo() const {
    for (SequenceInfo* sequence : sequences) sequence->printObjects();
}
