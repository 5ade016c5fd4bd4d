/*
 * Keeps a run's counters and moves it through its islands, reporting to the statistics, the store
 * and the event lists. An island's end takes two steps: endIsland() updates the store at once, but
 * island_ changes only in goToNextIsland(). betweenIslands_ marks the gap, so that restart() knows
 * to set the store back.
 */
#include "game/RunProgress.h"

#include "data/LevelManager.h"
#include "game/RunEvents.h"
#include "game/RunStats.h"

RunProgress::RunProgress(RunEvents& events, int level, int island)
    : events_(events), level_(level), island_(island), startIsland(island) {}

// 10 points on level 3 award 30. Zero or negative points change nothing and reach no statistics.
int RunProgress::addPoints(int points) {
    if (points <= 0) return 0;
    const int awarded = points * level_;
    runScore += awarded;
    islandPoints_ += awarded;
    RunStats::pointsAwarded(awarded);
    return awarded;
}

// Uses the same level factor as addPoints(), which keeps the two totals comparable.
void RunProgress::addMaxScore(int points, int multiplier) {
    runMaxScore += points * level_ * multiplier;
}

void RunProgress::addCoins(int coins) {
    runCoins += coins;
    RunStats::coinsCollected(coins);
}

void RunProgress::playIsland(int level, int island) {
    level_ = level;
    island_ = island;
}

// Leaves islandPoints_ alone; restart() clears it separately.
void RunProgress::setScores(std::int32_t score, std::int32_t maxScore, std::int32_t coins) {
    runScore = score;
    runMaxScore = maxScore;
    runCoins = coins;
}

bool RunProgress::endIsland() {
    RunStats::islandFinished();
    const bool next = LevelManager::finishIsland(level_, island_);
    betweenIslands_ = next;
    // Taken before the island's points are cleared; the event goes out last, so listeners find the
    // new state.
    const IslandEnd end{level_, island_, islandPoints_, !next};
    islandPoints_ = 0;
    events_.islandEnded.emit(end);
    return next;
}

void RunProgress::goToNextIsland() {
    if (island_ < LevelManager::kIslandsPerLevel) ++island_;
    betweenIslands_ = false;
    if (LevelManager::isLevelIslandLocked(level_, island_)) {
        LevelManager::setLastLevelIslandUnlocked(level_, island_);
    }
}

LevelResult RunProgress::finishLevel() {
    const LevelResult result = levelResult();
    if (levelFinished_) return result;
    // Set before the event, so a listener that calls finishLevel() again doesn't emit it twice.
    levelFinished_ = true;
    RunStats::levelFinished();
    events_.levelEnded.emit(result);
    return result;
}

void RunProgress::restart() {
    setScores(0, 0, 0);
    islandPoints_ = 0;
    if (betweenIslands_) {
        // The store was moved on when this island ended; the island is played again, so the
        // next one must not be skipped when it ends once more.
        LevelManager::setCurrentLevelAndIsland(level_, island_);
        betweenIslands_ = false;
    }
}

LevelResult RunProgress::levelResult() const {
    return LevelResult{runCoins, runScore, runMaxScore, startIsland, level_, newBest_};
}
