#pragma once

#include <string>
#include <vector>

namespace engine {

// Checks made before anything opens, so that a run that cannot work says why and stops instead
// of showing a blank screen (or no screen) for ever. Each returns what is wrong, or empty.
class StartupChecks {
public:
    // The asset folder exists and holds every file the game cannot do without (asset paths).
    static std::string assetFolderProblem(const std::string& root,
                                          const std::vector<std::string>& requiredFiles);
    // The video driver SDL started is one a player can see: its "offscreen" and "dummy" drivers
    // show nothing, and are only fine when asked for (SDL_VIDEODRIVER lists them).
    static std::string displayProblem(const char* startedDriver, const char* requestedDrivers);
};

}  // namespace engine
