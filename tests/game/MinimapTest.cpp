// The route strip: the boat on the island being played, gliding with the island's progress.
#include "HudTestSupport.h"
#include "data/LevelManager.h"
#include "engine/render/DrawNode.h"
#include "ui/Minimap.h"

using engine::Vec2;

namespace {

// Checks a route strip of five island markers and the boat that moves along it. The helper stores
// level and island in LevelManager and then builds a Minimap that takes them from there, so both
// values have to be set before creation. The tests report progress from 0 to 1, run scene time and
// compare the boat's x with the markers. Islands count from 1 while islandMarkers counts from 0,
// so island 3 stands at index 2.
class MinimapTest : public HudTest {
protected:
    Minimap* addMinimap(int level, int island) {
        LevelManager::setCurrentLevel(level);
        LevelManager::setCurrentIsland(island);
        Minimap* minimap = Minimap::createMinimap();
        if (minimap) scene->addChild(minimap);
        return minimap;
    }
};

}  // namespace

TEST_F(MinimapTest, FiveMarkersInARowWithTheBoatOnTheCurrentIsland) {
    Minimap* minimap = addMinimap(2, 3);
    ASSERT_TRUE(minimap);
    const float W = visibleSize().width;
    ASSERT_EQ(minimap->islandMarkers.size(), 5u);
    // Markers stand 0.1 W apart around the strip's own origin, so the third is at x 0 whatever the
    // screen width.
    const float expectedX[] = {-0.2f * W, -0.1f * W, 0.0f, 0.1f * W, 0.2f * W};
    for (int k = 0; k < 5; ++k) {
        engine::Sprite* marker = minimap->islandMarkers[k];
        EXPECT_NEAR(marker->getPositionX(), expectedX[k], 0.01f) << k;
        EXPECT_FLOAT_EQ(marker->getPositionY(), 0.0f);
        EXPECT_FLOAT_EQ(marker->getScale(), 0.25f);
        char path[64];
        std::snprintf(path, sizeof path, "images/UI/LevelSelection/isle2-%d.png", k + 1);
        EXPECT_EQ(marker->getTexture()->getName(), path);
    }
    EXPECT_EQ(minimap->currentIsland, 3);
    // Index 3 is the fourth island, the one the boat heads for next.
    EXPECT_EQ(minimap->targetIsland, minimap->islandMarkers[3]);
    EXPECT_EQ(minimap->boat->getPosition(), minimap->islandMarkers[2]->getPosition());
    EXPECT_EQ(minimap->routeLine->getLocalZOrder(), -1);
    // Route 0.4 W, plus half the boat (80 x 0.5) and half the target marker (200 x 0.25).
    EXPECT_NEAR(minimap->getContentSize().width, 0.4f * W + 20.0f + 25.0f, 0.01f);
    EXPECT_NEAR(minimap->getContentSize().height, 50.0f, 0.01f);
}

TEST_F(MinimapTest, ProgressGlidesTheBoatTowardsTheNextIsland) {
    const float W = 1920.0f;
    struct Case {
        int island;
        float progress;
        float boatX;
    };
    // The expected x is the island's marker plus progress times the 0.1 W gap: with W 1920, island
    // 4 at 0.25 gives 192 + 48 = 240. The fifth island has no gap after it, so progress must not
    // move the boat there.
    const Case cases[] = {
        {2, 1.0f, 0.0f},        // onto marker 3
        {2, 0.5f, -0.05f * W},  // halfway between 2 and 3
        {1, 0.0f, -0.2f * W},   // still on 1
        {4, 0.25f, 0.1f * W + 0.025f * W},
        {5, 1.0f, 0.2f * W},  // nothing after the fifth
        {5, 0.5f, 0.2f * W},
    };
    for (const Case& c : cases) {
        Minimap* minimap = addMinimap(1, c.island);
        ASSERT_TRUE(minimap);
        minimap->updateBoatPosition(c.progress);
        runSeconds(0.25f);
        // In the other cases the boat already stands at its expected x, so this inequality would
        // fail.
        if (c.island < 5 && c.progress > 0.0f) {
            EXPECT_NE(minimap->boat->getPositionX(), c.boatX) << "glides, does not jump";
        }
        runSeconds(0.3f);
        EXPECT_NEAR(minimap->boat->getPositionX(), c.boatX, 0.01f)
            << "island " << c.island << " progress " << c.progress;
        EXPECT_FLOAT_EQ(minimap->boat->getPositionY(), 0.0f);
        minimap->removeFromParent();
    }
}

TEST_F(MinimapTest, EachReportRestartsTheGlideFromWhereTheBoatIs) {
    Minimap* minimap = addMinimap(1, 1);
    ASSERT_TRUE(minimap);
    minimap->updateBoatPosition(0.2f);
    runSeconds(0.2f);
    minimap->updateBoatPosition(0.4f);
    // The second report comes while the first glide still runs; a count of 1 shows it was
    // replaced, as two glides at once would both move the boat.
    EXPECT_EQ(minimap->boat->getNumberOfRunningActions(), 1);
    runSeconds(0.6f);
    // -384 + 0.4 x 192 = -307.2: progress counts from the island's marker, not from where the
    // second glide began.
    EXPECT_NEAR(minimap->boat->getPositionX(), -0.2f * 1920.0f + 0.4f * 0.1f * 1920.0f, 0.01f);
}

TEST_F(MinimapTest, IslandChangeAndRestartPutTheBoatOnTheStoredIslandAtOnce) {
    Minimap* minimap = addMinimap(3, 2);
    ASSERT_TRUE(minimap);
    minimap->updateBoatPosition(0.9f);
    runSeconds(0.2f);
    LevelManager::setCurrentIsland(3);
    // The boat is compared before another frame runs, so gliding to the new island would fail
    // here.
    minimap->updateCurrentIsland();
    EXPECT_EQ(minimap->currentIsland, 3);
    EXPECT_EQ(minimap->boat->getPosition(), minimap->islandMarkers[2]->getPosition());
    runSeconds(0.5f);  // the old glide does not carry on
    EXPECT_EQ(minimap->boat->getPosition(), minimap->islandMarkers[2]->getPosition());

    minimap->updateBoatPosition(0.5f);
    runSeconds(0.5f);
    minimap->restart();
    EXPECT_EQ(minimap->boat->getPosition(), minimap->islandMarkers[2]->getPosition());
}

TEST_F(MinimapTest, MissingPicturesLeaveAWorkingRoute) {
    engine::TextureCache::instance().removeAll();
    // Zeroed before the strip is built, so that earlier problems do not count.
    engine::resetReportedProblems();
    LevelManager::setCurrentLevel(7);  // no pictures of such a level
    Minimap* minimap = addMinimap(7, 2);
    ASSERT_TRUE(minimap);
    EXPECT_GT(engine::reportedProblemCount(), 0);
    minimap->updateBoatPosition(1.0f);
    runSeconds(0.6f);
    EXPECT_NEAR(minimap->boat->getPositionX(), 0.0f, 0.01f);
}
