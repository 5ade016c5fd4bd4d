/*
 * Fills a texture with one colour, shows it as a large sprite on a HeadlessHost and samples five
 * pixels of the finished frame. The cases vary texture size, scale, rotation and flip. As the
 * picture is the same colour everywhere, the test tells whether it covers the samples, not which
 * part of it landed where.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/core/Scene.h"
#include "engine/core/Stage.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

using namespace engine;

// The offscreen (software) renderer must draw pictures that cover much of the screen: SDL's
// own rasteriser crashes on such large textured triangles unless they are cut up.
struct BigPictureCase {
    // Size of the texture in pixels; the sprite's size on the stage is this times the scale.
    int width, height;
    float scale, rotation;
    bool flipped;
};

class RenderSoftwareTest : public ::testing::TestWithParam<BigPictureCase> {};

TEST_P(RenderSoftwareTest, DrawsScreenFillingPicturesWhole) {
    const BigPictureCase& c = GetParam();
    HeadlessHost host(1920, 1080);
    Scene* scene = Scene::create();
    Stage::instance().runWithScene(scene);
    Stage::instance().applySceneChanges();
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(c.width * c.height * 4));
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        // Bytes go in as red, green, blue, alpha. pixelAt() gives alpha in the top byte, then red,
        // green and blue, so 30, 160, 90, 255 reads back as 0xFF1EA05A.
        rgba[i] = 30, rgba[i + 1] = 160, rgba[i + 2] = 90, rgba[i + 3] = 255;
    }
    Sprite* picture =
        Sprite::createWithTexture(Texture::createWithRgba(c.width, c.height, rgba.data()));
    ASSERT_NE(picture, nullptr);
    picture->setPosition(960, 540);
    picture->setScale(c.scale);
    picture->setRotation(c.rotation);
    picture->setFlippedX(c.flipped);
    scene->addChild(picture);
    host.drawFrame();
    EXPECT_EQ(host.pixelAt(960, 540), 0xFF1EA05Au) << std::hex << host.pixelAt(960, 540);
    // The centre of every quarter of the screen is covered too: no piece went missing.
    for (auto [x, y] : {std::pair{480, 270}, {1440, 270}, {480, 810}, {1440, 810}}) {
        EXPECT_EQ(host.pixelAt(x, y), 0xFF1EA05Au) << x << "," << y;
    }
    AutoreleasePool::drain();
}

// The size comes from the texture in some cases and from the scale in others: 960 x 540 at 2 fits
// the screen exactly, while 1024 at 40 is 40960 wide, with nearly all of it outside the screen.
INSTANTIATE_TEST_SUITE_P(Render, RenderSoftwareTest,
                         ::testing::Values(BigPictureCase{1920, 1080, 1.0f, 0, false},
                                           BigPictureCase{960, 540, 2.0f, 0, false},
                                           BigPictureCase{1500, 1000, 1.3f, 0, true},
                                           BigPictureCase{2048, 2048, 1.0f, 30, false},
                                           BigPictureCase{1920, 1440, 1.0f, 0, false},
                                           BigPictureCase{64, 64, 60.0f, 10, true},
                                           BigPictureCase{1024, 1024, 40.0f, 45, false}));
