// Whole runs with the shipped content: every island of every level starts and plays, and a long
// run of throws and attacks keeps the scene's numbers in their ranges.
#include "GameSceneFixture.h"
#include "engine/input/KeyboardDispatcher.h"

using namespace gametest;
using engine::Vec2;

namespace {

class EveryIsland : public GameSceneTest, public ::testing::WithParamInterface<int> {};

TEST_P(EveryIsland, StartsAndPlaysItsFirstObjects) {
    const int level = GetParam() / 10;
    const int island = GetParam() % 10;
    GameScene* scene = start(level, island, 2);
    ASSERT_NE(scene->getIslandInfo(), nullptr);
    EXPECT_EQ(scene->progress().getLevel(), level);
    EXPECT_EQ(scene->progress().getIsland(), island);
    seconds(12.0f);
    EXPECT_GT(scene->getIslandInfo()->getAdvancePercent(), 0.0f);
    EXPECT_GE(scene->getCaptain()->getLifesLeft(), 0);
    EXPECT_LE(scene->getCaptain()->getLifesLeft(), 6);
}

INSTANTIATE_TEST_SUITE_P(Islands, EveryIsland,
                         ::testing::Values(11, 12, 13, 14, 15, 21, 22, 23, 24, 25, 31, 32, 33, 34,
                                           35));

TEST_F(GameSceneTest, ALongRunOfThrowsAndAttacksKeepsEverythingInRange) {
    GameScene* scene = start(1, 1, 2);
    auto& keys = engine::KeyboardDispatcher::instance();
    for (int second = 0; second < 120; ++second) {
        const float x = engine::Random::real(200.0f, 1800.0f);
        const float y = engine::Random::real(100.0f, 1000.0f);
        host().tap(Vec2{x, y});
        ticks(60);
        keys.handleKey(engine::Key::Space, true);
        keys.handleKey(engine::Key::Space, false);
        ticks(60);
        if (scene->isGameOver() && scene->isPaused()) scene->restart();
        ASSERT_GE(scene->getCaptain()->getLifesLeft(), 0);
        ASSERT_LE(scene->getCaptain()->getLifesLeft(), 6);
        ASSERT_GE(scene->getCaptain()->getEnergy(), 0.0f);
        ASSERT_LT(scene->getCaptain()->getEnergy(), 10.02f);
        ASSERT_GE(scene->progress().getRunScore(), 0);
        ASSERT_EQ(GameSceneProbe::ropeSegments(scene).size(), 15u);
    }
    // The drops that fell out of the screen are gone again.
    for (engine::Sprite* drop : GameSceneProbe::drops(scene)) EXPECT_GE(drop->getPositionY(), 0.0f);
}

}  // namespace
