#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/MixLimiter.h"

struct Mix_Chunk;
// SDL_mixer's own name for its music, which is reserved in our code but not in a library's.
using Mix_Music = struct _Mix_Music;  // NOLINT(bugprone-reserved-identifier)

namespace engine {

// One request the sound player was given, as a silent player records it.
struct SoundRequest {
    enum class Kind { Effect, Music, StopMusic };
    Kind kind = Kind::Effect;
    std::string path;
    float pitch = 1.0f;
    float pan = 0.0f;
    float gain = 1.0f;
    bool loop = false;
};

// Effects and background music over SDL2_mixer, summed in float and brought under full scale
// by a limiter at the end of the mix (mixShape()). When headless, or when no audio device opens, a
// silent player stands in: it plays nothing and records what it was asked to play. A file that
// cannot be loaded is reported once and skipped from then on.
class SoundPlayer {
public:
    static SoundPlayer& instance();

    // Opens the audio device, or stays silent when asked to or when no device opens. Calls made
    // before initialize() go to a silent player.
    void initialize(bool silent);
    void shutdown();
    bool isSilent() const { return silent_; }

    void preloadEffect(const std::string& path);
    // Plays an effect once. pitch 1 is the recorded speed (0.25 to 4), pan -1 left to 1 right,
    // gain 0 to 1 on top of the effects volume. Returns the channel, or -1 when nothing plays.
    int playEffect(const std::string& path, float pitch = 1.0f, float pan = 0.0f,
                   float gain = 1.0f);
    void stopAllEffects();

    // Starts the music, replacing what plays; the same looping music that already plays carries on.
    void playBackgroundMusic(const std::string& path, bool loop = true);
    void stopBackgroundMusic();
    bool isBackgroundMusicPlaying() const;
    const std::string& backgroundMusicPath() const { return musicPath_; }

    // The output stage: the headroom gain every sound gets at volume 1, and the ceiling no
    // sample passes.
    static MixLimiter::Shape mixShape();

    // Volumes from 0 to 1 (silent to the full level of their part of the mix, linear in
    // amplitude); values outside are clamped.
    float getBackgroundMusicVolume() const { return musicVolume_; }
    void setBackgroundMusicVolume(float volume);
    float getEffectsVolume() const { return effectsVolume_; }
    void setEffectsVolume(float volume);
    // Silences music and effects without forgetting their volumes.
    void setMuted(bool muted);
    bool isMuted() const { return muted_; }
    // What is heard: the volume, or 0 while muted.
    float audibleMusicVolume() const { return muted_ ? 0.0f : musicVolume_; }
    float audibleEffectsVolume() const { return muted_ ? 0.0f : effectsVolume_; }

    // What a silent player was asked for, oldest first (missing files included).
    const std::vector<SoundRequest>& played() const { return played_; }
    // Only the effect paths, in order.
    std::vector<std::string> playedEffects() const;
    void clearPlayed() { played_.clear(); }

    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

private:
    SoundPlayer() = default;
    ~SoundPlayer();

    Mix_Chunk* effect(const std::string& path);
    Mix_Chunk* pitched(const std::string& path, Mix_Chunk* original, float pitch);
    bool usable(const std::string& path);
    void applyChannelVolume(int channel);
    // SDL_mixer's post-mix hook: limits the summed float output, or silences it while muted.
    static void finishMix(void* player, std::uint8_t* stream, int bytes);

    bool silent_ = true;
    bool deviceOpen_ = false;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    std::atomic<bool> muted_ = false;  // read by the audio thread too
    std::map<std::string, Mix_Chunk*> effects_;
    std::map<std::pair<std::string, int>, Mix_Chunk*> pitchedEffects_;
    std::set<std::string> failed_;
    std::vector<float> channelGain_;
    std::unique_ptr<MixLimiter> limiter_;
    Mix_Music* music_ = nullptr;
    std::string musicPath_;
    bool musicLoops_ = false;
    bool silentMusicPlaying_ = false;
    std::vector<SoundRequest> played_;
};

}  // namespace engine
