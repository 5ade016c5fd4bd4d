// Pictures of each boss fight, of a parrot bringing a chest and of the sea, ice and night
// enemies with their bodies outlined, written for a person to look at. Each picture is read back
// and must show its subject: without the creatures under test the frame differs plainly.
#include <filesystem>
#include <functional>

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
#include "support/FrameCompare.h"

using namespace engine;

namespace gametest {
namespace {

// The folder lies beside the asset folder, one level above it.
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

    using Subject = std::function<bool(Node*)>;
    static bool isEnemy(Node* node) { return dynamic_cast<BaseEnemy*>(node) != nullptr; }
    static bool isParrot(Node* node) { return dynamic_cast<PirateParrot*>(node) != nullptr; }

    static void collect(Node* node, const Subject& subject, std::vector<Node*>& found) {
        if (subject(node) && node->isVisible()) found.push_back(node);
        for (Node* child : node->getChildren()) collect(child, subject, found);
    }

    // Saves the frame, reads the file back and checks that it is the frame drawn, a picture
    // rather than a flat colour, and that the subject's drawing makes a plain share of it.
    void shoot(const std::string& name, const Subject& subject = isEnemy) {
        host().setShowBodies(true);
        host().drawFrame();
        std::filesystem::create_directories(kShots);
        const std::string path = kShots + "/" + name + ".png";
        ASSERT_TRUE(host().savePng(path));
        const Frame drawn = grabFrame(host());
        const Frame saved = readPng(path);
        ASSERT_EQ(saved.width, drawn.width) << name;
        ASSERT_EQ(saved.height, drawn.height) << name;
        EXPECT_LT(shareOffByMoreThan(saved, drawn, 2), 0.001) << name << ": not the frame drawn";
        EXPECT_GT(coloursIn(saved), 50u) << name;

        std::vector<Node*> subjects;
        collect(Stage::instance().getRunningScene(), subject, subjects);
        ASSERT_FALSE(subjects.empty()) << name << ": nothing of what the picture shows is there";
        for (Node* node : subjects) node->setVisible(false);
        host().drawFrame();
        const Frame without = grabFrame(host());
        for (Node* node : subjects) node->setVisible(true);
        host().drawFrame();
        EXPECT_GT(shareOffByMoreThan(saved, without, 24), 0.004)
            << name << ": the picture looks the same without what it is there to show";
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
    // The times run from the end of play, so they include the boss's rise and the delay before its
    // first throw. A change to either moves what the picture catches.
    const Case cases[] = {{1, "CrocBoss", 1.25f, "boss-croc-throw"},
                          {2, "snowman", 1.45f, "boss-snowman-throw"},
                          {3, "carnivorePlant", 1.0f, "boss-plant-throw"}};
    for (const Case& c : cases) {
        play(c.level, {{c.type, "start;0"}});
        seconds(c.seconds);
        shoot(c.name);
        // The scene reference is dropped before the host restarts, so that the next play begins
        // with a new stage.
        scene_ = nullptr;
        stage_->restartHost();
    }
}

TEST_F(BossScreenshots, ParrotBringsAChest) {
    play(1, {{"chest", "up-left;0"}});
    seconds(1.5f);
    shoot("parrot-chest", isParrot);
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
