#pragma once

#include <map>
#include <string>
#include <vector>

namespace engine {

class CommandLine;
struct LaunchOptions;

// What the drawing surface should offer (bits per channel, depth and stencil).
struct SurfaceAttributes {
    int red = 8, green = 8, blue = 8, alpha = 8;
    int depth = 24;
    int stencil = 8;
};

// The game's side of the application: the platform calls it at start and when the application
// leaves or comes back to the screen. All calls come on the main thread.
class ApplicationDelegate {
public:
    virtual ~ApplicationDelegate() = default;
    // The game's own command-line options, read beside the engine's.
    virtual void addCommandLineOptions(CommandLine& commandLine) {}
    // The whole command line was read. The game may settle its options against the engine's and
    // adjust those (a throwaway data folder, say); false refuses the command line, with the
    // reason in error.
    virtual bool commandLineRead(LaunchOptions& options, std::string& error) { return true; }
    // The asset files the game cannot start without (its lists and tables): a run whose asset
    // folder lacks one of them stops at once, saying which.
    virtual std::vector<std::string> requiredAssetFiles() const { return {}; }
    // The program and its version, as --version prints them ("brinehook 1.2.0").
    virtual std::string versionText() const { return {}; }
    // Recording a run (--record): the game's own facts the run starts from, as named fields.
    virtual void describeRecordedRun(std::map<std::string, std::string>& fields) const {}
    // Replaying one (--replay): the same fields back, before the launch; false refuses the
    // recording, with the reason in error.
    virtual bool takeRecordedRun(const std::map<std::string, std::string>& fields,
                                 std::string& error) {
        return true;
    }
    // The game's summary of the run so far, in one line: kept at the end of a recording and
    // compared with the replay's.
    virtual std::string runSummary() const { return {}; }
    // Asked before the drawing surface is made.
    virtual SurfaceAttributes surfaceAttributes() const { return {}; }
    // The asset path of the picture the desktop shows for the window; empty for none.
    virtual std::string windowIconPath() const { return {}; }
    // The platform is ready: set up the view and run the first scene. false ends the run.
    virtual bool applicationDidFinishLaunching() = 0;
    // Minimised, or sent to the background on a phone.
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    // The window lost the keyboard focus (another window came to the front) or got it back.
    virtual void applicationDidLoseFocus() {}
    virtual void applicationDidGainFocus() {}
    // F12 wrote the frame on screen to this file.
    virtual void applicationDidSaveScreenshot(const std::string& path) { (void)path; }
};

}  // namespace engine
