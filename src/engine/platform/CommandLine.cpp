#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "engine/platform/Application.h"
#include "engine/platform/RendererChoice.h"

namespace engine {

namespace {

bool parseWhole(const char* text, unsigned long long& value) {
    if (!text || !*text || *text == '-' || *text == '+') return false;
    errno = 0;
    char* end = nullptr;
    value = std::strtoull(text, &end, 10);
    return errno == 0 && end && *end == '\0';
}

}  // namespace

bool Application::parseCommandLine(int argc, const char* const* argv, LaunchOptions& options,
                                   std::string& error) {
    options = LaunchOptions{};
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&](const char*& out) {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        const char* text = nullptr;
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--show-bodies") {
            options.showBodies = true;
        } else if (arg == "--autoplay") {
            options.autoplay = true;
        } else if (arg == "--until-level-end") {
            options.untilLevelEnd = true;
        } else if (arg == "--until-game-over") {
            options.untilGameOver = true;
        } else if (arg == "--report-startup") {
            options.reportStartup = true;
        } else if (arg == "--ticks") {
            if (!value(text)) return false;
            unsigned long long ticks = 0;
            if (!parseWhole(text, ticks) || ticks > 1000000000ULL) {
                error = std::string("--ticks wants a whole number, not \"") + text + "\"";
                return false;
            }
            options.ticks = static_cast<long long>(ticks);
        } else if (arg == "--frame-every") {
            if (!value(text)) return false;
            unsigned long long every = 0;
            if (!parseWhole(text, every) || every < 1 || every > 1000000ULL) {
                error =
                    std::string("--frame-every wants a whole number from 1, not \"") + text + "\"";
                return false;
            }
            options.headlessFrameEvery = static_cast<int>(every);
        } else if (arg == "--screenshot") {
            if (!value(text)) return false;
            options.screenshotPath = text;
        } else if (arg == "--film") {
            if (!value(text)) return false;
            options.filmDir = text;
        } else if (arg == "--assets") {
            if (!value(text)) return false;
            options.assetDir = text;
        } else if (arg == "--data-dir") {
            if (!value(text)) return false;
            options.dataDir = text;
        } else if (arg == "--lang") {
            if (!value(text)) return false;
            options.language = text;
        } else if (arg == "--seed") {
            if (!value(text)) return false;
            if (!parseWhole(text, options.seed)) {
                error = std::string("--seed wants a whole number, not \"") + text + "\"";
                return false;
            }
            options.hasSeed = true;
        } else if (arg == "--renderer") {
            if (!value(text)) return false;
            RendererKind kind;
            if (!parseRendererKind(text, kind)) {
                error = std::string("--renderer wants auto, accelerated or software, not \"") +
                        text + "\"";
                return false;
            }
            options.renderer = text;
        } else if (arg == "--play") {
            if (!value(text)) return false;
            options.play = text;
        } else {
            error = "unknown option \"" + arg + "\"";
            return false;
        }
        if (text && !*text) {
            error = arg + " needs a value";
            return false;
        }
    }
    return true;
}

}  // namespace engine
