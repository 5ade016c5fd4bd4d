// Picture sets at other scales than the design size: which set a window takes, where a set's
// files are, pictures that keep their design size whichever set they come from, the move from
// one set to another, and frames drawn 1:1 at a set's size and scaled to the window.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "RenderRecording.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Stage.h"
#include "engine/files/AssetFiles.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/platform/ScaledFrame.h"
#include "engine/render/PictureSet.h"
#include "engine/render/PictureSetSwitch.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

using namespace engine;

namespace {

// The smallest set that is not below the window's scale wins, so pictures are shrunk rather than
// enlarged: 0.51 passes over 0.5 and takes 1.0. Above the largest set, the largest is used, as for
// 3.0. With no sets at all the answer is 1.0.
TEST(PictureSetTest, AWindowTakesTheSetNearestAtOrAboveItsScale) {
    const std::vector<float> all{0.5f, 1.0f, 2.0f};
    const struct {
        float windowScale;
        std::vector<float> available;
        float set;
    } cases[] = {
        {0.3f, all, 0.5f},    {0.5f, all, 0.5f},     {0.51f, all, 1.0f},
        {0.85f, all, 1.0f},   {0.9995f, all, 1.0f},  {1.0f, all, 1.0f},
        {1.34f, all, 2.0f},   {2.0f, all, 2.0f},     {3.0f, all, 2.0f},
        {0.3f, {1.0f}, 1.0f}, {1.34f, {1.0f}, 1.0f}, {1.34f, {0.5f, 1.0f}, 1.0f},
        {0.7f, {}, 1.0f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(PictureSet::chooseScale(c.windowScale, c.available), c.set)
            << "window scale " << c.windowScale;
    }
}

// The scale is added to the first folder only, so subfolders keep their names. Fonts stay where
// they are at any scale, and the folder name must match as a whole: imagesque merely begins like
// images and is left alone.
TEST(PictureSetTest, ASetsPicturesLieBesideTheFullSetsFolders) {
    const struct {
        const char* path;
        float scale;
        const char* inSet;
    } cases[] = {
        {"images/boat.png", 1.0f, "images/boat.png"},
        {"images/boat.png", 2.0f, "images@2x/boat.png"},
        {"images/level1/wave.png", 0.5f, "images@0.5x/level1/wave.png"},
        {"animations/Ghost_tex.png", 2.0f, "animations@2x/Ghost_tex.png"},
        {"fonts/PirataOne-Regular.ttf", 2.0f, "fonts/PirataOne-Regular.ttf"},
        {"imagesque/boat.png", 2.0f, "imagesque/boat.png"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PictureSet::pathInSet(c.path, c.scale), c.inSet) << c.path << " at " << c.scale;
    }
}

// The frame is normally 1920 times the scale wide, with the height following the window's shape:
// 1600 by 1200 at 1.0 gives 1920 by 1440. A window within a pixel of that width keeps its own
// size, as 1919 by 1080 does, which avoids a scaling step for almost nothing.
TEST(PictureSetTest, TheFrameIsTheWindowsShapeAtTheSetsSize) {
    const struct {
        Size window;
        float scale;
        Size frame;
    } cases[] = {
        {{1632, 918}, 1.0f, {1920, 1080}},  {{1280, 720}, 1.0f, {1920, 1080}},
        {{1920, 1080}, 1.0f, {1920, 1080}}, {{1919, 1080}, 1.0f, {1919, 1080}},
        {{2560, 1440}, 2.0f, {3840, 2160}}, {{3840, 2160}, 2.0f, {3840, 2160}},
        {{800, 600}, 0.5f, {960, 720}},     {{1600, 1200}, 1.0f, {1920, 1440}},
    };
    for (const auto& c : cases) {
        const Size got = ScaledFrame::frameSizeFor(c.window, 1920.0f, c.scale);
        EXPECT_EQ(got.width, c.frame.width) << c.window.width << "x" << c.window.height;
        EXPECT_EQ(got.height, c.frame.height) << c.window.width << "x" << c.window.height;
    }
}

// A scratch asset tree with a full set and a double set, the double set lacking one picture.
class PictureSetFilesTest : public ::testing::Test {
protected:
    // The odd size is deliberate for the half set: half of 7 by 5 is 3.5 by 2.5, stored as 4 by 3.
    // Dividing those pixels by 0.5 would give 8 by 6, so the design size cannot be worked out from
    // the pixels alone.
    void SetUp() override {
        oldRoot_ = AssetFiles::getRoot();
        auto red = [](int, int) { return 0xFF0000FFu; };
        auto blue = [](int, int) { return 0x0000FFFFu; };
        ASSERT_TRUE(writePng(assets_.file("images/odd.png"), 7, 5, red));
        ASSERT_TRUE(writePng(assets_.file("images@2x/odd.png"), 14, 10, blue));
        ASSERT_TRUE(writePng(assets_.file("images@0.5x/odd.png"), 4, 3, blue));
        ASSERT_TRUE(writePng(assets_.file("images/only-full.png"), 6, 4, red));
        AssetFiles::setRoot(assets_.path());
        resetReportedProblems();
    }
    // The set in use and the switch are global. The switch is cancelled first so that no pending
    // change touches textures while the set goes back to 1.0 and the cache is emptied, and the
    // root is restored last.
    void TearDown() override {
        PictureSetSwitch::instance().cancel();
        PictureSet::use(1.0f);
        TextureCache::instance().removeAll();
        AutoreleasePool::drain();
        AssetFiles::setRoot(oldRoot_);
        resetReportedProblems();
    }
    ScratchFolder assets_{"picture-sets"};
    std::string oldRoot_;
};

TEST_F(PictureSetFilesTest, OnlyTheSetsInTheTreeAreAvailable) {
    EXPECT_EQ(PictureSet::availableScales(), (std::vector<float>{0.5f, 1.0f, 2.0f}));
    // With no picture folders to find, the full set is still offered, so there is always a scale
    // to choose.
    AssetFiles::setRoot(assets_.file("nowhere"));
    EXPECT_EQ(PictureSet::availableScales(), (std::vector<float>{1.0f}));
}

TEST_F(PictureSetFilesTest, APictureKeepsItsDesignSizeInEverySet) {
    const struct {
        float set;
        const char* path;
        int pixelWidth, pixelHeight;
        float scale;
    } cases[] = {
        {1.0f, "images/odd.png", 7, 5, 1.0f},
        {2.0f, "images/odd.png", 14, 10, 2.0f},
        {0.5f, "images/odd.png", 4, 3, 0.5f},
        {2.0f, "images/only-full.png", 6, 4, 1.0f},  // missing from the set: the full one
    };
    for (const auto& c : cases) {
        PictureSet::use(c.set);
        std::string error;
        DecodedPicture picture = decodePicture(c.path, error);
        ASSERT_NE(picture.surface, nullptr) << error;
        EXPECT_EQ(picture.surface->w, c.pixelWidth) << c.path << " at " << c.set;
        EXPECT_EQ(picture.surface->h, c.pixelHeight) << c.path << " at " << c.set;
        // This is the scale of the file that was found, not of the set in use. For the picture
        // missing from the double set it is 1.0, and its 6 by 4 pixels are not halved.
        EXPECT_FLOAT_EQ(picture.scale, c.scale) << c.path << " at " << c.set;
        RefPtr<Texture> texture = Texture::createFromDecoded(c.path, picture);
        ASSERT_TRUE(texture);
        const Size full = std::string(c.path) == "images/odd.png" ? Size{7, 5} : Size{6, 4};
        // Layout depends on this size, so texture and sprite must both report it whatever the
        // pixel count.
        EXPECT_EQ(texture->getSize(), full) << c.path << " at " << c.set;
        EXPECT_EQ(texture->getPixelWidth(), c.pixelWidth);
        Sprite* sprite = Sprite::createWithTexture(texture.get());
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getContentSize(), full) << c.path << " at " << c.set;
    }
    EXPECT_EQ(reportedProblemCount(), 0);
}

TEST_F(PictureSetFilesTest, LoadedPicturesMoveToANewSetWhenItIsDecoded) {
    // Both references are held through the switches and no picture is asked for again, so the
    // checks below see the same texture objects change their pixels in place.
    RefPtr<Texture> odd = TextureCache::instance().addImage("images/odd.png");
    RefPtr<Texture> onlyFull = TextureCache::instance().addImage("images/only-full.png");
    ASSERT_TRUE(odd && onlyFull);
    PictureSetSwitch& sets = PictureSetSwitch::instance();
    // The current set changes at once, while the loaded textures follow only when their new
    // pictures are decoded. finishNow completes that step here.
    sets.change(2.0f);
    EXPECT_FLOAT_EQ(PictureSet::current(), 2.0f);
    sets.finishNow();
    EXPECT_FALSE(sets.isChanging());
    EXPECT_EQ(odd->getPixelWidth(), 14);
    EXPECT_EQ(odd->getSize(), (Size{7, 5}));
    EXPECT_FLOAT_EQ(odd->getScale(), 2.0f);
    EXPECT_EQ(onlyFull->getPixelWidth(), 6);  // the set has none: it stays
    // Its pixels let go after an upload come back from the same set.
    ASSERT_NE(odd->getSurface(), nullptr);
    EXPECT_EQ(odd->getSurface()->w, 14);
    // And back, polled as the frame loop polls.
    sets.change(1.0f);
    // The bound of 2000 rounds, each with a delay of at least 1 ms, keeps a switch that never
    // finishes from hanging the test; the width check below then fails.
    for (int i = 0; i < 2000 && !sets.poll(); ++i) SDL_Delay(1);
    EXPECT_EQ(odd->getPixelWidth(), 7);
    EXPECT_FLOAT_EQ(odd->getScale(), 1.0f);
    EXPECT_EQ(reportedProblemCount(), 0);
}

// A frame drawn through the set's target looks like the one drawn straight into the window,
// and a touch lands where it was aimed.
TEST(ScaledFrameTest, AWindowFrameDrawnAtTheSetsSizeShowsTheSameScene) {
    // 1632 by 918 is 0.85 of the 1920 by 1080 design size.
    HeadlessHost host(1632, 918);
    ASSERT_TRUE(host.isReady());
    Stage& stage = Stage::instance();
    Scene* scene = Scene::create();
    stage.runWithScene(scene);
    // No main loop runs here, so the scene change is applied by hand before the first frame.
    stage.applySceneChanges();
    // Blocks of colour large enough that scaling cannot blur their middles.
    const Color3B colours[] = {{200, 30, 30}, {30, 200, 30}, {30, 30, 200}};
    for (int i = 0; i < 3; ++i) {
        // A single white pixel, enlarged 300 times and tinted, makes a plain block of the tint's
        // colour.
        Sprite* block = Sprite::createWithTexture(
            Texture::createWithRgba(1, 1, std::vector<std::uint8_t>{255, 255, 255, 255}.data()));
        ASSERT_NE(block, nullptr);
        block->setScale(300.0f);
        block->setColor(colours[i]);
        block->setPosition(400.0f + 500.0f * static_cast<float>(i), 540.0f);
        scene->addChild(block);
    }
    host.drawFrame();
    unsigned straight[3];
    // Block centres at 400, 900 and 1400 across and 540 up or down land at 0.85 of that in the
    // window: 340, 765 and 1190 across, at height 459.
    for (int i = 0; i < 3; ++i) straight[i] = host.pixelAt(340 + 425 * i, 459);
    // From here the scene is drawn at 1920 by 1080 and scaled to the window, whose own pixel size
    // stays as it was. The same window pixels can therefore be compared with the first frame.
    host.setPictureScale(0.85f);
    EXPECT_EQ(host.getFrameSize(), (Size{1920, 1080}));
    EXPECT_EQ(host.getPixelSize(), (Size{1632, 918}));
    host.drawFrame();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(host.pixelAt(340 + 425 * i, 459), straight[i]) << "block " << i;
    }
    // The visible size is in design units, so going through the larger frame must not change what
    // the scene sees.
    EXPECT_EQ(Stage::instance().getVisibleSize(), (Size{1920, 1080}));
}

}  // namespace
