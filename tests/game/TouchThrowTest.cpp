// A touch throws the captain towards it, for one energy, unless he is tired, too high or dead.
#include "GameSceneFixture.h"
#include "engine/input/Touch.h"

using namespace gametest;
using engine::TouchPhase;
using engine::Vec2;

namespace {

// Each row sets up a captain's energy, height and lost lives, and the parameterised test sends one
// touch at a fixed offset from him, then checks three traces of it: energy, body velocity and the
// sounds played. The single tests after it cover the cases a row cannot express: a touch with no
// direction, the speed limit a tick after the throw, and blood drops. All of them run one tick
// after starting level 1-1 before they touch.
struct ThrowCase {
    const char* name;
    float energy;
    float height;  // captain's y as a share of the visible height; < 0 leaves him where he hangs
    int hurts;
    bool thrown;
};

class TouchThrow : public GameSceneTest, public ::testing::WithParamInterface<ThrowCase> {};

TEST_P(TouchThrow, ThrowsOnlyARestedLivingCaptainBelowTheTop) {
    const ThrowCase& c = GetParam();
    GameScene* scene = start(1, 1);
    ticks(1);
    Captain* captain = scene->getCaptain();
    for (int i = 0; i < c.hurts; ++i) captain->loseLife();
    captain->setEnergy(c.energy);
    if (c.height >= 0.0f) captain->setPositionY(c.height * scene->getVisibleSize().height);
    // Starting from rest, a refused throw can be checked as exactly zero velocity.
    captainBody()->setVelocity(Vec2{});
    // Sounds from the start and from the lost lives would otherwise break the count of exactly one
    // below.
    engine::SoundPlayer::instance().clearPlayed();

    // An offset of (300, 400) is 500 long, so its direction is (0.6, 0.8), the factors expected
    // below.
    const Vec2 target = captain->getPosition() + Vec2{300.0f, 400.0f};
    host().touch(TouchPhase::Began, target);
    // Read before the touch ends, so a sound made on release could not be mistaken for the
    // throw's.
    const std::vector<std::string> played = effects();
    host().touch(TouchPhase::Ended, target);

    const float H = scene->getVisibleSize().height;
    if (c.thrown) {
        EXPECT_FLOAT_EQ(captain->getEnergy(), c.energy - 1.0f);
        // Thrown at 5 H towards the touch (to within the touch's pixel), held to the main
        // body's limit of 2 H.
        const Vec2 velocity = captainBody()->getVelocity();
        // The limit shortens the velocity but keeps its direction: with H = 1000 the expected
        // result is (1200, 1600), whose length is 2000.
        EXPECT_NEAR(velocity.x, 0.6f * 2.0f * H, 3.0f);
        EXPECT_NEAR(velocity.y, 0.8f * 2.0f * H, 3.0f);
        EXPECT_EQ(captain->getRotation(), 0.0f);
        // Calling back() on an empty vector is undefined, so the test stops here if nothing was
        // played.
        ASSERT_FALSE(played.empty());
        EXPECT_TRUE(played.back() == "sounds/jump1.mp3" || played.back() == "sounds/jump2.mp3")
            << played.back();
    } else {
        EXPECT_FLOAT_EQ(captain->getEnergy(), c.energy);
        EXPECT_EQ(captainBody()->getVelocity(), Vec2{});
        ASSERT_EQ(played.size(), 1u);
        EXPECT_EQ(played.back(), "sounds/tired.mp3");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TouchThrow,
    ::testing::Values(ThrowCase{"FullEnergy", 10.0f, -1.0f, 0, true},
                      ThrowCase{"ExactlyOneEnergyLeavesZero", 1.0f, -1.0f, 0, true},
                      ThrowCase{"JustBelowOneIsTired", 0.99f, -1.0f, 0, false},
                      ThrowCase{"AtTheTopStillThrows", 10.0f, 1.0f, 0, true},
                      ThrowCase{"AboveTheTopFails", 10.0f, 1.05f, 0, false},
                      ThrowCase{"OneLifeStillThrows", 10.0f, -1.0f, 5, true},
                      ThrowCase{"DeadCaptainCannotBeThrown", 10.0f, -1.0f, 6, false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(GameSceneTest, ATouchOnTheCaptainStopsHimAndStillCostsEnergy) {
    GameScene* scene = start(1, 1);
    ticks(1);
    captainBody()->setVelocity(Vec2{120.0f, -40.0f});
    engine::Touch touch;
    // Beginning the touch at his own position gives a zero offset, which has no direction to throw
    // in.
    touch.begin(scene->getCaptain()->getPosition());
    EXPECT_TRUE(GameSceneProbe::onTouchBegan(scene, touch));
    EXPECT_EQ(captainBody()->getVelocity(), Vec2{});
    EXPECT_FLOAT_EQ(scene->getCaptain()->getEnergy(), 9.0f);
}

TEST_F(GameSceneTest, AThrowIsLimitedToTwiceTheScreenHeightPerSecond) {
    GameScene* scene = start(1, 1);
    ticks(1);
    host().tap(scene->getCaptain()->getPosition() + Vec2{0.0f, 100.0f});
    ticks(1);
    EXPECT_LE(captainBody()->getVelocity().length(), 2.0f * scene->getVisibleSize().height + 1.0f);
}

TEST_F(GameSceneTest, AThrowOfAHurtCaptainShedsBloodAndAHealthyOneDoesNot) {
    GameScene* scene = start(1, 1);
    ticks(1);
    host().tap(Vec2{900.0f, 700.0f});
    // Counted before the life is lost, since the second tap adds its drops to the same scene.
    const std::size_t healthyDrops = GameSceneProbe::drops(scene).size();
    scene->getCaptain()->loseLife();
    host().tap(Vec2{900.0f, 700.0f});
    EXPECT_EQ(healthyDrops, 0u);
    // The drops come from the scene's effects; without them there are none to count.
    if (GameSceneProbe::sea(scene).createBloodDrop()) {
        EXPECT_GE(GameSceneProbe::drops(scene).size(), 5u);
        EXPECT_LE(GameSceneProbe::drops(scene).size(), 7u);
    }
}

}  // namespace
