// The rope has to be long enough for the captain to reach what the levels put low on the
// water: a rum bottle at "left" sits at 0.13 H, and the boss islands wait for one.
#include <set>
#include <string>

#include "GameSceneFixture.h"
#include "engine/files/AssetFiles.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "game/GameObjectFactory.h"
#include "objects/enemies/Crocodile.h"

using namespace gametest;

namespace {

struct Screen {
    int width, height;
};

class RopeReachTest : public GameSceneTest, public ::testing::WithParamInterface<Screen> {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        host().resize(GetParam().width, GetParam().height);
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
    const float radius = scene->getCaptain()->getContentSize().width / 2.0f;

    float lowest = scene->getCaptain()->getPositionY();
    for (int second = 0; second < 20; ++second) {
        host().tap(bottle);
        for (int tick = 0; tick < 120; ++tick) {
            ticks(1);
            lowest = std::min(lowest, scene->getCaptain()->getPositionY());
        }
    }
    EXPECT_LE(lowest - radius, bottleTop)
        << "the captain's body never came down to the bottle; lowest centre " << lowest;
    // The lift still brings him back up over the sea between throws.
    seconds(4.0f);
    EXPECT_GT(scene->getCaptain()->getPositionY(), bottleTop);
}

INSTANTIATE_TEST_SUITE_P(Screens, RopeReachTest,
                         ::testing::Values(Screen{1920, 1080}, Screen{1920, 768}),
                         [](const auto& test) {
                             return std::to_string(test.param.width) + "x" +
                                    std::to_string(test.param.height);
                         });

// A crocodile that the tables place at a keyword waits there until the captain swings over it,
// and the island does not end while it waits: each place the shipped tables use must lie within
// the captain's swing on every screen shape. (At "left" it waits at 0.75 W, out of reach; at
// "right" at 0.6 W, reached on a 16:9 screen but not on a 2.5:1 one.)
TEST_P(RopeReachTest, EveryPlacedCrocodileOfTheTablesCanBeLuredIntoItsLeap) {
    const std::string table = engine::AssetFiles::readText("conf/Sequences.csv");
    std::set<std::string> places;
    for (std::size_t at = table.find("croc|"); at != std::string::npos;
         at = table.find("croc|", at + 1)) {
        if (at > 0 && table[at - 1] != ':' && table[at - 1] != '\t') continue;  // "flying-croc"
        const std::size_t from = at + 5;
        const std::string keyword = table.substr(from, table.find(';', from) - from);
        if (keyword != "start") places.insert(keyword);
    }
    // The shipped tables place crocodiles at keywords; none found means the scan no longer reads
    // them, which would pass everything below unseen.
    ASSERT_FALSE(places.empty()) << "the tables place no crocodile at a keyword";
    for (const std::string& place : places) {
        SCOPED_TRACE(place);
        GameScene* scene = start(1, 1);
        serve({1000.0f});
        engine::RefPtr<ObjectInfo> info(ObjectInfo::createObjectInfo("croc", place + ";0", "1"));
        auto* croc = dynamic_cast<Crocodile*>(
            GameObjectFactory::createGameObject(info.get(), scene->getCaptain(), scene));
        ASSERT_NE(croc, nullptr);
        scene->addChild(croc, play_layers::kPlay);
        croc->resume();
        seconds(1.5f);  // it takes its place
        for (int throwing = 0; throwing < 30 && !croc->triggered; ++throwing) {
            host().tap({croc->getPositionX(), scene->getCaptain()->getPositionY() + 100.0f});
            seconds(0.4f);
        }
        EXPECT_TRUE(croc->triggered) << "a crocodile waiting at x " << croc->getPositionX()
                                     << " is out of the captain's reach";
    }
}
