#include "app/AppDelegate.h"

#include <algorithm>

#include "app/LoadingScene.h"
#include "app/ShellScenes.h"
#include "app/Version.h"
#include "app/autoplay/Autoplayer.h"
#include "data/LevelsInfo.h"
#include "data/PlayerSettings.h"
#include "data/TolvanI18n.h"
#include "engine/core/Stage.h"
#include "engine/platform/Application.h"
#include "engine/platform/CommandLine.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/Advertising.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Button.h"
#include "game/GameScene.h"
#include "game/PlayStart.h"
#include "scenes/LevelEndScene.h"
#include "scenes/LevelSelectionScene.h"
#include "scenes/StoreScene.h"
#include "ui/GameFont.h"

using namespace engine;

namespace {
// The headless built-in player's throwaway data folders: brinehook-XXXXXX.
constexpr const char* kThrowawayPrefix = "brinehook";
}  // namespace

SurfaceAttributes AppDelegate::surfaceAttributes() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

void AppDelegate::addCommandLineOptions(CommandLine& commandLine) {
    options_.addTo(commandLine);
}

bool AppDelegate::commandLineRead(LaunchOptions& options, std::string& error) {
    if (!options.input.replayPath.empty() && (options_.level > 0 || options_.autoplay)) {
        // The recording says where the run starts, and its touches are the player's.
        error = std::string(options_.level > 0 ? "--play" : "--autoplay") +
                " cannot go with --replay: the recording says how the run starts";
        return false;
    }
    if (!options.start.language.empty()) {
        const auto& known = PlayerSettings::languages();
        if (std::find(known.begin(), known.end(), options.start.language) == known.end()) {
            error = "--lang knows ";
            for (std::size_t i = 0; i < known.size(); ++i) {
                error += (i == 0 ? "" : i + 1 == known.size() ? " and " : ", ") + known[i];
            }
            error += ", not \"" + options.start.language + "\"";
            return false;
        }
    }
    watchRun_ = !options.input.recordPath.empty() || !options.input.replayPath.empty();
    printWatchedRun_ = !options.input.replayPath.empty() && options.headless;
    // A headless built-in player must not touch the player's own progress, and two runs with the
    // same seed must start from the same (empty) settings: a throwaway folder, unless asked.
    // Those of runs that were killed outright are swept up first.
    ThrowawayFolder::sweepStale(kThrowawayPrefix);
    if (options_.autoplay && options.headless && options.dataDir.empty()) {
        if (!throwawayData_.create(kThrowawayPrefix)) {
            error = "no folder for the built-in player's settings";
            return false;
        }
        options.dataDir = throwawayData_.path();
    }
    return true;
}

std::vector<std::string> AppDelegate::requiredAssetFiles() const {
    // The level content, the store's offers, the preload lists and the fallback texts: without
    // any of them the game has nothing to play or show.
    return {LevelsInfo::kSequencesPath,       LevelsInfo::kLevelsPath,
            LevelsInfo::kIslandPositionsPath, StoreScene::kTablePath,
            LoadingScene::kPictureList,       LoadingScene::kSoundList,
            TolvanI18n::kFallbackPath};
}

std::string AppDelegate::versionText() const {
    return std::string("brinehook ") + gameVersion();
}

void AppDelegate::describeRecordedRun(std::map<std::string, std::string>& fields) const {
    if (options_.level > 0) {
        fields["play"] = std::to_string(options_.level) + "-" + std::to_string(options_.island);
    }
}

bool AppDelegate::takeRecordedRun(const std::map<std::string, std::string>& fields,
                                  std::string& error) {
    const auto play = fields.find("play");
    if (play != fields.end() &&
        !PlayStart::parseLevelIsland(play->second, options_.level, options_.island)) {
        error = "the recorded start \"" + play->second + "\" is no level and island";
        return false;
    }
    return true;
}

std::string AppDelegate::runSummary() const {
    return autoplay::Autoplayer::gameSummary();
}

std::string AppDelegate::windowIconPath() const {
    // The captain with all his lives: the same face as the desktop menus' icon.
    return "images/Pirate/Heads/head6.png";
}

bool AppDelegate::applicationDidFinishLaunching() {
    Stage& stage = Stage::instance();
    // The first screen's pictures are decoded while the view is made.
    LoadingScene::markPicturesShownForAWhile();
    if (options_.level <= 0) LoadingScene::preloadFirstPictures();
    // A run straight into an island has no loading scene: the workers decode what it would have
    // (the listed pictures, every creature's atlas) while the first frames play, so that none is
    // decoded in a play tick.
    if (options_.level > 0)
        TextureCache::instance().preload(LoadingScene::picturesKeptForTheSession());
    if (!stage.hasView()) {
        Application* application = Application::instance();
        if (!application || !application->createView("Brinehook")) return false;
    }
    stage.setFrameInterval(1.0 / 120.0);
    stage.setDesignResolution(1920.0f, 1080.0f);
    Button::setDefaultTitleFont(kGameFont);
    GameScene::setLevelEndSceneMaker(&LevelEndScene::createFor);
    registerShellScenes();
    Application* application = Application::instance();
    // --lang chooses for this run only; else the language the player chose in the settings.
    if (!application || application->getOptions().start.language.empty()) {
        PlayerSettings::applyStoredLanguage();
    }
    PlayerSettings::applySound();
    if (options_.level > 0) {
        // The map lies below the game, so that going home from the run lands on it.
        GameScene* game = PlayStart::createGameFor(options_.level, options_.island);
        stage.runWithScene(LevelSelectionScene::createLevelSelectionScene());
        stage.pushScene(game);
    } else {
        stage.runWithScene(LoadingScene::create());
    }
    // Said on screen once, in the player's language, the first tick after it arises.
    stage.addTickHook([](float) {
        const Settings::Keeping problem = Settings::takeNewKeepingProblem();
        Application* running = Application::instance();
        if (problem != Settings::Keeping::Saved && running)
            running->showNotice(TolvanI18n::tr(Settings::noticeKey(problem)), kGameFont, 8.0);
    });
    autoplay::Autoplayer::installIfAsked(options_, watchRun_, printWatchedRun_);
    Advertising::initialize();
    Advertising::cache("home");
    Advertising::cache("gameover");
    return true;
}

void AppDelegate::pauseRunningGame() {
    // The built-in player's demo has nobody to come back to it.
    if (options_.autoplay) return;
    // Before the first tick nobody has seen the run: a window manager may hide and show a new
    // window once while it takes it over, and that is no reason to pause.
    if (Stage::instance().getTickCount() == 0) return;
    if (Scene* running = Stage::instance().getRunningScene()) running->onFocusLost();
}

void AppDelegate::applicationDidEnterBackground() {
    // Going to the background loses the focus first, which pauses a run: the pause menu is what
    // the player finds on coming back.
    Stage::instance().stopAnimation();
}

void AppDelegate::applicationDidLoseFocus() {
    pauseRunningGame();
}

void AppDelegate::applicationDidSaveScreenshot(const std::string&) {
    if (Application* application = Application::instance()) {
        application->showNotice(TolvanI18n::tr("screenshotSaved"), kGameFont, 2.0);
    }
}

void AppDelegate::applicationWillEnterForeground() {
    Stage::instance().startAnimation();
}
