// What a boss fight sends to the sound card, read back through SDL's disk audio driver: the
// fight's music with its loudest effects all starting at once, at several settings.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/PlayerSettings.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/files/AssetFiles.h"
#include "engine/storage/Settings.h"

using engine::SoundPlayer;
namespace fs = std::filesystem;

namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr const char* kMusic = "sounds/pirateMusic.mp3";
// A crowded moment of a boss fight: shots, a blast, bites, a splash, the boss crying and laughing.
const std::vector<std::string> kEffects = {
    "sounds/explosion.mp3", "sounds/gunShot.mp3", "sounds/bite1.mp3",       "sounds/bite2.mp3",
    "sounds/splash.mp3",    "sounds/slash.mp3",   "sounds/monster_cry.mp3", "sounds/evilLaugh.mp3"};
// Seconds from the start: the effects sound in the first, and are all over (the longest lasts
// under two seconds) in the tail, where only the music plays.
constexpr double kBusyFrom = 0.0, kBusyTo = 1.0;
constexpr double kTailFrom = 2.2, kTailTo = 3.2;
constexpr double kMutedAfter = 3.4;

struct Levels {
    bool played = false;  // false when no device opened
    double busy = 0.0;    // mean square
    double tail = 0.0;
    double peak = 0.0;
    double mutedPeak = 0.0;
    int fullScale = 0;  // samples that a 16-bit card would get at full scale
};

double db(double meanSquare) {
    return 10.0 * std::log10(std::max(meanSquare, 1e-20));
}

class SoundMix : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("brinehook-mix-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        engine::Settings::close();
        engine::Settings::setDataDirectory(folder_.string());
        previousRoot_ = engine::AssetFiles::getRoot();
        engine::AssetFiles::setRoot(BRINEHOOK_ASSET_DIR);
        if (const char* driver = std::getenv("SDL_AUDIODRIVER")) previousDriver_ = driver;
    }
    void TearDown() override {
        SoundPlayer::instance().shutdown();
        setenv("SDL_AUDIODRIVER", previousDriver_.c_str(), 1);
        unsetenv("SDL_DISKAUDIOFILE");
        engine::AssetFiles::setRoot(previousRoot_);
        engine::Settings::close();
        engine::Settings::setDataDirectory("");
        fs::remove_all(folder_);
    }

    // Plays the stretch at the given settings and measures what came out; muted at the end.
    Levels play(int music, int effects) {
        const fs::path output =
            folder_ / ("out-" + std::to_string(music) + "-" + std::to_string(effects) + ".raw");
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
        SoundPlayer& sound = SoundPlayer::instance();
        sound.initialize(false);
        if (sound.isSilent()) return {};
        PlayerSettings::setMuted(false);
        PlayerSettings::setMusicVolume(music);
        PlayerSettings::setEffectsVolume(effects);
        for (const std::string& effect : kEffects) sound.preloadEffect(effect);
        sound.playBackgroundMusic(kMusic);
        for (const std::string& effect : kEffects) sound.playEffect(effect);
        SDL_Delay(static_cast<Uint32>(kMutedAfter * 1000));
        PlayerSettings::setMuted(true);
        SDL_Delay(300);
        sound.shutdown();
        Levels levels = measure(output);
        levels.played = true;
        return levels;
    }

    static Levels measure(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::vector<float> samples(fs::file_size(file) / sizeof(float));
        in.read(reinterpret_cast<char*>(samples.data()),
                static_cast<std::streamsize>(samples.size() * sizeof(float)));
        // The stretch starts with its first sound; the device ran silent before.
        std::size_t start = 0;
        while (start < samples.size() && samples[start] == 0.0f) ++start;
        start -= start % kChannels;
        auto at = [&](double seconds) {
            return std::min(samples.size(),
                            start + static_cast<std::size_t>(seconds * kRate) * kChannels);
        };
        auto meanSquare = [&](std::size_t from, std::size_t to) {
            double sum = 0.0;
            for (std::size_t i = from; i < to; ++i) sum += double(samples[i]) * samples[i];
            return to > from ? sum / double(to - from) : 0.0;
        };
        Levels levels;
        levels.busy = meanSquare(at(kBusyFrom), at(kBusyTo));
        levels.tail = meanSquare(at(kTailFrom), at(kTailTo));
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const double value = std::fabs(samples[i]);
            levels.peak = std::max(levels.peak, value);
            // SDL's float to 16-bit conversion gives 32767 from this on.
            if (value >= 32767.0 / 32767.5) ++levels.fullScale;
        }
        // The last tenth of a second, well after the mute.
        const std::size_t tenth = kRate / 10 * kChannels;
        for (std::size_t i = samples.size() - std::min(samples.size(), tenth); i < samples.size();
             ++i)
            levels.mutedPeak = std::max(levels.mutedPeak, double(std::fabs(samples[i])));
        return levels;
    }

    fs::path folder_;
    std::string previousRoot_;
    std::string previousDriver_ = "dummy";
};

TEST_F(SoundMix, ABossFightNeverReachesFullScaleAndEachVolumeScalesOnlyItsPart) {
    const Levels full = play(100, 100);
    if (!full.played) GTEST_SKIP() << "SDL's disk audio driver is missing";
    const Levels musicOnly = play(100, 0);
    const Levels effectsOnly = play(0, 100);
    const Levels halfMusic = play(50, 100);
    const Levels halfEffects = play(100, 50);

    const float ceiling = SoundPlayer::mixShape().ceiling;
    for (const Levels* run : {&full, &musicOnly, &effectsOnly, &halfMusic, &halfEffects}) {
        EXPECT_EQ(run->fullScale, 0);
        EXPECT_LE(run->peak, ceiling + 1e-6);
        // Mute silences everything, the effects still sounding and the music.
        EXPECT_EQ(run->mutedPeak, 0.0);
    }
    // All at once is loud: the limiter had work to do.
    EXPECT_GT(full.peak, 0.8 * ceiling);

    // The music is there, at its level, under the effects and after them.
    EXPECT_GT(db(full.tail), -30.0);
    EXPECT_NEAR(db(full.tail), db(musicOnly.tail), 0.5);
    EXPECT_NEAR(db(halfEffects.tail), db(musicOnly.tail), 0.5);
    EXPECT_LT(db(effectsOnly.tail), -90.0);

    // The music volume scales the music: half the amplitude is 6 dB down.
    EXPECT_NEAR(db(halfMusic.tail), db(musicOnly.tail) - 6.02, 0.5);

    // The effects' part of the busy second (the music's part, known from the run without
    // effects, taken away) follows the effects volume alone.
    auto effectsPart = [&](const Levels& run, double musicScale) {
        return db(run.busy - musicOnly.busy * musicScale * musicScale);
    };
    EXPECT_GT(db(effectsOnly.busy), db(musicOnly.busy) + 3.0);
    EXPECT_NEAR(effectsPart(halfMusic, 0.5), db(effectsOnly.busy), 1.5);
    EXPECT_NEAR(effectsPart(full, 1.0), db(effectsOnly.busy), 1.5);
    EXPECT_LT(effectsPart(halfEffects, 1.0), db(effectsOnly.busy) - 3.0);
    EXPECT_GT(effectsPart(halfEffects, 1.0), db(effectsOnly.busy) - 8.0);
}

}  // namespace
