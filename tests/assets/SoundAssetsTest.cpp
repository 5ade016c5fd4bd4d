// The generated sounds: every path the game plays exists and decodes through the game's own
// mixer, effects start at once and share one loudness, and both music loops join seamlessly.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/LoadingScene.h"

namespace {

namespace fs = std::filesystem;

// A path with %d stands for the numbers first..last.
struct SoundName {
    const char* path;
    int first = 0;
    int last = 0;
};

const SoundName kEffects[] = {
    {"sounds/pain%d.mp3", 1, 5}, {"sounds/laugh%d.mp3", 1, 5}, {"sounds/jump%d.mp3", 1, 2},
    {"sounds/bite.mp3"},         {"sounds/bite1.mp3"},         {"sounds/bite2.mp3"},
    {"sounds/splash.mp3"},       {"sounds/explosion.mp3"},     {"sounds/electricshock.mp3"},
    {"sounds/gulp.mp3"},         {"sounds/tired.mp3"},         {"sounds/burp.mp3"},
    {"sounds/button.mp3"},       {"sounds/crocDeath.mp3"},     {"sounds/humanPain.mp3"},
    {"sounds/ghostDeath.mp3"},   {"sounds/squeak.mp3"},        {"sounds/monster_pain.mp3"},
    {"sounds/monster_cry.mp3"},  {"sounds/evilLaugh.mp3"},     {"sounds/evilLaughDying.mp3"},
    {"sounds/death.mp3"},        {"sounds/slash.mp3"},         {"sounds/stab.mp3"},
    {"sounds/chainsaw.mp3"},     {"sounds/gunShot.mp3"},       {"sounds/flamethrower.mp3"},
    {"sounds/parrot.mp3"},       {"sounds/collect_coin.mp3"},  {"sounds/locked.mp3"},
    {"sounds/newBest.mp3"},
};
const char* const kMusic[] = {"sounds/pirateMusic.mp3", "sounds/Intro_theme.mp3"};

std::string withNumber(const std::string& pattern, int n) {
    const auto at = pattern.find("%d");
    if (at == std::string::npos) return pattern;
    return pattern.substr(0, at) + std::to_string(n) + pattern.substr(at + 2);
}

std::vector<std::string> expand(const SoundName& name) {
    if (std::string(name.path).find("%d") == std::string::npos) return {name.path};
    std::vector<std::string> paths;
    for (int n = name.first; n <= name.last; ++n) paths.push_back(withNumber(name.path, n));
    return paths;
}

std::vector<std::string> effectPaths() {
    std::vector<std::string> paths;
    for (const auto& name : kEffects) {
        const auto expanded = expand(name);
        paths.insert(paths.end(), expanded.begin(), expanded.end());
    }
    return paths;
}

// Every "sounds/..." literal in the game's sources, with %d expanded by the table's range
// (or just 1 when the table does not know the pattern yet).
std::set<std::string> soundLiteralsInSources() {
    std::map<std::string, SoundName> ranges;
    for (const auto& name : kEffects) ranges[name.path] = name;
    const std::regex literal(R"re("(sounds/[^"\s]+)")re");
    std::set<std::string> paths;
    for (const auto& entry :
         fs::recursive_directory_iterator(fs::path(BRINEHOOK_SOURCE_DIR) / "src")) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string source = text.str();
        for (std::sregex_iterator it(source.begin(), source.end(), literal), end; it != end; ++it) {
            const std::string path = (*it)[1];
            if (path.find("%d") == std::string::npos) {
                paths.insert(path);
            } else if (const auto known = ranges.find(path); known != ranges.end()) {
                for (const auto& p : expand(known->second)) paths.insert(p);
            } else {
                paths.insert(withNumber(path, 1));
            }
        }
    }
    return paths;
}

// A clip decoded by SDL_mixer into the opened device format (16-bit stereo).
struct Clip {
    std::vector<int16_t> samples;  // interleaved
    int channels = 2;
    int rate = 44100;
    bool loaded = false;

    size_t frames() const { return samples.size() / channels; }
    double seconds() const { return double(frames()) / rate; }
    double sample(size_t frame, int channel) const {
        return samples[frame * channels + channel] / 32768.0;
    }
};

class SoundAssets : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        Mix_Init(MIX_INIT_MP3);
        ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
        Uint16 format = 0;
        Mix_QuerySpec(&rate_, &format, &channels_);
        ASSERT_EQ(format, AUDIO_S16SYS);
    }
    static void TearDownTestSuite() {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
    }

    static Clip decode(const std::string& path) {
        Clip clip;
        clip.channels = channels_;
        clip.rate = rate_;
        const fs::path file = fs::path(BRINEHOOK_ASSET_DIR) / path;
        Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
        if (chunk == nullptr) return clip;
        const auto* data = reinterpret_cast<const int16_t*>(chunk->abuf);
        clip.samples.assign(data, data + chunk->alen / sizeof(int16_t));
        clip.loaded = true;
        Mix_FreeChunk(chunk);
        return clip;
    }

    static int rate_;
    static int channels_;
};
int SoundAssets::rate_ = 44100;
int SoundAssets::channels_ = 2;

double toDb(double level) {
    return 20.0 * std::log10(std::max(level, 1e-9));
}

double peakOf(const Clip& clip) {
    double peak = 0.0;
    for (auto s : clip.samples) peak = std::max(peak, std::abs(s / 32768.0));
    return peak;
}

// RMS of the loudest 50 ms: the level a player hears, whatever the length of the tail.
double loudestWindowRms(const Clip& clip) {
    const size_t window = size_t(0.05 * clip.rate) * clip.channels;
    double sum = 0.0, best = 0.0;
    for (size_t i = 0; i < clip.samples.size(); ++i) {
        const double s = clip.samples[i] / 32768.0;
        sum += s * s;
        if (i >= window) {
            const double old = clip.samples[i - window] / 32768.0;
            sum -= old * old;
        }
        best = std::max(best, sum);
    }
    return std::sqrt(best / double(std::min(window, clip.samples.size())));
}

TEST_F(SoundAssets, EverySoundTheCodeAndTheTablesNameDecodesToANonEmptyClip) {
    std::set<std::string> paths = soundLiteralsInSources();
    for (const auto& p : effectPaths()) paths.insert(p);
    for (const auto* p : kMusic) paths.insert(p);
    for (const auto& path : paths) {
        SCOPED_TRACE(path);
        EXPECT_TRUE(fs::is_regular_file(fs::path(BRINEHOOK_ASSET_DIR) / path)) << "missing";
        const Clip clip = decode(path);
        EXPECT_TRUE(clip.loaded) << Mix_GetError();
        EXPECT_GT(clip.frames(), size_t(clip.rate / 50)) << "shorter than 20 ms";
    }
}

TEST_F(SoundAssets, EffectsStartAtOnceStayShortAndShareOneLoudnessWithoutClipping) {
    std::map<std::string, double> levels;
    size_t underASecond = 0;
    for (const auto& path : effectPaths()) {
        SCOPED_TRACE(path);
        const Clip clip = decode(path);
        ASSERT_TRUE(clip.loaded) << Mix_GetError();
        EXPECT_LE(clip.seconds(), 2.0);
        if (clip.seconds() <= 1.0) ++underASecond;
        const double peak = peakOf(clip);
        EXPECT_LT(peak, 0.995) << "clips";
        // something audible within the first 10 ms: no silence before the sound
        double early = 0.0;
        for (size_t f = 0; f < size_t(0.01 * clip.rate) && f < clip.frames(); ++f)
            early = std::max(early, std::abs(clip.sample(f, 0)));
        EXPECT_GT(toDb(early), toDb(peak) - 30.0) << "starts with silence";
        levels[path] = toDb(loudestWindowRms(clip));
    }
    ASSERT_FALSE(levels.empty());
    // only the big moments (explosion, boss roars and laughs, the ghost) may run longer
    EXPECT_GE(underASecond * 4, levels.size() * 3) << "most effects should be under a second";
    const auto [quietest, loudest] =
        std::minmax_element(levels.begin(), levels.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; });
    EXPECT_LE(loudest->second - quietest->second, 3.0)
        << quietest->first << " at " << quietest->second << " dB, " << loudest->first << " at "
        << loudest->second << " dB";
}

TEST_F(SoundAssets, MusicLoopsLastHalfAMinuteToAMinuteAndTheirEndJoinsTheirStart) {
    for (const auto* path : kMusic) {
        SCOPED_TRACE(path);
        const Clip clip = decode(path);
        ASSERT_TRUE(clip.loaded) << Mix_GetError();
        EXPECT_GE(clip.seconds(), 30.0);
        EXPECT_LE(clip.seconds(), 60.0);
        EXPECT_LT(peakOf(clip), 0.995) << "clips";

        const size_t n = clip.frames();
        const size_t near = 64;
        ASSERT_GT(n, 4 * near);
        for (int c = 0; c < clip.channels; ++c) {
            // the largest step between neighbouring samples just before and just after the
            // join: the step across the join must look like one of them, not a click
            double steepest = 0.0;
            for (size_t f = n - near; f + 1 < n; ++f)
                steepest = std::max(steepest, std::abs(clip.sample(f + 1, c) - clip.sample(f, c)));
            for (size_t f = 0; f + 1 < near; ++f)
                steepest = std::max(steepest, std::abs(clip.sample(f + 1, c) - clip.sample(f, c)));
            const double join = std::abs(clip.sample(0, c) - clip.sample(n - 1, c));
            EXPECT_LE(join, 1.5 * steepest + 0.002) << "channel " << c;
        }
        // no jump in level across the join either (a gap or a sudden entry would show):
        // the level may change from the last 20 ms to the first only as much as it does
        // somewhere inside the loop between two neighbouring 20 ms stretches
        std::vector<double> energy(n + 1, 0.0);  // running sum of squares
        for (size_t f = 0; f < n; ++f) {
            double sum = 0.0;
            for (int c = 0; c < clip.channels; ++c) sum += clip.sample(f, c) * clip.sample(f, c);
            energy[f + 1] = energy[f] + sum;
        }
        const size_t window = size_t(0.02 * clip.rate);
        const auto levelAt = [&](size_t first) {
            return toDb(std::sqrt((energy[first + window] - energy[first]) /
                                  double(window * clip.channels)));
        };
        double widestChange = 0.0;
        for (size_t at = window; at + window <= n; at += 16)
            widestChange = std::max(widestChange, std::abs(levelAt(at) - levelAt(at - window)));
        const double endLevel = levelAt(n - window);
        const double startLevel = levelAt(0);
        EXPECT_LE(std::abs(endLevel - startLevel), widestChange + 1.0)
            << "from " << endLevel << " dB to " << startLevel << " dB";
        EXPECT_GT(startLevel, -40.0) << "the loop starts silent";
    }
}

TEST_F(SoundAssets, PreloadListNamesEveryEffectOnceAndNoMusic) {
    std::ifstream in(fs::path(BRINEHOOK_SOURCE_DIR) / "assets/conf/Sounds.txt", std::ios::binary);
    ASSERT_TRUE(in) << "assets/conf/Sounds.txt is missing";
    std::stringstream text;
    text << in.rdbuf();
    std::string content = text.str();
    ASSERT_FALSE(content.empty());
    // the loading scene cuts the list at every line feed and uses each piece as it is, so a
    // final line feed would add an empty path
    EXPECT_NE(content.back(), '\n');

    std::vector<std::string> lines;
    for (size_t start = 0;;) {
        const size_t end = content.find('\n', start);
        lines.push_back(content.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    std::set<std::string> listed;
    for (const auto& line : lines) {
        SCOPED_TRACE(line);
        EXPECT_FALSE(line.empty());
        EXPECT_EQ(line.find('\r'), std::string::npos);
        EXPECT_TRUE(listed.insert(line).second) << "listed twice";
        EXPECT_TRUE(fs::is_regular_file(fs::path(BRINEHOOK_ASSET_DIR) / line)) << "missing";
        for (const auto* music : kMusic)
            EXPECT_NE(line, music) << "music is streamed, not preloaded";
    }
    // The weapons' sounds come from the weapon table, which the loading screen adds.
    for (const auto& path : LoadingScene::withWeaponSounds({})) {
        EXPECT_TRUE(fs::is_regular_file(fs::path(BRINEHOOK_ASSET_DIR) / path)) << path;
        EXPECT_FALSE(listed.count(path)) << path << " is both in the weapon table and listed";
        listed.insert(path);
    }
    for (const auto& path : effectPaths())
        EXPECT_TRUE(listed.count(path)) << path << " is not preloaded";
}

}  // namespace
