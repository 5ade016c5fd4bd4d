#pragma once

#include <random>
#include <string>

#include "app/autoplay/CaptainInView.h"
#include "app/autoplay/Hand.h"
#include "app/autoplay/Sight.h"
#include "app/autoplay/ThrowPlanner.h"
#include "data/GameRules.h"

namespace engine {
class Button;
class Scene;
}  // namespace engine

class Captain;
class GameScene;
struct GameOptions;

namespace autoplay {

// The built-in player. It sees what a player sees (the running scene, the buttons shown, where
// the captain and the creatures are) and acts only by touching the screen: throws towards a
// point, taps on the HUD's attack and pause buttons, taps on the menu buttons. It walks the
// whole game from the loading scene, or plays from wherever --play put it.
//
// installIfAsked() hangs it into the application's loop when the command line asks for
// --autoplay (and the start-up report for --report-startup). Headless, it stops as the flags say
// and prints a one-line JSON summary of the run. "--autoplay novice" plays with a person's
// limits instead of a machine's: it reacts 300 ms after something comes into view, knows
// nothing of what has not, misses its aim by a normal error of 60 units, throws at most twice a
// second and goes for the parrot's weapon only when the rope reaches it. These limits are fixed
// (they measure how hard the game is for a newcomer) and are not to be tuned. A recorded or
// replayed run has it watch without playing, for the same summary.
class Autoplayer {
public:
    // watchRun: installed without --autoplay too, to keep the summary of a person's run (a
    // recorded or replayed one); printWatched: print that summary at the end as --autoplay does.
    static void installIfAsked(const GameOptions& options, bool watchRun = false,
                               bool printWatched = false);
    // The game's side of the summary (no times, no memory), as one JSON object; the same for
    // the same run tick for tick. Empty when the player is not installed.
    static std::string gameSummary();

    void beforeTick();
    bool shouldStop() const;
    void printSummary() const;

private:
    void act(engine::Scene* scene);
    void playGame(GameScene* game);
    void traceLook(const Captain* captain, engine::Vec2 at, engine::Vec2 velocity);
    // A tap on what the menu screen suggests (see MenuWalker).
    void walkMenus(engine::Scene* scene);
    void pressButton(engine::Button* button);

    // The aim of a throw, missed as a person misses it.
    engine::Vec2 aimedAt(engine::Vec2 point);

    Hand hand_;
    bool novice_ = false;
    std::mt19937 aimNoise_;
    CaptainInView inView_;
    Sight sight_;
    ThrowPlanner planner_;
    int tracedLives_ = kMaxLives;
    long long ticks_ = 0;
    long long levelEnds_ = 0;
    long long sceneTicks_ = 0;  // ticks since the running scene changed
    const engine::Scene* lastScene_ = nullptr;
    long long nextMenuTap_ = 0;
    long long nextThrow_ = 0;
    long long nextAttack_ = 0;
    int menuTaps_ = 0;  // buttons the menu walk pressed on the running scene
    bool levelEndSeen_ = false;
    bool untilLevelEnd_ = false;
    bool untilGameOver_ = false;
    bool untilIslandEnd_ = false;
    bool installed_ = false;
    bool enabled_ = false;  // plays; otherwise it only watches
    bool printSummary_ = false;
    // The rss at the start (after the first tick) and once the first seconds have loaded.
    long rssStartKb_ = 0;
    long rssWarmKb_ = 0;
    // What play cost: the longest play tick by the main thread's CPU time and by wall time,
    // the play ticks over 2 ms of CPU, and the longest frame drawn in play.
    struct PlayCosts {
        long long tickCpuUsMax = 0;
        long long ticksOver2msCpu = 0;
        long long tickWallUsMax = 0;
        long long frameWallUsMax = 0;
        long long framesSeen = 0;
    };
    PlayCosts play_;
    bool lastTickInPlay_ = false;
    // Counts the tick just run (and a frame drawn after it) when it was a play tick.
    void measurePlay(bool inPlay);
    // Start-up report.
    bool reportStartup_ = false;
    double loadingDoneSeconds_ = -1.0;
    long long loadingDoneTicks_ = -1;
    long long loadingLongestTickUs_ = -1;  // the longest tick until then
    void watchStartup(engine::Scene* scene);
    void printStartup() const;
};

}  // namespace autoplay
