#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "engine/core/Renderer.h"
#include "engine/core/Scene.h"
#include "engine/core/Stage.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/skeleton/ArmatureFactory.h"

using namespace engine;

namespace {

// The build turns tests/fixtures/skeleton/rig/Sample.json into these files with tools/rig.
const std::string kSampleRoot = std::string(BRINEHOOK_ASSET_DIR) + "/../fixtures/skeleton";
const std::string kShots = std::string(BRINEHOOK_ASSET_DIR) + "/../screenshots";

// A plain coloured backdrop, so that the dark outlines show.
class Backdrop : public Node {
public:
    static Backdrop* create() {
        return createWith<Backdrop>([](Backdrop* b) { return b->init(); });
    }
    void draw(Renderer& renderer, const AffineTransform& world, std::uint8_t) override {
        const Color4B sea{196, 232, 240, 255};
        const Vec2 corners[4] = {{0, 0}, {1920, 0}, {1920, 1080}, {0, 1080}};
        Vertex v[4];
        for (int i = 0; i < 4; ++i) v[i] = {world.apply(corners[i]), sea, {0, 0}};
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        renderer.drawTriangles(nullptr, v, 4, indices, 6);
    }
};

unsigned rgb(unsigned argb) {
    return argb & 0xFFFFFFu;
}

TEST(SkeletonScreenshot, TheSampleRigAtThreeMomentsOfEachAnimation) {
    HeadlessHost host(960, 540, kSampleRoot);
    ASSERT_TRUE(host.isReady());
    Scene* scene = Scene::create();
    scene->addChild(Backdrop::create(), -1);
    Stage::instance().runWithScene(scene);
    Stage::instance().applySceneChanges();

    ArmatureFactory factory;
    ASSERT_TRUE(factory.loadSkeletonData("animations/RigSample_ske.json"));
    ASSERT_TRUE(factory.loadTextureAtlasData("animations/RigSample_tex.json"));
    struct Moment {
        const char* animation;
        float time;
        Vec2 at;
    };
    // Top row: the endless swim at its start, a quarter and half way; bottom row: the bite
    // closed, snapped open, closing.
    const Moment moments[] = {
        {"swim", 0.0f, {380, 780}}, {"swim", 0.25f, {960, 780}}, {"swim", 0.5f, {1540, 780}},
        {"bite", 0.0f, {380, 300}}, {"bite", 0.12f, {960, 300}}, {"bite", 0.3f, {1540, 300}},
    };
    std::vector<ArmatureDisplay*> displays;
    for (const Moment& m : moments) {
        ArmatureDisplay* display = factory.buildArmatureDisplay("Sample");
        ASSERT_TRUE(display);
        display->setPosition(m.at);
        display->setScale(2.5f);
        display->getAnimation()->play(m.animation, 1);
        display->advanceTime(m.time);
        display->pause();  // hold the moment
        scene->addChild(display);
        displays.push_back(display);
    }
    host.tick();
    host.drawFrame();
    std::filesystem::create_directories(kShots);
    ASSERT_TRUE(host.savePng(kShots + "/skeleton-sample.png"));

    // 960 pixels for 1920 units: half a pixel per unit, y down from the top of 1080.
    auto pixel = [&](Vec2 design) {
        return rgb(
            host.pixelAt(static_cast<int>(design.x / 2), static_cast<int>((1080 - design.y) / 2)));
    };
    EXPECT_EQ(pixel({960, 540}), 0xC4E8F0u);  // between the rows: only the backdrop
    // The body's middle is drawn, not the backdrop.
    for (const Moment& m : moments) EXPECT_NE(pixel(m.at), 0xC4E8F0u) << m.animation << m.time;
    // The tail swings: the three swim moments differ where its tip sweeps.
    Vec2 tailTip{72 * 2.5f + 50, -60};
    std::set<unsigned> tails;
    for (int i = 0; i < 3; ++i) tails.insert(pixel(moments[i].at + tailTip));
    EXPECT_GE(tails.size(), 2u);
}

}  // namespace
