// Real play frames drawn both ways, copies of picture rectangles and plain triangles, look the
// same: the copy path is only a faster way of drawing the same picture.
#include <string>

#include "GameSceneFixture.h"
#include "engine/render/SdlRenderer.h"
#include "support/FrameCompare.h"

using namespace gametest;

namespace {

struct Moment {
    int level, island;
    int ticks;  // into the run: creatures have come in, the rope swings
};

class DrawingWays : public GameSceneTest, public ::testing::WithParamInterface<Moment> {};

TEST_P(DrawingWays, CopiesShowWhatTheTrianglesShow) {
    const Moment& moment = GetParam();
    start(moment.level, moment.island);
    ticks(moment.ticks);
    host().tap(engine::Vec2{1400.0f, 800.0f});
    ticks(20);
    auto& renderer = dynamic_cast<engine::SdlRenderer&>(host().getRenderer());
    renderer.setCopyPathEnabled(false);
    host().drawFrame();
    const Frame triangles = grabFrame(host());
    renderer.setCopyPathEnabled(true);
    host().drawFrame();
    const Frame copies = grabFrame(host());
    EXPECT_GT(renderer.copyCount(), 20);
    // Where an edge falls between two pixels the two ways may choose either; nothing else.
    EXPECT_LT(shareOffByMoreThan(copies, triangles, 40), 0.005) << host().rendererName();
    EXPECT_LT(shareOffByMoreThan(triangles, copies, 40), 0.005) << host().rendererName();
    if (const char* folder = std::getenv("BRINEHOOK_TEST_PNG")) {
        host().savePng(std::string(folder) + "/drawing-ways-" + std::to_string(moment.level) + "-" +
                       std::to_string(moment.island) + ".png");
    }
}

INSTANTIATE_TEST_SUITE_P(Play, DrawingWays,
                         ::testing::Values(Moment{1, 1, 900}, Moment{2, 3, 1500},
                                           Moment{3, 2, 1500}, Moment{1, 5, 1200}),
                         [](const auto& moment) {
                             return "level" + std::to_string(moment.param.level) + "island" +
                                    std::to_string(moment.param.island);
                         });

}  // namespace
