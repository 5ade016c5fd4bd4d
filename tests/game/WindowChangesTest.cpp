// What the window does to a run: a change of shape moves the HUD and the pause menu's dimming
// to the new edges; losing the focus or going to the background pauses the run, and coming back
// leaves it paused.
#include <cstdlib>
#include <string>

#include "GameSceneFixture.h"
#include "app/AppDelegate.h"
#include "engine/core/Stage.h"
#include "engine/platform/CommandLine.h"
#include "engine/ui/Button.h"
#include "ui/GUI.h"
#include "ui/PauseMenu.h"

using namespace gametest;

namespace {

engine::Vec2 onScreen(const engine::Node* node) {
    return node->getParent()->convertToWorldSpace(node->getPosition());
}

struct Shape {
    const char* name;
    int width, height;
};

class FrameShapes : public GameSceneTest, public ::testing::WithParamInterface<Shape> {};

TEST_P(FrameShapes, TheHudKeepsToTheFramesEdgesAfterAResize) {
    GameScene* scene = start(1, 1);
    ticks(1);
    ASSERT_TRUE(scene->overlays().getGUI() && scene->overlays().getGUI()->getPauseButton() &&
                scene->overlays().getGUI()->getEnergyFrame());
    const engine::Vec2 pauseBefore = onScreen(scene->overlays().getGUI()->getPauseButton());
    const engine::Rect before = scene->getFrameRect();
    const float pauseFromTop = before.origin.y + before.size.height - pauseBefore.y;
    const float pauseFromRight = before.origin.x + before.size.width - pauseBefore.x;
    const float energyFromBottom =
        onScreen(scene->overlays().getGUI()->getEnergyFrame()).y - before.origin.y;

    host().resize(GetParam().width, GetParam().height);
    ticks(1);
    const engine::Rect frame = scene->getFrameRect();
    const engine::Vec2 pause = onScreen(scene->overlays().getGUI()->getPauseButton());
    EXPECT_NEAR(frame.origin.y + frame.size.height - pause.y, pauseFromTop, 0.5f);
    EXPECT_NEAR(frame.origin.x + frame.size.width - pause.x, pauseFromRight, 0.5f);
    EXPECT_NEAR(onScreen(scene->overlays().getGUI()->getEnergyFrame()).y - frame.origin.y,
                energyFromBottom, 0.5f);
    EXPECT_NEAR(onScreen(scene->overlays().getGUI()->getEnergyFrame()).x,
                frame.origin.x + 0.5f * frame.size.width, 0.5f);

    // The pause button still answers where it is drawn now, and the menu dims the whole frame.
    host().tap(pause);
    ticks(1);
    ASSERT_TRUE(scene->isPaused());
    engine::Node* cover = nullptr;
    for (engine::Node* child : scene->overlays().getPauseMenu()->getChildren()) {
        if (child->getLocalZOrder() == -1) cover = child;
    }
    ASSERT_NE(cover, nullptr);
    const engine::Size picture = cover->getContentSize();
    EXPECT_NEAR(picture.width * cover->getScaleX(), frame.size.width, 1.0f);
    EXPECT_NEAR(picture.height * cover->getScaleY(), frame.size.height, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Resized, FrameShapes,
                         ::testing::Values(Shape{"FourByThree", 1440, 1080},
                                           Shape{"Portrait", 720, 1280}, Shape{"Wide", 2000, 800}),
                         [](const auto& shape) { return std::string(shape.param.name); });

// Started in a window stood on end, the run is laid out as in a 4:3 one and shown whole between
// bars, as it is when the window is turned during the run: one layout, not pieces of it.
TEST_F(GameSceneTest, ARunStartedInAPortraitWindowIsShownWholeBetweenBars) {
    host().resize(700, 1000);
    GameScene* scene = start(1, 1);
    ticks(240);
    const engine::Size laidOut = scene->getContentSize();
    EXPECT_FLOAT_EQ(laidOut.width, 1920.0f);
    EXPECT_FLOAT_EQ(laidOut.height, 1920.0f * engine::Stage::kTallestAspect);
    EXPECT_FLOAT_EQ(scene->getVisibleSize().height, laidOut.height);
    const engine::Rect frame = scene->getFrameRect();
    EXPECT_LT(frame.origin.y, -1.0f) << "a bar below";
    EXPECT_GT(frame.origin.y + frame.size.height, laidOut.height + 1.0f) << "and one above";
    ASSERT_TRUE(scene->overlays().getGUI() && scene->overlays().getGUI()->getPauseButton());
    const engine::Vec2 pause = onScreen(scene->overlays().getGUI()->getPauseButton());
    EXPECT_GT(pause.y, 0.5f * laidOut.height);
    EXPECT_LT(pause.y, laidOut.height) << "the HUD on the laid-out scene, not out in a bar";
    if (const char* folder = std::getenv("BRINEHOOK_SHOTS"); folder && *folder) {
        host().drawFrame();
        EXPECT_TRUE(host().savePng(std::string(folder) + "/run-portrait-700x1000.png"));
    }
}

TEST_F(GameSceneTest, LosingTheFocusPausesTheRunAndGettingItBackLeavesItPaused) {
    AppDelegate delegate;
    GameScene* scene = start(1, 1);
    ticks(1);
    delegate.applicationDidLoseFocus();
    EXPECT_TRUE(scene->isPaused());
    EXPECT_TRUE(scene->overlays().getPauseMenu()->isVisible());
    delegate.applicationDidGainFocus();
    ticks(10);
    EXPECT_TRUE(scene->isPaused()) << "the player resumes, not the window";
    scene->resumeGame();

    // Minimised: the platform takes the focus away with the window.
    host().setDelegate(&delegate);
    host().enterBackground();
    EXPECT_TRUE(scene->isPaused());
    EXPECT_FALSE(engine::Stage::instance().isAnimating());
    host().enterForeground();
    EXPECT_TRUE(engine::Stage::instance().isAnimating());
    EXPECT_TRUE(scene->isPaused());
    EXPECT_TRUE(scene->overlays().getPauseMenu()->isVisible());
    host().setDelegate(nullptr);
}

// The built-in player's demo plays on when the window loses the focus: nobody comes back to
// press Play.
TEST_F(GameSceneTest, LosingTheFocusLeavesTheBuiltInPlayersRunGoing) {
    AppDelegate delegate;
    engine::CommandLine commandLine;
    delegate.addCommandLineOptions(commandLine);
    const char* arguments[] = {"brinehook", "--autoplay"};
    std::string error;
    ASSERT_TRUE(commandLine.parse(2, arguments, error)) << error;
    ASSERT_TRUE(delegate.getOptions().autoplay);
    GameScene* scene = start(1, 1);
    ticks(1);
    delegate.applicationDidLoseFocus();
    EXPECT_FALSE(scene->isPaused());
    EXPECT_FALSE(scene->overlays().getPauseMenu()->isVisible());
}

TEST_F(GameSceneTest, LosingTheFocusWhileTheRunIsLostChangesNothing) {
    AppDelegate delegate;
    GameScene* scene = start(1, 1);
    ticks(1);
    for (int i = 0; i < 6; ++i) {
        scene->hurtPirate();
        GameSceneProbe::checkGameOver(scene);
    }
    delegate.applicationDidLoseFocus();
    EXPECT_FALSE(scene->overlays().getPauseMenu()->isVisible());
}

}  // namespace
