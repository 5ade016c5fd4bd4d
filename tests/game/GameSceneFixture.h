#pragma once

// A game scene running in a headless stage with a fixed seed and a fresh data folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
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

namespace gametest {

constexpr float kTick = 1.0f / 120.0f;

// A plain game object the tests place and mark by hand.
class TestObject : public BaseGameObject {
public:
    static TestObject* create(int score, bool counted = true) {
        return engine::createWith<TestObject>([&](TestObject* object) {
            if (!object->engine::Sprite::init()) return false;
            object->score = score;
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
        folder_ = std::filesystem::temp_directory_path() /
                  ("brinehook-game-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        engine::Settings::setDataDirectory(folder_.string());
        engine::Random::seed(1234);
        host_ = std::make_unique<engine::HeadlessHost>(1920, 1080);
        engine::SoundPlayer::instance().clearPlayed();
        engine::SoundPlayer::instance().setMuted(false);
        // As the program's start-up wires it: island 5 hands over to the level-end scene.
        GameScene::setLevelEndSceneMaker(&LevelEndScene::createFor);
    }

    void TearDown() override {
        scene_ = nullptr;
        host_.reset();
        engine::AutoreleasePool::drain();
        engine::Settings::close();
        engine::Settings::setDataDirectory("");
        std::filesystem::remove_all(folder_);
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
        engine::Stage& stage = engine::Stage::instance();
        if (stage.getRunningScene()) {
            stage.replaceScene(scene_.get());
        } else {
            stage.runWithScene(scene_.get());
        }
        stage.applySceneChanges();
        return scene_.get();
    }

    // Gives the scene an island of its own to serve (kept alive by the fixture).
    void serve(const std::vector<float>& waits) {
        island_ = makeIsland(scene_->getLevel(), scene_->getIsland(), waits);
        scene_->serveIsland(island_.get());
    }

    void ticks(int n) { host_->tick(n); }
    void seconds(float s) { host_->tick(static_cast<int>(s * 120.0f + 0.5f)); }

    engine::PhysicsBody* captainBody() const {
        return static_cast<engine::PhysicsBody*>(scene_->getCaptain()->getPhysicsBody());
    }

    std::vector<std::string> effects() const {
        return engine::SoundPlayer::instance().playedEffects();
    }

    static void equip(int weapon);

    std::filesystem::path folder_;
    std::unique_ptr<engine::HeadlessHost> host_;
    engine::RefPtr<GameScene> scene_;
    engine::RefPtr<IslandInfo> island_;
};

}  // namespace gametest
