#pragma once

#include <string>

namespace engine {

class CommandLine;

// What the command line asked of the engine. The game adds options of its own (see
// ApplicationDelegate::addCommandLineOptions).
struct LaunchOptions {
    // How the run starts: its language and its random numbers.
    struct RunStart {
        std::string language;
        bool hasSeed = false;
        unsigned long long seed = 0;
    };
    // How the frames are drawn, and what a headless run does with them.
    struct Drawing {
        // "auto", "accelerated" or "software" (see RendererChoice); empty: BRINEHOOK_RENDERER
        // says.
        std::string renderer;
        bool showBodies = false;  // outline every physics body on top of the frame
        // Headless runs draw now and then (nobody watches), so that drawing is still exercised;
        // a soak run draws less often still.
        int headlessFrameEvery = 30;
        bool frameEveryAsked = false;  // --frame-every was given
        // With --headless: every frame drawn is also written here as frame-TICK.png, to look at
        // a run.
        std::string filmDir;
    };
    // A run's input written to a file for a bug report, and such a file played back.
    struct RecordedInput {
        std::string recordPath;
        std::string replayPath;
    };

    bool help = false;
    bool version = false;
    bool headless = false;
    long long ticks = -1;  // stop after this many ticks; -1 runs until the player quits
    std::string screenshotPath;
    std::string assetDir;  // empty: the installed tree, else the "assets" folder beside the program
    std::string dataDir;
    RunStart start;
    Drawing drawing;
    RecordedInput input;

    // Registers the engine's options, read into this object, and their rules.
    void addTo(CommandLine& commandLine);
};

}  // namespace engine
