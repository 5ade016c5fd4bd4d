#pragma once

#include <map>
#include <string>

#include "app/GameOptions.h"
#include "engine/platform/ApplicationDelegate.h"
#include "engine/platform/ThrowawayFolder.h"

// The game's entry into the engine: configures the view, puts the player's stored sound and
// language in place, runs the first scene and starts the advertising plug-in. A run in play is
// paused when the window loses the focus or goes to the background (and stays paused when it
// comes back); going to the background also stops the frame loop.
class AppDelegate : public engine::ApplicationDelegate {
public:
    void addCommandLineOptions(engine::CommandLine& commandLine) override;
    bool commandLineRead(engine::LaunchOptions& options, std::string& error) override;
    std::string versionText() const override;
    void describeRecordedRun(std::map<std::string, std::string>& fields) const override;
    bool takeRecordedRun(const std::map<std::string, std::string>& fields,
                         std::string& error) override;
    std::string runSummary() const override;
    engine::SurfaceAttributes surfaceAttributes() const override;
    std::vector<std::string> requiredAssetFiles() const override;
    std::string windowIconPath() const override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void applicationDidLoseFocus() override;
    void applicationDidSaveScreenshot(const std::string& path) override;

    const GameOptions& getOptions() const { return options_; }

private:
    // Pauses the running play scene, showing its pause menu, if a run is on.
    void pauseRunningGame();

    GameOptions options_;
    // A recorded or replayed run keeps the built-in player's summary (printed when a replay is
    // headless).
    bool watchRun_ = false;
    bool printWatchedRun_ = false;
    // Where a headless built-in player keeps its settings, unless told otherwise.
    engine::ThrowawayFolder throwawayData_;
};
