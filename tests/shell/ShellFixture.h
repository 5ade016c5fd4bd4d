#pragma once

// Menu scenes in a headless stage with a fixed seed and a fresh data folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/SoundPlayer.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Stage.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/storage/Settings.h"

namespace shelltest {

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override { open(1920, 1080); }

    void TearDown() override {
        host_.reset();
        engine::AutoreleasePool::drain();
        engine::Settings::close();
        engine::Settings::setDataDirectory("");
        std::filesystem::remove_all(folder_);
    }

    void open(int widthPx, int heightPx) {
        folder_ = std::filesystem::temp_directory_path() /
                  ("brinehook-shell-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        engine::Settings::setDataDirectory(folder_.string());
        engine::Random::seed(4321);
        host_ = std::make_unique<engine::HeadlessHost>(widthPx, heightPx);
        engine::SoundPlayer::instance().clearPlayed();
        engine::SoundPlayer::instance().setMuted(false);
    }

    // Runs the scene as the only one on the stage.
    template <class T>
    T* show(T* scene) {
        engine::Stage& stage = engine::Stage::instance();
        if (stage.getRunningScene()) {
            stage.replaceScene(scene);
        } else {
            stage.runWithScene(scene);
        }
        engine::Stage::instance().applySceneChanges();
        return scene;
    }

    void ticks(int n) { host_->tick(n); }
    void seconds(float s) { host_->tick(static_cast<int>(s * 120.0f + 0.5f)); }

    // A tap on the middle of a node, as the mouse would give it.
    void tap(engine::Node* node) { host_->tap(node->getWorldPosition()); }

    engine::Scene* running() const { return engine::Stage::instance().getRunningScene(); }
    template <class T>
    T* runningAs() const {
        return dynamic_cast<T*>(running());
    }
    std::size_t sceneCount() const { return engine::Stage::instance().getSceneCount(); }

    std::filesystem::path folder_;
    std::unique_ptr<engine::HeadlessHost> host_;
};

}  // namespace shelltest
