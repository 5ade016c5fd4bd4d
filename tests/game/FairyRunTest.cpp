// The fairy in a running game scene: the end-of-island flight, the boss-stage healing, and a
// restart that cuts either short.
#include "GameSceneFixture.h"
#include "game/FairyPirate.h"
#include "ui/GUI.h"

using namespace gametest;

namespace {

// Ticks until the island is over and the fairy has set off; false if she never does.
bool runToIslandEnd(GameScene* scene, engine::HeadlessHost& host, int startIsland) {
    for (int tick = 0; tick < 1200; ++tick) {
        if (LevelManager::getCurrentIsland() != startIsland) return scene->getFairy()->isFlying();
        host.tick(1);
    }
    return false;
}

}  // namespace

TEST_F(GameSceneTest, TheFairyFliesForFourSecondsAndMovesTheRunOnAtTwo) {
    GameScene* scene = start(1, 2);
    serve({});
    ASSERT_TRUE(scene->getFairy());
    ASSERT_TRUE(runToIslandEnd(scene, host(), 2));
    EXPECT_EQ(scene->progress().getIsland(), 2);
    seconds(1.9f);
    EXPECT_EQ(scene->progress().getIsland(), 2);
    seconds(0.2f);
    EXPECT_EQ(scene->progress().getIsland(), 3);
    // The first object of the new island comes 3.5 s after the magic.
    EXPECT_GT(GameSceneProbe::clock(scene).spawnWaitSeconds(), 3.3f);
    EXPECT_LE(GameSceneProbe::clock(scene).spawnWaitSeconds(), 3.5f);
    EXPECT_TRUE(scene->getFairy()->isFlying());
    seconds(2.1f);
    EXPECT_FALSE(scene->getFairy()->isFlying());
    EXPECT_EQ(static_cast<engine::Node*>(scene->getFairy())->getPosition(),
              scene->getFairy()->getHome());
}

TEST_F(GameSceneTest, RestartDuringTheFairysIslandEndFlightStopsItBeforeTheNextIsland) {
    GameScene* scene = start(1, 2);
    serve({});
    ASSERT_TRUE(runToIslandEnd(scene, host(), 2));
    seconds(1.0f);
    scene->restart();
    // Something left to serve, so that the restarted island does not end at once.
    serve({100.0f});
    EXPECT_FALSE(scene->getFairy()->isFlying());
    EXPECT_EQ(static_cast<engine::Node*>(scene->getFairy())->getPosition(),
              scene->getFairy()->getHome());
    // Drops come and go (the captain splashes in the waves); count the rest.
    auto withoutDrops = [scene] {
        return scene->getChildrenCount() - GameSceneProbe::drops(scene).size();
    };
    const std::size_t children = withoutDrops();
    seconds(3.0f);
    // No next island: the record, the wait and the banners stay as the restart left them.
    EXPECT_EQ(scene->progress().getIsland(), 2);
    EXPECT_EQ(LevelManager::getCurrentIsland(), 2) << "the replayed island is the stored one";
    for (engine::Sprite* banner : GameSceneProbe::isleSprites(scene))
        EXPECT_EQ(banner->getParent(), nullptr);
    EXPECT_LE(withoutDrops(), children + 1);  // at most a new cloud
}

TEST_F(GameSceneTest, TheFairysBossStageHealingComesTwoSecondsIntoHerFlightAndRestartCancelsIt) {
    GameScene* scene = start(1, 5);
    serve({100.0f});
    ASSERT_TRUE(scene->getFairy());
    for (int i = 0; i < 4; ++i) scene->hurtPirate();
    ASSERT_EQ(scene->getCaptain()->getLifesLeft(), 2);
    seconds(5.05f);
    ASSERT_TRUE(scene->getFairy()->isFlying());
    seconds(1.9f);
    EXPECT_EQ(scene->getCaptain()->getLifesLeft(), 2);
    seconds(0.2f);
    EXPECT_EQ(scene->getCaptain()->getLifesLeft(), 4);
    EXPECT_FLOAT_EQ(scene->overlays().getGUI()->getBar(GUI::Bar::Life)->getScale(), 4.0f / 6.0f);

    // A second visit, cut short by a restart before its magic.
    seconds(2.0f);
    for (int i = 0; i < 2; ++i) scene->hurtPirate();
    seconds(5.05f);
    ASSERT_TRUE(scene->getFairy()->isFlying());
    seconds(1.0f);
    scene->restart();
    const int livesAfterRestart = scene->getCaptain()->getLifesLeft();
    seconds(1.5f);
    EXPECT_EQ(scene->getCaptain()->getLifesLeft(), livesAfterRestart);
    EXPECT_FALSE(scene->getFairy()->isFlying());
}
