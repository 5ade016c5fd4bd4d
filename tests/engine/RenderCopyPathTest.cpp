// Rectangles of pictures take SDL's copy path; what they show must be what the triangles show.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "RenderRecording.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Scene.h"
#include "engine/core/Stage.h"
#include "engine/files/AssetFiles.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "support/FrameCompare.h"

using namespace engine;

namespace {

// Four quarters of their own colours, shaded across, with a transparent margin three pixels
// wide and a half-transparent stripe: every flip and turn shows, and so would a lost margin.
Texture* makeMarkedPicture(int w, int h) {
    // Row 0 is the top. Blue is 220 in the top-left and bottom-right quarters and 20 in the other
    // two. The ramps 40 + x and 30 + y cover the left and upper halves only, so they stay within a
    // byte at the sizes used here: at a width of 400 red reaches 40 + 199 = 239.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w * h * 4));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = &rgba[static_cast<std::size_t>((y * w + x) * 4)];
            const bool right = x >= w / 2, low = y >= h / 2;
            p[0] = static_cast<std::uint8_t>(right ? 230 : 40 + x);
            p[1] = static_cast<std::uint8_t>(low ? 200 : 30 + y);
            p[2] = static_cast<std::uint8_t>(right == low ? 220 : 20);
            const bool margin = x < 3 || y < 3 || x >= w - 3 || y >= h - 3;
            // The margin wins over the stripe and loses just its alpha, not its colour. The stripe
            // is five texels wide, from w / 4 + 1 to w / 4 + 5: columns 41 to 45 in a picture 160
            // wide.
            p[3] = margin ? 0 : (x > w / 4 && x < w / 4 + 6 ? 120 : 255);
        }
    }
    return Texture::createWithRgba(w, h, rgba.data(), "marked");
}

// rgba has red in its highest byte and alpha in its lowest, so 0xFF0000FF is opaque red.
Texture* makePlain(int w, int h, std::uint32_t rgba) {
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(w * h * 4));
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        bytes[i] = static_cast<std::uint8_t>(rgba >> 24);
        bytes[i + 1] = static_cast<std::uint8_t>(rgba >> 16);
        bytes[i + 2] = static_cast<std::uint8_t>(rgba >> 8);
        bytes[i + 3] = static_cast<std::uint8_t>(rgba);
    }
    return Texture::createWithRgba(w, h, bytes.data(), "plain");
}

// A 480 x 270 target: one pixel is four design units.
class CopyPathTest : public ::testing::Test {
protected:
    void SetUp() override {
        host_ = std::make_unique<HeadlessHost>(480, 270);
        ASSERT_TRUE(host_->isReady());
        scene_ = Scene::create();
        Stage::instance().runWithScene(scene_);
        // Makes the scene the running one at once, so a test can add nodes and draw without a
        // tick.
        Stage::instance().applySceneChanges();
    }
    void TearDown() override {
        // The host goes before the pool is drained, the same order that the inner blocks give in
        // the tests with a host of their own.
        host_.reset();
        AutoreleasePool::drain();
    }
    SdlRenderer& renderer() { return dynamic_cast<SdlRenderer&>(host_->getRenderer()); }
    // Sets the switch and leaves it so until the next call. Tests that call drawFrame directly on
    // a fresh host find the copy path on, as the copies they count show.
    Frame draw(bool copies) {
        renderer().setCopyPathEnabled(copies);
        host_->drawFrame();
        return grabFrame(*host_);
    }

    std::unique_ptr<HeadlessHost> host_;
    Scene* scene_ = nullptr;
};

struct QuadCase {
    const char* name;
    std::function<void(Sprite&, Node&)> place;  // the sprite and a parent between it and the scene
    bool copied;                                // drawn by copies, not triangles
};

class CopyPathCaseTest : public CopyPathTest, public ::testing::WithParamInterface<QuadCase> {};

TEST_P(CopyPathCaseTest, ShowsWhatTheTrianglesShow) {
    const QuadCase& c = GetParam();
    Node* parent = Node::create();
    parent->setPosition(960, 540);
    scene_->addChild(parent);
    Sprite* sprite = Sprite::createWithTexture(makeMarkedPicture(160, 120));
    ASSERT_NE(sprite, nullptr);
    sprite->setScale(4.0f);  // one texel a pixel
    parent->addChild(sprite);
    // Runs after the defaults above, so a case can replace them: the stretched one puts its own
    // scale in place of 4.
    c.place(*sprite, *parent);

    const Frame triangles = draw(false);
    // Shows that the switch worked for the reference frame. Otherwise both frames could come from
    // the same path and agree without proving anything.
    EXPECT_EQ(renderer().copyCount(), 0);
    const Frame copies = draw(true);
    if (c.copied) {
        EXPECT_GT(renderer().copyCount(), 0) << c.name;
        // No batches either, so the picture did not go partly by copies and partly by triangles.
        EXPECT_EQ(renderer().batchCount(), 0) << c.name;
    } else {
        EXPECT_EQ(renderer().copyCount(), 0) << c.name;
    }
    // The picture covers about a sixth of the frame; edges may fall a pixel apart.
    EXPECT_LT(shareOffByMoreThan(copies, triangles, 40), 0.004) << c.name;
    // Asked both ways round, so the verdict does not hang on which frame is taken as the
    // reference.
    EXPECT_LT(shareOffByMoreThan(triangles, copies, 40), 0.004) << c.name;
}

// SDL's copy can stretch, flip and turn a rectangle but not slant it. The last case slants it: the
// sprite turns by 30 degrees inside a parent stretched across, so its corners are no longer right
// angles and triangles are needed. A parent with a scale of -1 merely mirrors, which a flip can
// show. The turn of 89 degrees stops short of 90, which has its own test below.
INSTANTIATE_TEST_SUITE_P(
    Quads, CopyPathCaseTest,
    ::testing::Values(
        QuadCase{"plain", [](Sprite&, Node&) {}, true},
        QuadCase{"between pixels", [](Sprite& s, Node&) { s.setPosition(6.5f, -9.25f); }, true},
        QuadCase{"stretched", [](Sprite& s, Node&) { s.setScale(6.0f, 5.0f); }, true},
        QuadCase{"flipped across", [](Sprite& s, Node&) { s.setFlippedX(true); }, true},
        QuadCase{"flipped upside down", [](Sprite& s, Node&) { s.setFlippedY(true); }, true},
        QuadCase{"flipped both ways",
                 [](Sprite& s, Node&) {
                     s.setFlippedX(true);
                     s.setFlippedY(true);
                 },
                 true},
        QuadCase{"nearly a quarter turn", [](Sprite& s, Node&) { s.setRotation(89.0f); }, true},
        QuadCase{"turned", [](Sprite& s, Node&) { s.setRotation(33.0f); }, true},
        QuadCase{"upside down", [](Sprite& s, Node&) { s.setRotation(180.0f); }, true},
        QuadCase{"turned and flipped",
                 [](Sprite& s, Node&) {
                     s.setRotation(-25.0f);
                     s.setFlippedX(true);
                 },
                 true},
        QuadCase{"mirrored by its parent", [](Sprite&, Node& p) { p.setScaleX(-1.0f); }, true},
        QuadCase{"tinted and half seen",
                 [](Sprite& s, Node&) {
                     s.setColor({200, 120, 60});
                     s.setOpacity(128);
                 },
                 true},
        QuadCase{"a part of the picture",
                 [](Sprite& s, Node&) {
                     s.setTextureRect({{20, 10}, {100, 90}});
                 },
                 true},
        QuadCase{"skewed by a stretched, turned parent",
                 [](Sprite& s, Node& p) {
                     p.setScaleX(2.0f);
                     s.setRotation(30.0f);
                 },
                 false}),
    [](const auto& param) { return "case" + std::to_string(param.index); });

// SDL's software renderer draws the two triangles of an exact quarter turn mirrored across the
// diagonal; the copy shows the picture turned clockwise, as the accelerated renderer does.
TEST_F(CopyPathTest, AQuarterTurnShowsThePictureTurnedClockwise) {
    // Quarters, from the top-left clockwise: red, green, blue, white.
    std::vector<std::uint8_t> rgba(80 * 60 * 4);
    const std::uint32_t quarters[4] = {0xFF0000FF, 0x00FF00FF, 0x0000FFFF, 0xFFFFFFFF};
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 80; ++x) {
            // Numbers the quarters clockwise, 0 and 1 along the top and then 2 at the bottom
            // right, which is why the lower row has 3 on its left.
            const int q = y < 30 ? (x < 40 ? 0 : 1) : (x < 40 ? 3 : 2);
            std::uint8_t* p = &rgba[static_cast<std::size_t>((y * 80 + x) * 4)];
            p[0] = static_cast<std::uint8_t>(quarters[q] >> 24);
            p[1] = static_cast<std::uint8_t>(quarters[q] >> 16);
            p[2] = static_cast<std::uint8_t>(quarters[q] >> 8);
            p[3] = 255;
        }
    }
    Sprite* sprite = Sprite::createWithTexture(Texture::createWithRgba(80, 60, rgba.data()));
    sprite->setScale(4.0f);
    sprite->setPosition(960, 540);
    sprite->setRotation(90.0f);
    scene_->addChild(sprite);
    host_->drawFrame();
    EXPECT_EQ(renderer().copyCount(), 1);
    // Turned clockwise the white quarter comes to the top-left, the red to the top-right.
    EXPECT_EQ(host_->pixelAt(240 - 15, 135 - 20) & 0x00FFFFFFu, 0xFFFFFFu);
    // Turned, the picture is 60 pixels wide and 80 high around (240, 135), so 15 across and 20
    // down from the middle is the centre of a quarter. The mask drops the top byte and leaves red,
    // green and blue.
    EXPECT_EQ(host_->pixelAt(240 + 15, 135 - 20) & 0x00FFFFFFu, 0xFF0000u);
    EXPECT_EQ(host_->pixelAt(240 + 15, 135 + 20) & 0x00FFFFFFu, 0x00FF00u);
    EXPECT_EQ(host_->pixelAt(240 - 15, 135 + 20) & 0x00FFFFFFu, 0x0000FFu);
}

TEST_F(CopyPathTest, AMostlyOpaquePictureIsCopiedAsABlendedEdgeAndAnUnblendedBody) {
    Sprite* red = Sprite::createWithTexture(makePlain(8, 8, 0xFF0000FF));
    red->setScale(1920.0f / 8.0f, 1080.0f / 8.0f);
    red->setPosition(960, 540);
    scene_->addChild(red);
    // 600 x 400: a half-transparent green band of 100 rows over an opaque blue body.
    std::vector<std::uint8_t> rgba(600 * 400 * 4);
    for (int y = 0; y < 400; ++y) {
        for (int x = 0; x < 600; ++x) {
            std::uint8_t* p = &rgba[static_cast<std::size_t>((y * 600 + x) * 4)];
            if (y < 100) {
                p[0] = 0, p[1] = 255, p[2] = 0, p[3] = 128;
            } else {
                p[0] = 0, p[1] = 0, p[2] = 255, p[3] = 255;
            }
        }
    }
    Texture* wave = Texture::createWithRgba(600, 400, rgba.data(), "wave");
    ASSERT_FALSE(wave->isOpaque());
    // opaqueTop is the first fully opaque row and opaqueBottom the row after the last, so rows 100
    // to 399 can go without blending.
    EXPECT_EQ(wave->getCoverage().opaqueTop, 100);
    EXPECT_EQ(wave->getCoverage().opaqueBottom, 400);
    Sprite* sprite = Sprite::createWithTexture(wave);
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(400, 200);  // pixels 100..250 across, 120..220 down (band to 145)
    scene_->addChild(sprite);
    host_->drawFrame();
    EXPECT_EQ(renderer().copyCount(), 3);  // the red, the band, the body
    // One probe for each part: row 130 lies in the band, 120 to 145, and row 200 in the body.
    // Green at alpha 128 over red leaves 255 * 127 / 255 = 127 of red and adds 128 of green.
    const unsigned band = host_->pixelAt(175, 130), body = host_->pixelAt(175, 200);
    EXPECT_NEAR(static_cast<int>((band >> 16) & 0xFF), 127, 3) << std::hex << band;
    EXPECT_NEAR(static_cast<int>((band >> 8) & 0xFF), 128, 3) << std::hex << band;
    EXPECT_EQ(body & 0x00FFFFFFu, 0x0000FFu) << std::hex << body;
    EXPECT_EQ(host_->pixelAt(50, 200) & 0x00FFFFFFu, 0xFF0000u) << "beside it, the red";
}

TEST_F(CopyPathTest, WhatLiesUnderAnOpaquePictureCoveringTheFrameIsNotDrawn) {
    Sprite* under = Sprite::createWithTexture(makePlain(8, 8, 0x00FF00FF));
    under->setPosition(960, 540);
    scene_->addChild(under);
    Sprite* cover = Sprite::createWithTexture(makePlain(8, 8, 0x0000FFFF));
    // 8 * 241 = 1928 and 8 * 136 = 1088 units, so the cover reaches 4 units, one pixel, past the
    // frame on each side.
    cover->setScale(1920.0f / 8.0f + 1.0f, 1080.0f / 8.0f + 1.0f);
    cover->setPosition(960, 540);
    scene_->addChild(cover);
    Sprite* over = Sprite::createWithTexture(makePlain(8, 8, 0xFFFFFFFF));
    over->setPosition(100, 100);
    scene_->addChild(over);
    host_->drawFrame();
    // The three sprites split into one hidden and two copied: the cover and the white square above
    // it.
    EXPECT_EQ(renderer().hiddenCount(), 1);
    EXPECT_EQ(renderer().copyCount(), 2);
    EXPECT_EQ(host_->pixelAt(240, 135) & 0x00FFFFFFu, 0x0000FFu);
    // The white square is centred on (100, 100) units, which is 25 pixels across and 270 - 25 =
    // 245 down.
    EXPECT_EQ(host_->pixelAt(25, 245) & 0x00FFFFFFu, 0xFFFFFFu);

    // Half seen, it hides nothing.
    cover->setOpacity(128);
    // The small green square lies right under the pixel probed, so its green must now come through
    // beside the cover's blue, about half of each.
    host_->drawFrame();
    EXPECT_EQ(renderer().hiddenCount(), 0);
    const unsigned mixed = host_->pixelAt(240, 135);
    EXPECT_GT((mixed >> 8) & 0xFF, 100u) << std::hex << mixed;
    EXPECT_GT(mixed & 0xFF, 100u) << std::hex << mixed;
}

TEST_F(CopyPathTest, ALargePictureDrawnSmallerIsStretchedOnceOnTheSoftwareRenderer) {
    if (!renderer().isSoftware()) GTEST_SKIP() << "the software renderer's own";
    // The skip has to come first: this follows a pointer to pieces that belong to the software
    // renderer.
    const ScaledPieces& pieces = *renderer().scaledPieces();
    Sprite* sprite = Sprite::createWithTexture(makeMarkedPicture(400, 240));
    sprite->setScale(4.0f * 0.85f);  // 340 x 204 pixels
    sprite->setPosition(960, 540);
    scene_->addChild(sprite);
    const Frame stretchedEachFrame = draw(true);
    EXPECT_EQ(pieces.count(), 0u) << "drawn once: stretched on the fly";
    const Frame fromPiece = draw(true);
    // The second drawing at the same size makes the piece. It leaves out the margin of three
    // texels: 394 of 400 columns at 0.85 are 334.9, so 335 pixels, and 234 of 240 rows are 198.9,
    // so 199, at four bytes a pixel.
    EXPECT_EQ(pieces.count(), 1u);
    // The picture less its transparent margin, at the size it is drawn.
    EXPECT_EQ(pieces.bytes(), 335u * 199u * 4u);
    // The same picture, the transparent margin and the half-seen stripe included.
    EXPECT_LT(shareOffByMoreThan(fromPiece, stretchedEachFrame, 40), 0.002);
    EXPECT_LT(shareOffByMoreThan(stretchedEachFrame, fromPiece, 40), 0.002);
    // Moved and tinted, it keeps its piece.
    sprite->setPosition(900, 500);
    sprite->setOpacity(128);
    // Place and opacity are no part of the stretched pixels, so a change of either must not make a
    // second piece.
    draw(true);
    EXPECT_EQ(pieces.count(), 1u);
    // Gone from the screen, its piece goes too.
    sprite->removeFromParent();
    // Draws one frame more than kKeptFrames, so that the piece's time without use has run out.
    for (long long i = 0; i <= ScaledPieces::kKeptFrames; ++i) draw(true);
    EXPECT_EQ(pieces.count(), 0u);
    EXPECT_EQ(pieces.bytes(), 0u);
}

TEST(CopyPathFiles, APictureHiddenUnderTheFrameIsNotUploaded) {
    ScratchFolder assets("copy-hidden");
    ASSERT_TRUE(
        writePng(assets.file("images/green.png"), 8, 8, [](int, int) { return 0x00FF00FFu; }));
    // The asset root outlives the host, so it is kept here and put back after the block, before
    // the scratch folder goes.
    const std::string oldRoot = AssetFiles::getRoot();
    {
        HeadlessHost host(480, 270, assets.path());
        Scene* scene = Scene::create();
        Stage::instance().runWithScene(scene);
        Stage::instance().applySceneChanges();
        Sprite* under = Sprite::create("images/green.png");
        ASSERT_NE(under, nullptr);
        scene->addChild(under);
        Sprite* cover = Sprite::createWithTexture(makePlain(8, 8, 0x0000FFFF));
        cover->setScale(250.0f);
        cover->setPosition(960, 540);
        scene->addChild(cover);
        host.drawFrame();
        // The cover is 8 * 250 = 2000 units each way and hides the picture, so there is no upload
        // and the pixels stay in memory, ready for when the cover goes.
        EXPECT_TRUE(under->getTexture()->holdsPixels()) << "a file picture lets go once uploaded";
        // With the cover out of the way the picture is drawn for the first time, which uploads it
        // and lets its pixels go.
        cover->setVisible(false);
        host.drawFrame();
        EXPECT_FALSE(under->getTexture()->holdsPixels());
    }
    AssetFiles::setRoot(oldRoot);
    AutoreleasePool::drain();
}

}  // namespace

// A large one-colour picture file (a dimming layer) is filled, not copied, and keeps no pixels;
// it shows what the same picture made in memory (copied, or drawn as triangles) shows.
struct FlatCase {
    const char* name;
    std::function<void(Sprite&)> place;
    bool filled;  // an upright rectangle; otherwise untextured triangles
};

class FlatLayerTest : public ::testing::TestWithParam<FlatCase> {};

TEST_P(FlatLayerTest, IsFilledWithItsColourAndKeepsNoPixels) {
    const FlatCase& c = GetParam();
    constexpr std::uint32_t kDim = 0x120A1E9Eu;  // dark violet, 62 % seen
    ScratchFolder assets("flat-layer");
    ASSERT_TRUE(writePng(assets.file("images/dim.png"), 200, 120, [](int, int) { return kDim; }));
    const std::string oldRoot = AssetFiles::getRoot();
    {
        HeadlessHost host(480, 270, assets.path());
        ASSERT_TRUE(host.isReady());
        SdlRenderer& renderer = dynamic_cast<SdlRenderer&>(host.getRenderer());
        Scene* scene = Scene::create();
        Stage::instance().runWithScene(scene);
        Stage::instance().applySceneChanges();
        Sprite* back = Sprite::createWithTexture(makeMarkedPicture(160, 120));
        // 160 * 12 = 1920 and 120 * 9 = 1080, so the marked picture fills the frame and the layer
        // is blended over many colours, not just one.
        back->setScale(12.0f, 9.0f);
        back->setPosition(960, 540);
        scene->addChild(back);
        // Draws one frame with the texture as a layer over the marked picture, then takes the
        // layer away again. Both textures are thus shown over the same background and placed the
        // same way.
        auto show = [&](Texture* texture) {
            Sprite* layer = Sprite::createWithTexture(texture);
            layer->setPosition(900, 500);
            layer->setScale(4.0f);
            c.place(*layer);
            scene->addChild(layer);
            host.drawFrame();
            Frame frame = grabFrame(host);
            layer->removeFromParent();
            return frame;
        };
        std::string error;
        Texture* file = Texture::createFromFile("images/dim.png", error);
        ASSERT_NE(file, nullptr) << error;
        EXPECT_TRUE(file->isFlatColour());
        EXPECT_FALSE(file->holdsPixels()) << "a flat layer needs no pixels";
        EXPECT_EQ(file->getFlatColour(), (Color4B{0x12, 0x0A, 0x1E, 0x9E}));
        const Frame flat = show(file);
        EXPECT_EQ(renderer.fillCount(), c.filled ? 1 : 0) << c.name;
        EXPECT_FALSE(file->holdsPixels()) << c.name << ": drawn without pixels";
        Texture* memory = makePlain(200, 120, kDim);
        // The reference has to go the ordinary way; were it flat as well, the comparison would set
        // one fill against another.
        ASSERT_FALSE(memory->isFlatColour()) << "a picture made in memory is drawn as it is";
        const Frame copied = show(memory);
        // The counter speaks of the last frame drawn, so the fill made for the file's picture is
        // no longer in it.
        EXPECT_EQ(renderer.fillCount(), 0);
        // Differences count from above 3 here, against 40 in the tests of marked pictures, so a
        // small error in the blending already shows.
        EXPECT_LT(shareOffByMoreThan(flat, copied, 3), 0.004) << c.name;
        EXPECT_LT(shareOffByMoreThan(copied, flat, 3), 0.004) << c.name;
    }
    AssetFiles::setRoot(oldRoot);
    AutoreleasePool::drain();
}

// A quarter turn leaves the sides upright, with width and height exchanged, so a fill still does.
// At 30 degrees no upright rectangle fits and untextured triangles take over, still without
// pixels.
INSTANTIATE_TEST_SUITE_P(
    Layers, FlatLayerTest,
    ::testing::Values(FlatCase{"plain", [](Sprite&) {}, true},
                      FlatCase{"stretched, tinted and half seen",
                               [](Sprite& s) {
                                   s.setScale(7.0f, 3.5f);
                                   s.setColor({200, 160, 255});
                                   s.setOpacity(128);
                               },
                               true},
                      FlatCase{"a quarter turn", [](Sprite& s) { s.setRotation(90.0f); }, true},
                      FlatCase{"turned", [](Sprite& s) { s.setRotation(30.0f); }, false}),
    [](const auto& param) { return "case" + std::to_string(param.index); });
