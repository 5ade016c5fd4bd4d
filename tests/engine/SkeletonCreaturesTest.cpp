/*
 * Loads creature armatures from their skeleton and atlas JSON, checks their animations against a
 * table and renders the poses to one PNG per creature. The table supplies the parameters of a
 * single test, which starts a headless host and a scene before loading anything. For each
 * animation it builds three displays, moves them to different times, pauses them and lays them out
 * as a row of a grid. Only when the whole grid is in the scene does one tick and one drawn frame
 * produce the picture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/core/Renderer.h"
#include "engine/core/Scene.h"
#include "engine/core/Stage.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/skeleton/ArmatureFactory.h"

using namespace engine;

namespace {

// Expected from getPlayTimes() for a looping animation; it is never passed to play().
constexpr int kEndless = -1;

// A light sea-blue backdrop over the whole view, so that the ink outlines show.
class Backdrop : public Node {
public:
    static Backdrop* create() {
        return createWith<Backdrop>([](Backdrop* b) { return b->init(); });
    }
    void draw(Renderer& renderer, const AffineTransform& world, std::uint8_t) override {
        const Size view = Stage::instance().getVisibleSize();
        const Vec2 corners[4] = {
            {0, 0}, {view.width, 0}, {view.width, view.height}, {0, view.height}};
        Vertex v[4];
        // The corners go through the node's world transform and share one opaque colour.
        for (int i = 0; i < 4; ++i) v[i] = {world.apply(corners[i]), {196, 232, 240, 255}, {0, 0}};
        // Two triangles that share the diagonal from corner 0 to corner 2 cover the rectangle.
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        renderer.drawTriangles(nullptr, v, 4, indices, 6);
    }
};

struct AnimationCase {
    // Spelled as in the creature's own skeleton: the table has both "Bite" and "bite".
    const char* name;
    int defaultTimes;
    // Seconds, both ends allowed. With the defaults of 0 and 100 an animation has practically no
    // limit beyond the separate check that its length is above zero.
    float minSeconds = 0.0f;  // the rhythm the fights are built on
    float maxSeconds = 100.0f;
};

struct CreatureCase {
    // Stem of the two JSON files and of the PNG. The armature inside can have another name, as
    // with FairyPirate and Fairy.
    const char* file;
    const char* armature;
    std::vector<AnimationCase> animations;
};

// Built on the first call and kept until the program ends, so the table is there for the test
// generator whatever order static initialisers run in.
const std::vector<CreatureCase>& creatures() {
    static const std::vector<CreatureCase> table = {
        {"FairyPirate", "Fairy", {{"fly", kEndless}, {"magic", 1, 0.6f, 1.0f}}},
        {"CrocSkeleton", "Croc", {{"Bite", kEndless}, {"Jump", 1}, {"Land", 1}}},
        {"FlyingCroc", "FlyingCroc", {{"Bite", kEndless}}},
        {"EelCroc", "EelCroc", {{"Bite", kEndless}}},
        {"BabyCroc", "BabyCroc", {{"Bite", kEndless}}},
        {"Orca", "Orca", {{"Bite", kEndless}}},
        {"MonsterFish", "MonsterFish", {{"bite", kEndless}}},
        {"Piranha", "Piranha", {{"Bite", kEndless}}},
        {"PiranhaBones", "PiranhaBones", {{"bite", kEndless}}},
        // The javelin leaves the hand 0.6 s into "throw": the throw must last beyond that.
        {"Skimo", "Skimo", {{"idle", kEndless}, {"throw", 1, 0.7f, 1.4f}}},
        {"Ghost", "Ghost", {{"fly", kEndless}}},
        {"Bat", "Bat", {{"fly", kEndless}}},
        {"CrocBoss",
         "CrocBoss",
         {{"idle", kEndless},
          {"hurt", 1, 0.4f, 0.6f},
          {"throw", 1, 0.8f, 1.2f},
          {"cry", 1, 0.3f, 0.5f},
          {"die", 1, 1.7f, 2.3f}}},
        {"Snowman",
         "Snowman",
         {{"idle", kEndless},
          {"hurt", 1, 0.4f, 0.6f},
          {"throw", 1, 0.8f, 1.2f},
          {"flurry", 1, 0.5f, 0.7f},
          {"laugh", 1, 1.0f, 1.4f},
          {"die", 1, 1.7f, 2.3f}}},
        {"CarnivorePlant",
         "CarnivorePlant",
         {{"idle", kEndless},
          {"hurt", 1, 0.4f, 0.6f},
          {"throw", 1, 0.8f, 1.2f},
          {"roar", 1, 1.0f, 1.4f},
          {"die", 1, 1.7f, 2.3f}}},
        {"PirateParrot", "PirateParrot", {{"fly_carry", kEndless}}},
        {"PirateAngel", "PirateAngel", {{"fly", kEndless}}},
    };
    return table;
}

class SkeletonCreatures : public ::testing::TestWithParam<CreatureCase> {};

// Every armature the game plays builds from the built asset tree, has every animation the
// game names with a length and the play count the game relies on, and draws something.
// It also writes a review sheet: a row per animation, its start, a third and two thirds in.
TEST_P(SkeletonCreatures, BuildsWithEveryAnimationAndDrawsASheet) {
    const CreatureCase& c = GetParam();
    const int rows = static_cast<int>(c.animations.size());
    // The image grows with the table: Snowman's six animations give 960 by 1080 pixels.
    HeadlessHost host(960, 180 * rows);  // 1920 units wide, 360 units a row
    ASSERT_TRUE(host.isReady());
    Scene* scene = Scene::create();
    scene->addChild(Backdrop::create(), -1);
    Stage::instance().runWithScene(scene);
    Stage::instance().applySceneChanges();
    // Reports from starting the host and scene are dropped; from here to the check after the
    // loops, loading, building and playing must report nothing.
    resetReportedProblems();

    ArmatureFactory factory;
    ASSERT_TRUE(factory.loadSkeletonData(std::string("animations/") + c.file + "_ske.json"));
    ASSERT_TRUE(factory.loadTextureAtlasData(std::string("animations/") + c.file + "_tex.json"));
    for (int row = 0; row < rows; ++row) {
        const AnimationCase& a = c.animations[static_cast<std::size_t>(row)];
        for (int column = 0; column < 3; ++column) {
            // Each cell needs a display of its own, since one display can show only one moment of
            // one animation.
            ArmatureDisplay* display = factory.buildArmatureDisplay(c.armature);
            ASSERT_TRUE(display) << c.armature;
            AnimationPlayer* player = display->getAnimation();
            ASSERT_TRUE(player->hasAnimation(a.name)) << c.armature << " " << a.name;
            // With 0 the animation's own play count applies, which is why the next check expects
            // endless for "idle" and 1 for "throw".
            ASSERT_TRUE(player->play(a.name, 0));
            EXPECT_EQ(player->getPlayTimes(), a.defaultTimes) << c.armature << " " << a.name;
            const AnimationData* data = display->getArmature()->getData().findAnimation(a.name);
            EXPECT_GT(data->duration, 0.0f) << c.armature << " " << a.name;
            EXPECT_GE(data->duration, a.minSeconds) << c.armature << " " << a.name;
            EXPECT_LE(data->duration, a.maxSeconds) << c.armature << " " << a.name;
            // Columns 0, 1 and 2 show the start, one third and two thirds: 0, 0.4 and 0.8 s of a
            // 1.2 s animation. The end is never reached, so a single-play animation is still under
            // way.
            display->advanceTime(data->duration * static_cast<float>(column) / 3.0f);
            // Keeps the later host tick from moving the pose on.
            display->pause();

            Size size = display->getContentSize();
            EXPECT_GT(size.width, 0.0f) << c.armature;
            // A cell is 640 by 360 units, so a box of at most 600 by 320 leaves 20 units free on
            // each side. A creature of 400 by 800 gets min(1.5, 0.4, 1.5) = 0.4, and small ones
            // grow by no more than 1.5.
            float scale = std::min({600.0f / size.width, 320.0f / size.height, 1.5f});
            display->setScale(scale);
            // Centre the rest pose's box in the cell, wherever the armature origin lies.
            const Rect rest = display->getRestBounds();
            // Centre of the cell; the first row has the largest y. With two rows the centres lie
            // at y = 540 and 180, and the columns at x = 320, 960 and 1600.
            const Vec2 cell{320.0f + 640.0f * static_cast<float>(column),
                            360.0f * static_cast<float>(rows - row) - 180.0f};
            // The box's centre is measured unscaled from the armature origin, so it is scaled
            // before being subtracted. A centre of (0, 100) at scale 0.5 in the cell at (320, 180)
            // puts the origin at (320, 130).
            display->setPosition(cell - Vec2{rest.midX(), rest.midY()} * scale);
            scene->addChild(display);
        }
    }
    EXPECT_EQ(reportedProblemCount(), 0) << c.armature;
    host.tick();
    host.drawFrame();
    const std::string folder = std::string(BRINEHOOK_ASSET_DIR) + "/../screenshots/creatures";
    // Succeeds as well when the folder already exists from an earlier creature or run.
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(host.savePng(folder + "/" + c.file + ".png"));
}

// The file stem serves as the test name, so it has to stay unique in the table and contain only
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Creatures, SkeletonCreatures, ::testing::ValuesIn(creatures()),
                         [](const auto& test) { return std::string(test.param.file); });

}  // namespace
