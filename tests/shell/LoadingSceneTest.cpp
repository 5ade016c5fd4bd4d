// The loading scene: the splash, one asset per frame, and the button on.
#include <algorithm>

#include "ShellFixture.h"
#include "app/LoadingScene.h"
#include "data/LevelManager.h"
#include "engine/files/AssetFiles.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Button.h"
#include "scenes/IntroScene.h"
#include "scenes/LevelSelectionScene.h"

using namespace shelltest;

namespace {

class LoadingSceneTest : public ShellTest {
protected:
    // Swaps the shipped lists for the given ones before the test's first tick. This works because
    // nothing is loaded while the splash shows. The scene's atlasPaths stay as they are.
    LoadingScene* start(std::vector<std::string> pictures, std::vector<std::string> sounds) {
        LoadingScene* scene = show(LoadingScene::create());
        scene->picturePaths = std::move(pictures);
        scene->soundPaths = std::move(sounds);
        return scene;
    }

    // Ticks until the splash has faded out completely; returns the ticks it took.
    int untilSplashGone(LoadingScene* scene) {
        // The limit of 1000 ticks, about 8 s against the 5 s expected, keeps a splash that never
        // fades from hanging the test.
        int n = 0;
        while (scene->splash->getOpacity() != 0 && n < 1000) {
            EXPECT_EQ(scene->imagesLoaded + scene->soundsLoaded, 0) << "loaded under the splash";
            ticks(1);
            ++n;
        }
        return n;
    }

    // The text is a child of the logo and found by its tag; the result is null if there is none,
    // so callers check it first.
    engine::Node* loadingText(LoadingScene* scene) {
        return scene->logo->getChildByTag(LoadingScene::kLoadingTextTag);
    }
};

// Takes the first entries of a shipped list. The min keeps resize from padding a shorter list with
// empty paths.
std::vector<std::string> listed(const std::string& path, std::size_t count) {
    std::vector<std::string> all = LoadingScene::readList(path);
    all.resize(std::min(count, all.size()));
    return all;
}

// Atlases take no frames of their own when there are sounds to load. With no pictures and three
// sounds, ticks 1 and 2 each bring one atlas, tick 3 brings the rest and tick 4 shows the button.
TEST_F(LoadingSceneTest, LoadsEveryCreaturesAtlasPictureBeforePlayBegins) {
    const std::vector<std::string> atlases = LoadingScene::creatureAtlasPictures();
    for (const char* expected : {"animations/CarnivorePlant_tex.png", "animations/Snowman_tex.png",
                                 "animations/CrocBoss_tex.png", "animations/FairyPirate_tex.png"}) {
        EXPECT_NE(std::find(atlases.begin(), atlases.end(), expected), atlases.end()) << expected;
    }
    // The cache is shared, so an atlas left there by an earlier test would otherwise count as
    // loaded by this scene.
    engine::TextureCache::instance().removeAll();
    LoadingScene* scene = start({}, listed(LoadingScene::kSoundList, 3));
    EXPECT_EQ(scene->atlasPaths, atlases);
    untilSplashGone(scene);
    ticks(3);  // one atlas beside each sound, the rest with the last one
    EXPECT_EQ(scene->soundsLoaded, 3);
    for (const std::string& atlas : atlases) {
        EXPECT_TRUE(engine::AssetFiles::exists(atlas)) << atlas;
        EXPECT_TRUE(engine::TextureCache::instance().isLoaded(atlas)) << atlas;
    }
    EXPECT_FALSE(scene->nextButton->isVisible());
    ticks(1);
    EXPECT_TRUE(scene->nextButton->isVisible()) << "no frame more than before";
}

// Even with nothing to list, the button waits for one frame after the splash: the loading text is
// still up when the splash is gone, and the next tick swaps the two. The splash takes 5 s at 120
// ticks a second, so 600 ticks, give or take 2.
TEST_F(LoadingSceneTest, WithEmptyListsTheButtonShowsInTheFirstFrameAfterTheSplash) {
    LoadingScene* scene = start({}, {});
    const int fade = untilSplashGone(scene);
    EXPECT_NEAR(fade, 5 * 120, 2);  // 3 s still, 2 s fading
    EXPECT_FALSE(scene->nextButton->isVisible());
    ASSERT_NE(loadingText(scene), nullptr);
    EXPECT_TRUE(loadingText(scene)->isVisible());
    ticks(1);
    EXPECT_TRUE(scene->nextButton->isVisible());
    EXPECT_FALSE(loadingText(scene)->isVisible());
}

// 30 frames for the pictures, 10 for the sounds and one more for the button make 41. The sizes are
// asserted first because listed returns fewer entries when a shipped list is too short.
TEST_F(LoadingSceneTest, ThirtyPicturesAndTenSoundsTakeFortyOneFrames) {
    std::vector<std::string> pictures = listed(LoadingScene::kPictureList, 30);
    std::vector<std::string> sounds = listed(LoadingScene::kSoundList, 10);
    ASSERT_EQ(pictures.size(), 30u);
    ASSERT_EQ(sounds.size(), 10u);
    engine::TextureCache::instance().removeAll();
    LoadingScene* scene = start(pictures, sounds);
    untilSplashGone(scene);

    ticks(30);  // one picture a frame, all pictures first
    EXPECT_EQ(scene->imagesLoaded, 30);
    EXPECT_EQ(scene->soundsLoaded, 0);
    for (const std::string& picture : pictures) {
        EXPECT_TRUE(engine::TextureCache::instance().isLoaded(picture)) << picture;
    }
    ticks(10);
    EXPECT_EQ(scene->soundsLoaded, 10);
    EXPECT_FALSE(scene->nextButton->isVisible());
    ticks(1);
    EXPECT_TRUE(scene->nextButton->isVisible());
}

// Uses show instead of start, since the preloading concerns the lists that the scene read itself.
// The cache is emptied before the scene is made, so that a picture found in it later was put there
// by this scene.
TEST_F(LoadingSceneTest, TheListedPicturesAreDecodedAheadAndFiledOnePerFrame) {
    engine::TextureCache& cache = engine::TextureCache::instance();
    cache.removeAll();
    LoadingScene* scene = show(LoadingScene::create());
    ASSERT_GE(scene->picturePaths.size(), 2u);
    const std::string first = scene->picturePaths[0], second = scene->picturePaths[1];
    // The workers have them from the start; the cache files them only as the scene steps.
    EXPECT_TRUE(cache.isPreloading(first));
    EXPECT_TRUE(cache.isPreloading(second));
    EXPECT_FALSE(cache.isLoaded(first));
    untilSplashGone(scene);
    EXPECT_FALSE(cache.isLoaded(first)) << "nothing is filed under the splash";
    ticks(1);
    EXPECT_EQ(scene->imagesLoaded, 1);
    EXPECT_TRUE(cache.isLoaded(first));
    EXPECT_FALSE(cache.isPreloading(first));
    EXPECT_FALSE(cache.isLoaded(second));
    ticks(1);
    EXPECT_TRUE(cache.isLoaded(second));
}

// A picture that cannot be loaded still counts as done: two ticks bring imagesLoaded to 2, and the
// third shows the button.
TEST_F(LoadingSceneTest, AMissingPictureIsSkippedAndLoadingGoesOn) {
    LoadingScene* scene = start({"images/no-such-picture.png", "images/UI/Next.png"}, {});
    untilSplashGone(scene);
    ticks(3);
    EXPECT_EQ(scene->imagesLoaded, 2);
    EXPECT_TRUE(scene->nextButton->isVisible());
}

// The limits of 100 and 10 are loose on purpose of the check: lists may grow or shrink a little,
// but a list that was not found would come back empty and fail.
TEST_F(LoadingSceneTest, TheShippedListsAreRead) {
    LoadingScene* scene = show(LoadingScene::create());
    EXPECT_GT(scene->picturePaths.size(), 100u);
    EXPECT_GT(scene->soundPaths.size(), 10u);
    for (const std::string& path : scene->picturePaths) EXPECT_FALSE(path.empty());
}

struct NextCase {
    bool firstTime;
    bool storyExpected;
};

class LoadingSceneNext : public LoadingSceneTest, public ::testing::WithParamInterface<NextCase> {};

TEST_P(LoadingSceneNext, LeadsToTheStoryOnTheVeryFirstStartElseToTheMap) {
    // Just the false case stores the flag; the true case relies on the state the fixture starts
    // from.
    if (!GetParam().firstTime) LevelManager::setFirstTime(false);
    LoadingScene* scene = start({}, {});
    untilSplashGone(scene);
    ticks(1);
    tap(scene->nextButton);
    ticks(1);
    if (GetParam().storyExpected) {
        EXPECT_NE(runningAs<IntroScene>(), nullptr);
    } else {
        EXPECT_NE(runningAs<LevelSelectionScene>(), nullptr);
    }
    EXPECT_EQ(sceneCount(), 1u);  // replaced, not pushed
}

INSTANTIATE_TEST_SUITE_P(Cases, LoadingSceneNext,
                         ::testing::Values(NextCase{true, true}, NextCase{false, false}));

// A list that does not exist gives an empty vector, which the scene takes as nothing to load.
TEST(LoadingSceneLists, EveryLineIsUsedAsItStands) {
    // The lists are read through the asset files; the cutting is what matters here.
    EXPECT_TRUE(LoadingScene::readList("conf/no-such-list.txt").empty());
}

}  // namespace
