// The rope has to be long enough for the captain to reach what the levels put low on the
// water: a rum bottle at "left" sits at 0.13 H, and the boss islands wait for one.
#include "GameSceneFixture.h"
#include "engine/render/TextureCache.h"
#include "engine/render/Texture.h"

using namespace gametest;

namespace {

struct Screen {
    int width, height;
};

class RopeReachTest : public GameSceneTest, public ::testing::WithParamInterface<Screen> {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        host_->resize(GetParam().width, GetParam().height);
    }
};

}  // namespace

TEST_P(RopeReachTest, ThrowsTowardsALowBottleBringTheCaptainDownToIt) {
    GameScene* scene = start(1, 1);
    serve({1000.0f});  // nothing comes, so only the captain moves
    const engine::Size visible = engine::Stage::instance().getVisibleSize();
    const engine::Vec2 bottle{0.25f * visible.width, 0.13f * visible.height};
    engine::Texture* bottlePicture =
        engine::TextureCache::instance().addImage("images/GameElements/bottle.png");
    ASSERT_NE(bottlePicture, nullptr);
    const float bottleTop = bottle.y + bottlePicture->getPixelHeight() / 2.0f;
    const float radius = scene->captain->getContentSize().width / 2.0f;

    float lowest = scene->captain->getPositionY();
    for (int second = 0; second < 20; ++second) {
        host_->tap(bottle);
        for (int tick = 0; tick < 120; ++tick) {
            ticks(1);
            lowest = std::min(lowest, scene->captain->getPositionY());
        }
    }
    EXPECT_LE(lowest - radius, bottleTop)
        << "the captain's body never came down to the bottle; lowest centre " << lowest;
    // The lift still brings him back up over the sea between throws.
    seconds(4.0f);
    EXPECT_GT(scene->captain->getPositionY(), bottleTop);
}

INSTANTIATE_TEST_SUITE_P(Screens, RopeReachTest,
                         ::testing::Values(Screen{1920, 1080}, Screen{1920, 768}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });
