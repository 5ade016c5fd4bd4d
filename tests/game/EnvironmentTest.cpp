// The scenery and effects of the play field, on a game scene in a headless stage.
#include <algorithm>
#include <cmath>
#include <set>

#include "GuiTestStage.h"
#include "data/IslandInfo.h"
#include "engine/base/RefPtr.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Sprite.h"
#include "game/Captain.h"
#include "game/GameScene.h"
#include "game/InfiniteWave.h"
#include "objects/GameTags.h"
#include "support/GameSceneProbe.h"

using engine::Vec2;

namespace {

// Checks clouds, decorations, blood, splashes, the explosion and the waves by driving them
// directly instead of playing a run. Tests that depend on time set the scene's elapsed time
// through GameSceneProbe, call one method of the sea with a frame length, and compare the scene's
// children or its list of drops with what was there before. SetUp therefore makes the pictures
// first and then puts a scene with physics and a captain on the stage. The InfiniteWave tests do
// without this fixture and build a wave on a bare stage.
class EnvironmentTest : public GuiTestStage {
protected:
    void SetUp() override {
        GuiTestStage::SetUp();
        for (int n = 1; n <= 3; ++n) {
            placeholder("images/Environment/cloud" + std::to_string(n) + ".png", 200, 100);
            placeholder("images/Drops/bloodDrop" + std::to_string(n) + ".png", 12, 16);
            placeholder("images/Drops/waterDrop" + std::to_string(n) + ".png", 10, 14);
        }
        for (int level = 0; level <= 3; ++level) {
            // Number 1 gets a picture too, so that a decoration using it would turn up under its
            // own name in the set of seen numbers.
            for (int n = 1; n <= 5; ++n) {
                placeholder("images/Decorations/deco" + std::to_string(level) + "-" +
                                std::to_string(n) + ".png",
                            150, 150);
            }
        }
        placeholder("images/Effects/explosion.png", 300, 300);
        game = GameScene::createScene();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use game
        // without checking it again.
        ASSERT_TRUE(game);
        if (!engine::PhysicsWorld::of(game)) game->setWorld(engine::PhysicsWorld::create());
        // The tests work out positions and speeds from visibleSize(), which holds only if the
        // scene sees the same size.
        ASSERT_EQ(game->getVisibleSize(), visibleSize());
        engine::Stage::instance().replaceScene(game);
        engine::Stage::instance().applySceneChanges();
        // The blood comes from the captain the scene ties to its rope.
        ASSERT_TRUE(game->getCaptain());
    }

    // Children of the scene showing a picture whose path starts with prefix.
    int countShowing(const std::string& prefix) const {
        int count = 0;
        for (engine::Node* child : game->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            // rfind from position 0 can match only at the start, so this is a prefix test. Sprites
            // without a texture drop out before their name is read.
            if (sprite && sprite->getTexture() &&
                sprite->getTexture()->getName().rfind(prefix, 0) == 0) {
                ++count;
            }
        }
        return count;
    }

    // If the body is missing, ASSERT_TRUE leaves only this helper and the calling test goes on
    // with the failure recorded. Blood drops take their speed from this velocity, so it is set
    // before bleed.
    void setCaptainVelocity(Vec2 velocity) {
        auto* body = static_cast<engine::PhysicsBody*>(game->getCaptain()->getPhysicsBody());
        ASSERT_TRUE(body);
        body->setVelocity(velocity);
    }

    GameScene* game = nullptr;
};

}  // namespace

// A cloud is due when a multiple of 3 s lies after the frame's start and no later than its end.
// The start is elapsedAfter minus dt, because the elapsed time already includes the frame.
TEST_F(EnvironmentTest, OneCloudEachTimeAMultipleOfThreeSecondsIsPassed) {
    struct Case {
        float elapsedAfter;
        float dt;
        int clouds;
    };
    // Worked through: 3.02 - 0.07 = 2.95, so 3 s is crossed and a cloud comes; 4.0 - 0.5 = 3.5
    // crosses nothing; 9.0 - 1.0 = 8.0 ends on 9 s, which counts. The frame from 0 to 0.005 shows
    // that the start of the run brings no cloud.
    const Case cases[] = {
        {3.02f, 0.07f, 1},  // jumps over 3 s
        {3.0f, 0.1f, 1},    // ends exactly on 3 s
        {3.01f, 0.01f, 0},  // 3 s was already passed
        {6.1f, 0.2f, 1},   {4.0f, 0.5f, 0}, {0.005f, 0.005f, 0},
        {2.99f, 0.01f, 0}, {9.0f, 1.0f, 1}, {30.0f, 1.0f / 120.0f, 1},
    };
    for (const Case& c : cases) {
        // Clouds of earlier cases may still be in the scene, so only the difference counts.
        const int before = countShowing("images/Environment/cloud");
        GameSceneProbe::elapsed(game) = c.elapsedAfter;
        GameSceneProbe::sea(game).addClouds(c.dt);
        EXPECT_EQ(countShowing("images/Environment/cloud") - before, c.clouds)
            << c.elapsedAfter << " after a frame of " << c.dt;
    }
}

TEST_F(EnvironmentTest, ACloudEntersOnTheRightAndDriftsOffTheLeft) {
    GameSceneProbe::elapsed(game) = 3.0f;
    GameSceneProbe::sea(game).addClouds(0.1f);
    engine::Sprite* cloud = nullptr;
    for (engine::Node* child : game->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        if (sprite && sprite->getTexture() &&
            sprite->getTexture()->getName().rfind("images/Environment/cloud", 0) == 0) {
            cloud = sprite;
        }
    }
    ASSERT_TRUE(cloud);
    const float H = visibleSize().height;
    EXPECT_FLOAT_EQ(cloud->getPositionX(), visibleSize().width + 200.0f);
    // The height may vary, so only its range is checked: the upper two thirds of the screen.
    EXPECT_GE(cloud->getPositionY(), H / 3.0f);
    EXPECT_LE(cloud->getPositionY(), H);
    EXPECT_EQ(cloud->getLocalZOrder(), 0);
    EXPECT_EQ(cloud->getNumberOfRunningActions(), 1);
}

// One set of white clouds crosses every sky: at dusk they turn pink, at night dark indigo.
TEST_F(EnvironmentTest, CloudsTakeOnTheLightOfTheLevelsSky) {
    struct Case {
        int level;
        bool dark;
    };
    // The scene's own island is kept so that it can be handed back after each level; the RefPtr of
    // the island made in the loop gives up its reference when the pass ends.
    IslandInfo* played = game->getIslandInfo();
    for (const Case c : {Case{1, false}, Case{2, false}, Case{3, true}}) {
        engine::RefPtr<IslandInfo> island(IslandInfo::createLevelInfo(c.level, 1, 0, {}));
        GameSceneProbe::serveIsland(game, island.get());
        const std::size_t before = game->getChildren().size();
        GameSceneProbe::elapsed(game) = 3.0f;
        GameSceneProbe::sea(game).addClouds(0.1f);
        ASSERT_EQ(game->getChildren().size(), before + 1);
        engine::Sprite* cloud = nullptr;
        for (engine::Node* child : game->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (sprite && sprite->getTexture() &&
                sprite->getTexture()->getName().rfind("images/Environment/cloud", 0) == 0)
                cloud = sprite;
        }
        ASSERT_TRUE(cloud);
        const engine::Color3B tint = cloud->getColor();
        // The sum runs from 0 to 765. Integer division puts the dark limit at 765 / 2 = 382 and
        // the light one at 6885 / 10 = 688, so a pink tint passes as light as long as it takes
        // little from the white.
        const int light = tint.r + tint.g + tint.b;
        if (c.dark) {
            EXPECT_LT(light, 3 * 255 / 2) << "level " << c.level;
        } else {
            EXPECT_GT(light, 3 * 255 * 9 / 10) << "level " << c.level;
        }
        // The search above keeps the last match it finds, so each pass takes its own cloud away
        // before the next level is tried.
        cloud->removeFromParent();
        GameSceneProbe::serveIsland(game, played);
    }
}

TEST_F(EnvironmentTest, DecorationsUseNumbersTwoToFiveAndStopWithTheGame) {
    std::set<std::string> seen;
    // Each call sees the same frame, from 19.9 s to 20 s. The number varies from call to call, and
    // 200 tries make it practically certain that all four turn up: if they are equally likely, one
    // given number is missed with a chance of 0.75 to the power 200.
    for (int i = 0; i < 200; ++i) {
        GameSceneProbe::elapsed(game) = 20.0f;
        GameSceneProbe::sea(game).addRandomDecoration(0.1f, game->isGameOver());
    }
    for (engine::Node* child : game->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        if (!sprite || !sprite->getTexture()) continue;
        const std::string& name = sprite->getTexture()->getName();
        if (name.rfind("images/Decorations/", 0) != 0) continue;
        EXPECT_EQ(sprite->getLocalZOrder(), 3);
        // The path ends in a digit and .png, so the fifth character from the end is the number:
        // deco1-3.png gives 3.
        seen.insert(name.substr(name.size() - 5, 1));
    }
    EXPECT_EQ(seen, (std::set<std::string>{"2", "3", "4", "5"}));

    // The frame from 39.9 s to 40 s is tried twice: with the game over it adds nothing, with the
    // flag cleared it adds one. So it is the flag and not the time that holds the first one back.
    const int before = countShowing("images/Decorations/");
    GameSceneProbe::clock(game).setGameOver(true);
    GameSceneProbe::elapsed(game) = 40.0f;
    GameSceneProbe::sea(game).addRandomDecoration(0.1f, game->isGameOver());
    EXPECT_EQ(countShowing("images/Decorations/"), before);
    GameSceneProbe::clock(game).setGameOver(false);
    GameSceneProbe::elapsed(game) = 40.0f;
    GameSceneProbe::sea(game).addRandomDecoration(0.1f, game->isGameOver());
    EXPECT_EQ(countShowing("images/Decorations/"), before + 1);
    GameSceneProbe::elapsed(game) = 41.0f;
    GameSceneProbe::sea(game).addRandomDecoration(0.1f, game->isGameOver());
    EXPECT_EQ(countShowing("images/Decorations/"), before + 1);
}

// Six lives count as healthy. From five down, the range of drops is the same however many lives
// are gone.
TEST_F(EnvironmentTest, AHealthyCaptainLeavesNoBloodAndAHurtOneFiveToSevenDrops) {
    struct Case {
        int lives;
        int fewest;
        int most;
    };
    const Case cases[] = {{6, 0, 0}, {5, 5, 7}, {3, 5, 7}, {1, 5, 7}};
    for (const Case& c : cases) {
        for (int throwNumber = 0; throwNumber < 10; ++throwNumber) {
            game->getCaptain()->setLifesLeft(c.lives);
            setCaptainVelocity({-500.0f, 800.0f});
            const std::size_t before = GameSceneProbe::drops(game).size();
            GameSceneProbe::sea(game).bleed({300.0f, 400.0f});
            const int added = static_cast<int>(GameSceneProbe::drops(game).size() - before);
            EXPECT_GE(added, c.fewest) << c.lives << " lives";
            EXPECT_LE(added, c.most) << c.lives << " lives";
            for (std::size_t i = before; i < GameSceneProbe::drops(game).size(); ++i) {
                engine::Sprite* drop = GameSceneProbe::drops(game)[i];
                EXPECT_EQ(drop->getParent(), game);
                EXPECT_EQ(drop->getPosition(), Vec2(300.0f, 400.0f));
                EXPECT_EQ(drop->getLocalZOrder(), 5);
                auto* body = static_cast<engine::PhysicsBody*>(drop->getPhysicsBody());
                ASSERT_TRUE(body);
                // With the captain moving at -500, 800 a drop rises at a fifth of his upward
                // speed, 800 / 5 = 160, and goes sideways at no more than a tenth of his, 500 / 10
                // = 50.
                const Vec2 v = body->getVelocity();
                EXPECT_LE(std::fabs(v.x), 50.0f + 0.01f);
                EXPECT_NEAR(v.y, 160.0f, 0.01f);
                EXPECT_EQ(drop->getRotation(), v.x < 0.0f ? 120.0f : 60.0f);
                // With both masks empty a drop asks for no collision response and no contact
                // report, so it falls past the other bodies.
                EXPECT_EQ(body->getCollisionBitmask(), 0u);
                EXPECT_EQ(body->getContactTestBitmask(), 0u);
            }
        }
    }
}

TEST_F(EnvironmentTest, AHurtGivesOneBurstAndFifteenBleedingStepsOverAboutOneAndAHalfSeconds) {
    game->getCaptain()->setLifesLeft(4);
    GameSceneProbe::sea(game).startBleeding(15);
    GameSceneProbe::elapsed(game) = 10.0f;
    const float dt = 1.0f / 120.0f;
    std::vector<std::size_t> sizes;
    float bledUntil = 0.0f;
    // 240 frames of 1/120 s make 2 s, which leaves time after the last step to show that no
    // sixteenth one comes.
    for (int frame = 0; frame < 240; ++frame) {
        const std::size_t before = GameSceneProbe::drops(game).size();
        GameSceneProbe::elapsed(game) += dt;
        GameSceneProbe::sea(game).updateBleeding(dt);
        // A step is recognised by the list growing, which works because a captain with four lives
        // loses at least 5 drops each time.
        if (GameSceneProbe::drops(game).size() != before) {
            sizes.push_back(GameSceneProbe::drops(game).size() - before);
            bledUntil = frame * dt;
        }
    }
    EXPECT_EQ(GameSceneProbe::bleedTicks(game), 0);
    ASSERT_EQ(sizes.size(), 15u);
    // The first step is the burst of 36 plus a bleeding of 5 to 7, the others bleeding alone.
    EXPECT_GE(sizes.front(), 36u + 5u);
    EXPECT_LE(sizes.front(), 36u + 7u);
    for (std::size_t i = 1; i < sizes.size(); ++i) {
        EXPECT_GE(sizes[i], 5u);
        EXPECT_LE(sizes[i], 7u);
    }
    // Frame 174 is 174 / 120 = 1.45 s. Fifteen steps in that time lie about 0.1 s apart, and the
    // tolerance covers where in that interval the first one falls.
    EXPECT_NEAR(bledUntil, 1.45f, 0.1f);
}

TEST_F(EnvironmentTest, TheBurstIsARingAroundTheCaptain) {
    game->getCaptain()->setPosition(800.0f, 600.0f);
    const std::size_t before = GameSceneProbe::drops(game).size();
    // The drops start at the captain's position and not at the zero vector passed in.
    GameSceneProbe::sea(game).bloodBurst({0.0f, 0.0f});
    ASSERT_EQ(GameSceneProbe::drops(game).size(), before + 36);
    const float H = visibleSize().height;
    for (int i = 0; i < 36; ++i) {
        engine::Sprite* drop = GameSceneProbe::drops(game)[before + i];
        EXPECT_EQ(drop->getPosition(), Vec2(800.0f, 600.0f));
        // Drop i flies at 10 * i degrees and is turned by the same angle with the sign reversed,
        // so 36 drops close the circle, the last at 350 degrees.
        EXPECT_FLOAT_EQ(drop->getRotation(), -10.0f * i);
        const Vec2 v = static_cast<engine::PhysicsBody*>(drop->getPhysicsBody())->getVelocity();
        const float speed = std::hypot(v.x, v.y);
        EXPECT_GE(speed, 0.1f * H - 0.5f);
        EXPECT_LE(speed, 0.5f * H + 0.5f);
        const float angle = std::atan2(v.y, v.x) * 180.0f / engine::kPi;
        // atan2 answers between -180 and 180 degrees, while 10 * i runs up to 350. For i = 27 that
        // is -90 against 270, and remainder turns the difference of -360 into 0.
        EXPECT_NEAR(std::remainder(angle - 10.0f * i, 360.0f), 0.0f, 0.05f) << i;
    }
}

// splashAt only notes a point, and a later call overwrites it. splashWater then makes the drops
// and clears the note.
TEST_F(EnvironmentTest, TwoWaveContactsInAFrameGiveOneSplashAtTheLaterPoint) {
    GameSceneProbe::sea(game).splashAt({100.0f, 50.0f});
    GameSceneProbe::sea(game).splashAt({700.0f, 90.0f});
    const std::size_t before = GameSceneProbe::drops(game).size();
    GameSceneProbe::sea(game).splashWater();
    const std::size_t added = GameSceneProbe::drops(game).size() - before;
    EXPECT_GE(added, 3u);
    EXPECT_LE(added, 5u);
    // A point of 0, 0 means that no splash is waiting, which is why the second splashWater below
    // adds nothing.
    EXPECT_EQ(GameSceneProbe::splashPoint(game), Vec2(0.0f, 0.0f));
    const float H = visibleSize().height;
    for (std::size_t i = before; i < GameSceneProbe::drops(game).size(); ++i) {
        engine::Sprite* drop = GameSceneProbe::drops(game)[i];
        EXPECT_EQ(drop->getPosition(), Vec2(700.0f, 90.0f));
        const Vec2 v = static_cast<engine::PhysicsBody*>(drop->getPhysicsBody())->getVelocity();
        EXPECT_NEAR(v.y, H, 0.01f);
        EXPECT_LE(std::fabs(v.x), H / 5.0f + 0.01f);
        EXPECT_EQ(drop->getRotation(), v.x < 0.0f ? 150.0f : -150.0f);
    }
    GameSceneProbe::sea(game).splashWater();
    EXPECT_EQ(GameSceneProbe::drops(game).size(), before + added);
}

TEST_F(EnvironmentTest, DropsBelowTheScreenAreTakenAway) {
    game->getCaptain()->setLifesLeft(3);
    GameSceneProbe::sea(game).bleed({300.0f, 400.0f});
    GameSceneProbe::sea(game).waterSplash({500.0f, 100.0f});
    // The counts are random, but bleed gives at least 5 drops here and waterSplash at least 3.
    ASSERT_GE(GameSceneProbe::drops(game).size(), 8u);
    std::vector<engine::Sprite*> fallen;
    for (std::size_t i = 0; i < GameSceneProbe::drops(game).size(); i += 2) {
        GameSceneProbe::drops(game)[i]->setPositionY(-1.0f);
        fallen.push_back(GameSceneProbe::drops(game)[i]);
    }
    GameSceneProbe::drops(game)[1]->setPositionY(0.0f);  // on the edge stays
    const std::size_t before = GameSceneProbe::drops(game).size();
    // Removal may drop the last reference to a sprite. The extra one keeps it alive for the checks
    // below, and release gives it back afterwards.
    for (engine::Sprite* drop : fallen) drop->retain();
    GameSceneProbe::sea(game).refreshDropEffects();
    EXPECT_EQ(GameSceneProbe::drops(game).size(), before - fallen.size());
    for (engine::Sprite* drop : fallen) {
        EXPECT_FALSE(GameSceneProbe::drops(game).contains(drop));
        EXPECT_EQ(drop->getParent(), nullptr);
        drop->release();
    }
}

TEST_F(EnvironmentTest, ExplosionGrowsFadesAndGoes) {
    GameSceneProbe::createExplosion(game, {400.0f, 300.0f});
    ASSERT_EQ(countShowing("images/Effects/explosion.png"), 1);
    engine::Sprite* explosion = nullptr;
    for (engine::Node* child : game->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        if (sprite && sprite->getTexture() &&
            sprite->getTexture()->getName() == "images/Effects/explosion.png") {
            explosion = sprite;
        }
    }
    ASSERT_TRUE(explosion);
    EXPECT_FLOAT_EQ(explosion->getScale(), 0.1f);
    EXPECT_EQ(explosion->getLocalZOrder(), 6);
    runSeconds(0.21f);
    EXPECT_NEAR(explosion->getScale(), 1.0f, 0.001f);
    // That makes 0.46 s in all. The sprite is looked for by its picture now, because the pointer
    // may no longer be valid once it has left the scene.
    runSeconds(0.25f);
    EXPECT_EQ(countShowing("images/Effects/explosion.png"), 0);
}

TEST_F(EnvironmentTest, TheFrontWaveIsTheSeaSurfaceThatReportsTheCaptain) {
    if (!game->getChildByTag(TagWave)) GameSceneProbe::sea(game).setupEnvironment();
    engine::Node* front = game->getChildByTag(TagWave);
    ASSERT_TRUE(front);
    EXPECT_EQ(front->getLocalZOrder(), 6);
    auto* body = static_cast<engine::PhysicsBody*>(front->getPhysicsBody());
    ASSERT_TRUE(body);
    EXPECT_FALSE(body->isDynamic());
    // The surface asks for a report when it meets the captain, but with an empty collision mask it
    // does not hold him up.
    EXPECT_EQ(body->getContactTestBitmask(), CategoryCaptain);
    EXPECT_EQ(body->getCollisionBitmask(), 0u);
    ASSERT_TRUE(GameSceneProbe::boat(game));
    // The boat's order of 4 is below the wave's 6, and the blood drops with 5 come between the
    // two.
    EXPECT_EQ(GameSceneProbe::boat(game)->getLocalZOrder(), 4);
}

// The wave's number is passed first and the level second. Wave 2 of level 9 has no picture here,
// so the one named wave1-2 steps in and also sets the size.
TEST(InfiniteWaveTest, ALevelWithoutItsOwnPictureBorrowsTheFirstLevels) {
    GuiTestStageHost stage;
    GuiTestStage::placeholder("images/Environment/wave1-2.png", 400, 100);
    engine::resetReportedProblems();
    InfiniteWave* wave = InfiniteWave::createInfiniteWave(2, 9);
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->leadPicture->getTexture()->getName(), "images/Environment/wave1-2.png");
    EXPECT_EQ(wave->getContentSize(), engine::Size(400.0f, 100.0f));
}

TEST(InfiniteWaveTest, TheTwoCopiesScrollAndSwapWhenTheTrailPassesTheLeftEdge) {
    GuiTestStageHost stage;
    GuiTestStage::placeholder("images/Environment/wave1-1.png", 400, 100);
    InfiniteWave* wave = InfiniteWave::createInfiniteWave(1, 1);
    ASSERT_TRUE(wave);
    stage.scene->addChild(wave);
    engine::Sprite* first = wave->leadPicture;
    engine::Sprite* second = wave->trailPicture;
    EXPECT_EQ(first->getPosition(), Vec2(0.0f, 0.0f));
    EXPECT_EQ(second->getPosition(), Vec2(398.0f, 0.0f));
    stage.host.tick(1);
    EXPECT_EQ(first->getPosition(), Vec2(-2.0f, 0.0f));
    EXPECT_EQ(second->getPosition(), Vec2(396.0f, 0.0f));
    // After 199 ticks the trail is at 398 - 199 * 2 = 0 and the lead at -398. The swap waits until
    // the trail is below 0.
    stage.host.tick(198);  // the trail reaches 0, not below
    EXPECT_EQ(wave->leadPicture, first);
    EXPECT_EQ(second->getPositionX(), 0.0f);
    stage.host.tick(1);
    EXPECT_EQ(wave->leadPicture, second);
    EXPECT_EQ(wave->trailPicture, first);
    // Tick 200 takes the trail to -2 and makes it the lead. The old lead goes behind it to -2 +
    // 398 = 396, so the copies, each 400 wide, keep overlapping by 2.
    EXPECT_EQ(second->getPosition(), Vec2(-2.0f, 0.0f));
    EXPECT_EQ(first->getPosition(), Vec2(396.0f, 0.0f));
}
