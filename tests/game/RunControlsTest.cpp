// The overlays of a run reach it only through RunControls: each button asks for exactly one
// thing, and a paused HUD asks for nothing.
#include <string>
#include <vector>

#include "HudTestSupport.h"
#include "data/Inventory.h"
#include "engine/ui/Button.h"
#include "ui/GameOver.h"
#include "ui/PauseMenu.h"
#include "ui/RunControls.h"

namespace {

// A run that only writes down what it is asked.
class RecordedRun final : public RunControls {
public:
    void attack() override { asked.push_back("attack"); }
    void pauseGame() override { asked.push_back("pause"); }
    void resumeGame() override { asked.push_back("resume"); }
    void restart() override { asked.push_back("restart"); }
    void leaveGame() override { asked.push_back("leave"); }

    std::vector<std::string> asked;
};

class RunControlsTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        placeholderPauseMenu();
        placeholder("images/UI/GameOverBackground.png", 1000, 600);
        // The weapon button shows only while a weapon is equipped.
        Inventory::equipWeapon(WeaponToiletPump);
    }

    // Adds an overlay as the game scene does, at the centre at z 7.
    template <typename Overlay>
    Overlay* add(Overlay* overlay) {
        EXPECT_NE(overlay, nullptr);
        if (!overlay) return nullptr;
        overlay->setPosition(centre());
        scene->addChild(overlay, 7);
        return overlay;
    }

    // What one release of the button asked of the run.
    std::vector<std::string> press(engine::Button* button) {
        run.asked.clear();
        EXPECT_NE(button, nullptr);
        if (!button) return {};
        host->tap(button->getParent()->convertToWorldSpace(button->getPosition()));
        host->tick(1);
        return run.asked;
    }

    RecordedRun run;
};

using Asked = std::vector<std::string>;

TEST_F(RunControlsTest, EachOverlayButtonAsksTheRunForOneThing) {
    GUI* hud = add(GUI::createGUI(&run));
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(press(hud->getAttackButton()), Asked{"attack"});
    EXPECT_EQ(press(hud->getPauseButton()), Asked{"pause"});
    hud->setVisible(false);

    PauseMenu* menu = add(PauseMenu::createPauseMenu(&run));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(press(menu->playButton), Asked{"resume"});
    EXPECT_EQ(press(menu->restartButton), Asked{"restart"});
    EXPECT_EQ(press(menu->homeButton), Asked{"leave"});
    menu->setVisible(false);

    GameOver* panel = add(GameOver::create(&run));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(press(panel->homeButton), Asked{"leave"});
    EXPECT_EQ(press(panel->restartButton), Asked{"restart"});
}

TEST_F(RunControlsTest, APausedHudAsksForNothing) {
    GUI* hud = add(GUI::createGUI(&run));
    ASSERT_NE(hud, nullptr);
    hud->pause();
    EXPECT_EQ(press(hud->getAttackButton()), Asked{});
    EXPECT_EQ(press(hud->getPauseButton()), Asked{});
}

}  // namespace
