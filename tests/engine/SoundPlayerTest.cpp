/*
 * Checks the sound player in its silent mode, which records requests instead of sounding them, and
 * once through the real mixer on a dummy driver. The player, the asset root and the problem count
 * belong to the whole process, so the fixture builds a scratch folder of good and broken sounds,
 * points the root at it, and puts the player and the root back afterwards. The fixture does not
 * start the player: a test calls initialize first and so chooses the mode. Results are read back
 * as recorded requests, volumes, return values and the number of problems reported.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/SoundPlayer.h"
#include "engine/base/Log.h"
#include "engine/files/AssetFiles.h"

using engine::AssetFiles;
using engine::SoundPlayer;
using engine::SoundRequest;
namespace fs = std::filesystem;

namespace {

// Writes the low byte first, as WAV headers need, whatever the byte order of the machine. 22050 is
// 0x5622, so four bytes come out as 22 56 00 00.
void putLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

// A short 16-bit mono tone as a WAV file.
void writeTone(const fs::path& path) {
    // 2205 samples at 22050 per second last a tenth of a second and take 4410 bytes.
    const int rate = 22050, samples = 2205;
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    // The RIFF size counts what follows this field: 36 bytes of headers and 4410 of samples make
    // 4446. It must change together with the sample count.
    putLittleEndian(out, 36 + samples * 2, 4);
    out.write("WAVEfmt ", 8);
    // The format block in its fixed order: 16 bytes long, PCM, one channel, sample rate, bytes per
    // second (44100), bytes per sample frame (2), bits per sample (16).
    putLittleEndian(out, 16, 4);
    putLittleEndian(out, 1, 2);
    putLittleEndian(out, 1, 2);
    putLittleEndian(out, rate, 4);
    putLittleEndian(out, rate * 2, 4);
    putLittleEndian(out, 2, 2);
    putLittleEndian(out, 16, 2);
    out.write("data", 4);
    putLittleEndian(out, samples * 2, 4);
    // A step of 0.1 radians gives a tone of about 351 Hz. Negative samples keep their two's
    // complement bits through the cast: -8000 becomes 0xE0C0.
    for (int i = 0; i < samples; ++i)
        putLittleEndian(out, static_cast<std::uint16_t>(std::lround(8000 * std::sin(i * 0.1))), 2);
}

class SoundPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test runs at the same time out of each other's folder; remove_all
        // clears what a crashed run with the same id left.
        root_ = fs::temp_directory_path() / ("brinehook-sounds-" + std::to_string(getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "sounds");
        writeTone(root_ / "sounds/hit.wav");
        fs::copy_file(fs::path(BRINEHOOK_FIXTURE_DIR) / "sounds/tone.mp3",
                      root_ / "sounds/tone.mp3");
        std::ofstream(root_ / "sounds/broken.wav", std::ios::binary)
            << "RIFF\x10\0\0\0WAVEjunkjunk";
        std::ofstream(root_ / "sounds/broken.mp3", std::ios::binary) << "not music at all";
        // The old root must be read before it is replaced, or TearDown could not restore it. The
        // problem count is cleared last, so that a test counts from zero.
        previousRoot_ = AssetFiles::getRoot();
        AssetFiles::setRoot(root_.string());
        engine::resetReportedProblems();
    }
    // The player outlives the test, so mute and volumes go back to their defaults here; otherwise
    // they would leak into the next test. It shuts down before the folder with its sounds is
    // deleted.
    void TearDown() override {
        player().setMuted(false);
        player().setEffectsVolume(1.0f);
        player().setBackgroundMusicVolume(1.0f);
        player().shutdown();
        AssetFiles::setRoot(previousRoot_);
        fs::remove_all(root_);
    }
    static SoundPlayer& player() { return SoundPlayer::instance(); }

    fs::path root_;
    std::string previousRoot_;
};

TEST_F(SoundPlayerTest, SilentPlayerRecordsWhatItWasAskedToPlay) {
    player().initialize(true);
    ASSERT_TRUE(player().isSilent());
    player().playEffect("sounds/hit.wav");
    player().playEffect("sounds/hit.wav", 1.5f, -0.5f, 0.25f);
    // All three values lie out of range: pitch 9 is cut to 4, pan 3 to 1 and gain -1 to 0, as the
    // checks below expect.
    player().playEffect("sounds/hit.wav", 9.0f, 3.0f, -1.0f);
    player().playBackgroundMusic("sounds/hit.wav");
    EXPECT_TRUE(player().isBackgroundMusicPlaying());
    EXPECT_EQ(player().backgroundMusicPath(), "sounds/hit.wav");
    player().stopBackgroundMusic();
    EXPECT_FALSE(player().isBackgroundMusicPlaying());

    const auto& played = player().played();
    // Three effects, one music start and one music stop. Stopping is recorded as a request of its
    // own.
    ASSERT_EQ(played.size(), 5u);
    EXPECT_EQ(played[0].kind, SoundRequest::Kind::Effect);
    EXPECT_EQ(played[0].path, "sounds/hit.wav");
    EXPECT_FLOAT_EQ(played[0].pitch, 1.0f);
    EXPECT_FLOAT_EQ(played[0].pan, 0.0f);
    EXPECT_FLOAT_EQ(played[0].gain, 1.0f);
    EXPECT_FLOAT_EQ(played[1].pitch, 1.5f);
    EXPECT_FLOAT_EQ(played[1].pan, -0.5f);
    EXPECT_FLOAT_EQ(played[1].gain, 0.25f);
    // Out-of-range requests are recorded as they will be played.
    EXPECT_FLOAT_EQ(played[2].pitch, 4.0f);
    EXPECT_FLOAT_EQ(played[2].pan, 1.0f);
    EXPECT_FLOAT_EQ(played[2].gain, 0.0f);
    EXPECT_EQ(played[3].kind, SoundRequest::Kind::Music);
    EXPECT_TRUE(played[3].loop);
    EXPECT_EQ(played[4].kind, SoundRequest::Kind::StopMusic);
    EXPECT_EQ(player().playedEffects().size(), 3u);
    EXPECT_EQ(engine::reportedProblemCount(), 0);
}

TEST_F(SoundPlayerTest, VolumesAreKeptBetweenZeroAndOne) {
    player().initialize(true);
    const struct {
        float set, expected;
    } cases[] = {{0.5f, 0.5f}, {0.0f, 0.0f},  {1.0f, 1.0f},
                 {1.5f, 1.0f}, {-0.2f, 0.0f}, {NAN, 0.0f}};
    // NAN needs its own care in the player: it compares false with both limits, so a plain clamp
    // would let it through. It has to end as 0.
    for (const auto& c : cases) {
        player().setBackgroundMusicVolume(c.set);
        player().setEffectsVolume(c.set);
        EXPECT_FLOAT_EQ(player().getBackgroundMusicVolume(), c.expected) << c.set;
        EXPECT_FLOAT_EQ(player().getEffectsVolume(), c.expected) << c.set;
    }
}

TEST_F(SoundPlayerTest, MuteSilencesBothWithoutForgettingTheVolumes) {
    player().initialize(true);
    player().setBackgroundMusicVolume(0.6f);
    player().setEffectsVolume(0.3f);
    player().setMuted(true);
    EXPECT_TRUE(player().isMuted());
    // The audible volume is what the mute acts on; the set volume stays untouched beneath it,
    // which is why 0.6 returns unchanged after unmuting.
    EXPECT_FLOAT_EQ(player().audibleMusicVolume(), 0.0f);
    EXPECT_FLOAT_EQ(player().audibleEffectsVolume(), 0.0f);
    player().setEffectsVolume(0.4f);  // a volume changed while muted is kept for later
    player().setMuted(false);
    EXPECT_FLOAT_EQ(player().audibleMusicVolume(), 0.6f);
    EXPECT_FLOAT_EQ(player().audibleEffectsVolume(), 0.4f);
}

TEST_F(SoundPlayerTest, MissingFilesAreReportedOnceAndSkipped) {
    player().initialize(true);
    player().preloadEffect("sounds/none.mp3");
    // A failed play gives -1 and a played effect may give 0, so callers must test for a negative
    // result, not for zero.
    EXPECT_EQ(player().playEffect("sounds/none.mp3"), -1);
    EXPECT_EQ(player().playEffect("sounds/none.mp3"), -1);
    player().playBackgroundMusic("sounds/none_music.mp3");
    EXPECT_FALSE(player().isBackgroundMusicPlaying());
    EXPECT_EQ(player().playEffect("sounds/hit.wav"), 0);
    // Three requests for none.mp3, the preload included, make one report, and the missing music
    // makes the second.
    EXPECT_EQ(engine::reportedProblemCount(), 2);
}

// The real mixer on SDL's dummy audio driver: loads and plays, or, where not even the dummy device
// opens, falls back to the silent player.
TEST_F(SoundPlayerTest, MixerPlaysLoadableFilesAndSkipsBrokenOnes) {
    // The last argument 0 keeps a driver already chosen in the environment. This has to come
    // before initialize, where the device is opened.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    player().initialize(false);
    if (player().isSilent()) {
        EXPECT_GE(engine::reportedProblemCount(), 1);
        EXPECT_EQ(player().playEffect("sounds/hit.wav"), 0);
        GTEST_SKIP() << "no audio device opens here; the silent player stood in";
    }
    player().preloadEffect("sounds/hit.wav");
    EXPECT_GE(player().playEffect("sounds/hit.wav"), 0);
    EXPECT_GE(player().playEffect("sounds/hit.wav", 1.5f, 0.5f, 0.5f), 0);
    EXPECT_GE(player().playEffect("sounds/hit.wav", 0.5f, -1.0f, 1.0f), 0);
    player().setEffectsVolume(0.3f);
    EXPECT_EQ(engine::reportedProblemCount(), 0);

    EXPECT_EQ(player().playEffect("sounds/broken.wav"), -1);
    EXPECT_EQ(player().playEffect("sounds/broken.wav"), -1);
    player().playBackgroundMusic("sounds/broken.mp3");
    player().playBackgroundMusic("sounds/broken.mp3");
    EXPECT_FALSE(player().isBackgroundMusicPlaying());
    // Each broken file was asked for twice but is reported once, which makes two.
    EXPECT_EQ(engine::reportedProblemCount(), 2);

    // MP3 through mpg123, as the game's sounds are.
    EXPECT_GE(player().playEffect("sounds/tone.mp3"), 0);
    player().playBackgroundMusic("sounds/tone.mp3");
    EXPECT_TRUE(player().isBackgroundMusicPlaying());
    EXPECT_EQ(player().backgroundMusicPath(), "sounds/tone.mp3");
    player().stopBackgroundMusic();
    EXPECT_FALSE(player().isBackgroundMusicPlaying());
    // Requests are recorded by the silent player; with the mixer running the list stays empty.
    EXPECT_TRUE(player().played().empty());
}

}  // namespace
