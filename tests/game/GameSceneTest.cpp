// The game scene's frame loop: timers, pausing, restarting, losing, and the end of an island.
#include "GameSceneFixture.h"
#include "engine/base/Log.h"
#include "engine/input/KeyboardDispatcher.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/FairyPirate.h"
#include "scenes/LevelEndScene.h"
#include "ui/GUI.h"
#include "ui/GameOver.h"
#include "ui/PauseMenu.h"

using namespace gametest;
using engine::Vec2;

namespace {

// One row of the countdown table: the timers are set to before, the clock ticks once by dt, and
// they must then read after.
struct TimerCase {
    const char* name;
    float before;
    float dt;
    float after;
};

class GameSceneTimers : public GameSceneTest, public ::testing::WithParamInterface<TimerCase> {};

// The spawn wait, the boss countdown and the sweep get the same value, so one tick shows that they
// share one rule. 0.3 s less 0.5 s would be -0.2, but the timer must read 0: a negative value
// means it is not running, and a countdown must not slip into that range. Values already negative,
// such as -1 or -3, stay as they are.
TEST_P(GameSceneTimers, CountDownToExactlyZeroAndLeaveIdleValuesAlone) {
    GameScene* scene = start(1, 1);
    const TimerCase& c = GetParam();
    GameSceneProbe::clock(scene).setSpawnWait(c.before);
    GameSceneProbe::clock(scene).setBossMagicSeconds(c.before);
    GameSceneProbe::clock(scene).setSweepSeconds(c.before);
    GameSceneProbe::clock(scene).tick(c.dt);
    // Exact comparison holds because 0.5 - 0.25 has no rounding error, and the other rows end on
    // zero or on the value they started with.
    EXPECT_EQ(GameSceneProbe::clock(scene).spawnWaitSeconds(), c.after);
    EXPECT_EQ(GameSceneProbe::clock(scene).bossMagicSeconds(), c.after);
    EXPECT_EQ(GameSceneProbe::clock(scene).sweepSeconds(), c.after);
}

// The last argument names the cases after their name field. Google Test wants these names unique
// and made of letters, digits and underscores, so a new row must keep to that.
INSTANTIATE_TEST_SUITE_P(Cases, GameSceneTimers,
                         ::testing::Values(TimerCase{"OvershootStopsAtZero", 0.3f, 0.5f, 0.0f},
                                           TimerCase{"ExactFrameEndsAtZero", 0.5f, 0.5f, 0.0f},
                                           TimerCase{"RunningTimerCountsDown", 0.5f, 0.25f, 0.25f},
                                           TimerCase{"ZeroStaysZero", 0.0f, 0.5f, 0.0f},
                                           TimerCase{"IdleStaysIdle", -1.0f, 0.5f, -1.0f},
                                           TimerCase{"NegativeWaitStays", -3.0f, 0.5f, -3.0f}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(GameSceneTest, CreationBuildsTheWorldAndStartsIdle) {
    GameScene* scene = start(2, 3);
    ASSERT_NE(scene->getPhysicsWorld(), nullptr);
    EXPECT_EQ(scene->getPhysicsWorld()->getGravity(), (Vec2{0.0f, -3920.0f}));
    EXPECT_EQ(scene->progress().getStartIsland(), 3);
    EXPECT_EQ(scene->progress().getLevel(), 2);
    // The two timers start differently: -1 leaves the boss countdown idle, while 0 is a spawn wait
    // that has already run out.
    EXPECT_EQ(GameSceneProbe::clock(scene).bossMagicSeconds(), -1.0f);
    EXPECT_EQ(GameSceneProbe::clock(scene).spawnWaitSeconds(), 0.0f);
    EXPECT_FALSE(scene->isGameOver());
    ASSERT_NE(scene->getCaptain(), nullptr);
    EXPECT_EQ(scene->getCaptain()->getLocalZOrder(), play_layers::kPlay);
    EXPECT_EQ(GameSceneProbe::isleSprites(scene).size(), 5u);
    // The overlays at the centre of the view, above the play field; the fairy waits off screen.
    for (engine::Node* overlay :
         {static_cast<engine::Node*>(scene->overlays().getGUI()),
          static_cast<engine::Node*>(scene->overlays().getPauseMenu()),
          static_cast<engine::Node*>(scene->overlays().getGameOverPanel())}) {
        ASSERT_NE(overlay, nullptr);
        EXPECT_EQ(overlay->getParent(), scene);
        EXPECT_EQ(overlay->getLocalZOrder(), play_layers::kOverlay);
        EXPECT_EQ(overlay->getPosition(), (Vec2{960.0f, 540.0f}));
    }
    EXPECT_TRUE(static_cast<engine::Node*>(scene->overlays().getGUI())->isVisible());
    EXPECT_FALSE(static_cast<engine::Node*>(scene->overlays().getPauseMenu())->isVisible());
    EXPECT_FALSE(static_cast<engine::Node*>(scene->overlays().getGameOverPanel())->isVisible());
    ASSERT_NE(scene->getFairy(), nullptr);
    // The centre of the view is x = 960, so the view is 1920 wide; 2880 puts the fairy one whole
    // view width to the right of that centre.
    EXPECT_EQ(static_cast<engine::Node*>(scene->getFairy())->getPosition(),
              (Vec2{2880.0f, 540.0f}));
    EXPECT_EQ(engine::SoundPlayer::instance().backgroundMusicPath(), "sounds/pirateMusic.mp3");
}

TEST_F(GameSceneTest, ElapsedIsTheSumOfTheFrameTimes) {
    GameScene* scene = start(1, 1);
    ticks(240);
    // 240 ticks of 1/120 s make 2 s; the tolerance takes up the rounding that builds up over that
    // many float additions.
    EXPECT_NEAR(GameSceneProbe::elapsed(scene), 2.0f, 1e-3f);
}

TEST_F(GameSceneTest, PauseAndResumeLeaveTheTimersWhereTheyWere) {
    GameScene* scene = start(1, 1);
    serve({});
    // The timers are set after the pretend island is in place and before the pause, with values
    // large enough that the second spent paused would show clearly if it were counted.
    GameSceneProbe::clock(scene).setSpawnWait(2.0f);
    GameSceneProbe::clock(scene).setBossMagicSeconds(3.0f);
    scene->pauseGame();
    EXPECT_TRUE(scene->isPaused());
    // The stage goes on ticking during a pause, so the physics world is held by a speed of zero
    // and the captain by his own paused state. Both are checked here, and both must be undone on
    // resuming.
    EXPECT_EQ(scene->getPhysicsWorld()->getSpeed(), 0.0f);
    EXPECT_TRUE(scene->getCaptain()->isPaused());
    const Vec2 frozenAt = scene->getCaptain()->getPosition();
    seconds(1.0f);
    EXPECT_EQ(GameSceneProbe::clock(scene).spawnWaitSeconds(), 2.0f);
    EXPECT_EQ(GameSceneProbe::clock(scene).bossMagicSeconds(), 3.0f);
    EXPECT_EQ(scene->getCaptain()->getPosition(), frozenAt);

    scene->resumeGame();
    EXPECT_FALSE(scene->isPaused());
    EXPECT_FALSE(scene->getCaptain()->isPaused());
    EXPECT_EQ(scene->getPhysicsWorld()->getSpeed(), 1.0f);
    ticks(60);
    // 60 ticks are half a second, so 2 s becomes 1.5 s. Time spent in the pause would have brought
    // it down to 0.5 s.
    EXPECT_NEAR(GameSceneProbe::clock(scene).spawnWaitSeconds(), 1.5f, 1e-4f);
}

TEST_F(GameSceneTest, RestartRemovesExactlyTheGameObjectsAndClearsTheRun) {
    GameScene* scene = start(1, 2);
    serve({5.0f});
    ticks(1);
    scene->addChild(TestObject::create(3), play_layers::kPlay);
    scene->addChild(TestObject::create(0), play_layers::kPlay);
    // This one skips initBaseGameObject, so it is of the same class as the two above but is not
    // counted as a game object. It must outlive the restart.
    TestObject* uncounted = TestObject::create(0, false);
    scene->addChild(uncounted, play_layers::kPlay);
    // Taken after the three additions: the two counted objects are subtracted because the restart
    // must remove them, while the uncounted one stays in the number. The served object adds no
    // child, since the factory does not build its type.
    const std::size_t others = scene->getChildrenCount() - 2;
    GameSceneProbe::setRunScore(scene, 40);
    GameSceneProbe::setRunMaxScore(scene, 90);
    GameSceneProbe::setRunCoins(scene, 5);
    // Two lives are lost so that the full six after the restart prove a refill and not just an
    // untouched captain.
    scene->hurtPirate();
    scene->hurtPirate();
    const Vec2 captainAt = scene->getCaptain()->getPosition();

    scene->restart();
    EXPECT_EQ(scene->gameObjectsCount(), 0);
    EXPECT_EQ(scene->getChildrenCount(), others);
    EXPECT_EQ(uncounted->getParent(), scene);
    EXPECT_EQ(scene->progress().getRunScore(), 0);
    EXPECT_EQ(scene->progress().getRunMaxScore(), 0);
    EXPECT_EQ(scene->progress().getRunCoins(), 0);
    EXPECT_EQ(scene->getCaptain()->getLifesLeft(), 6);
    EXPECT_EQ(scene->getCaptain()->getEnergy(), 10.0f);
    EXPECT_EQ(scene->getCaptain()->getPosition(), captainAt);
    EXPECT_EQ(GameSceneProbe::clock(scene).spawnWaitSeconds(), 0.0f);
    // The island serves again from its start.
    EXPECT_EQ(scene->getIslandInfo()->getAdvancePercent(), 0.0f);
}

TEST_F(GameSceneTest, RestartAfterMovingOnRestartsTheLaterIsland) {
    GameScene* scene = start(1, 2);
    serve({});
    seconds(3.0f);
    // An empty island ends within the three seconds, so the stored island is already 3 when the
    // restart comes.
    ASSERT_EQ(LevelManager::getCurrentIsland(), 3);
    GameSceneProbe::setRunScore(scene, 12);
    scene->restart();
    EXPECT_EQ(scene->progress().getIsland(), 3);
    // The restart replays island 3, but the run still remembers that it began on 2.
    EXPECT_EQ(scene->progress().getStartIsland(), 2);
    EXPECT_EQ(scene->progress().getRunScore(), 0);
}

TEST_F(GameSceneTest, TheLastLifeShowsTheLosePanelFourSecondsLaterWithoutSpawning) {
    GameScene* scene = start(1, 1);
    // Twelve waits of 0.5 s give 6 s of serving, longer than the 3.9 s watched below. If the
    // percentage stands still, it is because serving stopped and not because the island ran out of
    // objects.
    serve({0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
    ticks(1);
    for (int i = 0; i < 6; ++i) {
        scene->hurtPirate();
        // The probe runs the game-over check after each hit instead of leaving it to a frame, so
        // the sixth hit on six lives sets the state at once, with no time passed.
        GameSceneProbe::checkGameOver(scene);
    }
    EXPECT_TRUE(scene->getCaptain()->isDead());
    EXPECT_TRUE(scene->isGameOver());
    const float served = scene->getIslandInfo()->getAdvancePercent();
    // 3.9 s and then 0.2 s more bracket the four-second delay: the scene still runs just before it
    // and is paused just after.
    seconds(3.9f);
    EXPECT_FALSE(scene->isPaused());
    EXPECT_EQ(scene->getIslandInfo()->getAdvancePercent(), served);
    seconds(0.2f);
    EXPECT_TRUE(scene->isPaused());
    EXPECT_EQ(scene->getPhysicsWorld()->getSpeed(), 0.0f);

    scene->restart();
    EXPECT_FALSE(scene->isGameOver());
    EXPECT_FALSE(scene->isPaused());
}

TEST_F(GameSceneTest, ARestartBeforeTheLosePanelKeepsItAway) {
    GameScene* scene = start(1, 1);
    // The long wait keeps this island from ending during the five seconds the test runs, so a
    // change of island cannot disturb the result.
    serve({100.0f});
    ticks(1);
    for (int i = 0; i < 6; ++i) {
        scene->hurtPirate();
        GameSceneProbe::checkGameOver(scene);
    }
    // The restart falls halfway into the four-second delay. The three seconds after it reach 5 s
    // from the last hit, past the moment when a delay left running would have shown the panel.
    seconds(2.0f);
    scene->restart();
    seconds(3.0f);
    EXPECT_FALSE(scene->isPaused());
    EXPECT_FALSE(static_cast<engine::Node*>(scene->overlays().getGameOverPanel())->isVisible());
}

TEST_F(GameSceneTest, HurtAndHealChangeTheLivesAndPlayPain) {
    GameScene* scene = start(1, 1);
    scene->hurtPirate();
    EXPECT_EQ(scene->getCaptain()->getLifesLeft(), 5);
    EXPECT_EQ(GameSceneProbe::bleedTicks(scene), 15);
    ASSERT_FALSE(effects().empty());
    // rfind with position 0 can match only at the start, so this is a prefix test that accepts
    // whichever pain sound was played.
    EXPECT_EQ(effects().back().rfind("sounds/pain", 0), 0u);
    scene->healPirate();
    EXPECT_EQ(scene->getCaptain()->getLifesLeft(), 6);
    // The heal above brought the captain back to six lives, so six hits take him to exactly zero.
    for (int i = 0; i < 6; ++i) scene->hurtPirate();
    scene->healPirate();  // nothing for a dead captain
    EXPECT_EQ(scene->getCaptain()->getLifesLeft(), 0);
}

// The end of an island: islands 1 to 4 move on, island 5 hands over to the level end.
TEST_F(GameSceneTest, AnIslandEndsOnlyWhenItsLastObjectIsGone) {
    GameScene* scene = start(1, 1);
    serve({});
    // The object is worth no points but is counted, and with nothing left to serve it is what
    // holds the run on island 1.
    TestObject* enemy = TestObject::create(0);
    scene->addChild(enemy, play_layers::kPlay);
    seconds(2.0f);
    EXPECT_EQ(LevelManager::getCurrentIsland(), 1);
    // The object is marked here and not taken out by hand; the frames that follow must remove it
    // before the island can end.
    enemy->markToDelete();
    seconds(3.0f);
    EXPECT_EQ(LevelManager::getCurrentIsland(), 2);
}

class IslandEnd : public GameSceneTest, public ::testing::WithParamInterface<int> {};

TEST_P(IslandEnd, IslandsOneToFourMoveOnToTheNextWithItsBannerAndWait) {
    const int island = GetParam();
    GameScene* scene = start(2, island);
    serve({});
    int ticksToMove = 0;
    // 1200 ticks are 10 s, so an island that does not end fails the assertion below instead of
    // hanging the test. The count carries on into the second loop, which shares the same limit.
    while (LevelManager::getCurrentIsland() == island && ticksToMove < 1200) {
        ticks(1);
        ++ticksToMove;
    }
    ASSERT_EQ(LevelManager::getCurrentIsland(), island + 1);
    // Whether the fairy flies or not, the next island is taken up in the tick that stored it
    // or by the callback, and then waits 3.5 s before its first object.
    while (scene->progress().getIsland() != island + 1 && ticksToMove < 1200) {
        ticks(1);
        ++ticksToMove;
    }
    ASSERT_EQ(scene->progress().getIsland(), island + 1);
    // Stepping one tick at a time stops the loop in the tick that takes up the island, so the wait
    // is read before any of it has been counted down.
    EXPECT_FLOAT_EQ(GameSceneProbe::clock(scene).spawnWaitSeconds(), 3.5f);
    EXPECT_EQ(scene->progress().getStartIsland(), island);
    EXPECT_FALSE(LevelManager::isFirstTime());
    EXPECT_FALSE(LevelManager::isLevelIslandLocked(2, island + 1));
    // The sprites are indexed from zero, so the number of the old island is the index of the new
    // one's banner: leaving island 1 gives index 1, the sprite of island 2.
    engine::Sprite* banner =
        GameSceneProbe::isleSprites(scene).at(static_cast<std::size_t>(island));
    EXPECT_EQ(banner->getParent(), scene);
    EXPECT_EQ(banner->getLocalZOrder(), play_layers::kBackground);
    EXPECT_EQ(banner->getAnchorPoint(), (Vec2{0.5f, 0.0f}));
    EXPECT_EQ(banner->getScale(), 2.0f);
}

INSTANTIATE_TEST_SUITE_P(Islands, IslandEnd, ::testing::Values(1, 2, 3, 4));

TEST_F(GameSceneTest, IslandFiveEndsTheLevelOnceAndTheRunStaysThere) {
    GameScene* scene = start(1, 5);
    serve({});
    // Clears the count so that the zero checked below covers just the ending of the level and not
    // the set-up.
    engine::resetReportedProblems();
    seconds(3.0f);
    // The stored progress opened the next level; the level-end scene takes it from there.
    EXPECT_FALSE(LevelManager::isLevelIslandLocked(2, 1));
    EXPECT_EQ(LevelManager::getCurrentLevel(), 1);
    EXPECT_EQ(LevelManager::getCurrentIsland(), 5);
    EXPECT_EQ(engine::reportedProblemCount(), 0);
    // The fixture still holds a reference to the game scene, so its progress can be read after
    // another scene has taken its place.
    EXPECT_EQ(scene->progress().getIsland(), 5);
    // The level-end scene took the game's place, once, with the run's values.
    auto* levelEnd = dynamic_cast<LevelEndScene*>(engine::Stage::instance().getRunningScene());
    ASSERT_NE(levelEnd, nullptr);
    EXPECT_EQ(levelEnd->getStartIsland(), 5);
    EXPECT_EQ(levelEnd->getRunCoins(), scene->progress().getRunCoins());
    EXPECT_EQ(levelEnd->getRunScore(), static_cast<float>(scene->progress().getRunScore()));
    EXPECT_EQ(levelEnd->getRunMaxScore(), static_cast<float>(scene->progress().getRunMaxScore()));
    // One scene on the stage means the game was replaced and not left lying under the level end.
    EXPECT_EQ(engine::Stage::instance().getSceneCount(), 1u);
}

TEST_F(GameSceneTest, ARunFromIslandTwoToTheLevelEndPassesTheIslandItStartedOn) {
    GameScene* scene = start(3, 2);
    serve({});
    // The values are set on the first island and read at the level end, so they must survive every
    // move in between. The emptied islands offer nothing that could change them.
    GameSceneProbe::setRunCoins(scene, 7);
    GameSceneProbe::setRunScore(scene, 30);
    LevelEndScene* levelEnd = nullptr;
    // The limit is 7200 ticks, a minute of play, so a run that gets stuck fails the assertion
    // after the loop.
    for (int tick = 0; tick < 120 * 60 && !levelEnd; ++tick) {
        // Every island the run moves on to is emptied at once, so that it ends straight away.
        if (scene->getIslandInfo() != island_.get() && scene->progress().getIsland() > 2) serve({});
        ticks(1);
        levelEnd = dynamic_cast<LevelEndScene*>(engine::Stage::instance().getRunningScene());
    }
    ASSERT_NE(levelEnd, nullptr);
    EXPECT_EQ(levelEnd->getStartIsland(), 2);
    EXPECT_EQ(levelEnd->getRunCoins(), 7);
    EXPECT_EQ(levelEnd->getRunScore(), 30.0f);
    EXPECT_EQ(scene->progress().getIsland(), 5);
}

TEST_F(GameSceneTest, ABossStageCallsForHealingFiveSecondsAfterTheCaptainIsDownToTwo) {
    GameScene* scene = start(1, 5);
    serve({100.0f});
    // Four hits take six lives down to two, the highest number at which the help is called.
    for (int i = 0; i < 4; ++i) scene->hurtPirate();
    ticks(1);
    // The hits alone do not start the countdown; the tick after them notices the low lives and
    // sets it to its full 5 s.
    EXPECT_EQ(GameSceneProbe::clock(scene).bossMagicSeconds(), 5.0f);
    seconds(4.9f);
    EXPECT_EQ(scene->getCaptain()->getLifesLeft(), 2);
    // Without a fairy to fly in, the healing comes at once; with her it comes 2 s into her flight.
    seconds(2.5f);
    // By now 7.4 s have passed, which covers the 5 s countdown and the 2 s of flight. The healing
    // gives two lives, from 2 to 4, and does not fill the captain up.
    EXPECT_EQ(scene->getCaptain()->getLifesLeft(), 4);
    EXPECT_EQ(GameSceneProbe::clock(scene).bossMagicSeconds(), -1.0f);
}

// One row of the boss table. The hits come off six lives, so 4 hurts leave two lives and 3 leave
// three. A boss stage is either island 5 or an island with a boss node in the scene.
struct BossCase {
    const char* name;
    int island;
    int hurts;
    bool bossOnStage;
    bool countdown;
};

class BossHelp : public GameSceneTest, public ::testing::WithParamInterface<BossCase> {};

TEST_P(BossHelp, StartsOnlyOnABossStageWithTwoLivesOrFewer) {
    const BossCase& c = GetParam();
    GameScene* scene = start(1, c.island);
    serve({100.0f});
    for (int i = 0; i < c.hurts; ++i) scene->hurtPirate();
    if (c.bossOnStage) {
        // A bare node with the boss tag is enough, because the scene knows a boss by its tag and
        // not by its class.
        engine::Node* boss = engine::Node::create();
        boss->setTag(TagBoss);
        scene->addChild(boss, play_layers::kPlay);
    }
    ticks(2);
    // The test is against the idle value and not against 5 s, since the second tick may already
    // have taken something off the countdown.
    EXPECT_EQ(GameSceneProbe::clock(scene).bossMagicSeconds() != -1.0f, c.countdown);
}

INSTANTIATE_TEST_SUITE_P(Cases, BossHelp,
                         ::testing::Values(BossCase{"BossIslandTwoLives", 5, 4, false, true},
                                           BossCase{"BossIslandThreeLives", 5, 3, false, false},
                                           BossCase{"OrdinaryIslandTwoLives", 3, 4, false, false},
                                           BossCase{"OrdinaryIslandWithABoss", 3, 4, true, true},
                                           BossCase{"OrdinaryIslandBossButThreeLives", 3, 3, true,
                                                    false}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(GameSceneTest, EscapeAndPPauseAndResumeSpaceAttacks) {
    GameScene* scene = start(1, 1, 2);
    ticks(1);
    auto& keys = engine::KeyboardDispatcher::instance();
    // Each press is followed by its release, so that the next press of the same key counts as a
    // new one.
    keys.handleKey(engine::Key::Escape, true);
    keys.handleKey(engine::Key::Escape, false);
    EXPECT_TRUE(scene->isPaused());
    keys.handleKey(engine::Key::Escape, true);
    keys.handleKey(engine::Key::Escape, false);
    EXPECT_FALSE(scene->isPaused());
    keys.handleKey(engine::Key::P, true);
    keys.handleKey(engine::Key::P, false);
    EXPECT_TRUE(scene->isPaused());
    keys.handleKey(engine::Key::P, true);
    keys.handleKey(engine::Key::P, false);
    EXPECT_FALSE(scene->isPaused());
    // While paused Space is the menu's: it presses the focused button, play, and resumes;
    // it does not attack.
    keys.handleKey(engine::Key::P, true);
    keys.handleKey(engine::Key::P, false);
    keys.handleKey(engine::Key::Space, true);
    keys.handleKey(engine::Key::Space, false);
    EXPECT_FALSE(scene->isPaused());
    EXPECT_EQ(scene->getCaptain()->getPart(Captain::Part::RightArm)->getNumberOfRunningActions(),
              0);
    keys.handleKey(engine::Key::Space, true);
    keys.handleKey(engine::Key::Space, false);
    // The same key now starts one action on the arm, which shows that the zero above was due to
    // the menu taking the key and not to a captain unable to strike.
    EXPECT_EQ(scene->getCaptain()->getPart(Captain::Part::RightArm)->getNumberOfRunningActions(),
              1);
}

TEST_F(GameSceneTest, LeavingAStartedRunEndsTheProgram) {
    GameScene* scene = start(1, 1);
    scene->leaveGame();
    // The stage reports its end straight after the call, without another tick.
    EXPECT_TRUE(engine::Stage::instance().hasEnded());
}

}  // namespace
