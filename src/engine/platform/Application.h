#pragma once

#include <functional>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/input/Touch.h"

namespace engine {

class ApplicationDelegate;

// What the command line asked for.
struct LaunchOptions {
    bool help = false;
    bool headless = false;
    long long ticks = -1;  // stop after this many ticks; -1 runs until the player quits
    std::string screenshotPath;
    std::string assetDir;  // empty: the "assets" folder beside the executable
    std::string dataDir;
    std::string language;
    bool hasSeed = false;
    unsigned long long seed = 0;
    std::string play;            // "L-I": start straight in the game on level L, island I
    bool showBodies = false;     // outline every physics body on top of the frame
    bool autoplay = false;       // the built-in player plays
    bool untilLevelEnd = false;  // stop once a level end is paid out and the map is back
    bool untilGameOver = false;  // stop at the first game over
    bool reportStartup = false;  // print how long the start took
    // Headless runs draw now and then (the software renderer is slow and nobody watches), so
    // that drawing is still exercised; a soak run draws less often still.
    int headlessFrameEvery = 30;
    // With --headless: every frame drawn is also written here as frame-TICK.png, to look at a run.
    std::string filmDir;
    // "auto", "accelerated" or "software" (see RendererChoice); empty: BRINEHOOK_RENDERER says.
    std::string renderer;
};

struct RunCosts;

// A driver hung into the frame loop (the built-in player, a measuring run).
struct LoopHooks {
    std::function<void()> beforeTick;  // may inject touches
    std::function<bool()> shouldStop;  // asked after every tick
    std::function<void()> loopEnded;   // the last word, before shut-down
};

// The desktop application: reads the command line, opens the window (or an offscreen surface
// with --headless), calls the delegate, and runs the frame loop: a fixed logic tick of the
// stage's frame interval, as many ticks per drawn frame as real time asks for (up to a cap,
// after which the game slows down instead), drawing with vsync. Mouse and fingers become one
// touch, keys go to the keyboard dispatcher; F11 and Alt+Enter toggle fullscreen, F12 saves a
// screenshot; minimising stops the frame loop and restoring starts it.
class Application {
public:
    static constexpr const char* kUsage =
        "usage: brinehook [options]\n"
        "  --help             show this help and exit\n"
        "  --headless         run without a window and without sound\n"
        "  --ticks N          stop after N logic ticks (120 a second)\n"
        "  --screenshot FILE  write the last frame drawn as a PNG when the run stops\n"
        "  --assets DIR       load the game's files from DIR (default: assets beside the program)\n"
        "  --data-dir DIR     keep the player's settings in DIR\n"
        "  --lang xx          use the language with this two-letter code\n"
        "  --seed N           seed the random numbers, for a reproducible run\n"
        "  --play L-I         start straight in the game on level L, island I (e.g. 1-1)\n"
        "  --show-bodies      draw the outline of every physics body on top of the frame\n"
        "  --autoplay         let the built-in player play (with --headless: print a summary)\n"
        "  --until-level-end  with --autoplay: stop once a level end is paid out\n"
        "  --until-game-over  with --autoplay: stop at the first game over\n"
        "  --report-startup   print the time to the first frame and to the loading's end\n"
        "  --frame-every N    with --headless: draw one frame every N ticks (default 30)\n"
        "  --film DIR         with --headless: also write every frame drawn into DIR\n"
        "  --renderer KIND    auto (default), accelerated or software; also BRINEHOOK_RENDERER\n";

    // Parses argv; on a bad command line returns false and says why in error.
    static bool parseCommandLine(int argc, const char* const* argv, LaunchOptions& options,
                                 std::string& error);

    explicit Application(ApplicationDelegate& delegate);
    ~Application();
    // The running application, if any.
    static Application* instance();

    // Everything: command line, set-up, launch, loop, shut-down. Returns the exit code.
    int run(int argc, char** argv);

    // For the delegate's launch: makes the view (a window named name, or the offscreen surface
    // when headless) if there is none yet. Returns whether a view exists afterwards.
    bool createView(const std::string& name);
    bool isHeadless() const { return options_.headless; }
    const LaunchOptions& getOptions() const { return options_; }

    void toggleFullscreen();
    // The picture the desktop shows for the window (an asset path).
    void setWindowIcon(const std::string& assetPath);
    // Writes a PNG of the frame now on screen; false and a report on failure.
    bool saveScreenshot(const std::string& path);

    void setLoopHooks(LoopHooks hooks);
    // A touch at a point in design units, taking the mouse's way in.
    void injectTouch(TouchPhase phase, Vec2 designPoint);
    // What the loop has measured so far.
    const RunCosts& getRunCosts() const;
    // Real time since run() began.
    double secondsSinceLaunch() const;

private:
    void loop();
    void saveF12Screenshot();
    void saveFilmFrame(long long tick);
    void shutdown();

    struct Impl;
    ApplicationDelegate& delegate_;
    LaunchOptions options_;
    Impl* impl_ = nullptr;
};

}  // namespace engine
