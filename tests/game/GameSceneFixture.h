#pragma once

// A game scene running in a headless stage (tests/support/HeadlessStage.h) with a fixed seed
// and a fresh data folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/IslandInfo.h"
#include "data/LevelManager.h"
#include "data/LevelsInfo.h"
#include "data/ObjectInfo.h"
#include "data/SequenceInfo.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Random.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Stage.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/storage/Settings.h"
#include "game/Captain.h"
#include "game/GameScene.h"
#include "objects/BaseGameObject.h"
#include "objects/GameTags.h"
#include "scenes/LevelEndScene.h"
#include "support/GameSceneProbe.h"
#include "support/HeadlessStage.h"

namespace gametest {

constexpr float kTick = 1.0f / 120.0f;

// A plain game object the tests place and mark by hand.
class TestObject : public BaseGameObject {
public:
    static TestObject* create(int score, bool counted = true) {
        return engine::createWith<TestObject>([&](TestObject* object) {
            if (!object->engine::Sprite::init()) return false;
            object->setPointsDue(score);
            return counted ? object->initBaseGameObject() : true;
        });
    }
};

// An island serving one object of each given wait; the type names are not built by the
// factory, so nothing appears on screen.
inline engine::RefPtr<IslandInfo> makeIsland(int level, int island,
                                             const std::vector<float>& waits) {
    std::vector<ObjectInfo*> objects;
    for (float wait : waits) {
        objects.push_back(ObjectInfo::createObjectInfo("nothing", "left;0", std::to_string(wait)));
    }
    std::vector<SequenceInfo*> sequences;
    if (!objects.empty()) sequences.push_back(SequenceInfo::createSequenceInfo(objects));
    return engine::RefPtr<IslandInfo>(IslandInfo::createLevelInfo(level, island, 0, sequences));
}

class GameSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        stage_.emplace(HeadlessStage::Options{.name = "game", .seed = 1234});
        // As the program's start-up wires it: island 5 hands over to the level-end scene.
        GameScene::setLevelEndSceneMaker(&LevelEndScene::createFor);
    }

    void TearDown() override {
        scene_ = nullptr;
        stage_.reset();
    }

    // Starts a run on level and island as the island map would, with the weapon code equipped.
    GameScene* start(int level, int island, int weapon = 1) {
        if (weapon != 0) {
            equip(weapon);
        }
        LevelManager::setCurrentLevel(level);
        LevelManager::setCurrentIsland(island);
        LevelsInfo::getInstance()->reset();
        scene_ = GameScene::createScene();
        return stage_->show(scene_.get());
    }

    // Gives the scene an island of its own to serve (kept alive by the fixture).
    void serve(const std::vector<float>& waits) {
        island_ = makeIsland(scene_->progress().getLevel(), scene_->progress().getIsland(), waits);
        GameSceneProbe::serveIsland(scene_.get(), island_.get());
    }

    void ticks(int n) { stage_->ticks(n); }
    void seconds(float s) { stage_->seconds(s); }
    engine::HeadlessHost& host() { return stage_->host(); }

    engine::PhysicsBody* captainBody() const {
        return static_cast<engine::PhysicsBody*>(scene_->getCaptain()->getPhysicsBody());
    }

    std::vector<std::string> effects() const {
        return engine::SoundPlayer::instance().playedEffects();
    }

    static void equip(int weapon);

    std::optional<HeadlessStage> stage_;
    engine::RefPtr<GameScene> scene_;
    engine::RefPtr<IslandInfo> island_;
};

}  // namespace gametest
