#pragma once

// Menu scenes in a headless stage (tests/support/HeadlessStage.h) with a fixed seed and a fresh
// data folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/SoundPlayer.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Stage.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/storage/Settings.h"
#include "support/HeadlessStage.h"

namespace shelltest {

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override { open(1920, 1080); }

    void TearDown() override { stage_.reset(); }

    // A fresh stage of this frame size (the one before, if any, is closed first).
    void open(int widthPx, int heightPx) {
        stage_.reset();
        stage_.emplace(HeadlessStage::Options{
            .name = "shell", .seed = 4321, .widthPx = widthPx, .heightPx = heightPx});
    }

    // Runs the scene as the only one on the stage.
    template <class T>
    T* show(T* scene) {
        return stage_->show(scene);
    }

    void ticks(int n) { stage_->ticks(n); }
    void seconds(float s) { stage_->seconds(s); }
    engine::HeadlessHost& host() { return stage_->host(); }

    // A tap on the middle of a node, as the mouse would give it.
    void tap(engine::Node* node) { host().tap(node->getWorldPosition()); }

    engine::Scene* running() const { return engine::Stage::instance().getRunningScene(); }
    template <class T>
    T* runningAs() const {
        return dynamic_cast<T*>(running());
    }
    std::size_t sceneCount() const { return engine::Stage::instance().getSceneCount(); }

    std::optional<HeadlessStage> stage_;
};

}  // namespace shelltest
