/*
 * Draws small trees of sprites and checks where, in what order and with what colours they come
 * out. Some tests visit the nodes with a recording renderer and read the vertices back, with no
 * screen involved; others load PNG files from a scratch folder, run a scene in a headless host and
 * read single pixels. What the tests create sits in the autorelease pool, so those without a host
 * drain it themselves. The host fixture builds a new host for each test and restores the asset
 * root and the problem count, which are shared by the whole process.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "RenderRecording.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Stage.h"
#include "engine/files/AssetFiles.h"
#include "engine/platform/EventRouter.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/render/DrawNode.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

using namespace engine;

namespace {

// These are in RGBA order with alpha in the lowest byte, as writePng takes them. Pixels read back
// from the host are ARGB, so this same red is 0xFFFF0000 there.
constexpr Uint32 kRed = 0xFF0000FF;
constexpr Uint32 kBlue = 0x0000FFFF;

// A plain 40 x 20 picture made in memory.
Texture* makeTexture(int w = 40, int h = 20) {
    // Every byte is 255, an opaque white picture, so a colour set on the sprite is not altered by
    // the picture's own.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w * h * 4), 255);
    return Texture::createWithRgba(w, h, rgba.data(), "test");
}

// Corners are compared in order, not as a set, so a quad that covers the right area but is turned
// or mirrored fails. The size check comes first because ASSERT leaves this helper at once, before
// a missing vertex is read.
void expectQuad(const RecordingRenderer::Draw& draw, const std::vector<Vec2>& corners,
                const std::string& what) {
    ASSERT_EQ(draw.vertices.size(), 4u) << what;
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(draw.vertices[i].position.x, corners[i].x, 1e-3f) << what << " corner " << i;
        EXPECT_NEAR(draw.vertices[i].position.y, corners[i].y, 1e-3f) << what << " corner " << i;
    }
}

}  // namespace

// Corners are listed lower-left, lower-right, upper-right, upper-left of the picture.
struct SpriteTransformCase {
    const char* name;
    // Each builder must also set the colour's green to 1, since the test finds the sprite's quad
    // by that mark. It may return the sprite itself or a parent above it.
    std::function<Node*(Sprite*)> build;  // places the sprite, returns the root to draw
    std::vector<Vec2> corners;
};

class SpriteTransformTest : public ::testing::TestWithParam<SpriteTransformCase> {
protected:
    // Frees the sprites, parents and textures of the case, which no running scene owns.
    void TearDown() override { AutoreleasePool::drain(); }
};

TEST_P(SpriteTransformTest, DrawsItsQuadWhereTheTreeSays) {
    const SpriteTransformCase& c = GetParam();
    Sprite* sprite = Sprite::createWithTexture(makeTexture());
    ASSERT_NE(sprite, nullptr);
    Node* root = c.build(sprite);
    RecordingRenderer recorder;
    // The starting state is no transform, full opacity and no cascade from above, so the recorded
    // positions come from the tree alone.
    root->visit(recorder, AffineTransform::identity(), 255, false);
    std::vector<RecordingRenderer::Draw> mine;
    for (auto& d : recorder.draws) {
        // A sprite used as parent draws a quad too. Its green is still 255, so the mark of 1
        // leaves just the sprite under test.
        if (d.vertices.size() == 4 && d.vertices[0].color.g == 1) mine.push_back(d);
    }
    ASSERT_EQ(mine.size(), 1u) << c.name;
    expectQuad(mine[0], c.corners, c.name);
}

INSTANTIATE_TEST_SUITE_P(
    Sprite, SpriteTransformTest,
    ::testing::Values(SpriteTransformCase{"centred by default",
                                          [](Sprite* s) {
                                              // The 40 x 20 picture hangs by its middle: 100 - 20
                                              // = 80 to 120 across and 100 - 10 = 90 to 110 up.
                                              s->setColor({255, 1, 255});
                                              s->setPosition(100, 100);
                                              return s;
                                          },
                                          {{80, 90}, {120, 90}, {120, 110}, {80, 110}}},
                      SpriteTransformCase{"lower-left anchor",
                                          [](Sprite* s) {
                                              // With the anchor at the corner the position is the
                                              // corner itself, so the quad runs from (10, 10) to
                                              // (50, 30).
                                              s->setColor({255, 1, 255});
                                              s->setAnchorPoint({0, 0});
                                              s->setPosition(10, 10);
                                              return s;
                                          },
                                          {{10, 10}, {50, 10}, {50, 30}, {10, 30}}},
                      SpriteTransformCase{"quarter turn clockwise about the centre",
                                          [](Sprite* s) {
                                              // Positive angles turn clockwise with y up, which
                                              // sends (x, y) to (y, -x). The lower-left corner
                                              // (-20, -10) lands on (-10, 20) and still comes
                                              // first in the list.
                                              s->setColor({255, 1, 255});
                                              s->setRotation(90);
                                              return s;
                                          },
                                          {{-10, 20}, {-10, -20}, {10, -20}, {10, 20}}},
                      SpriteTransformCase{"inside a stretched plain parent",
                                          [](Sprite* s) {
                                              // The parent's stretch acts on the child's position
                                              // and its size. The left edge is at 10 - 20 = -10 in
                                              // the parent, which gives 100 + 2 * -10 = 80; the
                                              // right edge at 30 gives 160.
                                              s->setColor({255, 1, 255});
                                              Node* parent = Node::create();
                                              parent->setPosition(100, 0);
                                              parent->setScale(2, 1);
                                              s->setPosition(10, 10);
                                              parent->addChild(s);
                                              return parent;
                                          },
                                          {{80, 0}, {160, 0}, {160, 20}, {80, 20}}},
                      SpriteTransformCase{"turns cancel and the child's own stretch stays exact",
                                          [](Sprite* s) {
                                              // The angles 90 and -90 add up to none, so the
                                              // child's doubled width stays along x: 500 - 40 =
                                              // 460 to 540, with the height unchanged at 490 to
                                              // 510.
                                              s->setColor({255, 1, 255});
                                              Node* parent = Node::create();
                                              parent->setPosition(500, 500);
                                              parent->setRotation(90);
                                              s->setRotation(-90);
                                              s->setScale(2, 1);
                                              parent->addChild(s);
                                              return parent;
                                          },
                                          {{460, 490}, {540, 490}, {540, 510}, {460, 510}}},
                      SpriteTransformCase{"a turned child of a stretched parent",
                                          [](Sprite* s) {
                                              // The child's turn comes before the parent's
                                              // stretch. The lower-left corner is first turned to
                                              // (-10, 20) and then doubled in x to (-20, 20); the
                                              // other order would give a different shape.
                                              s->setColor({255, 1, 255});
                                              Node* parent = Node::create();
                                              parent->setScale(2, 1);
                                              s->setRotation(90);
                                              parent->addChild(s);
                                              return parent;
                                          },
                                          {{-20, 20}, {-20, -20}, {20, -20}, {20, 20}}},
                      SpriteTransformCase{
                          "a child at (0, 0) of a sprite sits on its lower-left corner",
                          [](Sprite* s) {
                              // Children are placed from the lower-left corner of the parent's
                              // picture, not from its anchor. That corner is at (80, 90), and the
                              // child's middle sits on it, so the child covers 60 to 100 and 80 to
                              // 100.
                              s->setColor({255, 1, 255});
                              Sprite* parent = Sprite::createWithTexture(makeTexture());
                              parent->setPosition(100, 100);
                              parent->addChild(s);
                              return static_cast<Node*>(parent);
                          },
                          {{60, 80}, {100, 80}, {100, 100}, {60, 100}}},
                      SpriteTransformCase{"half-size sprite parent, child at its top-right corner",
                                          [](Sprite* s) {
                                              // Half size turns the position (40, 20) into (20,
                                              // 10) and the child into 20 x 10 units, so it spans
                                              // 10 to 30 and 5 to 15.
                                              s->setColor({255, 1, 255});
                                              Sprite* parent =
                                                  Sprite::createWithTexture(makeTexture());
                                              parent->setAnchorPoint({0, 0});
                                              parent->setScale(0.5f);
                                              s->setPosition(40, 20);
                                              parent->addChild(s);
                                              return static_cast<Node*>(parent);
                                          },
                                          {{10, 5}, {30, 5}, {30, 15}, {10, 15}}}),
    [](const auto& test) { return "case" + std::to_string(test.index); });

// Checks that a node draws its children with negative z first, then itself, then the rest, and
// that equal z keeps the order of adding. A child's whole subtree is drawn in that child's place.
TEST(SpriteDrawOrder, ZOrderThenArrivalWithNegativeZUnderTheParent) {
    // Each sprite is told apart by the red of its colour.
    auto sprite = [](std::uint8_t id) {
        Sprite* s = Sprite::createWithTexture(makeTexture());
        s->setColor({id, 0, 0});
        return s;
    };
    Sprite* parent = sprite(100);
    Sprite* a = sprite(1);  // z -2
    Sprite* b = sprite(2);  // z -1
    Sprite* c = sprite(3);  // z 0
    Sprite* d = sprite(4);  // z 5
    Sprite* e = sprite(5);  // z -1, added after b
    Sprite* f = sprite(6);  // z -1 under c
    Sprite* g = sprite(7);  // z 0, added before c
    // Added on purpose out of z order, so that plain insertion order would fail the check.
    parent->addChild(d, 5);
    parent->addChild(g, 0);
    parent->addChild(c, 0);
    parent->addChild(b, -1);
    parent->addChild(a, -2);
    parent->addChild(e, -1);
    c->addChild(f, -1);
    RecordingRenderer recorder;
    parent->visit(recorder, AffineTransform::identity(), 255, false);
    std::vector<int> order;
    for (auto& draw : recorder.draws) order.push_back(draw.vertices[0].color.r);
    // Traced: z -2 gives 1, z -1 gives 2 and then 5 by arrival, then the parent 100. At z 0 comes
    // 7, then c's subtree with 6 below 3, and last z 5 with 4.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 5, 100, 7, 6, 3, 4}));

    // Changing a z later re-sorts.
    d->setLocalZOrder(-3);
    // The recorder keeps adding to its list, so the first pass must be cleared or its draws would
    // be counted again.
    recorder.draws.clear();
    parent->visit(recorder, AffineTransform::identity(), 255, false);
    order.clear();
    for (auto& draw : recorder.draws) order.push_back(draw.vertices[0].color.r);
    EXPECT_EQ(order, (std::vector<int>{4, 1, 2, 5, 100, 7, 6, 3}));
    AutoreleasePool::drain();
}

TEST(SpriteDrawOrder, InvisibleNodesDrawNothingBelowThem) {
    Node* root = Node::create();
    Sprite* hidden = Sprite::createWithTexture(makeTexture());
    hidden->addChild(Sprite::createWithTexture(makeTexture()));
    hidden->setVisible(false);
    root->addChild(hidden);
    root->addChild(Sprite::createWithTexture(makeTexture()));
    RecordingRenderer recorder;
    root->visit(recorder, AffineTransform::identity(), 255, false);
    // The plain root draws nothing itself and the hidden sprite takes its visible child with it,
    // which leaves one of the three sprites.
    EXPECT_EQ(recorder.draws.size(), 1u);
    AutoreleasePool::drain();
}

struct OpacityCase {
    const char* name;
    std::uint8_t parent, child, grandchild;
    // Each flag belongs to the node that hands its opacity down, not to the one that receives it.
    bool parentCascades, childCascades;
    std::uint8_t expectedChild, expectedGrandchild;
};

class SpriteOpacityTest : public ::testing::TestWithParam<OpacityCase> {};

// Where a flag is set, the child's opacity is multiplied by the displayed one of its parent, on a
// scale of 255: 128 * 128 / 255 gives 64. A grandchild at 255 below it also shows 64. Without the
// flag the child keeps its own value.
TEST_P(SpriteOpacityTest, CascadesOnlyWhereTheFlagIsSet) {
    const OpacityCase& c = GetParam();
    Sprite* parent = Sprite::createWithTexture(makeTexture());
    Sprite* child = Sprite::createWithTexture(makeTexture());
    Sprite* grandchild = Sprite::createWithTexture(makeTexture());
    parent->setOpacity(c.parent);
    child->setOpacity(c.child);
    grandchild->setOpacity(c.grandchild);
    parent->setCascadeOpacityEnabled(c.parentCascades);
    child->setCascadeOpacityEnabled(c.childCascades);
    parent->addChild(child);
    child->addChild(grandchild);
    RecordingRenderer recorder;
    parent->visit(recorder, AffineTransform::identity(), 255, false);
    // The three draws come as parent, child, grandchild, because a child at z 0 follows its
    // parent. The indices below rely on this.
    ASSERT_EQ(recorder.draws.size(), 3u) << c.name;
    EXPECT_EQ(recorder.draws[0].vertices[0].color.a, c.parent) << c.name;
    EXPECT_EQ(recorder.draws[1].vertices[0].color.a, c.expectedChild) << c.name;
    EXPECT_EQ(recorder.draws[2].vertices[0].color.a, c.expectedGrandchild) << c.name;
    // The opacity the node reports must agree with the alpha that was drawn.
    EXPECT_EQ(grandchild->getDisplayedOpacity(), c.expectedGrandchild) << c.name;
    AutoreleasePool::drain();
}

INSTANTIATE_TEST_SUITE_P(
    Sprite, SpriteOpacityTest,
    ::testing::Values(OpacityCase{"no cascade", 128, 128, 255, false, false, 128, 255},
                      OpacityCase{"parent cascades to its child only", 128, 255, 255, true, false,
                                  128, 255},
                      OpacityCase{"both cascade", 128, 128, 255, true, true, 64, 64},
                      OpacityCase{"only the child cascades", 128, 128, 255, false, true, 128, 128},
                      OpacityCase{"a faint parent makes all faint", 2, 128, 255, true, true, 1, 1}),
    [](const auto& test) { return "case" + std::to_string(test.index); });

// Pictures loaded from files, through a headless host and a scratch asset tree.
class SpritePictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Remembered before the host is built on the scratch folder, so that TearDown can restore
        // it for other tests.
        oldRoot_ = AssetFiles::getRoot();
        ASSERT_TRUE(writePng(assets_.file("images/red.png"), 8, 4, [](int, int) { return kRed; }));
        // Left half red, right half blue.
        ASSERT_TRUE(writePng(assets_.file("images/atlas.png"), 16, 8,
                             [](int x, int) { return x < 8 ? kRed : kBlue; }));
        // The file exists but is no PNG, so loading gets past the search for the file and fails at
        // decoding.
        std::ofstream(assets_.file("images/broken.png")) << "not a picture at all";
        // The design area is 1920 x 1080 units, so one pixel covers 10 units both ways. The pixel
        // positions in these tests rest on that.
        host_ = std::make_unique<HeadlessHost>(192, 108, assets_.path());
        ASSERT_TRUE(host_->isReady());
        resetReportedProblems();
    }
    void TearDown() override {
        // The host goes first, while the scratch folder is still the asset root.
        host_.reset();
        AssetFiles::setRoot(oldRoot_);
        resetReportedProblems();
    }
    Scene* runScene() {
        Scene* scene = Scene::create();
        Stage::instance().runWithScene(scene);
        // Makes the new scene current at once, so that the next drawFrame shows it without a tick
        // in between.
        Stage::instance().applySceneChanges();
        return scene;
    }

    ScratchFolder assets_{"sprite-pictures"};
    std::string oldRoot_;
    std::unique_ptr<HeadlessHost> host_;
};

TEST_F(SpritePictureTest, LoadsOncePerPathAndSizesToThePicture) {
    Sprite* sprite = Sprite::create("images/red.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(8, 4));
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));
    // The same pointer comes back, so the sprite's load filled the cache and the file is not
    // turned into a second texture.
    EXPECT_EQ(TextureCache::instance().addImage("images/red.png"), sprite->getTexture());
    EXPECT_EQ(reportedProblemCount(), 0);
}

TEST_F(SpritePictureTest, MissingOrBrokenPicturesAreNullAndReportedOnce) {
    for (const char* path : {"images/nope.png", "images/broken.png"}) {
        resetReportedProblems();
        EXPECT_EQ(Sprite::create(path), nullptr) << path;
        EXPECT_EQ(Sprite::create(path), nullptr) << path;
        EXPECT_EQ(TextureCache::instance().addImage(path), nullptr) << path;
        // Three tries by two routes add up to one report, so failures are remembered per path and
        // not just successes.
        EXPECT_EQ(reportedProblemCount(), 1) << path;
    }
    // Clearing the cache does not make it report again.
    resetReportedProblems();
    EXPECT_EQ(Sprite::create("images/nope.png"), nullptr);
    TextureCache::instance().removeAll();
    EXPECT_EQ(Sprite::create("images/nope.png"), nullptr);
    // The path has failed earlier in this test, so no new report at all is accepted as well as
    // one.
    EXPECT_LE(reportedProblemCount(), 1);
}

TEST_F(SpritePictureTest, ChangingThePictureKeepsTheOldOneWhenTheNewIsMissing) {
    Sprite* sprite = Sprite::create("images/red.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(sprite->setTexture("images/atlas.png"));
    EXPECT_EQ(sprite->getContentSize(), Size(16, 8));
    Texture* atlas = sprite->getTexture();
    // A failed change returns false and leaves texture and size as they were, so the sprite can
    // still be drawn.
    EXPECT_FALSE(sprite->setTexture("images/nope.png"));
    EXPECT_EQ(sprite->getTexture(), atlas);
    EXPECT_EQ(sprite->getContentSize(), Size(16, 8));
}

TEST_F(SpritePictureTest, SubRectangleAndFlipsPickTheRightTexels) {
    Texture* atlas = TextureCache::instance().addImage("images/atlas.png");
    ASSERT_NE(atlas, nullptr);
    // The rectangle is in texels from the picture's left and top: its right half, 8 of 16 wide.
    // The texture coordinates therefore run from 8 / 16 = 0.5 to 1.
    Sprite* right = Sprite::createWithTexture(atlas, {8, 0, 8, 8});
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->getContentSize(), Size(8, 8));
    RecordingRenderer recorder;
    right->visit(recorder, AffineTransform::identity(), 255, false);
    ASSERT_EQ(recorder.draws.size(), 1u);
    EXPECT_FLOAT_EQ(recorder.draws[0].vertices[0].uv.x, 0.5f);
    EXPECT_FLOAT_EQ(recorder.draws[0].vertices[1].uv.x, 1.0f);
    EXPECT_FLOAT_EQ(recorder.draws[0].vertices[0].uv.y, 1.0f);  // bottom edge: last row
    EXPECT_FLOAT_EQ(recorder.draws[0].vertices[3].uv.y, 0.0f);
    right->setFlippedX(true);
    right->setFlippedY(true);
    recorder.draws.clear();
    right->visit(recorder, AffineTransform::identity(), 255, false);
    // A flip swaps the texture coordinates and leaves the corners in place: the left edge now
    // reads 1.0 and the bottom edge 0.0.
    EXPECT_FLOAT_EQ(recorder.draws[0].vertices[0].uv.x, 1.0f);
    EXPECT_FLOAT_EQ(recorder.draws[0].vertices[0].uv.y, 0.0f);

    // On screen: the sub-rectangle shows blue only. 1 pixel = 10 units at 192 px wide.
    Scene* scene = runScene();
    right->setFlippedX(false);
    right->setFlippedY(false);
    right->setAnchorPoint({0, 0});
    right->setScale(10);  // 80 x 80 units = 8 x 8 pixels at the lower-left corner
    scene->addChild(right);
    host_->drawFrame();
    // Pixel (4, 104) lies inside columns 0 to 7 and rows 100 to 107, which the sprite covers. Read
    // as ARGB, the value is opaque blue; red here would mean that the wrong half was taken.
    EXPECT_EQ(host_->pixelAt(4, 104), 0xFF0000FFu) << std::hex << host_->pixelAt(4, 104);
    // The mask drops alpha, so that just the colour has to be black.
    EXPECT_EQ(host_->pixelAt(4, 4) & 0x00FFFFFFu, 0u);  // nothing drawn at the top
}

// Position (960, 540) is pixel column 96 and, with y counted from the top, the edge above row 54.
// The picture therefore fills columns 96 to 115 and rows 44 to 53, and the samples lie just inside
// and outside.
TEST_F(SpritePictureTest, DesignUnitsMapToPixelsWithYUp) {
    Scene* scene = runScene();
    Sprite* sprite = Sprite::create("images/red.png");
    sprite->setAnchorPoint({0, 0});
    sprite->setScale(25);  // 200 x 100 units = 20 x 10 pixels
    sprite->setPosition(960, 540);
    scene->addChild(sprite);
    host_->drawFrame();
    EXPECT_EQ(host_->pixelAt(100, 50), 0xFFFF0000u) << std::hex << host_->pixelAt(100, 50);
    EXPECT_EQ(host_->pixelAt(115, 45), 0xFFFF0000u);
    EXPECT_EQ(host_->pixelAt(100, 56) & 0x00FFFFFFu, 0u);  // below the picture
    EXPECT_EQ(host_->pixelAt(121, 45) & 0x00FFFFFFu, 0u);  // right of it
}

// A batch can grow while the texture stays the same and ends when it changes. Draw order must be
// kept, so equal textures with another between them are not joined.
TEST_F(SpritePictureTest, ConsecutiveTrianglesOfOneTextureGoOutInOneBatch) {
    Scene* scene = runScene();
    Texture* red = TextureCache::instance().addImage("images/red.png");
    Texture* atlas = TextureCache::instance().addImage("images/atlas.png");
    for (int i = 0; i < 5; ++i) scene->addChild(Sprite::createWithTexture(red));
    // The counters belong to the SDL renderer. If the host used another one, this cast would throw
    // and fail the test.
    auto& renderer = dynamic_cast<SdlRenderer&>(host_->getRenderer());
    // As triangles, the way meshes and skewed quads are drawn.
    renderer.setCopyPathEnabled(false);
    host_->drawFrame();
    EXPECT_EQ(renderer.batchCount(), 1);

    scene->addChild(Sprite::createWithTexture(atlas));
    scene->addChild(Sprite::createWithTexture(red));
    host_->drawFrame();
    // Five reds, the atlas and one more red make three runs, although two of them share a texture.
    EXPECT_EQ(renderer.batchCount(), 3);

    DrawNode* lines = DrawNode::create();
    lines->drawLine({0, 0}, {100, 100}, {1, 1, 1, 1});
    scene->addChild(lines);
    scene->addChild(Sprite::createWithTexture(red));
    host_->drawFrame();
    EXPECT_EQ(renderer.batchCount(), 5);  // red, atlas, red, lines, red
    EXPECT_EQ(renderer.copyCount(), 0);

    // Rectangles of their pictures are copies; only the lines are triangles.
    renderer.setCopyPathEnabled(true);
    host_->drawFrame();
    // Each sprite is a copy of its own: 5 + 1 + 1 + 1 = 8. The line remains as the one triangle
    // batch.
    EXPECT_EQ(renderer.copyCount(), 8);
    EXPECT_EQ(renderer.batchCount(), 1);
}

// Smooth scaling mixes neighbouring texels, so black hidden in transparent pixels would show as a
// dark rim. Creating the texture therefore spreads visible colour one pixel outwards and leaves
// alpha at zero.
TEST(SpriteTexture, TransparentEdgePixelsTakeTheColourOfTheirNeighbours) {
    // One opaque red pixel in the middle of a row of five transparent black ones.
    std::vector<std::uint8_t> rgba(5 * 4, 0);
    // Four bytes per pixel, so pixel 2 starts at byte 8; its red and its alpha are set.
    rgba[2 * 4 + 0] = 255;
    rgba[2 * 4 + 3] = 255;
    Texture* texture = Texture::createWithRgba(5, 1, rgba.data());
    ASSERT_NE(texture, nullptr);
    // The surface holds ARGB words, unlike the RGBA bytes passed in, so opaque red reads
    // 0xFFFF0000.
    const auto* pixels = static_cast<const Uint32*>(texture->getSurface()->pixels);
    EXPECT_EQ(pixels[2], 0xFFFF0000u);
    EXPECT_EQ(pixels[1], 0x00FF0000u);  // red, still fully transparent
    EXPECT_EQ(pixels[3], 0x00FF0000u);
    EXPECT_EQ(pixels[0], 0x00000000u);  // not next to anything visible
    AutoreleasePool::drain();
}

TEST_F(SpritePictureTest, PicturesComeBackAfterTheRendererLosesThem) {
    Scene* scene = runScene();
    Sprite* sprite = Sprite::create("images/red.png");
    sprite->setAnchorPoint({0, 0});
    sprite->setScale(25);
    scene->addChild(sprite);
    host_->drawFrame();
    // Proves that the picture was uploaded and drawn before the loss; without it the later check
    // could pass on a first upload.
    ASSERT_EQ(host_->pixelAt(5, 100), 0xFFFF0000u);
    EventRouter router;
    // Zeroed first, so that the fields beside the type hold no leftovers.
    SDL_Event reset{};
    reset.type = SDL_RENDER_DEVICE_RESET;
    router.handle(reset);
    sprite->setPosition(960, 0);  // somewhere new, so the old pixels do not count
    host_->drawFrame();
    EXPECT_EQ(host_->pixelAt(100, 100), 0xFFFF0000u) << std::hex << host_->pixelAt(100, 100);
}

// Follows one file picture through its life: pixels in memory until the first draw, then just in
// the renderer, then read from disk again when a new renderer needs them. The file must therefore
// stay readable while the texture is in use.
TEST_F(SpritePictureTest, FilePicturesLetGoOfTheirPixelsOnceUploadedAndReadThemAgain) {
    Scene* scene = runScene();
    Sprite* sprite = Sprite::create("images/red.png");
    ASSERT_NE(sprite, nullptr);
    sprite->setAnchorPoint({0, 0});
    sprite->setScale(25);
    scene->addChild(sprite);
    Texture* texture = sprite->getTexture();
    EXPECT_TRUE(texture->holdsPixels());
    host_->drawFrame();
    EXPECT_FALSE(texture->holdsPixels());  // the renderer has them
    EXPECT_EQ(host_->pixelAt(5, 100), 0xFFFF0000u);

    host_->resize(384, 216);  // a new renderer: the picture is read from its file again
    host_->drawFrame();
    // At 384 wide a pixel covers 5 units, so the 200 x 100 unit sprite now fills columns 0 to 39
    // and rows 196 to 215.
    EXPECT_EQ(host_->pixelAt(10, 200), 0xFFFF0000u) << std::hex << host_->pixelAt(10, 200);

    // The file went away meanwhile: reported, not drawn, no crash.
    resetReportedProblems();
    std::filesystem::remove(assets_.file("images/red.png"));
    // The second resize discards the renderer's copy when neither memory nor disk has the picture
    // any more.
    host_->resize(192, 108);
    host_->drawFrame();
    EXPECT_EQ(host_->pixelAt(5, 100) & 0x00FFFFFFu, 0u);
    EXPECT_EQ(reportedProblemCount(), 1);
    EXPECT_EQ(texture->getPixelWidth(), 8);  // the size is still known for layout
}
