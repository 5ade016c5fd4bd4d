#include "app/AppDelegate.h"

#include "app/LoadingScene.h"
#include "app/autoplay/Autoplayer.h"
#include "engine/core/Stage.h"
#include "engine/platform/Application.h"
#include "engine/platform/CommandLine.h"
#include "engine/storage/Advertising.h"
#include "game/GameScene.h"
#include "game/PlayStart.h"
#include "scenes/LevelSelectionScene.h"

using namespace engine;

SurfaceAttributes AppDelegate::surfaceAttributes() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

void AppDelegate::addCommandLineOptions(CommandLine& commandLine) {
    options_.addTo(commandLine);
}

bool AppDelegate::commandLineRead(LaunchOptions& options, std::string& error) {
    // A headless built-in player must not touch the player's own progress, and two runs with the
    // same seed must start from the same (empty) settings: a throwaway folder, unless asked.
    if (options_.autoplay && options.headless && options.dataDir.empty()) {
        if (!throwawayData_.create("brinehook")) {
            error = "no folder for the built-in player's settings";
            return false;
        }
        options.dataDir = throwawayData_.path();
    }
    return true;
}

std::string AppDelegate::windowIconPath() const {
    return "images/Pirate/Heads/head1.png";
}

bool AppDelegate::applicationDidFinishLaunching() {
    Stage& stage = Stage::instance();
    // The first screen's pictures are decoded while the view is made.
    if (options_.level <= 0) LoadingScene::preloadFirstPictures();
    if (!stage.hasView()) {
        Application* application = Application::instance();
        if (!application || !application->createView("Brinehook")) return false;
    }
    stage.setFrameInterval(1.0 / 120.0);
    stage.setDesignResolution(1920.0f, 1080.0f);
    if (options_.level > 0) {
        // The map lies below the game, so that going home from the run lands on it.
        GameScene* game = PlayStart::createGameFor(options_.level, options_.island);
        stage.runWithScene(LevelSelectionScene::createLevelSelectionScene());
        stage.pushScene(game);
    } else {
        stage.runWithScene(LoadingScene::create());
    }
    autoplay::Autoplayer::installIfAsked(options_);
    Advertising::initialize();
    Advertising::cache("home");
    Advertising::cache("gameover");
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    Stage::instance().stopAnimation();
}

void AppDelegate::applicationWillEnterForeground() {
    Stage::instance().startAnimation();
}
