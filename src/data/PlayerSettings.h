#pragma once

#include <string>
#include <vector>

// The player's choices that last from one run to the next, beside the progress in the stored
// settings, each under a key of its own: the music and effects volumes, the sound switch of
// the pause menu (a mute that keeps the volumes), the language, and whether the splash was
// already seen once. Every read and write goes to the store at once, like the progress.
class PlayerSettings {
public:
    static constexpr const char* kMusicVolumeKey = "music_volume";
    static constexpr const char* kEffectsVolumeKey = "effects_volume";
    static constexpr const char* kMutedKey = "sound_muted";
    static constexpr const char* kLanguageKey = "language";
    static constexpr const char* kSplashSeenKey = "splash_seen";
    // Volumes are stored in percent and changed in steps of this much.
    static constexpr int kVolumeStep = 10;

    // 0 to 100 (default 100); a stored value outside is read as the nearest end.
    static int getMusicVolume();
    static int getEffectsVolume();
    // Stores the volume (clamped to 0..100) and gives it to the sound player.
    static void setMusicVolume(int percent);
    static void setEffectsVolume(int percent);
    static bool isMuted();
    static void setMuted(bool muted);
    // Gives the stored volumes and mute to the sound player.
    static void applySound();

    // The languages the game has texts for, in the order the settings page through them.
    static const std::vector<std::string>& languages();
    // The stored language code, empty when the player never chose one.
    static std::string getLanguage();
    // The language the texts are in now: the one --lang or the stored choice set, else the
    // system's, "en" when the game has no texts in it.
    static std::string currentLanguage();
    // Stores the choice, makes it the language of this run and reads the texts again.
    static void setLanguage(const std::string& code);
    // A language's own name for itself ("Deutsch"), from its text file.
    static std::string languageName(const std::string& code);
    // At start, without --lang: the stored language, when there is one, replaces the system's.
    static void applyStoredLanguage();

    static bool wasSplashSeen();
    static void setSplashSeen();
};
