// Picture checks: screenshots of the play field of every level, a throw in flight, the pause
// menu and the game-over panel, written into the build tree for a person to look at.
#include <set>

#include "GameSceneFixture.h"

using namespace gametest;
using engine::Vec2;

namespace {

const std::string kShots = std::string(BRINEHOOK_ASSET_DIR) + "/../screenshots";

class GameScenePictures : public GameSceneTest {
protected:
    // Draws and saves the frame; returns how bright it is on average (0 to 255) and how many
    // different colours a sample of it holds, for what the picture is there to show.
    struct Look {
        double brightness = 0.0;
        std::size_t colours = 0;
    };
    Look shoot(const std::string& name) {
        std::filesystem::create_directories(kShots);
        host().drawFrame();
        EXPECT_TRUE(host().savePng(kShots + "/" + name + ".png"));
        const engine::Size pixels = host().getPixelSize();
        double sum = 0.0;
        int samples = 0;
        std::set<unsigned> colours;
        for (int y = 0; y < static_cast<int>(pixels.height); y += 8) {
            for (int x = 0; x < static_cast<int>(pixels.width); x += 8) {
                const unsigned c = host().pixelAt(x, y) & 0xFFFFFFu;
                sum += ((c >> 16) & 255u) + ((c >> 8) & 255u) + (c & 255u);
                ++samples;
                colours.insert(c);
            }
        }
        return {samples ? sum / (3.0 * samples) : 0.0, colours.size()};
    }
};

TEST_F(GameScenePictures, PlayFieldOfEveryLevel) {
    for (int level = 1; level <= 3; ++level) {
        GameScene* scene = start(level, 1, level + 1);
        ASSERT_EQ(engine::Stage::instance().getRunningScene(), scene);
        scene->getCaptain()->loseLife();
        seconds(2.0f);
        const Look look = shoot("play-level" + std::to_string(level));
        // A play field: sky, sea, island and captain, not a cleared or single-colour frame.
        EXPECT_GT(look.colours, 50u) << "level " << level;
        EXPECT_GT(look.brightness, 20.0) << "level " << level;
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
    const Look playing = shoot("play-throw-back-swing");
    scene->pauseGame();
    ticks(2);
    const Look paused = shoot("play-paused");
    // The pause menu's cover darkens the play field under it.
    EXPECT_LT(paused.brightness, 0.85 * playing.brightness)
        << paused.brightness << " paused, " << playing.brightness << " in play";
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
