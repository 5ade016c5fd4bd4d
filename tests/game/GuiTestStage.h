#pragma once

// A headless engine (tests/support/HeadlessStage.h) with a fresh data folder, a fixed seed and a
// running plain scene, for the scenarios of the HUD, its overlays, the fairy and the angel.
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
#include "support/HeadlessStage.h"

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
        stage_.emplace(HeadlessStage::Options{.name = "gui",
                                              .seed = 20261223,
                                              .widthPx = framePixelsWide(),
                                              .heightPx = framePixelsHigh()});
        host = &stage_->host();
        sound().setBackgroundMusicVolume(1.0f);
        sound().setEffectsVolume(1.0f);
        sound().setMuted(false);
        scene = engine::Scene::create();
        stage_->show(scene);
    }

    void TearDown() override {
        host = nullptr;
        stage_.reset();
        sound().setBackgroundMusicVolume(1.0f);
        sound().setEffectsVolume(1.0f);
        sound().setMuted(false);
    }

    // Files a plain picture of the given size under an asset path, so that the layout does not
    // depend on the pictures of the asset tree.
public:
    static void placeholder(const std::string& path, int width, int height) {
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width * height * 4), 200);
        engine::TextureCache::instance().addTexture(
            path, engine::Texture::createWithRgba(width, height, rgba.data(), path));
    }
    // The pause menu's pictures, as plain pictures of fixed sizes.
    static void placeholderPauseMenu() {
        placeholder("images/UI/PauseMenu/colorLayer.png", 1200, 800);
        placeholder("images/UI/PauseMenu/map.png", 1000, 700);
        for (const char* name : {"restart", "play", "home", "soundSkull"}) {
            placeholder(std::string("images/UI/PauseMenu/") + name + ".png", 150, 150);
        }
        placeholder("images/UI/PauseMenu/sound.png", 60, 40);
        placeholder("images/UI/PauseMenu/dottedLine.png", 300, 10);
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

    std::optional<HeadlessStage> stage_;
    engine::HeadlessHost* host = nullptr;
    engine::Scene* scene = nullptr;
};
