#pragma once

// A headless engine with a fresh data folder, a fixed seed and a running plain scene, for the
// scenarios of the HUD, its overlays, the fairy and the angel.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/SoundPlayer.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Stage.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/Settings.h"

// A bare headless engine with a running plain scene, for tests without a fixture.
struct GuiTestStageHost {
    GuiTestStageHost() {
        engine::Random::seed(20261223);
        scene = engine::Scene::create();
        engine::Stage::instance().runWithScene(scene);
        engine::Stage::instance().applySceneChanges();
    }
    engine::HeadlessHost host{1920, 1080};
    engine::Scene* scene = nullptr;
};

class GuiTestStage : public ::testing::Test {
protected:
    // Width and height of the frame in pixels; the visible area is 1920 wide.
    virtual int framePixelsWide() const { return 1920; }
    virtual int framePixelsHigh() const { return 1080; }

    void SetUp() override {
        static int counter = 0;
        folder_ = std::filesystem::temp_directory_path() /
                  ("brinehook-gui-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        engine::Settings::close();
        engine::Settings::setDataDirectory(folder_.string());
        engine::Random::seed(20261223);
        host.emplace(framePixelsWide(), framePixelsHigh());
        sound().setBackgroundMusicVolume(1.0f);
        sound().setEffectsVolume(1.0f);
        sound().setMuted(false);
        sound().clearPlayed();
        scene = engine::Scene::create();
        engine::Stage::instance().runWithScene(scene);
        engine::Stage::instance().applySceneChanges();
    }

    void TearDown() override {
        host.reset();
        sound().setBackgroundMusicVolume(1.0f);
        sound().setEffectsVolume(1.0f);
        sound().setMuted(false);
        engine::Settings::close();
        engine::Settings::setDataDirectory("");
        std::filesystem::remove_all(folder_);
    }

    // Files a plain picture of the given size under an asset path, so that the layout does not
    // depend on the pictures of the asset tree.
public:
    static void placeholder(const std::string& path, int width, int height) {
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width * height * 4), 200);
        engine::TextureCache::instance().addTexture(
            path, engine::Texture::createWithRgba(width, height, rgba.data(), path));
    }

protected:
    static engine::SoundPlayer& sound() { return engine::SoundPlayer::instance(); }

    // Runs the engine for a number of seconds of play, tick by tick.
    void runSeconds(float seconds) {
        const int ticks = static_cast<int>(seconds * 120.0f + 0.5f);
        host->tick(ticks);
    }

    // How often an effect was asked for since the last clearPlayed.
    static int timesPlayed(const std::string& path) {
        int count = 0;
        for (const std::string& played : sound().playedEffects()) count += played == path;
        return count;
    }

    engine::Size visibleSize() const { return engine::Stage::instance().getVisibleSize(); }
    engine::Vec2 centre() const {
        const engine::Size size = visibleSize();
        return {size.width / 2.0f, size.height / 2.0f};
    }

    std::filesystem::path folder_;
    std::optional<engine::HeadlessHost> host;
    engine::Scene* scene = nullptr;
};
