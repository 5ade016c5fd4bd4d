// The story: paging through level 1's chapters, the single pictures, and where leaving leads.
#include <cstdlib>

#include "ShellFixture.h"
#include "data/Inventory.h"
#include "data/LevelManager.h"
#include "engine/ui/Button.h"
#include "game/GameScene.h"
#include "scenes/IntroScene.h"
#include "scenes/LevelSelectionScene.h"
#include "scenes/StoreScene.h"

using namespace shelltest;

namespace {

using IntroSceneTest = ShellTest;

// Walks from page 0 to page 5 and back by tapping the arrows. Each arrow has to vanish at its own
// end, the left one on page 0 and the right one on page 5, and show on the other pages.
TEST_F(IntroSceneTest, LevelOnePagesForwardAndBackWithTheArrows) {
    IntroScene* story = show(IntroScene::createIntroScene());
    ticks(1);
    // ASSERT rather than EXPECT, here and for the arrows: going on would index past the slides or
    // follow a null pointer.
    ASSERT_EQ(story->slides.size(), 6u);
    ASSERT_NE(story->nextArrow, nullptr);
    ASSERT_NE(story->previousArrow, nullptr);
    EXPECT_EQ(story->currentPage(), 0);
    EXPECT_TRUE(story->nextArrow->isVisible());
    EXPECT_FALSE(story->previousArrow->isVisible());
    EXPECT_TRUE(story->leaveButton->isVisible());
    // The pages lie one over the other, the first on top.
    for (std::size_t i = 1; i < story->slides.size(); ++i) {
        EXPECT_LT(story->slides[i]->getLocalZOrder(), story->slides[i - 1]->getLocalZOrder());
    }

    for (int page = 1; page <= 5; ++page) {
        tap(story->nextArrow);
        EXPECT_EQ(story->currentPage(), page);
        EXPECT_TRUE(story->previousArrow->isVisible());
    }
    EXPECT_FALSE(story->nextArrow->isVisible());  // the third picture is the last page
    tap(story->nextArrow);                        // hidden: nothing happens
    EXPECT_EQ(story->currentPage(), 5);

    for (int page = 4; page >= 0; --page) {
        tap(story->previousArrow);
        EXPECT_EQ(story->currentPage(), page);
        EXPECT_TRUE(story->nextArrow->isVisible());
    }
    EXPECT_FALSE(story->previousArrow->isVisible());
}

// Odd slides are the chapter pictures, even ones the written pages. A picture has its texture just
// while the page shown is at most one step away: on page 2, slides 1 and 3 hold theirs and slide 5
// does not. Going back as well shows that a dropped picture is loaded again.
TEST_F(IntroSceneTest, HoldsOnlyTheChapterPicturesNextToThePage) {
    IntroScene* story = show(IntroScene::createIntroScene());
    ticks(1);
    ASSERT_EQ(story->slides.size(), 6u);
    auto check = [&](int page) {
        SCOPED_TRACE(page);
        EXPECT_EQ(story->currentPage(), page);
        for (int i = 1; i < 6; i += 2) {  // the chapter pictures, under their written pages
            const bool near = std::abs(i - page) <= 1;
            EXPECT_EQ(story->slides[i]->getTexture() != nullptr, near) << i;
            if (near) {
                EXPECT_GT(story->slides[i]->getContentSize().width, 0.0f) << i;
            }
        }
        for (int i = 0; i < 6; i += 2) {
            EXPECT_NE(story->slides[i]->getTexture(), nullptr) << i;
        }
    };
    check(0);
    for (int page = 1; page <= 5; ++page) {
        tap(story->nextArrow);
        check(page);
    }
    for (int page = 4; page >= 0; --page) {
        tap(story->previousArrow);
        check(page);
    }
}

TEST_F(IntroSceneTest, PlaysTheIntroMusic) {
    show(IntroScene::createIntroScene());
    EXPECT_EQ(engine::SoundPlayer::instance().backgroundMusicPath(), IntroScene::kMusic);
}

// The scene takes its level from LevelManager, not from an argument, so the level is stored before
// the scene is made.
TEST_F(IntroSceneTest, LaterLevelsShowOnePictureWithoutArrows) {
    for (int level = 2; level <= 3; ++level) {
        LevelManager::setCurrentLevel(level);
        IntroScene* story = show(IntroScene::createIntroScene());
        ticks(1);
        EXPECT_EQ(story->slides.size(), 1u);
        EXPECT_EQ(story->previousArrow, nullptr);
        EXPECT_EQ(story->nextArrow, nullptr);
        EXPECT_EQ(story->currentPage(), 0);
    }
}

enum class Next { Map, Store, Game };

// One way out of the story. A weapon of 0 means that none is unlocked or equipped.
struct LeaveCase {
    const char* name;
    bool firstTime;
    int weapon;
    Next expected;
};

// The fixture already is a ::testing::Test, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second Test base.
class IntroLeave : public IntroSceneTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(IntroLeave, LeavesForTheMapTheStoreOrTheGame) {
    const LeaveCase& c = GetParam();
    LevelManager::setFirstTime(c.firstTime);
    if (c.weapon) {
        Inventory::unlockWeapon(c.weapon);
        Inventory::equipWeapon(c.weapon);
    }
    IntroScene* story = show(IntroScene::createIntroScene());
    ticks(1);
    tap(story->nextArrow);  // any page will do
    tap(story->leaveButton);
    // The tap asks for the new scene, and the tick lets the stage switch to it before the test
    // looks. A count of 1 then means that the story was replaced, not covered.
    ticks(1);
    EXPECT_EQ(sceneCount(), 1u);
    switch (c.expected) {
        case Next::Map:
            EXPECT_NE(runningAs<LevelSelectionScene>(), nullptr);
            break;
        case Next::Store:
            EXPECT_NE(runningAs<StoreScene>(), nullptr);
            break;
        case Next::Game:
            EXPECT_NE(runningAs<GameScene>(), nullptr);
            break;
    }
}

// The first case equips weapon 2 and still expects the map, so the first start outranks the
// weapon. The names must be unique and made of letters, digits or underscores, or GoogleTest
// rejects them.
INSTANTIATE_TEST_SUITE_P(Cases, IntroLeave,
                         ::testing::Values(LeaveCase{"FirstStart", true, 2, Next::Map},
                                           LeaveCase{"WithAWeapon", false, 3, Next::Store},
                                           LeaveCase{"WithoutAWeapon", false, 0, Next::Game}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
