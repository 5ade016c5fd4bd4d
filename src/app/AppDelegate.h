#pragma once

#include "engine/platform/ApplicationDelegate.h"

// The game's entry into the engine: configures the view, runs the first scene and starts the
// advertising plug-in; going to the background only stops the frame loop.
class AppDelegate : public engine::ApplicationDelegate {
public:
    engine::SurfaceAttributes surfaceAttributes() const override;
    std::string windowIconPath() const override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};
