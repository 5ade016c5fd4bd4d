// The run keeps its own level and island: another copy of the game writing the store mid-run
// neither moves it to other islands nor ends or pays a level it never played. And the run's
// events: island and level ends, lives, rum.
#include <vector>

#include "GameSceneFixture.h"
#include "data/Inventory.h"
#include "data/UserProgress.h"
#include "game/Captain.h"
#include "scenes/LevelEndScene.h"

using namespace gametest;

namespace {

TEST_F(GameSceneTest, AStoreChangedFromOutsideMidRunNeitherMovesNorEndsTheRunsLevel) {
    GameScene* scene = start(1, 1);
    serve({});
    std::vector<IslandEnd> ends;
    int levelEnds = 0;
    scene->events().islandEnded.subscribe([&](const IslandEnd& end) { ends.push_back(end); });
    scene->events().levelEnded.subscribe([&](const LevelResult&) { ++levelEnds; });
    const int coinsBefore = Inventory::getCurrentCoins();
    const int xpBefore = UserProgress::getUserLevelXP();
    const int userLevelBefore = UserProgress::getUserLevel();
    GameSceneProbe::setRunCoins(scene, 9);
    // Another copy of the game, on level 2's last island, writes the shared store.
    LevelManager::setCurrentLevelAndIsland(2, 5);

    for (int tick = 0; tick < 120 * 10 && scene->progress().getIsland() == 1; ++tick) ticks(1);

    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].level, 1);
    EXPECT_EQ(ends[0].island, 1);
    EXPECT_FALSE(ends[0].lastOfLevel);
    EXPECT_EQ(scene->progress().getLevel(), 1);
    EXPECT_EQ(scene->progress().getIsland(), 2);
    EXPECT_EQ(LevelManager::getCurrentLevel(), 1);
    EXPECT_EQ(LevelManager::getCurrentIsland(), 2);
    EXPECT_FALSE(LevelManager::isLevelIslandLocked(1, 2));
    EXPECT_TRUE(LevelManager::isLevelIslandLocked(3, 1));
    // No level end: nothing paid, the game scene still runs.
    EXPECT_EQ(levelEnds, 0);
    EXPECT_EQ(Inventory::getCurrentCoins(), coinsBefore);
    EXPECT_EQ(UserProgress::getUserLevelXP(), xpBefore);
    EXPECT_EQ(UserProgress::getUserLevel(), userLevelBefore);
    EXPECT_EQ(engine::Stage::instance().getRunningScene(), scene);
}

TEST_F(GameSceneTest, AnIslandEndTellsThePointsScoredOnItAndTheLevelEndTellsItsResult) {
    GameScene* scene = start(2, 4);
    serve({});
    std::vector<IslandEnd> ends;
    std::vector<LevelResult> results;
    scene->events().islandEnded.subscribe([&](const IslandEnd& end) { ends.push_back(end); });
    scene->events().levelEnded.subscribe([&](const LevelResult& r) { results.push_back(r); });
    scene->addPoints(3, {});  // worth 6 on level 2
    for (int tick = 0; tick < 120 * 60 && results.empty(); ++tick) {
        if (scene->getIslandInfo() != island_.get() && scene->progress().getIsland() == 5)
            serve({});
        ticks(1);
    }
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_EQ(ends[0].island, 4);
    EXPECT_EQ(ends[0].points, 6);
    EXPECT_FALSE(ends[0].lastOfLevel);
    EXPECT_EQ(ends[1].island, 5);
    EXPECT_EQ(ends[1].points, 0);
    EXPECT_TRUE(ends[1].lastOfLevel);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].level, 2);
    EXPECT_EQ(results[0].startIsland, 4);
    EXPECT_EQ(results[0].runScore, 6);
}

TEST_F(GameSceneTest, LivesAndRumAreToldAsTheyChange) {
    GameScene* scene = start(1, 1);
    std::vector<int> lives;
    std::vector<float> lowRum;
    scene->events().livesChanged.subscribe([&](const int& n) { lives.push_back(n); });
    scene->events().rumLow.subscribe([&](const float& energy) { lowRum.push_back(energy); });
    scene->hurtPirate();
    scene->hurtPirate();
    scene->healPirate();
    EXPECT_EQ(lives, (std::vector<int>{5, 4, 6}));

    Captain* captain = scene->getCaptain();
    captain->addEnergy(-(Captain::kMaxEnergy - Captain::kRumLowEnergy) + 0.5f);
    EXPECT_TRUE(lowRum.empty());
    captain->addEnergy(-1.0f);
    ASSERT_EQ(lowRum.size(), 1u);
    EXPECT_LE(lowRum[0], Captain::kRumLowEnergy);
    // Once told, it is not told again until the rum has come back above the mark.
    captain->addEnergy(-1.0f);
    EXPECT_EQ(lowRum.size(), 1u);
    captain->addEnergy(Captain::kMaxEnergy);
    captain->addEnergy(-(Captain::kMaxEnergy - Captain::kRumLowEnergy));
    EXPECT_EQ(lowRum.size(), 2u);
}

}  // namespace
