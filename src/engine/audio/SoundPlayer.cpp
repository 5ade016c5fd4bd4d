#include "engine/audio/SoundPlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "engine/audio/MixLimiter.h"
#include "engine/base/Log.h"
#include "engine/files/AssetFiles.h"

namespace engine {

namespace {

constexpr int kChannels = 32;
constexpr float kMinPitch = 0.25f;
constexpr float kMaxPitch = 4.0f;
constexpr int kFrequency = 44100;
constexpr int kBufferFrames = 1024;

}  // namespace

// The mix is summed in float, where nothing clips, and limited at its end. The music loops
// peak at about -2.7 dBFS and the loudest effects at about -1.4 dBFS, each levelled on its own;
// the headroom gain leaves the music alone under the ceiling with more than 3 dB to spare (so
// the limiter never touches it), and only a loud effect over the music, or effects over one
// another, are brought down, for a moment and without clipping.
MixLimiter::Shape SoundPlayer::mixShape() {
    MixLimiter::Shape shape;
    shape.headroomGain = std::pow(10.0f, -2.0f / 20.0f);
    shape.ceiling = std::pow(10.0f, -1.0f / 20.0f);
    shape.lookAheadFrames = kFrequency / 500;  // 2 ms
    shape.releaseFrames = kFrequency / 8;      // 125 ms
    return shape;
}

namespace {

// Any non-finite value, positive infinity included, gives silence; clamp alone would not catch a
// NaN.
float clampUnit(float value) {
    return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
}

// Maps 0 to 1 onto the mixer's whole steps: 0.5 of MIX_MAX_VOLUME (128) is 64.
int mixerVolume(float volume) {
    return static_cast<int>(std::lround(clampUnit(volume) * MIX_MAX_VOLUME));
}

// The samples resampled by linear interpolation, so that they play faster (higher) or slower
// (lower); SDL_malloc'ed, of outBytes bytes, or null.
template <typename Sample>
Sample* resampled(const Mix_Chunk* original, int channels, float pitch, std::size_t& outBytes) {
    const auto* source = reinterpret_cast<const Sample*>(original->abuf);
    const std::size_t frames = original->alen / (sizeof(Sample) * channels);
    if (frames < 2) return nullptr;
    const std::size_t outFrames =
        std::max<std::size_t>(1, static_cast<std::size_t>(frames / pitch));
    outBytes = outFrames * channels * sizeof(Sample);
    auto* target = static_cast<Sample*>(SDL_malloc(outBytes));
    if (!target) return nullptr;
    for (std::size_t frame = 0; frame < outFrames; ++frame) {
        const double position = frame * static_cast<double>(pitch);
        const std::size_t first = std::min(static_cast<std::size_t>(position), frames - 2);
        const double weight = std::min(1.0, position - static_cast<double>(first));
        for (int c = 0; c < channels; ++c) {
            const double a = source[first * channels + c];
            const double b = source[(first + 1) * channels + c];
            const double value = a + (b - a) * weight;
            if constexpr (std::is_floating_point_v<Sample>)
                target[frame * channels + c] = static_cast<Sample>(value);
            else
                target[frame * channels + c] = static_cast<Sample>(std::lround(value));
        }
    }
    return target;
}

// The chunk at another pitch, in the mixer's float or 16-bit samples; null for other formats
// (those play at pitch 1).
Mix_Chunk* resample(const Mix_Chunk* original, float pitch) {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&frequency, &format, &channels) || channels <= 0) return nullptr;
    std::size_t bytes = 0;
    void* target = nullptr;
    if (format == AUDIO_F32SYS)
        target = resampled<float>(original, channels, pitch, bytes);
    else if (format == AUDIO_S16SYS)
        target = resampled<Sint16>(original, channels, pitch, bytes);
    if (!target) return nullptr;
    auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
    if (!chunk) {
        SDL_free(target);
        return nullptr;
    }
    // Marked as allocated, so Mix_FreeChunk frees the samples with it.
    chunk->allocated = 1;
    chunk->abuf = static_cast<Uint8*>(target);
    chunk->alen = static_cast<Uint32>(bytes);
    chunk->volume = MIX_MAX_VOLUME;
    return chunk;
}

}  // namespace

SoundPlayer& SoundPlayer::instance() {
    static SoundPlayer player;
    return player;
}

SoundPlayer::~SoundPlayer() {
    shutdown();
}

void SoundPlayer::initialize(bool silent) {
    shutdown();
    silent_ = true;
    if (silent) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        reportAlways(std::string("no audio (") + SDL_GetError() +
                     "); the game plays without sound");
        return;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    // Float, whatever the card takes (SDL converts at the end): the sum of music and effects
    // then has room above full scale, and the limiter brings it under before it reaches the card.
    if (Mix_OpenAudioDevice(kFrequency, AUDIO_F32SYS, 2, kBufferFrames, nullptr, 0) != 0) {
        reportAlways(std::string("no audio device opens (") + Mix_GetError() +
                     "); the game plays without sound");
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    deviceOpen_ = true;
    silent_ = false;
    Mix_AllocateChannels(kChannels);
    channelGain_.assign(kChannels, 1.0f);
    Mix_VolumeMusic(mixerVolume(audibleMusicVolume()));
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    if (format == AUDIO_F32SYS) {
        limiter_ = std::make_unique<MixLimiter>(mixShape(), channels);
        Mix_SetPostMix(&SoundPlayer::finishMix, this);
    }
}

void SoundPlayer::finishMix(void* player, Uint8* stream, int bytes) {
    auto* self = static_cast<SoundPlayer*>(player);
    auto* samples = reinterpret_cast<float*>(stream);
    const auto count = static_cast<std::size_t>(bytes) / sizeof(float);
    // Muted is silent, whatever is still decaying in the mixer.
    if (self->muted_) {
        std::fill(samples, samples + count, 0.0f);
        self->limiter_->reset();
        return;
    }
    self->limiter_->process(samples, count / static_cast<std::size_t>(self->limiter_->channels()));
}

void SoundPlayer::shutdown() {
    if (deviceOpen_) {
        Mix_SetPostMix(nullptr, nullptr);
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
    }
    if (music_) Mix_FreeMusic(music_);
    music_ = nullptr;
    for (auto& [path, chunk] : pitchedEffects_) Mix_FreeChunk(chunk);
    for (auto& [path, chunk] : effects_) Mix_FreeChunk(chunk);
    pitchedEffects_.clear();
    effects_.clear();
    failed_.clear();
    musicPath_.clear();
    silentMusicPlaying_ = false;
    if (deviceOpen_) {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    deviceOpen_ = false;
    silent_ = true;
    limiter_.reset();
    played_.clear();
}

// The silent player's substitute for loading: it checks that the file exists, not that it decodes.
bool SoundPlayer::usable(const std::string& path) {
    if (failed_.count(path)) return false;
    if (AssetFiles::exists(path)) return true;
    failed_.insert(path);
    reportProblem("missing sound file: \"" + path + "\"");
    return false;
}

Mix_Chunk* SoundPlayer::effect(const std::string& path) {
    if (auto found = effects_.find(path); found != effects_.end()) return found->second;
    if (failed_.count(path)) return nullptr;
    Mix_Chunk* chunk = nullptr;
    // The 1 makes the mixer close the stream, whether or not loading succeeds.
    if (SDL_RWops* stream = AssetFiles::openFile(path)) chunk = Mix_LoadWAV_RW(stream, 1);
    if (!chunk) {
        failed_.insert(path);
        reportProblem("sound file cannot be loaded: \"" + path + "\" (" + Mix_GetError() + ")");
        return nullptr;
    }
    effects_[path] = chunk;
    return chunk;
}

Mix_Chunk* SoundPlayer::pitched(const std::string& path, Mix_Chunk* original, float pitch) {
    // Pitch is rounded to hundredths so that close values share one copy: 1.234 gives key 123 and
    // plays at 1.23, while 0.996 rounds to 100 and uses the original.
    const int key = static_cast<int>(std::lround(pitch * 100.0f));
    if (key == 100) return original;
    const auto id = std::make_pair(path, key);
    if (auto found = pitchedEffects_.find(id); found != pitchedEffects_.end()) return found->second;
    Mix_Chunk* chunk = resample(original, key / 100.0f);
    // The fallback is not cached, because shutdown() would then free the original twice.
    if (!chunk) return original;
    pitchedEffects_[id] = chunk;
    return chunk;
}

void SoundPlayer::preloadEffect(const std::string& path) {
    if (silent_)
        usable(path);
    else
        effect(path);
}

int SoundPlayer::playEffect(const std::string& path, float pitch, float pan, float gain) {
    // A non-finite pitch or pan falls back to neutral, whereas a non-finite gain becomes 0.
    pitch = std::isfinite(pitch) ? std::clamp(pitch, kMinPitch, kMaxPitch) : 1.0f;
    pan = std::isfinite(pan) ? std::clamp(pan, -1.0f, 1.0f) : 0.0f;
    gain = clampUnit(gain);
    if (silent_) {
        // Recorded even when the file is missing: tests see what the game asked for, and the
        // missing file is reported on its own.
        played_.push_back({SoundRequest::Kind::Effect, path, pitch, pan, gain, false});
        return usable(path) ? 0 : -1;
    }
    Mix_Chunk* chunk = effect(path);
    if (!chunk) return -1;
    chunk = pitched(path, chunk, pitch);

    // Pick the channel first so that its volume and pan are in place before the first sample.
    int channel = -1;
    for (int i = 0; i < kChannels && channel < 0; ++i)
        if (!Mix_Playing(i)) channel = i;
    // With all channels busy, the effect that has played longest gives up its channel.
    if (channel < 0) {
        channel = Mix_GroupOldest(-1);
        if (channel < 0) return -1;
        Mix_HaltChannel(channel);
    }
    channelGain_[channel] = gain;
    applyChannelVolume(channel);
    // Only the far side is turned down: pan 0.5 gives left 128 and right 255, and the centre keeps
    // both at 255.
    const auto left = static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f - pan)));
    const auto right = static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f + pan)));
    Mix_SetPanning(channel, left, right);
    return Mix_PlayChannel(channel, chunk, 0);
}

void SoundPlayer::stopAllEffects() {
    if (deviceOpen_) Mix_HaltChannel(-1);
}

// Recomputed from the stored gain, so lifting a mute restores each channel's level. Gain 0.5 at
// effects volume 0.5 sets 32 of 128.
void SoundPlayer::applyChannelVolume(int channel) {
    Mix_Volume(channel, mixerVolume(channelGain_[channel] * audibleEffectsVolume()));
}

void SoundPlayer::playBackgroundMusic(const std::string& path, bool loop) {
    if (loop && musicLoops_ && path == musicPath_ && isBackgroundMusicPlaying()) return;
    if (silent_) {
        // A request that merely lets looping music carry on has returned above and is not
        // recorded.
        played_.push_back({SoundRequest::Kind::Music, path, 1.0f, 0.0f, 1.0f, loop});
        if (!usable(path)) {
            musicPath_.clear();
            silentMusicPlaying_ = false;
            return;
        }
        musicPath_ = path;
        musicLoops_ = loop;
        silentMusicPlaying_ = true;
        return;
    }
    // The old music goes before the new file is tried, so a file that fails leaves silence and an
    // empty path.
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    music_ = nullptr;
    musicPath_.clear();
    if (failed_.count(path)) return;
    // The stream stays open while the music plays; the mixer closes it with the music.
    if (SDL_RWops* stream = AssetFiles::openFile(path)) music_ = Mix_LoadMUS_RW(stream, 1);
    if (!music_) {
        failed_.insert(path);
        reportProblem("music file cannot be loaded: \"" + path + "\" (" + Mix_GetError() + ")");
        return;
    }
    musicPath_ = path;
    musicLoops_ = loop;
    Mix_VolumeMusic(mixerVolume(audibleMusicVolume()));
    // If starting fails, the music stays loaded but does not count as playing, so asking for it
    // again makes a new attempt.
    if (Mix_PlayMusic(music_, loop ? -1 : 0) != 0)
        reportProblem("music \"" + path + "\" cannot be played (" + Mix_GetError() + ")");
}

void SoundPlayer::stopBackgroundMusic() {
    if (silent_) {
        played_.push_back({SoundRequest::Kind::StopMusic, musicPath_, 1.0f, 0.0f, 1.0f, false});
        silentMusicPlaying_ = false;
        musicPath_.clear();
        return;
    }
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    music_ = nullptr;
    musicPath_.clear();
}

bool SoundPlayer::isBackgroundMusicPlaying() const {
    if (silent_) return silentMusicPlaying_;
    return music_ && Mix_PlayingMusic();
}

void SoundPlayer::setBackgroundMusicVolume(float volume) {
    musicVolume_ = clampUnit(volume);
    if (deviceOpen_) Mix_VolumeMusic(mixerVolume(audibleMusicVolume()));
}

void SoundPlayer::setMuted(bool muted) {
    muted_ = muted;
    // Without a device the flag is enough, as the audible volumes read it once one opens.
    if (!deviceOpen_) return;
    Mix_VolumeMusic(mixerVolume(audibleMusicVolume()));
    for (int channel = 0; channel < kChannels; ++channel) applyChannelVolume(channel);
}

// Effects already sounding change too, not just later ones.
void SoundPlayer::setEffectsVolume(float volume) {
    effectsVolume_ = clampUnit(volume);
    if (deviceOpen_)
        for (int channel = 0; channel < kChannels; ++channel) applyChannelVolume(channel);
}

std::vector<std::string> SoundPlayer::playedEffects() const {
    std::vector<std::string> paths;
    for (const SoundRequest& request : played_)
        if (request.kind == SoundRequest::Kind::Effect) paths.push_back(request.path);
    return paths;
}

}  // namespace engine
