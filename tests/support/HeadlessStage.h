#pragma once

// One headless engine for one test, the way every scene test starts: a settings folder of its
// own (removed afterwards), a fixed seed, an empty list of played sounds, and a host drawing
// frames of the given size offscreen. The fixtures of the test folders build on it.
#include <unistd.h>

#include <cstdint>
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

class HeadlessStage {
public:
    struct Options {
        // Names the settings folder, with the process and a running number.
        const char* name = "test";
        std::uint64_t seed = 1234;
        int widthPx = 1920;
        int heightPx = 1080;
    };

    explicit HeadlessStage(const Options& options) : options_(options) {
        static int opened = 0;
        folder_ = std::filesystem::temp_directory_path() /
                  ("brinehook-" + std::string(options.name) + "-" + std::to_string(::getpid()) +
                   "-" + std::to_string(++opened));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        engine::Settings::close();
        engine::Settings::setDataDirectory(folder_.string());
        engine::Random::seed(options.seed);
        host_ = std::make_unique<engine::HeadlessHost>(options.widthPx, options.heightPx);
        engine::SoundPlayer::instance().clearPlayed();
        engine::SoundPlayer::instance().setMuted(false);
    }

    ~HeadlessStage() {
        host_.reset();
        engine::AutoreleasePool::drain();
        engine::Settings::close();
        engine::Settings::setDataDirectory("");
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    HeadlessStage(const HeadlessStage&) = delete;
    HeadlessStage& operator=(const HeadlessStage&) = delete;

    engine::HeadlessHost& host() { return *host_; }
    const std::filesystem::path& folder() const { return folder_; }

    // A fresh engine of the same size, for the next case of a test; the settings stay.
    void restartHost() {
        host_.reset();
        host_ = std::make_unique<engine::HeadlessHost>(options_.widthPx, options_.heightPx);
    }

    // Runs the scene as the only one on the stage, from now on.
    template <class T>
    T* show(T* scene) {
        engine::Stage& stage = engine::Stage::instance();
        if (stage.getRunningScene()) {
            stage.replaceScene(scene);
        } else {
            stage.runWithScene(scene);
        }
        stage.applySceneChanges();
        return scene;
    }

    void ticks(int n) { host_->tick(n); }
    void seconds(float s) { host_->tick(static_cast<int>(s * 120.0f + 0.5f)); }

private:
    Options options_;
    std::filesystem::path folder_;
    std::unique_ptr<engine::HeadlessHost> host_;
};
