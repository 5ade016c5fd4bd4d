// The level end: the bravery rating, the dial, the payouts and their timing, and Next.
#include <algorithm>

#include "ShellFixture.h"
#include "data/Inventory.h"
#include "data/LevelManager.h"
#include "data/TolvanI18n.h"
#include "data/UserProgress.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "game/GameScene.h"
#include "scenes/LevelEndScene.h"
#include "scenes/LevelSelectionScene.h"
#include "scenes/Roulette.h"
#include "ui/ExperienceDisplayer.h"

using namespace shelltest;

namespace {

// A run and the rating it earns, where 1 is the best and 3 the worst. The island is where the run
// began, which limits how much of the level it could cover.
struct BraveryCase {
    const char* name;
    int score;
    int maxScore;
    int island;
    int rating;
};

class Bravery : public ::testing::TestWithParam<BraveryCase> {};

// The share is score over maxScore, scaled by the islands played out of five: 50 of 60 from island
// 2 is 5/6 times 4/5, so 2/3. It must lie above 2/3 for a 1 and above 1/3 for a 2; a share exactly
// on a limit gets the worse rating.
TEST_P(Bravery, RatesTheShareOfTheLevelScored) {
    const BraveryCase& c = GetParam();
    EXPECT_EQ(LevelEndScene::rating(c.score, c.maxScore, c.island), c.rating);
}

// A perfect run from island 5 covers one fifth of the level and so rates 3. With a maxScore of 0
// there is no share to work out, and the rating is 3 as for a score of zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, Bravery,
    ::testing::Values(BraveryCase{"Perfect", 90, 90, 1, 1},
                      BraveryCase{"ExactlyTwoThirds", 60, 90, 1, 2},
                      BraveryCase{"JustAboveTwoThirds", 61, 90, 1, 1},
                      BraveryCase{"ExactlyOneThird", 30, 90, 1, 3},
                      BraveryCase{"JustAboveOneThird", 31, 90, 1, 2},
                      // From island 2 a run plays four fifths: 5/6 of the points is 2/3.
                      BraveryCase{"TwoThirdsFromIslandTwo", 50, 60, 2, 2},
                      BraveryCase{"PerfectFromIslandFive", 40, 40, 5, 3},
                      BraveryCase{"Zero", 0, 50, 1, 3}, BraveryCase{"NothingToScore", 0, 0, 1, 3}),
    [](const auto& test) { return std::string(test.param.name); });

// The angle is the same share times 180 degrees, so 45 of 90 gives 90. With nothing to score the
// hand stays at 0, where a plain 0 divided by 0 would give NaN.
TEST(BraveryAngle, GoesFromLeftToRight) {
    EXPECT_FLOAT_EQ(LevelEndScene::handAngle(90, 90, 1), 180.0f);
    EXPECT_FLOAT_EQ(LevelEndScene::handAngle(0, 90, 1), 0.0f);
    EXPECT_FLOAT_EQ(LevelEndScene::handAngle(45, 90, 1), 90.0f);
    EXPECT_FLOAT_EQ(LevelEndScene::handAngle(0, 0, 1), 0.0f);
}

class LevelEndTest : public ShellTest {
protected:
    // The stage carries out a requested change when applySceneChanges runs, so that call follows
    // both requests: first the map as the bottom scene, then the level end on top of it.
    LevelEndScene* finish(int coins, int score, int maxScore, int island) {
        // The map lies below, as after a run started from it.
        engine::Stage::instance().runWithScene(LevelSelectionScene::createLevelSelectionScene());
        engine::Stage::instance().applySceneChanges();
        LevelEndScene* end = LevelEndScene::createLevelEndScene(coins, score, maxScore, island);
        engine::Stage::instance().pushScene(end);
        engine::Stage::instance().applySceneChanges();
        return end;
    }
    // A sprite without a texture gives an empty string, so a missing picture fails the comparison
    // instead of crashing the test.
    static std::string pictureOf(const engine::Sprite* sprite) {
        return sprite->getTexture() ? sprite->getTexture()->getName() : "";
    }
};

// Full marks from island 1 are a share of 1, hence rating 1 and 180 degrees. The step is still 0
// after 1 s and has reached 2 by 2.7 s, just past the 2.5 s that stopping and turning take
// together.
TEST_F(LevelEndTest, APerfectRunStopsTheHandAtTheRightAndShowsTheHappiestPictures) {
    LevelEndScene* end = finish(10, 120, 120, 1);
    const Roulette* dial = end->getDial();
    ASSERT_NE(dial, nullptr);
    seconds(1.0f);
    EXPECT_EQ(end->getEndStep(), 0);
    seconds(1.7f);  // 2 s to stop, 0.5 s to turn
    EXPECT_EQ(end->getEndStep(), 2);
    EXPECT_FLOAT_EQ(dial->hand->getRotation(), 180.0f);
    EXPECT_EQ(pictureOf(end->getWomanPicture()), "images/UI/LevelEndScreen/woman1.png");
    EXPECT_EQ(pictureOf(end->getCaptainPicture()), "images/UI/LevelEndScreen/captain1.png");
    seconds(0.5f);
    EXPECT_EQ(dial->hand->getRotation(), 180.0f);  // the swing is over
}

// By 2.7 s the turn is over, so an angle of 0 is where the hand came to rest and not a reading
// from before it moved.
TEST_F(LevelEndTest, AScoreOfZeroPointsTheHandLeftAndRatesThree) {
    LevelEndScene* end = finish(0, 0, 80, 1);
    const Roulette* dial = end->getDial();
    seconds(2.7f);
    EXPECT_FLOAT_EQ(dial->hand->getRotation(), 0.0f);
    EXPECT_EQ(pictureOf(end->getWomanPicture()), "images/UI/LevelEndScreen/woman3.png");
    EXPECT_EQ(pictureOf(end->getCaptainPicture()), "images/UI/LevelEndScreen/captain3.png");
}

// Keeps what is stored apart from what is shown. The store has 7 + 15 = 22 coins and 5 XP before
// any time passes, while the labels follow the ceremony: the coins change between 6.1 and 6.3 s,
// Next appears between 12.4 and 12.5 s, and the XP label reads 5/10 by 14 s.
TEST_F(LevelEndTest, PaysCoinsAndExperienceTogetherAtOnceThenShowsThemAndOffersNext) {
    Inventory::addCoins(7);
    LevelEndScene* end = finish(15, 5, 10, 1);
    // One step pays both as the scene comes, so that neither a kill nor a player leaving during
    // the ceremony can lose them or pay one without the other.
    EXPECT_EQ(Inventory::getCurrentCoins(), 22);
    EXPECT_EQ(UserProgress::getUserLevelXP(), 5);
    seconds(6.1f);
    EXPECT_EQ(end->getCoinLabel()->getString(), "7") << "the panel shows the coins from before";
    EXPECT_EQ(end->getExperienceDisplay()->xpLabel->getString(), "0/10");
    seconds(0.2f);
    EXPECT_EQ(end->getCoinLabel()->getString(), "22");
    EXPECT_EQ(end->getExperienceDisplay()->xpLabel->getString(), "0/10");
    EXPECT_FALSE(end->getNextButton()->isVisible());

    seconds(6.1f);  // 12.4 s after the start: not yet
    EXPECT_FALSE(end->getNextButton()->isVisible());
    seconds(0.1f);
    EXPECT_TRUE(end->getNextButton()->isVisible());
    EXPECT_EQ(end->getEndStep(), 4);
    seconds(1.5f);
    EXPECT_EQ(end->getExperienceDisplay()->xpLabel->getString(), "5/10");
}

// A run without coins still gets its coin line. The test finds it by its text among the
// background's children, where dynamic_cast passes over those that are not labels.
TEST_F(LevelEndTest, NoCoinsKeepTheStoredCoinsAndSayPlusZero) {
    Inventory::addCoins(3);
    LevelEndScene* end = finish(0, 1, 1, 1);
    seconds(6.3f);
    EXPECT_EQ(Inventory::getCurrentCoins(), 3);
    bool plusZero = false;
    for (engine::Node* child : end->getBackground()->getChildren()) {
        if (auto* label = dynamic_cast<engine::Label*>(child))
            plusZero |= label->getString() == "+0";
    }
    EXPECT_TRUE(plusZero);
}

// The level just finished and the one that is stored and displayed after Next. Level 3 is the
// last, so it leads to itself.
struct NextCase {
    int level;
    int expectedLevel;
};

class LevelEndNext : public LevelEndTest, public ::testing::WithParamInterface<NextCase> {};

// Island 5 is stored first so that a reset can be seen: after level 1 the island must be back at
// 1, while after level 3 it stays 5. The wait of 12.5 s is needed because Next is hidden until
// then.
TEST_P(LevelEndNext, GoesBackToTheMapWithTheNextLevel) {
    LevelManager::setCurrentLevel(GetParam().level);
    LevelManager::setCurrentIsland(5);
    LevelEndScene* end = finish(1, 1, 1, 1);
    seconds(12.5f);
    ASSERT_TRUE(end->getNextButton()->isVisible());
    tap(end->getNextButton());
    ticks(1);
    auto* map = runningAs<LevelSelectionScene>();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(sceneCount(), 1u);
    EXPECT_EQ(LevelManager::getCurrentLevel(), GetParam().expectedLevel);
    EXPECT_EQ(LevelManager::getCurrentIsland(), GetParam().level == 3 ? 5 : 1);
    EXPECT_EQ(map->displayedLevel, GetParam().expectedLevel);
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelEndNext, ::testing::Values(NextCase{1, 2}, NextCase{3, 3}));

}  // namespace

// Both runs score 60 of 120 and differ in newBest alone, so the label and the sound can be put
// down to that flag.
TEST_F(LevelEndTest, ANewBestGetsItsMomentWithTheRatingAndAnOrdinaryRunNone) {
    for (const bool newBest : {true, false}) {
        engine::Stage::instance().runWithScene(LevelSelectionScene::createLevelSelectionScene());
        engine::Stage::instance().applySceneChanges();
        const LevelResult result{.runCoins = 10,
                                 .runScore = 60,
                                 .runMaxScore = 120,
                                 .startIsland = 1,
                                 .level = 1,
                                 .newBest = newBest};
        auto* end = static_cast<LevelEndScene*>(LevelEndScene::createFor(result));
        ASSERT_TRUE(end);
        engine::Stage::instance().pushScene(end);
        engine::Stage::instance().applySceneChanges();
        // The player is shared by both passes; without this the second would still find the
        // new-best sound of the first.
        engine::SoundPlayer::instance().clearPlayed();
        seconds(1.0f);
        EXPECT_FALSE(end->getNewBestLabel()) << newBest;
        seconds(1.2f);  // the rating comes after the start delay
        const auto played = engine::SoundPlayer::instance().playedEffects();
        const bool sounded =
            std::find(played.begin(), played.end(), LevelEndScene::kNewBestSound) != played.end();
        EXPECT_EQ(sounded, newBest);
        ASSERT_EQ(end->getNewBestLabel() != nullptr, newBest);
        if (newBest) {
            EXPECT_EQ(end->getNewBestLabel()->getString(), TolvanI18n::tr("newBest"));
            EXPECT_GT(end->getNewBestLabel()->getOpacity(), 0);
            seconds(2.5f);  // it makes way for the panels
            EXPECT_EQ(end->getNewBestLabel()->getOpacity(), 0);
        }
    }
}
