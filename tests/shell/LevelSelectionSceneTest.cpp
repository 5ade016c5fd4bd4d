// The island map: what a fresh player sees, paging, sailing to an island and what starts there.
#include <algorithm>

#include "ShellFixture.h"
#include "data/Inventory.h"
#include "data/IslandRecord.h"
#include "data/LevelManager.h"
#include "data/TolvanI18n.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/KeyboardNavigation.h"
#include "game/GameScene.h"
#include "scenes/IntroScene.h"
#include "scenes/LevelSelectionScene.h"
#include "scenes/StoreScene.h"

using namespace shelltest;
using engine::Vec2;

namespace {

// openMap keeps the map in map_, which mooring and expectBoatAt read, so it has to be called
// before them. Tests store levels, islands and weapons before openMap, so that the map opens in
// that state.
class LevelSelectionTest : public ShellTest {
protected:
    LevelSelectionScene* openMap() {
        map_ = show(LevelSelectionScene::createLevelSelectionScene());
        ticks(1);
        return map_;
    }
    // Counts any running action, so it tells an open island from a locked one only while nothing
    // else, such as the shake after a tap, is running.
    bool pulses(engine::Button* button) { return button->getNumberOfRunningActions() > 0; }
    // Islands count from 1 but buttons from 0: island 3 is islandButtons[2].
    Vec2 mooring(int island) { return map_->mooringPoint(map_->islandButtons[island - 1]); }
    // The boat bobs up to 10 units around its mooring.
    void expectBoatAt(int island) {
        // The boat's tag carries the number of its island. Bobbing moves it up and down only, so x
        // is held to 0.01 while y may be off by 10.5, the 10 units of bobbing plus half a unit of
        // slack.
        EXPECT_EQ(map_->boat->getTag(), island);
        EXPECT_NEAR(map_->boat->getPositionX(), mooring(island).x, 0.01f);
        EXPECT_NEAR(map_->boat->getPositionY(), mooring(island).y, 10.5f);
    }

    LevelSelectionScene* map_ = nullptr;
};

TEST_F(LevelSelectionTest, AFreshPlayerSeesLevelOneWithOnlyTheFirstIslandOpen) {
    LevelSelectionScene* map = openMap();
    EXPECT_EQ(map->displayedLevel, 1);
    ASSERT_EQ(map->islandButtons.size(), 5u);
    EXPECT_TRUE(map->islandButtons[0]->isEnabled());
    EXPECT_TRUE(pulses(map->islandButtons[0]));
    for (int i = 1; i < 5; ++i) {
        EXPECT_FALSE(map->islandButtons[i]->isEnabled()) << "island " << i + 1;
        EXPECT_FALSE(pulses(map->islandButtons[i]));
    }
    EXPECT_FALSE(map->leftArrow->isVisible());
    EXPECT_TRUE(map->rightArrow->isVisible());
    EXPECT_TRUE(map->boat->isVisible());
    expectBoatAt(1);
    // Moored under its island.
    EXPECT_LT(map->boat->getPositionY(), map->islandButtons[0]->getWorldPosition().y);
}

// The unlocking reaches island 3 of level 1, so level 2 has no open island and no place for the
// boat. Back on level 1 the boat must lie at the stored island 3, not at a default of 1.
TEST_F(LevelSelectionTest, ALockedLevelIsAllGreyWithoutTheBoatAndPagingBackBringsItBack) {
    LevelManager::setLastLevelIslandUnlocked(1, 3);
    LevelManager::setCurrentIsland(3);
    LevelSelectionScene* map = openMap();
    tap(map->rightArrow);
    ticks(1);
    EXPECT_EQ(map->displayedLevel, 2);
    EXPECT_EQ(LevelManager::getCurrentLevel(), 1);  // paging stores nothing
    for (engine::Button* island : map->islandButtons) EXPECT_FALSE(island->isEnabled());
    EXPECT_FALSE(map->boat->isVisible());
    EXPECT_TRUE(map->leftArrow->isVisible());
    // Compares the whole list, so it has to come before the next taps: one button sound for one
    // tap, and none from opening the map.
    EXPECT_EQ(engine::SoundPlayer::instance().playedEffects(),
              (std::vector<std::string>{"sounds/button.mp3"}));

    tap(map->rightArrow);
    EXPECT_EQ(map->displayedLevel, 3);
    EXPECT_FALSE(map->rightArrow->isVisible());

    tap(map->leftArrow);
    tap(map->leftArrow);
    EXPECT_EQ(map->displayedLevel, 1);
    EXPECT_FALSE(map->leftArrow->isVisible());
    EXPECT_TRUE(map->boat->isVisible());
    expectBoatAt(3);
}

// Counted from the tap, the message is at full opacity after one tick, the island is upright again
// after 0.5 s and the message is gone after about 2.1 s.
TEST_F(LevelSelectionTest, ATapOnALockedIslandShakesItKnocksAndSaysWhyButStartsNothing) {
    LevelSelectionScene* map = openMap();
    // Counts over all the effects the player has recorded, so a count still at 1 after later taps
    // means that no new knock came.
    auto knocks = [] {
        const auto played = engine::SoundPlayer::instance().playedEffects();
        return std::count(played.begin(), played.end(), "sounds/locked.mp3");
    };
    ASSERT_EQ(map->getLockedMessage()->getOpacity(), 0);
    engine::Button* locked = map->islandButtons[2];
    tap(locked);
    ticks(1);
    EXPECT_EQ(knocks(), 1);
    EXPECT_EQ(map->getLockedMessage()->getOpacity(), 255);
    EXPECT_EQ(map->getLockedMessage()->getString(), TolvanI18n::tr("islandLocked"));
    EXPECT_GT(locked->getNumberOfRunningActions(), 0) << "it shakes";
    EXPECT_EQ(sceneCount(), 1u);
    EXPECT_EQ(LevelManager::getCurrentIsland(), 1);
    seconds(0.5f);
    EXPECT_FLOAT_EQ(locked->getRotation(), 0.0f) << "and comes to rest";
    seconds(1.6f);
    EXPECT_EQ(map->getLockedMessage()->getOpacity(), 0);

    // The sea and an open island: no knock.
    host().tap({5.0f, 5.0f});
    ticks(1);
    EXPECT_EQ(knocks(), 1);
    tap(map->islandButtons[0]);
    ticks(1);
    EXPECT_EQ(knocks(), 1);
}

// The boat already lies at island 2, so there is no leg to sail and one tick after the tap the
// game runs. The map lives on beneath it, which is why its boat can still be read.
TEST_F(LevelSelectionTest, TappingTheIslandWhereTheBoatLiesStartsAtOnce) {
    LevelManager::setFirstTime(false);
    LevelManager::setLastLevelIslandUnlocked(1, 4);
    LevelManager::setCurrentIsland(2);
    LevelSelectionScene* map = openMap();
    const Vec2 before = map->boat->getPosition();
    tap(map->islandButtons[1]);
    ticks(1);
    EXPECT_NE(runningAs<GameScene>(), nullptr);
    EXPECT_EQ(sceneCount(), 2u);  // pushed over the map
    EXPECT_NEAR(map->boat->getPositionX(), before.x, 0.01f);
}

// From island 1 to island 4 the boat passes each island between, three legs of 0.5 s. The target
// is stored at the tap, before the boat arrives, and the equipped weapon is what makes the trip
// end in the store.
TEST_F(LevelSelectionTest, SailingThreeIslandsTakesThreeHalfSecondsAndThenOpensTheStore) {
    LevelManager::setLastLevelIslandUnlocked(1, 5);
    Inventory::unlockWeapon(2);
    Inventory::equipWeapon(2);
    LevelSelectionScene* map = openMap();
    tap(map->islandButtons[3]);
    EXPECT_EQ(LevelManager::getCurrentIsland(), 4);
    EXPECT_TRUE(map->isSailing());
    for (int leg = 1; leg <= 3; ++leg) {
        seconds(0.5f);
        EXPECT_NEAR(map->boat->getPositionX(), mooring(1 + leg).x, 0.01f) << "leg " << leg;
        // With the last leg done the store may already have taken over, so the map is expected to
        // be running only after legs 1 and 2.
        if (leg < 3) {
            EXPECT_EQ(running(), map);
        }
    }
    ticks(1);
    EXPECT_NE(runningAs<StoreScene>(), nullptr);
    EXPECT_EQ(sceneCount(), 2u);
}

// Ten ticks at 120 a second are about 0.08 s, so the later taps fall into the first of the two
// legs to island 3. The wait of 2.5 s would also cover the four legs to island 5, so a count of 2
// shows that no second scene was pushed.
TEST_F(LevelSelectionTest, TapsWhileTheBoatSailsStartNothingMore) {
    LevelManager::setLastLevelIslandUnlocked(1, 5);
    LevelSelectionScene* map = openMap();
    tap(map->islandButtons[2]);
    ticks(10);
    tap(map->islandButtons[4]);
    tap(map->rightArrow);
    EXPECT_EQ(map->displayedLevel, 1);
    EXPECT_EQ(LevelManager::getCurrentIsland(), 3);
    seconds(2.5f);
    EXPECT_EQ(sceneCount(), 2u);
}

TEST_F(LevelSelectionTest, IslandOneFromAnotherIslandShowsTheStoryFirst) {
    LevelManager::setLastLevelIslandUnlocked(1, 5);
    LevelManager::setCurrentIsland(3);
    LevelSelectionScene* map = openMap();
    tap(map->islandButtons[0]);
    seconds(1.0f);
    ticks(1);
    EXPECT_NE(runningAs<IntroScene>(), nullptr);
}

// On the first start the player reaches the map by way of the story, so island 1 goes straight to
// the game. On later starts the loading scene leads to the map directly, and the story comes here
// instead.
struct HomeIslandCase {
    bool firstTime;
    bool story;
};

class IslandOneAtTheBoat : public LevelSelectionTest,
                           public ::testing::WithParamInterface<HomeIslandCase> {};

TEST_P(IslandOneAtTheBoat, ShowsTheStoryOnlyAfterTheFirstStart) {
    LevelManager::setFirstTime(GetParam().firstTime);
    LevelSelectionScene* map = openMap();
    tap(map->islandButtons[0]);
    ticks(1);
    if (GetParam().story) {
        EXPECT_NE(runningAs<IntroScene>(), nullptr);
    } else {
        EXPECT_NE(runningAs<GameScene>(), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, IslandOneAtTheBoat,
                         ::testing::Values(HomeIslandCase{true, false},
                                           HomeIslandCase{false, true}));

// Acts out the end of a run while the game lies over the map. On island 5 goToNextIsland has
// nowhere to go and returns false, then goToNextLevel moves to island 1 of level 2. Both come
// before popScene, so that the map finds the new state on its return.
TEST_F(LevelSelectionTest, ComingBackShowsTheStoredLevelWithTheBoatAtItsIsland) {
    LevelManager::setLastLevelIslandUnlocked(1, 5);
    LevelManager::setCurrentIsland(5);
    LevelSelectionScene* map = openMap();
    tap(map->islandButtons[4]);
    ticks(1);
    ASSERT_EQ(sceneCount(), 2u);
    // The run ends the level: the next level is open and current.
    EXPECT_FALSE(LevelManager::goToNextIsland());
    EXPECT_TRUE(LevelManager::goToNextLevel());
    engine::Stage::instance().popScene();
    ticks(1);
    EXPECT_EQ(running(), map);
    EXPECT_EQ(map->displayedLevel, 2);
    EXPECT_FALSE(map->isSailing());
    EXPECT_TRUE(map->islandButtons[0]->isEnabled());
    EXPECT_FALSE(map->islandButtons[1]->isEnabled());
    EXPECT_TRUE(map->leftArrow->isVisible());
    expectBoatAt(1);
}

class LevelSelectionShortScreen : public ShellTest {
protected:
    // Stands in for the base SetUp and opens a screen 2.5 times as wide as it is high.
    void SetUp() override { open(1920, 768); }
};

// The boat's own position is compared with the island's world position, one button height lower.
// If the map's overhang were left out of the mooring point, the two would drift apart here.
TEST_F(LevelSelectionShortScreen, TheBoatLiesUnderItsIslandWhenTheMapOverhangsTheScreen) {
    LevelSelectionScene* map = show(LevelSelectionScene::createLevelSelectionScene());
    ticks(1);
    const Vec2 island = map->islandButtons[0]->getWorldPosition();
    const float height = map->islandButtons[0]->getContentSize().height;
    EXPECT_NEAR(map->boat->getPositionY(), island.y - height, 10.5f);
    EXPECT_GT(island.y, 0.0f);
}

}  // namespace

// Of the stored results, 25 of 25 earns 3 stars, 20 of 34 earns 2 and 5 of 43 earns 1. Island 4 is
// open but not cleared and island 5 is locked; both have 0 stars and a hidden badge.
TEST_F(LevelSelectionTest, ClearedIslandsShowTheirStarsAndTheFocusedOneItsBestScore) {
    LevelManager::setLastLevelIslandUnlocked(1, 4);
    LevelManager::setCurrentLevelAndIsland(1, 3);
    IslandRecord::recordCleared(1, 1, 25, 25);
    IslandRecord::recordCleared(1, 2, 20, 34);
    IslandRecord::recordCleared(1, 3, 5, 43);
    LevelSelectionScene* map = openMap();
    ASSERT_EQ(map->islandBadges.size(), 5u);
    const int stars[] = {3, 2, 1, 0, 0};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(map->islandBadges[i]->getStarsShown(), stars[i]) << "island " << i + 1;
        EXPECT_EQ(map->islandBadges[i]->isVisible(), stars[i] > 0) << "island " << i + 1;
    }
    // The keyboard starts on the boat's island: its best score shows, no other.
    ticks(1);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(map->islandBadges[i]->isBestScoreShown(), i == 2) << "island " << i + 1;
    // Moving the focus has to turn the score on at the new island and off at the old one; the tick
    // lets the badges follow.
    map->getNavigation()->focus(map->islandButtons[0]);
    ticks(1);
    EXPECT_TRUE(map->islandBadges[0]->isBestScoreShown());
    EXPECT_FALSE(map->islandBadges[2]->isBestScoreShown());
    // An island never cleared has nothing to show when focused.
    map->getNavigation()->focus(map->islandButtons[3]);
    ticks(1);
    EXPECT_FALSE(map->islandBadges[3]->isBestScoreShown());
    // Another level shows its own islands' records.
    map->showNextLevel();
    ticks(1);
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(map->islandBadges[i]->isVisible()) << i + 1;
}
