/*
 * Plays picture sequences on a sprite and checks, by counted stage ticks, which picture is
 * showing. Each test starts an Animate, alone or inside a Repeat, RepeatForever or Sequence, on a
 * node in the running scene, then advances the shared Stage and looks at the node. The stage, the
 * texture cache and the asset root are shared by the whole process, so the fixture resets the
 * first two and puts the old root back after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Stage.h"
#include "engine/files/AssetFiles.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

using namespace engine;

namespace {

// Frames of widths 10, 20 and 30, so the content size tells which one is shown.
const std::vector<std::string> kFrames = {"pictures/frame_1.png", "pictures/frame_2.png",
                                          "pictures/frame_3.png"};

class AnimateTest : public ::testing::Test {
protected:
    void SetUp() override {
        oldRoot = AssetFiles::getRoot();
        AssetFiles::setRoot(BRINEHOOK_FIXTURE_DIR);
        TextureCache::instance().removeAll();
        Stage::instance().reset();
        scene = Scene::create();
        Stage::instance().runWithScene(scene);
        // The scene change is carried out here, outside the counted ticks, so the tests can count
        // from their own first tick.
        Stage::instance().applySceneChanges();
        // The sprite begins on the last frame, 30 wide, so the switch to the first one when an
        // action starts is visible.
        sprite = Sprite::create(kFrames[2]);
        ASSERT_NE(sprite, nullptr);
        scene->addChild(sprite);
    }
    void TearDown() override {
        Stage::instance().reset();
        TextureCache::instance().removeAll();
        AssetFiles::setRoot(oldRoot);
    }
    float shownWidth() const { return sprite->getContentSize().width; }
    static void tick(int n) {
        for (int i = 0; i < n; ++i) Stage::instance().tick();
    }

    std::string oldRoot;
    Scene* scene = nullptr;
    Sprite* sprite = nullptr;
};

// The steps look at the last tick of a frame and at the tick that changes it. At tick 18 width 10
// could also be the second pass starting; at tick 36 no pass follows, so it proves that the
// animation goes back to the first picture.
TEST_F(AnimateTest, ShowsEachFrameForItsDelayAndRestsOnTheFirst) {
    Animate* animate = Animate::create(kFrames, 0.05f);  // 6 ticks a frame
    ASSERT_NE(animate, nullptr);
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.15f);
    sprite->runAction(Repeat::create(animate, 2));
    EXPECT_EQ(shownWidth(), 10.0f);  // starts on the first picture at once
    struct Step {
        int ticks;
        float width;
    };
    // Widths after the given number of ticks in total; each pass ends on the first picture.
    const Step steps[] = {{5, 10},  {6, 20},  {11, 20}, {12, 30}, {17, 30}, {18, 10},
                          {23, 10}, {24, 20}, {30, 30}, {35, 30}, {36, 10}};
    int done = 0;
    for (const Step& s : steps) {
        // Steps hold totals, so only the difference is run: from 12 to 17 that is 5 ticks.
        tick(s.ticks - done);
        done = s.ticks;
        EXPECT_EQ(shownWidth(), s.width) << "after " << s.ticks << " ticks";
    }
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0);
}

TEST_F(AnimateTest, RepeatForeverKeepsCycling) {
    sprite->runAction(RepeatForever::create(Animate::create(kFrames, 0.05f)));
    tick(18 * 10 + 13);  // ten passes, then into the third frame
    EXPECT_EQ(shownWidth(), 30.0f);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 1);
}

TEST_F(AnimateTest, MissingPictureIsReportedAndSkipped) {
    // The problem count is shared by the process, so earlier reports are cleared first.
    resetReportedProblems();
    sprite->runAction(Animate::create({kFrames[0], "pictures/missing.png", kFrames[2]}, 0.05f));
    // Tick 8 lies in the missing frame's slot, ticks 6 to 11. The slot keeps its full length, so
    // the third picture is showing at tick 14.
    tick(8);
    EXPECT_EQ(shownWidth(), 10.0f);  // the missing frame leaves the first one showing
    EXPECT_GE(reportedProblemCount(), 1);
    tick(6);
    EXPECT_EQ(shownWidth(), 30.0f);
}

// A node without a picture is accepted: the animation still lasts 3 * 6 = 18 ticks, and whatever
// follows it in the sequence waits that long.
TEST_F(AnimateTest, OnAPlainNodeItOnlyTakesItsTime) {
    Node* plain = Node::create();
    scene->addChild(plain);
    int after = 0;
    plain->runAction(
        Sequence::create({Animate::create(kFrames, 0.05f), CallFunc::create([&] { ++after; })}));
    tick(17);
    EXPECT_EQ(after, 0);
    tick(1);
    EXPECT_EQ(after, 1);
}

TEST_F(AnimateTest, FramesCanAllShowTheSameRectangle) {
    sprite->runAction(Animate::create(kFrames, 0.05f, Rect{0, 0, 10, 10}));
    for (int i = 0; i < 3; ++i) {
        // Three ticks lead to the middle of a frame, away from the changes at 6 and 12. As the
        // sizes are now equal, the texture name has to tell the frames apart.
        tick(3);
        EXPECT_EQ(sprite->getTexture()->getName(), kFrames[i]);
        EXPECT_EQ(sprite->getContentSize(), (Size{10, 10}));
        tick(3);
    }
}

TEST_F(AnimateTest, EmptyListGivesNull) {
    EXPECT_EQ(Animate::create({}, 0.1f), nullptr);
}

}  // namespace
