/*
 * Hangs one player into the application's loop, where it watches the run, taps its way through the
 * menus if asked to play, and prints JSON at the end. beforeTick() does the bookkeeping first
 * (memory, costs, scene changes, level ends) and acts only after that, so a run that is merely
 * watched gets the same counts. shouldStop() compares those counts and RunStats with the flags
 * from the command line. The loop's hooks reach the player through theAutoplayer(), so its state
 * has to be set up before they are installed.
 */
#include "app/autoplay/Autoplayer.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/GameOptions.h"
#include "app/LoadingScene.h"
#include "app/autoplay/ButtonFinder.h"
#include "app/autoplay/MenuWalker.h"
#include "engine/base/Random.h"
#include "engine/core/Stage.h"
#include "engine/platform/Application.h"
#include "engine/platform/RunCosts.h"
#include "engine/ui/Button.h"
#include "game/GameScene.h"
#include "game/RunStats.h"
#include "scenes/LevelEndScene.h"
#include "scenes/LevelSelectionScene.h"

namespace autoplay {

namespace {

// A menu tap, then a pause long enough for the scene to answer (a fade, a boat sailing).
constexpr long long kMenuTapGap = 45;
// The first moments of a scene belong to its entrance.
constexpr long long kSceneSettleTicks = 60;
// The memory once the first seconds of play have loaded their pictures and sounds.
constexpr long long kWarmTicks = 1200;
// A novice takes in what comes into view 300 ms after it does.
constexpr long long kNoviceReactionTicks = 36;

// Text as a JSON string's inside: SDL's and the GL driver's names are outside text.
std::string jsonText(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) >= 0x20) {
            // Control characters are dropped, not escaped. The cast matters where char is signed:
            // the bytes of a non-ASCII letter would be negative there and fall out as well.
            out += c;
        }
    }
    return out;
}

Autoplayer& theAutoplayer() {
    // One object for the whole program, so the hooks need no capture and hold no pointer of their
    // own.
    static Autoplayer player;
    return player;
}

}  // namespace

void Autoplayer::installIfAsked(const GameOptions& options, bool watchRun, bool printWatched) {
    engine::Application* app = engine::Application::instance();
    if (!app) return;
    if (!options.autoplay && !options.reportStartup && !watchRun) return;
    Autoplayer& player = theAutoplayer();
    // Starts from a fresh object, so that no count or flag of an earlier installation lives on. It
    // has to come before the fields below are set.
    player = Autoplayer{};
    player.installed_ = true;
    player.enabled_ = options.autoplay;
    player.printSummary_ = options.autoplay || printWatched;
    player.untilLevelEnd_ = options.untilLevelEnd;
    player.novice_ = options.autoplayStyle == "novice";
    if (player.novice_) {
        player.sight_.setReactionTicks(kNoviceReactionTicks);
        // Its own stream, so that its misses do not change what the game draws; the same seed
        // gives the same misses.
        player.aimNoise_.seed(
            static_cast<std::mt19937::result_type>(engine::Random::currentSeed()));
    }
    player.untilGameOver_ = options.untilGameOver;
    player.untilIslandEnd_ = options.untilIslandEnd;
    player.reportStartup_ = options.reportStartup;
    // The summary mixes these statistics with the player's own counts, so both start from zero
    // together.
    RunStats::reset();
    app->setLoopHooks({[] { theAutoplayer().beforeTick(); },
                       [] { return theAutoplayer().shouldStop(); },
                       [] {
                           const Autoplayer& p = theAutoplayer();
                           if (p.reportStartup_) p.printStartup();
                           if (p.printSummary_) p.printSummary();
                       }});
}

void Autoplayer::beforeTick() {
    ++ticks_;
    if (ticks_ == 1) rssStartKb_ = engine::RunCosts::residentKb();
    if (ticks_ == kWarmTicks) rssWarmKb_ = engine::RunCosts::residentKb();
    // This runs before the tick, so the scene found here is the one the coming tick belongs to,
    // while the measured costs are still those of the tick before.
    engine::Scene* scene = engine::Stage::instance().getRunningScene();
    // The tick just run belonged to the scene running before it (which may be gone now).
    if (ticks_ > 1) measurePlay(lastTickInPlay_);
    lastTickInPlay_ = dynamic_cast<const GameScene*>(scene) != nullptr;
    // Only the addresses are compared. The old scene may be gone already and must not be
    // dereferenced.
    if (scene != lastScene_) {
        lastScene_ = scene;
        sceneTicks_ = 0;
        menuTaps_ = 0;
    } else {
        ++sceneTicks_;
    }
    if (reportStartup_) watchStartup(scene);
    if (!scene) return;

    if (auto* game = dynamic_cast<GameScene*>(scene)) inView_.look(game);
    if (dynamic_cast<LevelEndScene*>(scene)) levelEndSeen_ = true;
    // A level end counts only once the map is back, and clearing the flag makes it count once,
    // however long the map stays.
    if (levelEndSeen_ && dynamic_cast<LevelSelectionScene*>(scene)) {
        // Paid out and back on the map.
        levelEndSeen_ = false;
        ++levelEnds_;
    }
    // Everything above also serves a run that is only watched; what follows touches the screen.
    if (!enabled_) return;
    // A finger still down is lifted first and the tick ends there, so press and release fall in
    // different ticks.
    if (hand_.liftIfDown()) return;
    act(scene);
}

void Autoplayer::measurePlay(bool inPlay) {
    const engine::Application* app = engine::Application::instance();
    if (!app) return;
    const engine::RunCosts& costs = app->getRunCosts();
    const bool frameDrawn = costs.framesDrawn != play_.framesSeen;
    // Brought up to date before the return below, in menus too. Otherwise a frame drawn in a menu
    // would look new at the first play tick and be charged to play.
    play_.framesSeen = costs.framesDrawn;
    if (!inPlay) return;
    constexpr long long kCpuHitchUs = 2000;
    play_.tickCpuUsMax = std::max(play_.tickCpuUsMax, costs.lastTickCpuUs);
    if (costs.lastTickCpuUs > kCpuHitchUs) ++play_.ticksOver2msCpu;
    play_.tickWallUsMax = std::max(play_.tickWallUsMax, costs.lastTickWallUs);
    if (frameDrawn) play_.frameWallUsMax = std::max(play_.frameWallUsMax, costs.lastFrameWallUs);
}

bool Autoplayer::shouldStop() const {
    // With only the start-up report asked for, the run is over when loading is. With the player
    // on, the flags below decide, and without any of them it goes on.
    if (reportStartup_ && !enabled_) return loadingDoneTicks_ >= 0;
    if (!enabled_) return false;
    if (untilGameOver_ && RunStats::get().gameOvers > 0) return true;
    if (untilLevelEnd_ && levelEnds_ > 0) return true;
    if (untilIslandEnd_ && RunStats::get().islandsFinished > 0) return true;
    return false;
}

void Autoplayer::act(engine::Scene* scene) {
    // Play has its own timing and skips the menu waits below.
    if (auto* game = dynamic_cast<GameScene*>(scene)) {
        playGame(game);
        return;
    }
    // Both waits must be over. As 36 ticks are 300 ms, the 60 after a scene change are half a
    // second and the 45 after a tap 375 ms.
    if (sceneTicks_ < kSceneSettleTicks || ticks_ < nextMenuTap_) return;
    walkMenus(scene);
}

void Autoplayer::pressButton(engine::Button* button) {
    if (!isPressable(button)) return;
    hand_.tap(screenCentreOf(button));
    nextMenuTap_ = ticks_ + kMenuTapGap;
}

void Autoplayer::walkMenus(engine::Scene* scene) {
    engine::Button* chosen = MenuWalker::choose(scene, sceneTicks_, menuTaps_);
    // The walker may have nothing to press yet. menuTaps_ must not rise then, since choose() gets
    // it as the number of buttons pressed on this scene.
    if (!isPressable(chosen)) return;
    pressButton(chosen);
    ++menuTaps_;
}

void Autoplayer::watchStartup(engine::Scene* scene) {
    // The first sighting stays; later ticks must not overwrite the time.
    if (loadingDoneTicks_ >= 0) return;
    auto* loading = dynamic_cast<LoadingScene*>(scene);
    // LoadingScene shows this button only after its last loading step, so seeing it means that the
    // loading is done.
    if (loading && loading->nextButton && loading->nextButton->isVisible()) {
        loadingDoneTicks_ = ticks_;
        if (auto* app = engine::Application::instance()) {
            loadingDoneSeconds_ = app->secondsSinceLaunch();
            loadingLongestTickUs_ = app->getRunCosts().ticks.maximum();
        }
    }
}

void Autoplayer::printStartup() const {
    engine::Application* app = engine::Application::instance();
    // A negative time means not known. It is printed as -1.0, without the factor of 1000, so that
    // it cannot pass for a measured value.
    const double firstFrame = app ? app->getRunCosts().firstFrameSeconds : -1.0;
    const std::string renderer = app ? app->getRunCosts().renderer : std::string();
    const std::string reason = app ? app->getRunCosts().rendererReason : std::string();
    std::printf(
        "{\"first_frame_ms\": %.1f, \"loading_done_ms\": %.1f, \"loading_done_ticks\": %lld, "
        "\"loading_tick_us_max\": %lld, \"renderer\": \"%s\", \"renderer_reason\": \"%s\"}\n",
        firstFrame < 0 ? -1.0 : firstFrame * 1000.0,
        loadingDoneSeconds_ < 0 ? -1.0 : loadingDoneSeconds_ * 1000.0, loadingDoneTicks_,
        loadingLongestTickUs_, jsonText(renderer).c_str(), jsonText(reason).c_str());
    std::fflush(stdout);
}

std::string Autoplayer::gameSummary() {
    const Autoplayer& p = theAutoplayer();
    if (!p.installed_) return {};
    const RunStats& stats = RunStats::get();
    std::string livesLostTo;
    for (const auto& [cause, count] : stats.livesLostTo) {
        if (!livesLostTo.empty()) livesLostTo += ", ";
        livesLostTo += "\"" + cause + "\": " + std::to_string(count);
    }
    // Holds at most 767 characters, so the two lists that grow with the run are built as strings
    // and joined on at the end.
    char text[768];
    std::snprintf(text, sizeof text,
                  "{\"ticks\": %lld, \"islands_finished\": %lld, \"level_ends\": %lld, "
                  "\"lives_lost\": %lld, \"game_overs\": %lld, \"kills\": %lld, \"spawned\": %lld, "
                  "\"score\": %lld, \"coins\": %lld, %s, \"lives_lost_to\": {",
                  p.ticks_, stats.islandsFinished, p.levelEnds_, stats.livesLost, stats.gameOvers,
                  stats.kills, stats.spawned, stats.score, stats.coins,
                  p.inView_.summary().c_str());
    std::string islands;
    for (const RunStats::IslandScore& scored : stats.islandScores) {
        if (!islands.empty()) islands += ", ";
        islands += "{\"island\": \"" + std::to_string(scored.level) + "-" +
                   std::to_string(scored.island) +
                   "\", \"island_points\": " + std::to_string(scored.score) +
                   ", \"island_highest\": " + std::to_string(scored.highest) + "}";
    }
    return text + livesLostTo + "}, \"island_scores\": [" + islands + "]}";
}

void Autoplayer::printSummary() const {
    engine::Application* app = engine::Application::instance();
    if (!app) return;
    const engine::RunCosts& costs = app->getRunCosts();
    std::string summary = gameSummary();
    // The text must not be empty for this. Through the hooks it never is, as installed_ is set
    // before they are.
    summary.pop_back();  // the closing brace: what it cost follows
    std::printf(
        "%s, \"tick_us_median\": %lld, \"tick_us_p99\": %lld, \"tick_us_max\": %lld, "
        "\"frame_us_median\": %lld, \"frame_us_p99\": %lld, \"peak_rss_kb\": %ld, "
        "\"rss_start_kb\": %ld, \"rss_warm_kb\": %ld, \"rss_end_kb\": %ld, "
        "\"tick_cpu_us_max\": %lld, \"ticks_over_2ms_cpu\": %lld, \"tick_wall_us_max\": %lld, "
        "\"frame_wall_us_max\": %lld, \"renderer\": \"%s\"}\n",
        summary.c_str(), costs.ticks.percentile(0.5), costs.ticks.percentile(0.99),
        costs.ticks.maximum(), costs.frames.percentile(0.5), costs.frames.percentile(0.99),
        engine::RunCosts::peakResidentKb(), rssStartKb_, rssWarmKb_, engine::RunCosts::residentKb(),
        play_.tickCpuUsMax, play_.ticksOver2msCpu, play_.tickWallUsMax, play_.frameWallUsMax,
        jsonText(costs.renderer).c_str());
    // Pushes the line out at once, so that a reader at the other end of a pipe need not wait for
    // the buffer to fill.
    std::fflush(stdout);
}

}  // namespace autoplay
