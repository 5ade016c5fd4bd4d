#include "app/AppDelegate.h"

#include "app/LoadingScene.h"
#include "app/autoplay/Autoplayer.h"
#include "engine/base/Log.h"
#include "engine/core/Stage.h"
#include "engine/platform/Application.h"
#include "engine/storage/Advertising.h"
#include "game/GameScene.h"
#include "game/PlayStart.h"
#include "scenes/LevelSelectionScene.h"

using namespace engine;

SurfaceAttributes AppDelegate::surfaceAttributes() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

std::string AppDelegate::windowIconPath() const {
    return "images/Pirate/Heads/head1.png";
}

bool AppDelegate::applicationDidFinishLaunching() {
    Stage& stage = Stage::instance();
    if (!stage.hasView()) {
        Application* application = Application::instance();
        if (!application || !application->createView("Brinehook")) return false;
    }
    stage.setFrameInterval(1.0 / 120.0);
    stage.setDesignResolution(1920.0f, 1080.0f);
    Application* application = Application::instance();
    const std::string play = application ? application->getOptions().play : std::string();
    int level = 0;
    int island = 0;
    if (!play.empty() && !PlayStart::parseLevelIsland(play, level, island)) {
        reportProblem("--play wants a level 1-3 and an island 1-5 such as 1-1, not \"" + play +
                      "\"");
    }
    if (level > 0) {
        // The map lies below the game, so that going home from the run lands on it.
        GameScene* game = PlayStart::createGameFor(level, island);
        stage.runWithScene(LevelSelectionScene::createLevelSelectionScene());
        stage.pushScene(game);
    } else {
        stage.runWithScene(LoadingScene::create());
    }
    autoplay::Autoplayer::installIfAsked();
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
