// Pictures of every crocodile kind with its bodies outlined, as --show-bodies draws them, to
// check by eye that the weak point sits on the head or body and the weapon on the jaws.
#include <filesystem>
#include <functional>

#include "EnemyTestWorld.h"
#include "engine/core/Renderer.h"
#include "engine/platform/Application.h"
#include "engine/platform/CommandLine.h"
#include "objects/GameTags.h"
#include "objects/enemies/BabyCroc.h"
#include "objects/enemies/BabyCrocSwarm.h"
#include "objects/enemies/Crocodile.h"
#include "objects/enemies/EelCroc.h"
#include "objects/enemies/EggCroc.h"
#include "objects/enemies/FlyingCrocodile.h"

using namespace engine;

namespace {

const std::string kShots = std::string(BRINEHOOK_ASSET_DIR) + "/../screenshots";

class Sea : public Node {
public:
    static Sea* create() {
        return createWith<Sea>([](Sea* sea) { return sea->init(); });
    }
    void draw(Renderer& renderer, const AffineTransform& world, std::uint8_t) override {
        const Color4B colour{150, 200, 225, 255};
        const Vec2 corners[4] = {{0, 0}, {1920, 0}, {1920, 1080}, {0, 1080}};
        Vertex v[4];
        for (int i = 0; i < 4; ++i) v[i] = {world.apply(corners[i]), colour, {0, 0}};
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        renderer.drawTriangles(nullptr, v, 4, indices, 6);
    }
};

class CrocBodies : public EnemyTestWorld {
protected:
    // Places the enemy, holds it still, draws one frame with outlines and saves it.
    void shoot(const std::string& name, BaseEnemy* enemy, Vec2 at) {
        ASSERT_NE(enemy, nullptr);
        scene->addChild(Sea::create(), -10);
        enemy->setPosition(at);
        scene->addChild(enemy, 5);
        enemy->pause();  // no drift and no leap: the picture shows it where it was put
        tick(30);        // bodies follow the node
        host().setShowBodies(true);
        host().drawFrame();
        std::filesystem::create_directories(kShots);
        EXPECT_TRUE(host().savePng(kShots + "/bodies-" + name + ".png"));
        // The outlines are there: red for a weapon, green for a weak point.
        int red = 0, green = 0;
        const Size pixels = host().getPixelSize();
        for (int y = 0; y < pixels.height; y += 2) {
            for (int x = 0; x < pixels.width; x += 2) {
                const unsigned c = host().pixelAt(x, y) & 0xFFFFFFu;
                red += c == 0xFF1E1Eu;
                green += c == 0x00FF3Cu;
            }
        }
        EXPECT_GT(red, 0) << name;
        if (enemy->getChildByTag(TagEnemyWeakPoint)) {
            EXPECT_GT(green, 0) << name;
        }
    }
};

TEST_F(CrocBodies, Crocodile) {
    Crocodile* croc = Crocodile::createCrocodile(target, 0.0f);
    shoot("croc", croc, {W / 2, H / 2});
}

TEST_F(CrocBodies, CrocodileDucked) {
    Crocodile* croc = Crocodile::createCrocodile(target, 0.0f);
    croc->setRotation(70.0f);
    shoot("croc-ducked", croc, {W / 2, H / 2});
}

TEST_F(CrocBodies, FlyingCrocodile) {
    shoot("flying-croc", FlyingCrocodile::createFlyingCrocodile(target, 0.0f), {W / 2, H / 2});
}

TEST_F(CrocBodies, EelCroc) {
    shoot("eel-croc", EelCroc::createEelCroc(target, 0.0f), {W / 2, H / 2});
}

TEST_F(CrocBodies, EggCroc) {
    shoot("egg-croc", EggCroc::createEggCroc(), {W / 2, H / 2});
}

TEST_F(CrocBodies, BabyCrocSwarm) {
    BabyCrocSwarm* swarm = BabyCrocSwarm::createBabyCrocSwarm();
    ASSERT_NE(swarm, nullptr);
    for (BaseSwarmUnitEnemy* unit : swarm->units) unit->pause();
    swarm->units.at(1)->setPositionY(0.0f);  // one in mid-leap
    shoot("baby-crocs", swarm, {W / 2, H / 2});
}

TEST(ShowBodiesFlag, IsOffUnlessAskedForAndTakesNoValue) {
    LaunchOptions options;
    std::string error;
    const char* plain[] = {"brinehook", "--headless"};
    ASSERT_TRUE(Application::parseCommandLine(2, plain, options, error)) << error;
    EXPECT_FALSE(options.showBodies);
    const char* asked[] = {"brinehook", "--show-bodies", "--ticks", "10"};
    ASSERT_TRUE(Application::parseCommandLine(4, asked, options, error)) << error;
    EXPECT_TRUE(options.showBodies);
    EXPECT_EQ(options.ticks, 10);
    CommandLine commandLine;
    options.addTo(commandLine);
    EXPECT_NE(commandLine.usage().find("--show-bodies"), std::string::npos);
}

}  // namespace
