#include "app/AppDelegate.h"

#include "app/ShowcaseScene.h"
#include "engine/base/Log.h"
#include "engine/core/Stage.h"
#include "engine/platform/Application.h"
#include "engine/storage/Advertising.h"
#include "game/GameScene.h"
#include "game/PlayStart.h"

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
        stage.runWithScene(PlayStart::createGameFor(level, island));
    } else {
        // The loading scene takes this place once it exists.
        stage.runWithScene(ShowcaseScene::create());
    }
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
