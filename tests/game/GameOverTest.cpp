// The panel of a lost run.
#include "GuiTestStage.h"
#include "data/TolvanI18n.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "ui/GameOver.h"

using engine::Vec2;

namespace {

class GameOverTest : public GuiTestStage {
protected:
    void SetUp() override {
        GuiTestStage::SetUp();
        placeholder("images/UI/GameOverBackground.png", 1000, 600);
        placeholder("images/UI/PauseMenu/restart.png", 150, 100);
        placeholder("images/UI/PauseMenu/home.png", 150, 100);
    }
    // Returns null when the panel cannot be created, so each test asserts the result before using
    // it.
    GameOver* addPanel() {
        GameOver* panel = GameOver::create(nullptr);
        if (!panel) return nullptr;
        panel->setPosition(centre());
        scene->addChild(panel, 7);
        return panel;
    }
};

}  // namespace

TEST_F(GameOverTest, LoseShowsTheLosingTitleEveryTime) {
    GameOver* panel = addPanel();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->titleLabel->getString(), "GAME OVER");
    const std::string losing = TolvanI18n::tr("lose");
    // An empty translation would let a blank title pass the comparison below.
    ASSERT_FALSE(losing.empty());
    panel->lose();
    EXPECT_EQ(panel->titleLabel->getString(), losing);
    panel->lose();
    EXPECT_EQ(panel->titleLabel->getString(), losing);
}

TEST_F(GameOverTest, ScoreLineShowsTheScoreItIsGiven) {
    GameOver* panel = addPanel();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->scoreLabel->getString(), "SCORE: 0");
    panel->lose();
    panel->showScore(1234);
    runSeconds(1.0f);
    EXPECT_EQ(panel->scoreLabel->getString(), "SCORE: 1234");
}

TEST_F(GameOverTest, ButtonsSitInsideTheBackgroundCorners) {
    GameOver* panel = addPanel();
    ASSERT_TRUE(panel);
    ASSERT_TRUE(panel->restartButton);
    ASSERT_TRUE(panel->homeButton);
    // Half of 1000 by 600 is 500 by 300, and the buttons stay 90 and 100 inside it: restart at
    // (410, 200), home mirrored at (-410, -200).
    EXPECT_EQ(panel->restartButton->getPosition(), Vec2(500.0f - 90.0f, 300.0f - 100.0f));
    EXPECT_EQ(panel->homeButton->getPosition(), Vec2(-500.0f + 90.0f, 100.0f - 300.0f));
    // A quarter of the height is 150; the 0.01 of slack lets a label sit exactly on that line.
    EXPECT_GT(panel->titleLabel->getPositionY(), 0.25f * 600.0f - 0.01f);
    EXPECT_LT(panel->scoreLabel->getPositionY(), -0.25f * 600.0f + 0.01f);
}

TEST_F(GameOverTest, RestartHidesThePanel) {
    GameOver* panel = addPanel();
    ASSERT_TRUE(panel);
    panel->lose();
    // The button's position is relative to the panel, while the tap is given in world coordinates.
    const Vec2 at = panel->convertToWorldSpace(panel->restartButton->getPosition());
    host->tap(at);
    host->tick(1);
    EXPECT_FALSE(panel->isVisible());
}
