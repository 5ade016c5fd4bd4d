#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/skeleton/AnimationPlayer.h"
#include "engine/skeleton/Armature.h"
#include "engine/skeleton/SkeletonParser.h"
#include "engine/skeleton/TextureAtlasParser.h"

using namespace engine;

namespace {

constexpr float kTick = 1.0f / 120.0f;

std::string fixtureText(const std::string& name) {
    std::ifstream in(std::string(BRINEHOOK_FIXTURE_DIR) + "/skeleton/animations/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The fixture armature "Tester" with its player, no texture needed.
class SkeletonPlayer : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        skeleton = parseSkeletonData(fixtureText("Tester_ske.json"), 1.0f, error);
        ASSERT_TRUE(skeleton) << error;
        atlas = parseTextureAtlasData(fixtureText("Tester_tex.json"), "animations", error);
        ASSERT_TRUE(atlas) << error;
        armature = std::make_unique<Armature>(skeleton, *skeleton->findArmature("Tester"), atlas,
                                              Size{64, 32});
        player = std::make_unique<AnimationPlayer>(*armature);
        arm = armature->findBone("arm");
        hand = armature->findBone("hand");
        armSlot = armature->findSlot("arm");
        handSlot = armature->findSlot("hand");
    }

    // Steps until the play ends; the number of the step in which it ended, or 0.
    int ticksUntilStopped(int limit) {
        for (int tick = 1; tick <= limit; ++tick) {
            player->advanceTime(kTick);
            if (!player->isPlaying()) return tick;
        }
        return 0;
    }

    std::shared_ptr<SkeletonData> skeleton;
    std::shared_ptr<TextureAtlasData> atlas;
    std::unique_ptr<Armature> armature;
    std::unique_ptr<AnimationPlayer> player;
    int arm = -1, hand = -1, armSlot = -1, handSlot = -1;
};

struct CountCase {
    const char* animation;
    int times;
    int endTick;  // 0: never ends
};

TEST_F(SkeletonPlayer, PlayCountsEndOnTheTickThatReachesTheirLength) {
    const CountCase cases[] = {
        {"wave", 0, 60},                                        // 0.5 s, the file's count of 1
        {"wave", 1, 60},  {"wave", 3, 180},  {"blink", 0, 90},  // 0.25 s, the file's count of 3
        {"blink", 1, 30}, {"swing", 2, 240}, {"still", 0, 1},   // no length: over at the first step
        {"swing", 0, 0},                                        // endless in the file
        {"wave", -1, 0},  {"wave", -7, 0},
    };
    for (const CountCase& c : cases) {
        ASSERT_TRUE(player->play(c.animation, c.times)) << c.animation;
        EXPECT_TRUE(player->isPlaying());
        int ended = ticksUntilStopped(2000);
        EXPECT_EQ(ended, c.endTick) << c.animation << " x" << c.times;
    }
}

TEST_F(SkeletonPlayer, AFinishedPlayHoldsItsLastPose) {
    player->play("wave", 1);
    EXPECT_FLOAT_EQ(armature->boneLocal(arm).rotation, 0.0f);
    ticksUntilStopped(100);
    EXPECT_FLOAT_EQ(armature->boneLocal(arm).rotation, 90.0f);
    EXPECT_EQ(player->getLastAnimationName(), "wave");
    player->advanceTime(1.0f);  // nothing moves any more
    EXPECT_FLOAT_EQ(armature->boneLocal(arm).rotation, 90.0f);
}

TEST_F(SkeletonPlayer, LoopsWrapAroundToTheStart) {
    player->play("swing", -1);
    player->advanceTime(0.5f);
    EXPECT_NEAR(armature->boneLocal(arm).rotation, -40.0f, 1e-4f);
    player->advanceTime(0.75f);  // 1.25 s: a quarter into the second pass
    EXPECT_NEAR(player->getCurrentTime(), 0.25f, 1e-5f);
    EXPECT_NEAR(armature->boneLocal(arm).rotation, -20.0f, 1e-3f);
    EXPECT_TRUE(player->isPlaying());
}

TEST_F(SkeletonPlayer, ANewPlayReplacesTheRunningOneFromItsStart) {
    player->play("wave", 1);
    for (int i = 0; i < 30; ++i) player->advanceTime(kTick);
    EXPECT_NEAR(armature->boneLocal(arm).rotation, 45.0f, 1e-3f);
    player->play("blink", 1);
    EXPECT_TRUE(player->isPlaying("blink"));
    EXPECT_FALSE(player->isPlaying("wave"));
    EXPECT_FLOAT_EQ(player->getCurrentTime(), 0.0f);
    // blink does not move the arm: it is back at rest, not left where wave had it.
    EXPECT_FLOAT_EQ(armature->boneLocal(arm).rotation, 0.0f);
    EXPECT_EQ(ticksUntilStopped(100), 30);

    // Playing the same animation again restarts it.
    player->play("wave", 1);
    for (int i = 0; i < 59; ++i) player->advanceTime(kTick);
    player->play("wave", 1);
    EXPECT_EQ(ticksUntilStopped(100), 60);
}

TEST_F(SkeletonPlayer, StopFreezesThePoseAndOnlyANamedStopOfTheRunningOneCounts) {
    player->play("swing", -1);
    player->advanceTime(0.25f);
    player->stop("wave");
    EXPECT_TRUE(player->isPlaying());
    player->stop("swing");
    EXPECT_FALSE(player->isPlaying());
    float frozen = armature->boneLocal(arm).rotation;
    player->advanceTime(0.25f);
    EXPECT_FLOAT_EQ(armature->boneLocal(arm).rotation, frozen);

    player->play("swing", -1);
    player->stop();
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FALSE(player->isPlaying("swing"));
}

TEST_F(SkeletonPlayer, AnUnknownAnimationIsReportedAndStopsTheRunningOne) {
    resetReportedProblems();
    player->play("swing", -1);
    EXPECT_FALSE(player->play("Swing", -1));
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(reportedProblemCount(), 1);
    EXPECT_FALSE(player->hasAnimation("Swing"));
    EXPECT_TRUE(player->hasAnimation("swing"));
    EXPECT_EQ(player->getAnimationNames().size(), 5u);
}

TEST_F(SkeletonPlayer, TheCompletionCallbackComesOnceWhenAFinitePlayEnds) {
    std::vector<std::string> ended;
    player->setCompletionCallback([&](const std::string& name) {
        ended.push_back(name);
        if (name == "blink") player->play("wave", 1);  // chaining from inside is fine
    });
    player->play("blink", 1);
    EXPECT_EQ(ticksUntilStopped(1000), 90);  // 30 of blink, then 60 of wave
    EXPECT_EQ(ended, (std::vector<std::string>{"blink", "wave"}));

    ended.clear();
    player->play("wave", 1);
    player->advanceTime(0.1f);
    player->play("blink", 1);  // replaced: no callback for wave
    player->stop();            // stopped: none for blink
    player->play("swing", -1);
    player->advanceTime(10.0f);
    EXPECT_TRUE(ended.empty());
}

struct TrackCase {
    float time;
    float armX, armY, armScaleX, armScaleY, handRotation, armOpacity;
    int handPicture;
};

TEST_F(SkeletonPlayer, EveryTrackKindAtKeyTimes) {
    // "tracks": arm moves (0,0)->(10,20) linearly and scales (1,1)->(2,3) with quadIn; the
    // hand holds 0 (step) from 0.2 s, then turns 30 -> 60 with quadOut from 0.6 s; the arm
    // fades 255 -> 55 over the first half; the hand shows its rest picture until 0.4 s, then
    // "star" (1), and nothing from 0.8 s. Bone values are on top of the rest pose (arm at
    // x 10, hand turned 90).
    const TrackCase cases[] = {
        {0.0f, 10.0f, 0.0f, 1.0f, 1.0f, 90.0f, 255.0f, 0},
        {0.1f, 11.0f, 2.0f, 1.01f, 1.02f, 90.0f, 215.0f, 0},  // before the hand's first key
        {0.25f, 12.5f, 5.0f, 1.0625f, 1.125f, 90.0f, 155.0f, 0},
        {0.4f, 14.0f, 8.0f, 1.16f, 1.32f, 90.0f, 95.0f, 1},
        {0.5f, 15.0f, 10.0f, 1.25f, 1.5f, 90.0f, 55.0f, 1},
        {0.6f, 16.0f, 12.0f, 1.36f, 1.72f, 120.0f, 55.0f, 1},
        {0.75f, 17.5f, 15.0f, 1.5625f, 2.125f, 138.28125f, 55.0f, 1},
        {0.8f, 18.0f, 16.0f, 1.64f, 2.28f, 142.5f, 55.0f, -1},
        {1.0f, 20.0f, 20.0f, 2.0f, 3.0f, 150.0f, 55.0f, -1},
    };
    for (const TrackCase& c : cases) {
        player->play("tracks", 1);
        player->advanceTime(c.time);
        const BoneTransform& a = armature->boneLocal(arm);
        EXPECT_NEAR(a.x, c.armX, 1e-4f) << c.time;
        EXPECT_NEAR(a.y, c.armY, 1e-4f) << c.time;
        EXPECT_NEAR(a.scaleX, c.armScaleX, 1e-4f) << c.time;
        EXPECT_NEAR(a.scaleY, c.armScaleY, 1e-4f) << c.time;
        EXPECT_NEAR(armature->boneLocal(hand).rotation, c.handRotation, 1e-3f) << c.time;
        EXPECT_NEAR(armature->getSlotOpacity(armSlot), c.armOpacity, 1e-3f) << c.time;
        EXPECT_EQ(armature->getSlotPicture(handSlot), c.handPicture) << c.time;
    }
}

TEST_F(SkeletonPlayer, BonesComposeDownTheTree) {
    // At rest: arm at (10, 0), hand 20 further along the arm and turned a quarter clockwise.
    Vec2 handOrigin = armature->getBoneWorldTransform(hand).apply({0, 0});
    EXPECT_NEAR(handOrigin.x, 30.0f, 1e-4f);
    EXPECT_NEAR(handOrigin.y, 0.0f, 1e-4f);
    Vec2 handTip = armature->getBoneWorldTransform(hand).apply({5, 0});
    EXPECT_NEAR(handTip.x, 30.0f, 1e-4f);
    EXPECT_NEAR(handTip.y, -5.0f, 1e-4f);  // clockwise in a y-up space points down
    // Turning the arm a quarter clockwise swings the hand below the armature origin.
    player->play("wave", 1);
    player->advanceTime(0.5f);
    handOrigin = armature->getBoneWorldTransform(hand).apply({0, 0});
    EXPECT_NEAR(handOrigin.x, 10.0f, 1e-4f);
    EXPECT_NEAR(handOrigin.y, -20.0f, 1e-4f);
}

}  // namespace
