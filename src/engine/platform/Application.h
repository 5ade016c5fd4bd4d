#pragma once

#include <functional>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/input/Touch.h"
#include "engine/platform/LaunchOptions.h"

namespace engine {

class ApplicationDelegate;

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
    // Reads the engine's own options only (the game's are unknown here); on a bad command line
    // returns false and says why in error.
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
    bool checkAssetFolder();
    bool checkDisplay();
    void loop();
    void saveF12Screenshot();
    bool prepareFilmFolder();
    void saveFilmFrame(long long tick);
    void shutdown();

    struct Impl;
    ApplicationDelegate& delegate_;
    LaunchOptions options_;
    Impl* impl_ = nullptr;
};

}  // namespace engine
