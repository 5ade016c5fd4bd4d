// The menus' way on for a player who goes through them without reading them (the built-in
// player): what the story, the map and the store declare to their keyboard navigation, as
// MenuWalker reads it.
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "app/autoplay/MenuWalker.h"
#include "data/Inventory.h"
#include "data/LevelManager.h"
#include "data/UserProgress.h"
#include "engine/ui/Button.h"
#include "scenes/IntroScene.h"
#include "scenes/LevelSelectionScene.h"
#include "scenes/StoreScene.h"

using autoplay::MenuWalker;
using namespace shelltest;

namespace {

class WayOnTest : public ShellTest {
protected:
    // Asks for the walker's choice without pressing it; the tests tap for themselves. The taps
    // argument tells the walker how many taps it has made so far, which can change its answer near
    // its limit.
    engine::Button* chosen(engine::Scene* scene, int taps = 0) const {
        return MenuWalker::choose(scene, 100, taps);
    }
};

TEST_F(WayOnTest, TheStoryIsReadToItsLastPageAndThenLeft) {
    IntroScene* story = show(IntroScene::createIntroScene());
    ticks(1);
    const std::size_t pages = story->slides.size();  // the story is gone once it is left
    std::vector<std::string> pressed;
    // The loop compares the address only, so it is sound even after the story is gone. The limit
    // of 12 stops a story that never ends.
    for (int taps = 0; taps < 12 && running() == story; ++taps) {
        engine::Button* button = chosen(story, taps);
        ASSERT_NE(button, nullptr) << "after " << taps << " taps";
        // Named before the tap, since the tap may leave the story and its arrows can then no
        // longer be read.
        pressed.push_back(button == story->nextArrow     ? "next"
                          : button == story->leaveButton ? "leave"
                                                         : "other");
        tap(button);
        ticks(1);
    }
    const std::vector<std::string> expected(pages - 1, "next");
    // Three slides, for instance, must give next, next, leave. Stopping here on a wrong count also
    // keeps the range below from running over an empty list.
    ASSERT_EQ(pressed.size(), pages);
    EXPECT_EQ(std::vector<std::string>(pressed.begin(), pressed.end() - 1), expected);
    EXPECT_EQ(pressed.back(), "leave");
    EXPECT_NE(runningAs<LevelSelectionScene>(), nullptr) << "the very first start goes to the map";
}

TEST_F(WayOnTest, OnTheMapTheCurrentIslandElseTheFurthestOpenAndNothingWhileTheBoatSails) {
    LevelManager::setFirstTime(false);
    LevelManager::setLastLevelIslandUnlocked(1, 3);
    LevelManager::setCurrentIsland(2);
    LevelSelectionScene* map = show(LevelSelectionScene::createLevelSelectionScene());
    ticks(1);
    // Island 2 has index 1, as the buttons count from 0.
    EXPECT_EQ(chosen(map), map->islandButtons[1]) << "the island the player is on";

    LevelManager::setCurrentIsland(5);  // locked: a store that says more than was won
    // The map was already showing when the stored island changed, so the choice has to follow the
    // current progress and not what held when the map was opened.
    EXPECT_EQ(chosen(map), map->islandButtons[2]) << "the furthest one open";

    LevelManager::setCurrentIsland(2);
    map->selectIsland(1);  // the boat sails back from island 2
    ASSERT_TRUE(map->isSailing());
    EXPECT_EQ(chosen(map), nullptr);
}

// One state of the player and the button the walker should pick in it. The button is a pointer to
// member because no store exists yet when the table is built; the test applies it to its own
// scene. The offer shown is given as a weapon code from 1.
struct StoreCase {
    const char* what;
    int coins;
    int xp;
    bool ownsTheSword;
    int shown;
    engine::Button* StoreScene::*expected;
};

class StoreWayOn : public WayOnTest, public testing::WithParamInterface<StoreCase> {};

TEST_P(StoreWayOn, BuysWhatCanBeBoughtEquipsLooksOnAndPlays) {
    const StoreCase& store = GetParam();
    // Every case starts with weapon 1 owned and carried, so an offer can differ from that only by
    // what its row adds.
    Inventory::unlockWeapon(1);
    Inventory::equipWeapon(1);
    if (store.ownsTheSword) Inventory::unlockWeapon(2);
    Inventory::addCoins(store.coins);
    UserProgress::addXP(store.xp);
    StoreScene* scene = show(StoreScene::createStoreScene());
    ticks(1);
    // Pages directly, without the arrows, and gives up after 8 steps; the check below then reports
    // an offer that was not reached.
    for (int taps = 0; taps < 8 && scene->currentIndex < store.shown; ++taps) scene->showNextItem();
    ASSERT_EQ(scene->currentIndex, store.shown);
    EXPECT_EQ(chosen(scene), scene->*store.expected) << store.what;
    // Whatever the offer, the last tap allowed must go to play, or the walker could use up its
    // taps in the store.
    EXPECT_EQ(chosen(scene, MenuWalker::kTapLimit - 1), scene->playButton)
        << store.what << ": at the last tap the player plays";
}

// The two rows with 100 coins differ only in experience, which shows that the level alone can turn
// buying into looking on. At offer 5 there is no next one, so the walker plays.
const StoreCase kStoreCases[] = {
    {"the equipped weapon: look at the next", 0, 0, false, 1, &StoreScene::rightArrow},
    {"too dear: look at the next", 0, 0, false, 2, &StoreScene::rightArrow},
    {"coins and level enough: buy", 100, 1000, false, 2, &StoreScene::buyButton},
    {"coins but too low a level: look at the next", 100, 0, false, 2, &StoreScene::rightArrow},
    {"owned and not equipped: equip", 0, 0, true, 2, &StoreScene::acceptButton},
    {"the last weapon, too dear: play", 0, 0, false, 5, &StoreScene::playButton},
};

// Cases are numbered from 0 by their row, so a row added in the middle renumbers the tests after
// it.
INSTANTIATE_TEST_SUITE_P(Offers, StoreWayOn, testing::ValuesIn(kStoreCases));

}  // namespace
