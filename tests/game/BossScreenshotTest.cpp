// Pictures of each boss fight, of a parrot bringing a chest and of the sea, ice and night
// enemies with their bodies outlined, written for a person to look at.
#include <filesystem>

#include "GameSceneFixture.h"
#include "objects/enemies/BatFlock.h"
#include "objects/enemies/BonePiranhaSwarm.h"
#include "objects/enemies/Ghost.h"
#include "objects/enemies/Mine.h"
#include "objects/enemies/MonsterFish.h"
#include "objects/enemies/Orca.h"
#include "objects/enemies/PiranhaSwarm.h"
#include "objects/enemies/Skimo.h"
#include "objects/enemies/SwordFish.h"
#include "objects/items/BaseWeapon.h"
#include "objects/items/PirateParrot.h"

using namespace engine;

namespace gametest {
namespace {

const std::string kShots = std::string(BRINEHOOK_ASSET_DIR) + "/../screenshots";

class BossScreenshots : public GameSceneTest {
protected:
    // A run of island 5 of level whose island serves the given records one after the other.
    void play(int level, const std::vector<std::pair<std::string, std::string>>& records) {
        scene = start(level, 5, WeaponPistol);
        ASSERT_NE(scene, nullptr);
        std::vector<ObjectInfo*> objects;
        for (const auto& [type, place] : records) {
            objects.push_back(ObjectInfo::createObjectInfo(type, place, "0.5"));
        }
        objects.push_back(ObjectInfo::createObjectInfo("nothing", "left;0", "1000"));
        island_ = RefPtr<IslandInfo>(
            IslandInfo::createLevelInfo(level, 5, 0, {SequenceInfo::createSequenceInfo(objects)}));
        GameSceneProbe::serveIsland(scene, island_.get());
        captainBody()->setContactTestBitmask(0);  // he lives through the whole picture
    }

    void shoot(const std::string& name) {
        host().setShowBodies(true);
        host().drawFrame();
        std::filesystem::create_directories(kShots);
        EXPECT_TRUE(host().savePng(kShots + "/" + name + ".png"));
    }

    GameScene* scene = nullptr;
};

TEST_F(BossScreenshots, CrocBossFight) {
    play(1, {{"CrocBoss", "start;0"}});
    seconds(4.0f);
    shoot("boss-croc");
}

TEST_F(BossScreenshots, SnowmanFight) {
    play(2, {{"snowman", "start;0"}});
    seconds(4.3f);
    shoot("boss-snowman");
}

TEST_F(BossScreenshots, CarnivorePlantFight) {
    play(3, {{"carnivorePlant", "start;0"}});
    seconds(4.0f);
    shoot("boss-plant");
}

// Just after the first throw of each boss, with what it threw in the air.
TEST_F(BossScreenshots, FirstThrows) {
    struct Case {
        int level;
        const char* type;
        float seconds;
        const char* name;
    };
    const Case cases[] = {{1, "CrocBoss", 1.25f, "boss-croc-throw"},
                          {2, "snowman", 1.45f, "boss-snowman-throw"},
                          {3, "carnivorePlant", 1.0f, "boss-plant-throw"}};
    for (const Case& c : cases) {
        play(c.level, {{c.type, "start;0"}});
        seconds(c.seconds);
        shoot(c.name);
        scene_ = nullptr;
        stage_->restartHost();
    }
}

TEST_F(BossScreenshots, ParrotBringsAChest) {
    play(1, {{"chest", "up-left;0"}});
    seconds(1.5f);
    shoot("parrot-chest");
}

TEST_F(BossScreenshots, SeaIceAndNightEnemies) {
    scene = start(2, 1, WeaponPistol);
    serve({1000.0f});
    const float W = scene->getVisibleSize().width;
    const float H = scene->getVisibleSize().height;
    struct Placed {
        BaseEnemy* enemy;
        Vec2 at;
    };
    Node* captain = scene->getCaptain();
    const Placed placed[] = {
        {Orca::createOrca(captain, 0), {0.45f * W, 0.2f * H}},
        {SwordFish::createSwordFish(captain, 0), {0.7f * W, 0.3f * H}},
        {MonsterFish::createMonsterFish(captain, 0), {0.9f * W, 0.3f * H}},
        {Mine::createMine(), {0.3f * W, 0.13f * H}},
        {PiranhaSwarm::createPiranhaSwarm(), {0.55f * W, 0.45f * H}},
        {BonePiranhaSwarm::createBonePiranhaSwarm(), {0.55f * W, 0.7f * H}},
        {Skimo::createSkimo(), {0.9f * W, 0.6f * H}},
        {Ghost::createGhost(captain), {0.3f * W, 0.75f * H}},
        {BatFlock::createBatFlock(), {0.6f * W, 0.88f * H}},
    };
    for (const Placed& p : placed) {
        ASSERT_NE(p.enemy, nullptr);
        p.enemy->setPosition(p.at);
        scene->addChild(p.enemy, play_layers::kPlay);
        p.enemy->pause();
    }
    ticks(30);
    shoot("enemies-sea-ice-night");
}

}  // namespace
}  // namespace gametest
