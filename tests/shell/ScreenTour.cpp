// Not a check: with BRINEHOOK_SHOTS=<folder> set, writes a screenshot of every menu screen at
// two screen shapes, for a person to look at. Skipped otherwise.
#include <cstdlib>

#include "ShellFixture.h"
#include "app/LoadingScene.h"
#include "data/Inventory.h"
#include "data/LevelManager.h"
#include "data/UserProgress.h"
#include "scenes/IntroScene.h"
#include "scenes/LevelEndScene.h"
#include "scenes/LevelSelectionScene.h"
#include "scenes/StoreScene.h"

using namespace shelltest;

namespace {

struct Shape {
    int width;
    int height;
};

class ScreenTour : public ShellTest, public ::testing::WithParamInterface<Shape> {
protected:
    void SetUp() override {
        const char* folder = std::getenv("BRINEHOOK_SHOTS");
        if (!folder || !*folder)
            GTEST_SKIP() << "set BRINEHOOK_SHOTS to a folder to get the pictures";
        out_ = folder;
        std::filesystem::create_directories(out_);
        open(GetParam().width, GetParam().height);
    }

    void shot(const std::string& name) {
        host_->drawFrame();
        const std::string path =
            out_ + "/" + name + "-" + std::to_string(GetParam().height) + ".png";
        EXPECT_TRUE(host_->savePng(path)) << path;
    }

    std::string out_;
};

TEST_P(ScreenTour, LoadingAndStory) {
    show(LoadingScene::create());
    seconds(1.0f);
    shot("loading-splash");
    seconds(4.3f);
    shot("loading-text");
    seconds(5.0f);
    shot("loading-done");

    IntroScene* story = show(IntroScene::createIntroScene());
    ticks(1);
    for (int page = 1; page <= 6; ++page) {
        shot("story1-page" + std::to_string(page));
        story->showNextPage();
        ticks(1);
    }
    for (int level = 2; level <= 3; ++level) {
        LevelManager::setCurrentLevel(level);
        show(IntroScene::createIntroScene());
        ticks(1);
        shot("story" + std::to_string(level));
    }
}

TEST_P(ScreenTour, Map) {
    LevelSelectionScene* map = show(LevelSelectionScene::createLevelSelectionScene());
    ticks(30);
    shot("map-fresh");
    LevelManager::setLastLevelIslandUnlocked(2, 3);
    LevelManager::setCurrentLevel(2);
    LevelManager::setCurrentIsland(3);
    map = show(LevelSelectionScene::createLevelSelectionScene());
    ticks(30);
    shot("map2-island3");
    map->showPreviousLevel();
    ticks(30);
    shot("map1-open");
    map->showNextLevel();
    map->showNextLevel();
    ticks(30);
    shot("map3-locked");
}

TEST_P(ScreenTour, Store) {
    Inventory::addCoins(50);
    Inventory::unlockWeapon(1);
    Inventory::equipWeapon(1);
    StoreScene* store = show(StoreScene::createStoreScene());
    ticks(2);
    shot("store-pump");
    store->showNextItem();
    ticks(2);
    shot("store-sword");
    store->buyShownItem();
    ticks(2);
    shot("store-sword-level-refused");
    store->showNextItem();
    store->buyShownItem();
    ticks(2);
    shot("store-pistol-coins-refused");
}

TEST_P(ScreenTour, LevelEnd) {
    Inventory::addCoins(12);
    UserProgress::addXP(8);
    show(LevelEndScene::createLevelEndScene(15, 60, 80, 1));
    seconds(1.0f);
    shot("levelend-swing");
    seconds(2.0f);
    shot("levelend-rated");
    seconds(3.5f);
    shot("levelend-coins");
    seconds(5.0f);
    shot("levelend-xp-in");
    seconds(4.0f);
    shot("levelend-done");
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenTour, ::testing::Values(Shape{1920, 1080}, Shape{1920, 768}),
                         [](const auto& test) { return std::to_string(test.param.height); });

}  // namespace
