#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Renderer.h"
#include "engine/core/Scene.h"
#include "engine/core/Stage.h"
#include "engine/files/AssetFiles.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/ArmatureFactory.h"

using namespace engine;

namespace {

const std::string kSkeleton = "animations/Tester_ske.json";
const std::string kAtlas = "animations/Tester_tex.json";

// Keeps every drawTriangles call.
class RecordingRenderer : public Renderer {
public:
    struct Call {
        Texture* texture;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
    };
    void drawTriangles(Texture* texture, const Vertex* vertices, int vertexCount,
                       const int* indices, int indexCount) override {
        calls.push_back(
            {texture, {vertices, vertices + vertexCount}, {indices, indices + indexCount}});
    }
    std::vector<Call> calls;
};

// A headless engine on the skeleton fixtures, a running scene, and a factory holding the
// "Tester" files.
class ArmatureDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        host.emplace(640, 360, std::string(BRINEHOOK_FIXTURE_DIR) + "/skeleton");
        scene = Scene::create();
        Stage::instance().runWithScene(scene);
        Stage::instance().applySceneChanges();
        ASSERT_TRUE(factory.loadSkeletonData(kSkeleton));
        ASSERT_TRUE(factory.loadTextureAtlasData(kAtlas));
        resetReportedProblems();
    }
    void TearDown() override {
        factory.clear();
        host.reset();
    }

    ArmatureDisplay* build(const std::string& name = "Tester") {
        ArmatureDisplay* display = factory.buildArmatureDisplay(name);
        if (display) scene->addChild(display);
        return display;
    }

    std::optional<HeadlessHost> host;
    Scene* scene = nullptr;
    ArmatureFactory factory;
};

TEST_F(ArmatureDisplayTest, BuildsEachArmatureOfAFileWithTheRestPoseAsItsSize) {
    ArmatureDisplay* display = build();
    ASSERT_TRUE(display);
    EXPECT_EQ(display->getArmature()->getName(), "Tester");
    // Body 20x10 round the origin, stick 20x4 from x 10 to 30, dot 8x8 round (30, 0):
    // (-10, -5) to (34, 5).
    EXPECT_EQ(display->getRestBounds(), Rect(-10, -5, 44, 10));
    EXPECT_EQ(display->getContentSize(), Size(44, 10));
    display->setPosition(100, 50);
    EXPECT_EQ(display->getBoundingBox(), Rect(90, 45, 44, 10));  // the origin is the position

    ArmatureDisplay* pebble = build("Pebble");
    ASSERT_TRUE(pebble);
    EXPECT_EQ(pebble->getContentSize(), Size(8, 8));
    EXPECT_EQ(reportedProblemCount(), 0);
}

TEST_F(ArmatureDisplayTest, UnknownNamesAndBadFilesGiveNullWithOneReportEach) {
    struct Case {
        const char* what;
        std::function<bool(ArmatureFactory&)> attempt;  // true when something came back
    };
    const Case cases[] = {
        {"unknown armature", [](ArmatureFactory& f) { return f.buildArmatureDisplay("Nobody"); }},
        {"wrong case", [](ArmatureFactory& f) { return f.buildArmatureDisplay("tester"); }},
        {"data name never loaded",
         [](ArmatureFactory& f) { return f.buildArmatureDisplay("Tester", "elsewhere"); }},
        {"missing skeleton file",
         [](ArmatureFactory& f) { return f.loadSkeletonData("animations/Missing_ske.json"); }},
        {"broken skeleton file",
         [](ArmatureFactory& f) { return f.loadSkeletonData("animations/Broken_ske.json"); }},
        {"skeleton path climbing out",
         [](ArmatureFactory& f) { return f.loadSkeletonData("../../x_ske.json"); }},
        {"atlas picture missing",
         [](ArmatureFactory& f) { return f.loadTextureAtlasData("animations/Orphan_tex.json"); }},
        {"skeleton file read as atlas",
         [](ArmatureFactory& f) { return f.loadTextureAtlasData(kSkeleton, "wrong"); }},
        {"no scale", [](ArmatureFactory& f) { return f.loadSkeletonData(kSkeleton, "z", 0.0f); }},
        {"atlas never loaded under the skeleton's name",
         [](ArmatureFactory& f) {
             f.loadSkeletonData(kSkeleton, "solo");
             return f.buildArmatureDisplay("Tester", "solo");
         }},
        {"nothing loaded",
         [](ArmatureFactory&) { return ArmatureFactory().buildArmatureDisplay("Tester"); }},
    };
    for (const Case& c : cases) {
        resetReportedProblems();
        EXPECT_FALSE(c.attempt(factory)) << c.what;
        EXPECT_EQ(reportedProblemCount(), 1) << c.what;
        // The same problem again is not reported a second time.
        c.attempt(factory);
        EXPECT_EQ(reportedProblemCount(), 1) << c.what;
    }
    // Failed loads leave what was loaded before in place.
    EXPECT_TRUE(build());
}

TEST_F(ArmatureDisplayTest, DataNamesKeepTwoSetsApart) {
    ArmatureFactory named;
    ASSERT_TRUE(named.loadSkeletonData(kSkeleton, "big", 2.0f));
    ASSERT_TRUE(named.loadTextureAtlasData(kAtlas, "big"));
    ArmatureDisplay* big = named.buildArmatureDisplay("Tester", "big");
    ASSERT_TRUE(big);
    EXPECT_EQ(big->getContentSize(), Size(88, 20));  // everything twice as large
    // An empty data name searches whatever was loaded.
    EXPECT_TRUE(named.buildArmatureDisplay("Tester"));
    // Two factories reading the same file share one copy of it.
    EXPECT_EQ(named.getSkeletonData("big"), named.getSkeletonData("big"));
    ArmatureFactory other;
    EXPECT_EQ(other.loadSkeletonData(kSkeleton), factory.getSkeletonData(""));
    EXPECT_NE(other.loadSkeletonData(kSkeleton, "", 2.0f), factory.getSkeletonData(""));
}

TEST_F(ArmatureDisplayTest, DrawsItsSlotsBackToFrontInOneBatch) {
    ArmatureDisplay* display = build();
    display->setPosition(100, 50);
    RecordingRenderer recorder;
    scene->visit(recorder, AffineTransform::identity(), 255, false);
    ASSERT_EQ(recorder.calls.size(), 1u);
    const RecordingRenderer::Call& call = recorder.calls[0];
    EXPECT_EQ(call.texture, display->getTexture());
    EXPECT_EQ(call.texture, TextureCache::instance().getTextureForKey("animations/Tester_tex.png"));
    // body (z 0), arm (z 1), hand (z 2); the ghost slot shows nothing at rest.
    ASSERT_EQ(call.vertices.size(), 12u);
    ASSERT_EQ(call.indices.size(), 18u);
    struct Expected {
        const char* slot;
        Vec2 lowerLeft;  // design units
        Vec2 uvTopLeft;
    };
    const Expected order[] = {
        {"body", {90, 45}, {0, 0}},
        {"arm", {110, 48}, {24 / 64.0f, 0}},
        // The dot turned a quarter clockwise: its lower-left corner ends up upper left.
        {"hand", {126, 54}, {48 / 64.0f, 0}},
    };
    for (std::size_t q = 0; q < 3; ++q) {
        const Vertex& lowerLeft = call.vertices[q * 4];
        const Vertex& topLeft = call.vertices[q * 4 + 3];
        EXPECT_NEAR(lowerLeft.position.x, order[q].lowerLeft.x, 1e-3f) << order[q].slot;
        EXPECT_NEAR(lowerLeft.position.y, order[q].lowerLeft.y, 1e-3f) << order[q].slot;
        EXPECT_NEAR(topLeft.uv.x, order[q].uvTopLeft.x, 1e-5f) << order[q].slot;
        EXPECT_NEAR(topLeft.uv.y, order[q].uvTopLeft.y, 1e-5f) << order[q].slot;
    }
    EXPECT_EQ(call.indices[6], 4);  // the second quad's triangles use its own corners
}

TEST_F(ArmatureDisplayTest, OpacityAndColourCascadeIntoTheSlots) {
    Node* holder = Node::create();
    scene->addChild(holder);
    ArmatureDisplay* display = factory.buildArmatureDisplay("Tester");
    holder->addChild(display);
    auto alphas = [&] {
        RecordingRenderer recorder;
        scene->visit(recorder, AffineTransform::identity(), 255, false);
        std::vector<int> out;
        if (recorder.calls.empty()) return out;
        for (std::size_t v = 0; v < recorder.calls[0].vertices.size(); v += 4) {
            out.push_back(recorder.calls[0].vertices[v].color.a);
        }
        return out;
    };
    // The arm slot rests at opacity 128.
    EXPECT_EQ(alphas(), (std::vector<int>{255, 128, 255}));
    display->setOpacity(128);
    EXPECT_EQ(alphas(), (std::vector<int>{128, 64, 128}));
    display->setOpacity(255);
    holder->setOpacity(51);
    EXPECT_EQ(alphas(), (std::vector<int>{255, 128, 255}));  // the holder does not cascade
    holder->setCascadeOpacityEnabled(true);
    EXPECT_EQ(alphas(), (std::vector<int>{51, 26, 51}));
    holder->setOpacity(0);
    EXPECT_TRUE(alphas().empty());  // fully transparent: nothing drawn at all

    holder->setOpacity(255);
    display->setColor({255, 0, 10});
    RecordingRenderer recorder;
    scene->visit(recorder, AffineTransform::identity(), 255, false);
    EXPECT_EQ(recorder.calls[0].vertices[0].color, (Color4B{255, 0, 10, 255}));
}

TEST_F(ArmatureDisplayTest, PoseBoundsFollowTheAnimationAndTrimmedPicturesKeepTheirPlace) {
    ArmatureDisplay* display = build();
    display->getAnimation()->play("blink", 1);  // the hand shows the trimmed star at first
    // Star frame 14x16 with its 10x12 pixels 2 from the left and 1 from the top, placed 2
    // along the hand, which is turned a quarter: x 25..37, y -7..3 round the hand at (30, 0).
    EXPECT_EQ(display->getArmature()->computeBounds(), Rect(-10, -7, 47, 12));
    // The node's own size stays the rest pose's.
    EXPECT_EQ(display->getContentSize(), Size(44, 10));
}

TEST_F(ArmatureDisplayTest, MissingAtlasPicturesAreReportedAndLeaveTheirSlotsEmpty) {
    ArmatureFactory sparse;
    sparse.loadSkeletonData(kSkeleton);
    ASSERT_TRUE(sparse.loadTextureAtlasData("animations/Sparse_tex.json"));
    resetReportedProblems();
    ArmatureDisplay* display = sparse.buildArmatureDisplay("Tester");
    ASSERT_TRUE(display);
    EXPECT_EQ(reportedProblemCount(), 3);  // stick, dot, star, each once
    EXPECT_EQ(display->getRestBounds(), Rect(-10, -5, 20, 10));
    scene->addChild(display);
    RecordingRenderer recorder;
    scene->visit(recorder, AffineTransform::identity(), 255, false);
    ASSERT_EQ(recorder.calls.size(), 1u);
    EXPECT_EQ(recorder.calls[0].vertices.size(), 4u);
}

TEST_F(ArmatureDisplayTest, TheTickDrivesTheClockUntilTheLastPassEnds) {
    ArmatureDisplay* display = build();
    AnimationPlayer* player = display->getAnimation();
    player->play("wave");  // 0.5 s once: 60 ticks
    host->tick(59);
    EXPECT_TRUE(player->isPlaying());
    host->tick(1);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FLOAT_EQ(
        display->getArmature()->boneLocal(display->getArmature()->findBone("arm")).rotation, 90.0f);

    // A play started by the owner's own step in the same tick counts that tick.
    Node* owner = Node::create();
    scene->addChild(owner);
    ArmatureDisplay* owned = factory.buildArmatureDisplay("Tester");
    owner->addChild(owned);
    int ticks = 0;
    bool started = false;
    owner->schedule(
        [&](float) {
            if (!started) owned->getAnimation()->play("blink", 1);  // 0.25 s: 30 ticks
            started = true;
            if (owned->getAnimation()->isPlaying()) ++ticks;
        },
        "watch");
    host->tick(100);
    // The owner's step runs before its child's: it sees the play for 30 ticks.
    EXPECT_EQ(ticks, 30);
}

TEST_F(ArmatureDisplayTest, TheClockHoldsWhileTheDisplayOrItsOwnerIsPaused) {
    Node* owner = Node::create();
    scene->addChild(owner);
    ArmatureDisplay* display = factory.buildArmatureDisplay("Tester");
    owner->addChild(display);
    AnimationPlayer* player = display->getAnimation();
    player->play("swing", -1);
    host->tick(12);
    EXPECT_NEAR(player->getCurrentTime(), 0.1f, 1e-4f);

    display->pause();
    host->tick(12);
    EXPECT_NEAR(player->getCurrentTime(), 0.1f, 1e-4f);
    display->resume();
    owner->pause();
    host->tick(12);
    EXPECT_NEAR(player->getCurrentTime(), 0.1f, 1e-4f);
    scene->pause();  // a paused game freezes every creature in it
    owner->resume();
    host->tick(12);
    EXPECT_NEAR(player->getCurrentTime(), 0.1f, 1e-4f);
    scene->resume();
    host->tick(12);
    EXPECT_NEAR(player->getCurrentTime(), 0.2f, 1e-4f);

    // Out of the scene the clock stops; put back (even after a cleanup) it goes on.
    RefPtr<ArmatureDisplay> keep(display);
    display->removeFromParent(true);
    host->tick(12);
    EXPECT_NEAR(player->getCurrentTime(), 0.2f, 1e-4f);
    owner->addChild(display);
    host->tick(12);
    EXPECT_NEAR(player->getCurrentTime(), 0.3f, 1e-4f);
}

TEST_F(ArmatureDisplayTest, AKindThatComesBackDoesNotReadItsFilesAgain) {
    // A copy of the files, gone once the first factory has read them.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("brinehook-kind-back-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::copy(std::string(BRINEHOOK_FIXTURE_DIR) + "/skeleton", folder,
                          std::filesystem::copy_options::recursive);
    const std::string oldRoot = AssetFiles::getRoot();
    AssetFiles::setRoot(folder.string());
    const SkeletonData* skeleton = nullptr;
    const TextureAtlasData* atlas = nullptr;
    {
        ArmatureFactory first;
        skeleton = first.loadSkeletonData(kSkeleton, "again");
        atlas = first.loadTextureAtlasData(kAtlas, "again");
    }
    std::filesystem::remove_all(folder);
    AutoreleasePool::drain();  // nothing holds the parsed files any more
    ArmatureFactory later;
    const SkeletonData* skeletonLater = later.loadSkeletonData(kSkeleton, "again");
    const TextureAtlasData* atlasLater = later.loadTextureAtlasData(kAtlas, "again");
    const bool built = later.buildArmatureDisplay("Tester", "again") != nullptr;
    later.clear();
    AssetFiles::setRoot(oldRoot);
    ASSERT_TRUE(skeleton && atlas);
    EXPECT_EQ(skeletonLater, skeleton);
    EXPECT_EQ(atlasLater, atlas);
    EXPECT_TRUE(built);
    EXPECT_EQ(reportedProblemCount(), 0);
}

TEST_F(ArmatureDisplayTest, ADisplayOutlivesItsFactoryAndTheTextureCache) {
    RefPtr<ArmatureDisplay> display;
    {
        ArmatureFactory local;
        local.loadSkeletonData(kSkeleton, "local");
        local.loadTextureAtlasData(kAtlas, "local");
        display = local.buildArmatureDisplay("Tester", "local");
        ASSERT_TRUE(display);
    }
    factory.clear();
    TextureCache::instance().removeAll();
    AutoreleasePool::drain();
    scene->addChild(display.get());
    display->getAnimation()->play("swing", -1);
    host->tick(30);
    RecordingRenderer recorder;
    scene->visit(recorder, AffineTransform::identity(), 255, false);
    ASSERT_EQ(recorder.calls.size(), 1u);
    EXPECT_EQ(recorder.calls[0].texture, display->getTexture());
    EXPECT_EQ(display->getTexture()->getPixelWidth(), 64);
    host->drawFrame();  // and the real renderer takes it too
}

}  // namespace
