#pragma once

#include <SDL_rect.h>

#include <ctime>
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
// screenshot; minimising stops the frame loop and restoring starts it. The window keeps its
// size, place and fullscreen in the stored settings from one run to the next, and is never
// smaller than kMinimumWindowWidth x kMinimumWindowHeight.
class Application {
public:
    // Reads the engine's own options only (the game's are unknown here); on a bad command line
    // returns false and says why in error.
    static bool parseCommandLine(int argc, const char* const* argv, LaunchOptions& options,
                                 std::string& error);

    static constexpr int kMinimumWindowWidth = 640;
    static constexpr int kMinimumWindowHeight = 360;
    // The stored settings' keys of the window.
    static constexpr const char* kWindowWidthKey = "window_width";
    static constexpr const char* kWindowHeightKey = "window_height";
    static constexpr const char* kWindowXKey = "window_x";
    static constexpr const char* kWindowYKey = "window_y";
    static constexpr const char* kFullscreenKey = "window_fullscreen";

    // The file name F12 gives a screenshot taken at this time: down to the millisecond, so that
    // quick presses each keep their own picture.
    static std::string screenshotFileName(std::time_t seconds, int milliseconds);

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
    void setFullscreen(bool fullscreen);
    bool isFullscreen() const;
    // A short line of text drawn over the top of the frame for a while (say, that a screenshot
    // was saved), in the given font. A newer notice replaces the one showing.
    void showNotice(const std::string& text, const std::string& fontPath, double seconds);
    // The notice's text while it shows, else empty.
    std::string currentNotice() const;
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
    // The window loop, one pass at a time: the browser calls a pass per animation frame, the
    // desktop sleeps between passes. A pass returns false once the run is over; wait is how long
    // the desktop may sleep before the next.
    void startWindowLoop();
    bool windowLoopPass(double& wait);
    // What follows the loop: the drivers' last word, the recording and the final screenshot.
    int finishRun();
    void saveF12Screenshot();
    // The stored size and place of the window, or the fallback's where nothing (usable) is
    // stored.
    SDL_Rect storedWindowPlace(SDL_Rect fallback) const;
    void storeWindowPlace();
    void keepMinimumWindowSize();
    bool prepareFilmFolder();
    void saveFilmFrame(long long tick);
    void shutdown();

    class Impl;
    ApplicationDelegate& delegate_;
    LaunchOptions options_;
    Impl* impl_ = nullptr;
};

}  // namespace engine
