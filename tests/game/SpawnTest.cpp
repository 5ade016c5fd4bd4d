// Serving an island's objects: waits of 0, positive and negative, and the sweep every 0.2 s.
#include "GameSceneFixture.h"

using namespace gametest;

namespace {

// How many of the island's objects have been served so far.
int served(GameScene* scene, int total) {
    return static_cast<int>(
        scene->getIslandInfo()->getAdvancePercent() * static_cast<float>(total) + 0.5f);
}

TEST_F(GameSceneTest, ZeroWaitsServeOneObjectPerFrameUntilAPositiveWait) {
    GameScene* scene = start(1, 1);
    serve({0.0f, 0.0f, 0.0f, 0.5f, 0.0f});
    for (int frame = 1; frame <= 4; ++frame) {
        ticks(1);
        EXPECT_EQ(served(scene, 5), frame);
    }
    EXPECT_EQ(GameSceneProbe::clock(scene).spawnWaitSeconds(), 0.5f);
    ticks(58);
    EXPECT_EQ(served(scene, 5), 4);
    // Half a second of frames, give or take the rounding of the frame time.
    ticks(3);
    EXPECT_EQ(served(scene, 5), 5);
}

TEST_F(GameSceneTest, APositiveWaitHoldsTheNextObjectForThatLong) {
    GameScene* scene = start(1, 1);
    serve({1.0f, 1.0f});
    ticks(1);
    EXPECT_EQ(served(scene, 2), 1);
    EXPECT_EQ(GameSceneProbe::clock(scene).spawnWaitSeconds(), 1.0f);
    seconds(0.98f);
    EXPECT_EQ(served(scene, 2), 1);
    seconds(0.03f);
    EXPECT_EQ(served(scene, 2), 2);
}

TEST_F(GameSceneTest, ANegativeWaitHoldsWhileSomethingIsLeftUntilSomethingSetsItBackToZero) {
    GameScene* scene = start(1, 1);
    serve({-1.0f, 1.0f});
    TestObject* waiting = TestObject::create(5);  // what the captain could still kill or collect
    scene->addChild(waiting, play_layers::kPlay);
    ticks(1);
    EXPECT_EQ(GameSceneProbe::clock(scene).spawnWaitSeconds(), -1.0f);
    seconds(10.0f);
    EXPECT_EQ(served(scene, 2), 1);
    EXPECT_EQ(GameSceneProbe::clock(scene).spawnWaitSeconds(), -1.0f);
    GameSceneProbe::clock(scene).setSpawnWait(0.0f);  // what a kill or a pickup does
    ticks(1);
    EXPECT_EQ(served(scene, 2), 2);
}

TEST_F(GameSceneTest, ANegativeWaitEndsOnceNothingIsLeftToKillOrCollect) {
    GameScene* scene = start(1, 1);
    serve({-1.0f, 1.0f});
    TestObject* leaving = TestObject::create(0);  // an enemy that swims off unharmed
    scene->addChild(leaving, play_layers::kPlay);
    ticks(1);
    seconds(3.0f);
    EXPECT_EQ(served(scene, 2), 1);
    leaving->markToDelete();
    seconds(0.5f);  // the sweep takes it; nothing could end the wait any more
    EXPECT_EQ(scene->gameObjectsCount(), 0);
    EXPECT_EQ(served(scene, 2), 2);
}

TEST_F(GameSceneTest, AnUnknownTypeAdvancesTheIslandButPutsNothingOnScreen) {
    GameScene* scene = start(1, 1);
    serve({0.5f});
    const std::size_t children = scene->getChildrenCount();
    ticks(1);
    EXPECT_EQ(served(scene, 1), 1);
    EXPECT_EQ(GameSceneProbe::clock(scene).spawnWaitSeconds(), 0.5f);
    EXPECT_EQ(scene->getChildrenCount(), children);
}

TEST_F(GameSceneTest, TheSweepRunsEveryFifthOfASecondAndSettlesWhatPassed) {
    GameScene* scene = start(2, 1);
    serve({100.0f});
    ticks(2);  // the first sweep ran on the first frame; the next is 0.2 s later
    TestObject* passed = TestObject::create(5);
    TestObject* spent = TestObject::create(0);
    TestObject* staying = TestObject::create(7);
    TestObject* uncounted = TestObject::create(9, false);
    // Held here so that the removed ones can still be asked for their parent.
    const engine::RefPtr<TestObject> keptPassed(passed);
    const engine::RefPtr<TestObject> keptSpent(spent);
    for (TestObject* object : {passed, spent, staying, uncounted}) {
        scene->addChild(object, play_layers::kPlay);
    }
    passed->setPosition(800.0f, 300.0f);
    passed->markToDelete();
    spent->markToDelete();
    uncounted->markToDelete();
    staying->markToDelete();
    staying->setToDelete(false);
    EXPECT_EQ(scene->gameObjectsCount(), 3);

    int ticksUntilSwept = 0;
    while (scene->gameObjectsCount() == 3 && ticksUntilSwept < 100) {
        ticks(1);
        ++ticksUntilSwept;
    }
    EXPECT_LE(ticksUntilSwept, 24);
    EXPECT_GE(ticksUntilSwept, 20);
    EXPECT_EQ(scene->gameObjectsCount(), 1);
    EXPECT_EQ(passed->getParent(), nullptr);
    EXPECT_EQ(spent->getParent(), nullptr);
    EXPECT_EQ(staying->getParent(), scene);
    EXPECT_EQ(uncounted->getParent(), scene);
    // Level 2: the 5 points still due pay 10; the maximum grows by 5 x 2 x the pump's 1.
    EXPECT_EQ(scene->progress().getRunScore(), 10);
    EXPECT_EQ(scene->progress().getRunMaxScore(), 10);
}

TEST_F(GameSceneTest, NothingIsSweptOrSpawnedWhileTheRunIsLost) {
    GameScene* scene = start(1, 1);
    serve({0.0f, 0.0f, 0.0f});
    ticks(1);
    TestObject* object = TestObject::create(0);
    scene->addChild(object, play_layers::kPlay);
    object->markToDelete();
    GameSceneProbe::clock(scene).setGameOver(true);
    seconds(1.0f);
    EXPECT_EQ(served(scene, 3), 1);
    EXPECT_EQ(object->getParent(), scene);
}

}  // namespace
