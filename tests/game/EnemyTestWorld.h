/*
 * Gives each test a new headless stage with a scene already showing, and leaves the scene, its
 * physics world and the target in plain pointers. Tests add nodes to the scene, advance time
 * through tick() and then read bodies or played sounds through the two lookup helpers. The
 * engine's singletons are reached only after the stage is built, and those pointers serve only
 * until it is torn down.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/audio/SoundPlayer.h"
#include "engine/base/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Stage.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/storage/Settings.h"
#include "support/HeadlessStage.h"

// A headless stage (tests/support/HeadlessStage.h) running a plain physics scene with the game's
// gravity, a fixed seed, a throw-away settings folder and a stand-in captain node for enemies to
// aim at.
class EnemyTestWorld : public ::testing::Test {
protected:
    static constexpr float kTick = 1.0f / 120.0f;
    static constexpr float kGameGravity = 3920.0f;

    // The stage comes first because the scene, the world and the visible size all rely on a
    // running engine. A fatal failure here makes GoogleTest skip the test body.
    void SetUp() override {
        stage_.emplace(HeadlessStage::Options{
            .name = "enemy-test", .seed = 20261223, .widthPx = 1920, .heightPx = 768});
        ASSERT_TRUE(host().isReady());
        scene = engine::Scene::create();
        world = engine::PhysicsWorld::create();
        world->setGravity({0.0f, -kGameGravity});
        scene->setWorld(world);
        target = engine::Node::create();
        target->setPosition(-5000.0f, 600.0f);
        scene->addChild(target);
        stage_->show(scene);
        W = engine::Stage::instance().getVisibleSize().width;
        H = engine::Stage::instance().getVisibleSize().height;
    }

    void TearDown() override { stage_.reset(); }

    // Gives null when the node's body is absent or of another type, so check before use.
    static engine::PhysicsBody* bodyOf(engine::Node* node) {
        return dynamic_cast<engine::PhysicsBody*>(node->getPhysicsBody());
    }

    // Compares whole paths and counts every recorded play, so take a difference to measure one
    // step.
    int effectCount(const std::string& path) const {
        int count = 0;
        for (const auto& effect : engine::SoundPlayer::instance().playedEffects()) {
            if (effect == path) ++count;
        }
        return count;
    }

    void tick(int n = 1) { stage_->ticks(n); }
    engine::HeadlessHost& host() { return stage_->host(); }

    engine::Scene* scene = nullptr;
    engine::PhysicsWorld* world = nullptr;
    engine::Node* target = nullptr;
    float W = 0.0f;
    float H = 0.0f;

private:
    std::optional<HeadlessStage> stage_;
};
