// Picture checks: screenshots of the play field of every level, a throw in flight, the pause
// menu and the game-over panel, written into the build tree for a person to look at.
#include "GameSceneFixture.h"

using namespace gametest;
using engine::Vec2;

namespace {

const std::string kShots = std::string(BRINEHOOK_ASSET_DIR) + "/../screenshots";

class GameScenePictures : public GameSceneTest {
protected:
    void shoot(const std::string& name) {
        std::filesystem::create_directories(kShots);
        host().drawFrame();
        EXPECT_TRUE(host().savePng(kShots + "/" + name + ".png"));
    }
};

TEST_F(GameScenePictures, PlayFieldOfEveryLevel) {
    for (int level = 1; level <= 3; ++level) {
        GameScene* scene = start(level, 1, level + 1);
        ASSERT_EQ(engine::Stage::instance().getRunningScene(), scene);
        scene->getCaptain()->loseLife();
        seconds(2.0f);
        shoot("play-level" + std::to_string(level));
    }
}

TEST_F(GameScenePictures, AThrowInFlightThePauseMenuAndTheLostRun) {
    GameScene* scene = start(1, 2, 2);
    ticks(120);
    host().tap(Vec2{1400.0f, 900.0f});
    ticks(20);
    shoot("play-throw");
    ticks(200);
    host().tap(Vec2{200.0f, 900.0f});
    ticks(25);
    scene->attack();
    ticks(10);
    shoot("play-throw-back-swing");
    scene->pauseGame();
    ticks(2);
    shoot("play-paused");
    scene->resumeGame();
    for (int i = 0; i < 6; ++i) {
        scene->hurtPirate();
        GameSceneProbe::checkGameOver(scene);
    }
    seconds(1.0f);
    shoot("play-angel");
    seconds(3.5f);
    shoot("play-game-over");
}

}  // namespace
