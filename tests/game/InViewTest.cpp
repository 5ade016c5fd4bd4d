// Everything that can hurt the captain or be hit by him is seen. Every kind of the enemy table,
// the pickups and what is thrown, where it starts, where it waits and where it attacks, has its
// hittable part on the screen, above the front wave (drawn over everything in the sea) and
// clear of the HUD's buttons and bars; on a 16:9 screen and on a wide 2.5:1 one. Each place is
// also drawn, with the bodies outlined, into <build>/screenshots/in-view/.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "data/IslandInfo.h"
#include "data/LevelsInfo.h"
#include "data/ObjectInfo.h"
#include "data/SequenceInfo.h"
#include "engine/physics/PhysicsShape.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/GameObjectFactory.h"
#include "objects/GameTags.h"
#include "objects/enemies/BaseBossEnemy.h"
#include "objects/enemies/BaseBouncingEnemy.h"
#include "objects/enemies/BaseFlyingEnemy.h"
#include "objects/enemies/BaseStalkerEnemy.h"
#include "objects/enemies/BaseSwarmEnemy.h"
#include "objects/enemies/BaseSwarmUnitEnemy.h"
#include "objects/enemies/Bat.h"
#include "objects/enemies/BatFlock.h"
#include "objects/enemies/EnemyKind.h"
#include "objects/enemies/Skimo.h"
#include "objects/items/CollectableItem.h"
#include "ui/GUI.h"

using namespace gametest;
using engine::Rect;
using engine::Vec2;

namespace {

const std::string kShots = std::string(BRINEHOOK_ASSET_DIR) + "/../screenshots/in-view";

struct Screen {
    int width, height;
};

engine::PhysicsBody* bodyOf(const engine::Node* node) {
    return node ? static_cast<engine::PhysicsBody*>(node->getPhysicsBody()) : nullptr;
}

// The world box around the shapes of the node's body; empty when it has none.
Rect bodyBox(const engine::Node* node) {
    const engine::PhysicsBody* body = bodyOf(node);
    if (!body || body->getShapes().empty()) return {};
    const engine::Size content = node->getContentSize();
    const Vec2 middle{content.width * 0.5f, content.height * 0.5f};
    float lowX = 1e9f, lowY = 1e9f, highX = -1e9f, highY = -1e9f;
    for (const engine::PhysicsShape* shape : body->getShapes()) {
        const Vec2 centre = middle + shape->getOffset();
        const float hw = shape->getSize().width * 0.5f;
        const float hh = shape->getSize().height * 0.5f;
        for (Vec2 corner : {Vec2{-hw, -hh}, Vec2{hw, -hh}, Vec2{-hw, hh}, Vec2{hw, hh}}) {
            const Vec2 at = node->convertToWorldSpace(centre + corner);
            lowX = std::min(lowX, at.x);
            lowY = std::min(lowY, at.y);
            highX = std::max(highX, at.x);
            highY = std::max(highY, at.y);
        }
    }
    return {lowX, lowY, highX - lowX, highY - lowY};
}

// What a hit lands on: the weak points; a kind without one is killed by shots on its weapon
// parts; a boss anywhere on its own body; a pickup or a throw on its own body.
std::vector<Rect> hittableBoxes(const engine::Node* node) {
    std::vector<Rect> weak, weapon;
    if (node->getTag() == TagBoss) weak.push_back(bodyBox(node));
    for (const engine::Node* child : node->getChildren()) {
        if (child->getTag() == TagEnemyWeakPoint) weak.push_back(bodyBox(child));
        if (child->getTag() == TagEnemyWeapon) weapon.push_back(bodyBox(child));
    }
    if (weak.empty() && weapon.empty() && bodyOf(node)) weak.push_back(bodyBox(node));
    return weak.empty() ? weapon : weak;
}

// The first level whose islands bring the kind (a boss's own island for a boss).
int levelOf(const EnemyKind& kind) {
    for (int level = 1; level <= 3; ++level) {
        for (int island = 1; island <= 5; ++island) {
            IslandInfo* info =
                LevelsInfo::getLevelInfo(std::to_string(level) + "-" + std::to_string(island));
            if (!info) continue;
            for (const SequenceInfo* sequence : info->sequences) {
                for (const ObjectInfo* object : sequence->objects) {
                    if (object->type == kind.type) return level;
                }
            }
        }
    }
    return 1;
}

class InView : public GameSceneTest, public ::testing::WithParamInterface<Screen> {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        host().resize(GetParam().width, GetParam().height);
    }

    // A run on an island where nothing comes by itself; island 5 shows the boss's life.
    GameScene* field(int level, int island) {
        GameScene* scene = start(level, island);
        serve({1000.0f});
        ticks(2);
        W = scene->getVisibleSize().width;
        H = scene->getVisibleSize().height;
        for (engine::Node* child : scene->getChildren()) {
            if (child->getTag() == TagWave) seaTop = bodyBox(child).maxY();
        }
        covered = scene->overlays().getGUI()->coveredAreas();
        return scene;
    }

    // The share of the box a player sees: on the screen, above the sea, outside the HUD.
    float seenShare(const Rect& box) const {
        constexpr int kSteps = 24;
        int seen = 0;
        for (int i = 0; i < kSteps; ++i) {
            for (int j = 0; j < kSteps; ++j) {
                const Vec2 p{box.minX() + box.size.width * (i + 0.5f) / kSteps,
                             box.minY() + box.size.height * (j + 0.5f) / kSteps};
                bool ok = p.x >= 0.0f && p.x <= W && p.y >= seaTop && p.y <= H;
                for (const Rect& hud : covered) ok = ok && !hud.contains(p);
                seen += ok;
            }
        }
        return static_cast<float>(seen) / (kSteps * kSteps);
    }

    // Each hittable box of the node is mostly seen; the frame is drawn for a look. A boss
    // stands in the sea, as big as a third of the screen: half of it is seen, and most of its
    // upper half, where its face is.
    void expectSeen(engine::Node* node, const std::string& name) {
        ticks(2);  // the bodies follow their nodes
        const std::vector<Rect> boxes = hittableBoxes(node);
        ASSERT_FALSE(boxes.empty()) << name << " has nothing to hit";
        for (const Rect& box : boxes) {
            const std::string where =
                name + ": box x " + std::to_string(box.minX()) + ".." + std::to_string(box.maxX()) +
                ", y " + std::to_string(box.minY()) + ".." + std::to_string(box.maxY()) +
                " on a screen " + std::to_string(int(W)) + " x " + std::to_string(int(H)) +
                ", sea up to " + std::to_string(seaTop);
            if (node->getTag() == TagBoss) {
                const Rect upper{box.minX(), box.midY(), box.size.width, box.size.height / 2.0f};
                EXPECT_GE(seenShare(box), 0.5f) << where;
                EXPECT_GE(seenShare(upper), kMostOf) << where << " (its upper half)";
            } else {
                EXPECT_GE(seenShare(box), kMostOf) << where;
            }
        }
        if (saveFrames) saveFrame(name);
    }

    void saveFrame(const std::string& name) {
        host().setShowBodies(true);
        host().drawFrame();
        std::filesystem::create_directories(kShots);
        host().savePng(kShots + "/" + name + "-" + std::to_string(GetParam().width) + "x" +
                       std::to_string(GetParam().height) + ".png");
        host().setShowBodies(false);
    }

    // Takes the node and everything on it out of every touch.
    static void untouchable(engine::Node* node) {
        if (engine::PhysicsBody* body = bodyOf(node)) body->setCategoryBitmask(0);
        for (engine::Node* child : node->getChildren()) untouchable(child);
    }

    // Holds the creature and its units still where a test puts them.
    static void hold(engine::Node* node) {
        node->pause();
        for (engine::Node* child : node->getChildren()) hold(child);
    }

    static constexpr float kMostOf = 0.75f;
    float W = 0.0f;
    float H = 0.0f;
    float seaTop = 0.0f;
    std::vector<Rect> covered;
    bool saveFrames = true;
};

}  // namespace

TEST_P(InView, TheUncoveredFieldIsMeasuredOnTheRealSeaAndHud) {
    field(1, 5);
    EXPECT_GT(seaTop, 150.0f) << "the front wave's top";
    EXPECT_LT(seaTop, H / 3.0f);
    // The score, the coins, the lives, the energy, the pause and attack buttons, the boss's
    // life and the minimap.
    EXPECT_GE(covered.size(), 8u);
}

TEST_P(InView, EachKindIsSeenWhereItComesInAndWhereItAttacks) {
    for (const EnemyKind& kind : enemyKinds()) {
        if (kind.family == EnemyFamily::Swarm) continue;  // its units are what is hit
        SCOPED_TRACE(kind.name);
        GameScene* scene = field(levelOf(kind), kind.family == EnemyFamily::Boss ? 5 : 1);
        Captain* captain = scene->getCaptain();
        BaseEnemy* enemy = kind.make(captain);
        ASSERT_NE(enemy, nullptr);
        scene->addChild(enemy, play_layers::kPlay);
        const std::string name = kind.name;
        const engine::Size size = enemy->getContentSize();
        // Along its way in from the right edge to the left one.
        auto across = [&](float y, const std::string& where) {
            const float rotation = enemy->getRotation();
            for (float x :
                 {W - size.width / 2.0f, 0.75f * W, W / 2.0f, 0.25f * W, size.width / 2.0f}) {
                enemy->setPosition(x, y);
                enemy->setRotation(rotation);
                expectSeen(enemy, name + "-" + where + "-" + std::to_string(int(x)));
            }
        };
        switch (kind.family) {
            case EnemyFamily::Explosive:
                hold(enemy);
                across(enemy->getPositionY(), "drifting");
                break;
            case EnemyFamily::Stalker: {
                auto* stalker = static_cast<BaseStalkerEnemy*>(enemy);
                hold(stalker);
                across(stalker->getStartPosition().y, "swimming");
                // Ducked (down a quarter of its width, turned up), then at the top of its leap.
                stalker->setPosition(W / 2.0f, stalker->getStartPosition().y - size.width / 4.0f);
                stalker->setRotation(70.0f);
                ticks(1);
                const float g = scene->getPhysicsWorld()->getGravity().length();
                const float v = stalker->calculateJumpVelocity();
                stalker->setPositionY(stalker->getPositionY() + v * v / (2.0f * g));
                expectSeen(stalker, name + "-leap-top");
                break;
            }
            case EnemyFamily::Bouncing: {
                // It leaps at its first frame: at the top of the first leap, from the middle.
                enemy->setPositionX(W / 2.0f);
                enemy->resume();
                float highest = -1e9f;
                for (int tick = 0; tick < 240; ++tick) {
                    ticks(1);
                    if (enemy->getPositionY() < highest) break;
                    highest = enemy->getPositionY();
                }
                hold(enemy);
                expectSeen(enemy, name + "-leap-top");
                break;
            }
            case EnemyFamily::Flying: {
                auto* flyer = static_cast<BaseFlyingEnemy*>(enemy);
                hold(flyer);
                across(flyer->getStartPosition().y, "flying");
                across(flyer->lowestHeight(), "lowest");
                break;
            }
            case EnemyFamily::Ranged:
            case EnemyFamily::Boss: {
                // In its place once it has come in (the javelin thrower slides, a boss rises).
                enemy->resume();
                seconds(1.0f);
                hold(enemy);
                EXPECT_EQ(enemy->getPosition(), enemy->getStartPosition());
                expectSeen(enemy, name + "-standing");
                break;
            }
            case EnemyFamily::SwarmUnit:
            case EnemyFamily::Swarm:
            case EnemyFamily::Other:
                break;  // below, in their swarms
        }
        enemy->removeFromParent();
    }
}

// A school rests in the water between leaps; each unit is hit at the top of its leap. A flock
// of bats swings in the sky.
TEST_P(InView, EachSwarmUnitIsSeenAtTheTopOfItsLeap) {
    for (const EnemyKind& kind : enemyKinds()) {
        if (kind.family != EnemyFamily::Swarm) continue;
        SCOPED_TRACE(kind.name);
        GameScene* scene = field(levelOf(kind), 1);
        engine::RefPtr<BaseSwarmEnemy> swarm(
            dynamic_cast<BaseSwarmEnemy*>(kind.make(scene->getCaptain())));
        ASSERT_NE(swarm.get(), nullptr);
        scene->addChild(swarm.get(), play_layers::kPlay);
        if (auto* flock = dynamic_cast<BatFlock*>(swarm.get())) {
            // The bats swing against each other over the flock's height: each at both ends.
            hold(flock);
            flock->setPositionX(0.7f * W);
            const float reach = flock->getContentSize().height / 2.0f;
            for (std::size_t i = 0; i < flock->bats.size(); ++i) {
                for (const float y : {-reach, reach}) {
                    flock->bats.at(i)->setPositionY(y);
                    expectSeen(flock->bats.at(i),
                               "BatFlock-" + std::to_string(i) + "-" + std::to_string(int(y)));
                }
            }
            swarm->removeFromParent();
            continue;
        }
        // Held right of the captain, so that no unit bites him and stops leaping.
        swarm->speed = 0.0f;
        swarm->setPositionX(0.7f * W);
        // The highest each unit comes in ten seconds of leaps.
        std::vector<float> highest(swarm->units.size(), swarm->rowY);
        for (int tick = 0; tick < 1200; ++tick) {
            ticks(1);
            for (std::size_t i = 0; i < swarm->units.size(); ++i) {
                highest[i] = std::max(highest[i], swarm->units.at(i)->getPositionY());
            }
        }
        ASSERT_EQ(swarm->getParent(), scene) << "the swarm has gone";
        hold(swarm.get());
        for (std::size_t i = 0; i < swarm->units.size(); ++i) {
            BaseSwarmUnitEnemy* unit = swarm->units.at(i);
            ASSERT_GT(highest[i], swarm->rowY + 100.0f) << "unit " << i << " leapt";
            // Still at the top of its leap, as it is for that moment.
            if (engine::PhysicsBody* body = bodyOf(unit)) body->setDynamic(false);
            unit->setPositionY(highest[i]);
            expectSeen(unit, std::string(kind.name) + "-leap-top-" + std::to_string(i));
        }
        swarm->removeFromParent();
    }
}

// Bottles and chests in the sea, where they rise or drift in, and a javelin as it leaves
// the thrower's hand.
TEST_P(InView, PickupsInTheSeaAndThrownJavelinsAreSeen) {
    struct Pickup {
        const char* type;
        const char* position;
    };
    for (const Pickup p : {Pickup{"bottle", "left;0"}, Pickup{"bottle", "right;0"},
                           Pickup{"chest", "left;0"}, Pickup{"chest", "move;0"}}) {
        const std::string name = std::string(p.type) + "-" + std::string(p.position, 4);
        SCOPED_TRACE(name);
        GameScene* scene = field(1, 1);
        // Nothing of the captain can pick it up: one rising under him stays for the look.
        untouchable(scene->getCaptain());
        engine::RefPtr<ObjectInfo> info(ObjectInfo::createObjectInfo(p.type, p.position, "1"));
        engine::RefPtr<engine::Node> item(
            GameObjectFactory::createGameObject(info.get(), scene->getCaptain(), scene));
        ASSERT_NE(item.get(), nullptr);
        scene->addChild(item.get(), play_layers::kPlay);
        // Risen to its place.
        seconds(2.0f);
        for (int tick = 0; tick < 120 && item->getNumberOfRunningActions() > 0; ++tick) ticks(1);
        ASSERT_EQ(item->getParent(), scene);
        hold(item.get());
        if (info->moving) item->setPositionX(W / 2.0f);
        expectSeen(item.get(), name);
        item->removeFromParent();
    }

    GameScene* scene = field(2, 1);
    auto* skimo = dynamic_cast<Skimo*>(findEnemyKind("Skimo")->make(scene->getCaptain()));
    ASSERT_NE(skimo, nullptr);
    scene->addChild(skimo, play_layers::kPlay);
    seconds(1.0f);
    hold(skimo);
    skimo->throwJavelin();
    engine::Node* javelin = nullptr;
    for (engine::Node* child : scene->getChildren()) {
        if (child->getTag() == TagEnemyProjectile) javelin = child;
    }
    ASSERT_NE(javelin, nullptr);
    expectSeen(javelin, "javelin");
}

INSTANTIATE_TEST_SUITE_P(Screens, InView, ::testing::Values(Screen{1920, 1080}, Screen{1920, 768}),
                         [](const auto& test) {
                             return std::to_string(test.param.width) + "x" +
                                    std::to_string(test.param.height);
                         });
