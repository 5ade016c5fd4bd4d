// Pictures of the HUD, the pause menu and the game-over panel on the game's own pictures, at a
// 16:9 and a 2.5:1 frame, for a person to look at (build/.../screenshots). Each file is read
// back at its frame's own size and checked for what it shows.
#include <algorithm>
#include <filesystem>

#include "GuiTestStage.h"
#include "data/Inventory.h"
#include "data/LevelManager.h"
#include "data/LevelsInfo.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "game/FairyPirate.h"
#include "game/GameScene.h"
#include "objects/items/PirateAngel.h"
#include "support/FrameCompare.h"
#include "ui/GUI.h"
#include "ui/GameOver.h"
#include "ui/PauseMenu.h"

namespace {

// Draws whole screens of the game into PNG files and checks each one enough to know that it shows
// something. Each test builds its nodes on the fixture's scene, or puts a GameScene in its place,
// runs the engine for a fixed time and calls save(), which draws, writes, reads back and measures
// the picture. The overlay tests take a second picture with drawn() and compare the two, so a
// panel that fails to appear is noticed. Level, island and weapon are static state, set before the
// display or game scene that is to show them is created.
const std::string kShots = std::string(BRINEHOOK_ASSET_DIR) + "/../screenshots";

struct FrameSize {
    int width;
    int height;
};

class GuiScreenshotTest : public GuiTestStage, public ::testing::WithParamInterface<FrameSize> {
protected:
    int framePixelsWide() const override { return GetParam().width; }
    int framePixelsHigh() const override { return GetParam().height; }

    // The base SetUp comes first because it creates the host and the scene used below. It asks for
    // the frame size through the two overrides, which is how the parameter reaches the engine.
    // Island 5 brings up the boss's life and an equipped weapon brings up the attack button, so
    // both are in the HUD pictures.
    void SetUp() override {
        GuiTestStage::SetUp();
        std::filesystem::create_directories(kShots);
        LevelManager::setCurrentLevel(2);
        LevelManager::setCurrentIsland(5);
        Inventory::equipWeapon(3);
        if (engine::Sprite* background =
                engine::Sprite::create("images/Environment/background2.png")) {
            background->setPosition(centre());
            scene->addChild(background);
        }
    }

    // The height in the name keeps the runs apart: "hud" becomes hud-1080.png in one and
    // hud-768.png in the other.
    std::string shot(const std::string& name) const {
        return kShots + "/" + name + "-" + std::to_string(GetParam().height) + ".png";
    }

    // Draws and saves the frame and hands back the file as read, which must be a picture of
    // this frame's size, not one flat colour.
    Frame save(const std::string& name) {
        host->drawFrame();
        EXPECT_TRUE(host->savePng(shot(name)));
        Frame saved = readPng(shot(name));
        EXPECT_EQ(saved.width, GetParam().width) << name;
        EXPECT_EQ(saved.height, GetParam().height) << name;
        EXPECT_GT(coloursIn(saved), 50u) << name;
        return saved;
    }

    // Gives the current frame without writing a file, as the "before" half of a comparison.
    Frame drawn() {
        host->drawFrame();
        return grabFrame(*host);
    }
};

}  // namespace

TEST_P(GuiScreenshotTest, HudInPlay) {
    GUI* gui = GUI::createGUI(nullptr);
    ASSERT_TRUE(gui);
    gui->setPosition(centre());
    scene->addChild(gui, 7);
    gui->showLifes(4);
    gui->updateEnergy(0.7f);
    gui->updateAmmo(0.4f);
    gui->updateBossLife(0.6f);
    gui->updateMinimap(0.5f);
    gui->displayPoints(150, {visibleSize().width - 10.0f, visibleSize().height - 10.0f}, 0.5f);
    gui->addCoins(3, {200.0f, 0.0f});
    // At 0.6 s the three coins have landed, the last at 0.5 s, while the pop-up is still within
    // its 0.75 s of show, so the picture has both the new coin count and the points.
    runSeconds(0.6f);
    save("hud");

    // The boss's life, face included, stays clear of the two buttons on every screen shape.
    struct Box {
        engine::Vec2 low, high;
        // Boxes that only touch do not overlap: with one ending at x = 100 and the other starting
        // there, 100 < 100 is false.
        bool overlaps(const Box& o) const {
            return low.x < o.high.x && o.low.x < high.x && low.y < o.high.y && o.low.y < high.y;
        }
    };
    // Two opposite corners in world space describe the whole box only while the node is neither
    // rotated nor mirrored.
    auto boxOf = [](const engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return Box{node->convertToWorldSpace({0.0f, 0.0f}),
                   node->convertToWorldSpace({size.width, size.height})};
    };
    Box boss = boxOf(gui->getBossLifeDisplay());
    // Children may reach beyond their parent's content size, as a face on the end of a bar can, so
    // the box grows to hold each direct child. Deeper descendants are not measured.
    for (const engine::Node* part : gui->getBossLifeDisplay()->getChildren()) {
        const Box box = boxOf(part);
        boss.low = {std::min(boss.low.x, box.low.x), std::min(boss.low.y, box.low.y)};
        boss.high = {std::max(boss.high.x, box.high.x), std::max(boss.high.y, box.high.y)};
    }
    EXPECT_FALSE(boss.overlaps(boxOf(gui->getAttackButton()))) << "the boss face covers the attack";
    EXPECT_FALSE(boss.overlaps(boxOf(gui->getPauseButton())));
}

TEST_P(GuiScreenshotTest, PauseMenuOverTheHud) {
    GUI* gui = GUI::createGUI(nullptr);
    PauseMenu* menu = PauseMenu::createPauseMenu(nullptr);
    ASSERT_TRUE(gui && menu);
    gui->setPosition(centre());
    menu->setPosition(centre());
    scene->addChild(gui, 7);
    scene->addChild(menu, 7);
    // The menu is already in the scene for the first picture and only hidden, so that its
    // visibility is what changes between the two.
    menu->setVisible(false);
    host->tick(1);
    const Frame hud = drawn();
    menu->setVisible(true);
    host->tick(1);
    const Frame paused = save("pause-menu");
    EXPECT_GT(shareOffByMoreThan(paused, hud, 24), 0.2) << "the menu covers much of the HUD";
}

TEST_P(GuiScreenshotTest, GameOverPanelOverTheHud) {
    GUI* gui = GUI::createGUI(nullptr);
    GameOver* panel = GameOver::create(nullptr);
    ASSERT_TRUE(gui && panel);
    gui->setPosition(centre());
    panel->setPosition(centre());
    scene->addChild(gui, 7);
    scene->addChild(panel, 7);
    // The losing state is set before the panel is hidden, so whatever lose() does to visibility
    // cannot spoil the first picture.
    panel->lose();
    panel->setVisible(false);
    host->tick(1);
    const Frame hud = drawn();
    panel->setVisible(true);
    host->tick(1);
    const Frame over = save("game-over");
    EXPECT_GT(shareOffByMoreThan(over, hud, 24), 0.2) << "the panel covers much of the HUD";
}

TEST_P(GuiScreenshotTest, PlayFieldOfEveryLevel) {
    Frame before;
    for (int level = 1; level <= 3; ++level) {
        LevelManager::setCurrentLevel(level);
        LevelManager::setCurrentIsland(1);
        // The level data is reset after the new level and island are chosen and before the scene
        // that uses them is built.
        LevelsInfo::getInstance()->reset();
        GameScene* game = GameScene::createScene();
        ASSERT_TRUE(game);
        engine::Stage::instance().replaceScene(game);
        // A replaced scene takes over only when the changes are applied. From here on the
        // fixture's scene member no longer refers to the running scene.
        engine::Stage::instance().applySceneChanges();
        runSeconds(6.0f);
        const Frame field = save("play-level" + std::to_string(level));
        // Each level has its own sky, sea and island.
        if (level > 1) {
            EXPECT_GT(shareOffByMoreThan(field, before, 24), 0.2) << "level " << level;
        }
        before = field;
    }
}

TEST_P(GuiScreenshotTest, FairyCastingAndAngelRising) {
    LevelManager::setCurrentLevel(1);
    LevelManager::setCurrentIsland(2);
    LevelsInfo::getInstance()->reset();
    GameScene* game = GameScene::createScene();
    ASSERT_TRUE(game && game->getFairy());
    engine::Stage::instance().replaceScene(game);
    engine::Stage::instance().applySceneChanges();
    // Cleared once the scene is running, so the count checked below covers only the casting, the
    // angel and the play that follows.
    engine::resetReportedProblems();
    game->getFairy()->doMagic([] {});
    PirateAngel* angel = PirateAngel::createPirateAngel();
    ASSERT_TRUE(angel);
    angel->setPosition(1300.0f, 0.0f);
    game->addChild(angel, play_layers::kPlay);
    angel->runAction(engine::MoveBy::create(2.0f, {0.0f, 1.1f * visibleSize().height}));
    runSeconds(2.05f);
    EXPECT_TRUE(game->getFairy()->armatureDisplay);
    EXPECT_TRUE(angel->armatureDisplay);
    EXPECT_EQ(engine::reportedProblemCount(), 0);
    save("fairy-and-angel");
}

// The height also names the test instance. GoogleTest needs these names to be unique, so two
// frames of equal height cannot both be listed, and their pictures would overwrite each other too.
INSTANTIATE_TEST_SUITE_P(Frames, GuiScreenshotTest,
                         ::testing::Values(FrameSize{1920, 1080}, FrameSize{1920, 768}),
                         [](const auto& test) { return std::to_string(test.param.height); });
