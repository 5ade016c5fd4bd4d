#pragma once

// The built game run as a player would start it, headless, on a copy of the asset tree that a
// test may damage, with a data folder of its own.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace robustness {

namespace fs = std::filesystem;

// Ticks per run: enough for the first creatures to come in; the sanitizer build runs slower,
// so it plays a shorter stretch.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kPlayTicks = 720;
#else
constexpr int kPlayTicks = 1200;
#endif

inline fs::path scratchFolder(const std::string& name) {
    const fs::path folder = fs::temp_directory_path() /
                            ("brinehook-robustness-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

inline std::string readWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A copy of the built asset tree; files are hard links where the file system allows, so a test
// must replace a file (never write into one) to change it.
inline fs::path copyAssets(const fs::path& folder) {
    const fs::path assets = folder / "assets";
    std::error_code error;
    fs::copy(BRINEHOOK_ASSET_DIR, assets,
             fs::copy_options::recursive | fs::copy_options::create_hard_links, error);
    if (error) {
        fs::remove_all(assets);
        fs::copy(BRINEHOOK_ASSET_DIR, assets, fs::copy_options::recursive);
    }
    return assets;
}

struct RunResult {
    int status = -1;
    std::string errors;  // what the game wrote on stderr
    bool screenshotWritten = false;
};

// Runs the game for ticks with the given assets and data folder (plus any other arguments) and
// takes a screenshot of the last frame, which shows that the run got to its end.
// Headless, the sound player stays silent and only checks that sound files exist; windowed on
// SDL's dummy drivers, the mixer decodes them.
inline RunResult runGame(const fs::path& folder, const fs::path& assets, const fs::path& dataDir,
                         const std::string& arguments, bool headless = true,
                         int ticks = kPlayTicks) {
    const fs::path errors = folder / "stderr.txt";
    const fs::path screenshot = folder / "last-frame.png";
    fs::remove(screenshot);
    const std::string command = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \"") +
                                BRINEHOOK_BINARY + "\"" + (headless ? " --headless" : "") +
                                " --seed 7 --ticks " + std::to_string(ticks) + " --assets \"" +
                                assets.string() + "\" --data-dir \"" + dataDir.string() +
                                "\" --screenshot \"" + screenshot.string() + "\" " + arguments +
                                " > /dev/null 2> \"" + errors.string() + "\"";
    RunResult result;
    result.status = std::system(command.c_str());
    result.errors = readWhole(errors);
    result.screenshotWritten = fs::exists(screenshot) && fs::file_size(screenshot) > 0;
    return result;
}

}  // namespace robustness
