/*
 * Keeps the player's sound, language and splash choices in the shared settings store. A setter for
 * sound or language also passes the new value on, to the sound player or to the device language
 * and the texts, so it takes effect in this run. The two apply methods do the same with what an
 * earlier run stored.
 */
#include "data/PlayerSettings.h"

#include <algorithm>

#include "data/TolvanI18n.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/files/AssetFiles.h"
#include "engine/files/Device.h"
#include "engine/storage/Settings.h"

namespace {

engine::Settings& store() {
    return engine::Settings::shared();
}

int readVolume(const char* key) {
    return std::clamp(store().getInt(key, 100), 0, 100);
}

}  // namespace

int PlayerSettings::getMusicVolume() {
    return readVolume(kMusicVolumeKey);
}

int PlayerSettings::getEffectsVolume() {
    return readVolume(kEffectsVolumeKey);
}

void PlayerSettings::setMusicVolume(int percent) {
    // Clamped before both uses, so the store and the player agree: 130 is stored as 100 and played
    // at 1.0, 70 at 0.7.
    percent = std::clamp(percent, 0, 100);
    store().setInt(kMusicVolumeKey, percent);
    engine::SoundPlayer::instance().setBackgroundMusicVolume(static_cast<float>(percent) / 100.0f);
}

void PlayerSettings::setEffectsVolume(int percent) {
    percent = std::clamp(percent, 0, 100);
    store().setInt(kEffectsVolumeKey, percent);
    engine::SoundPlayer::instance().setEffectsVolume(static_cast<float>(percent) / 100.0f);
}

bool PlayerSettings::isMuted() {
    return store().getBool(kMutedKey, false);
}

void PlayerSettings::setMuted(bool muted) {
    // The volume keys stay untouched, so unmuting needs no volume to be restored.
    store().setBool(kMutedKey, muted);
    engine::SoundPlayer::instance().setMuted(muted);
}

void PlayerSettings::applySound() {
    engine::SoundPlayer& sound = engine::SoundPlayer::instance();
    sound.setBackgroundMusicVolume(static_cast<float>(getMusicVolume()) / 100.0f);
    sound.setEffectsVolume(static_cast<float>(getEffectsVolume()) / 100.0f);
    sound.setMuted(isMuted());
}

const std::vector<std::string>& PlayerSettings::languages() {
    // The one list of languages: the settings, --lang, the tests and the art tools read it. A
    // language is its file assets/texts/strings.<code>.txt and its code here. English comes
    // first: it is the texts' fallback, and the words drawn into pictures are its own.
    static const std::vector<std::string> codes{"en", "es", "de", "fr"};
    return codes;
}

std::string PlayerSettings::getLanguage() {
    const std::string code = store().getString(kLanguageKey, "");
    const auto& known = languages();
    // Only a language the game has texts for; anything else stored is ignored.
    return std::find(known.begin(), known.end(), code) != known.end() ? code : std::string();
}

std::string PlayerSettings::currentLanguage() {
    const std::string code = engine::Device::languageCode();
    const auto& known = languages();
    // A device language outside the list gives the first entry, "en", so that entry must stay
    // first.
    return std::find(known.begin(), known.end(), code) != known.end() ? code : known.front();
}

void PlayerSettings::setLanguage(const std::string& code) {
    const auto& known = languages();
    // An unknown code changes nothing: the earlier choice, the override and the loaded texts all
    // stay.
    if (std::find(known.begin(), known.end(), code) == known.end()) return;
    store().setString(kLanguageKey, code);
    // Must come before the reload, which picks its file by the device's language code.
    engine::Device::setLanguageOverride(code);
    TolvanI18n::reload();
}

std::string PlayerSettings::languageName(const std::string& code) {
    const std::string text =
        engine::AssetFiles::readOptionalText(TolvanI18n::pathForLanguage(code));
    // Parsed into a table of its own, so the texts in use are not replaced. Without a languageName
    // entry the result is empty and the code itself is returned.
    const std::string name = TolvanI18n::fromText(text).text("languageName");
    return name.empty() ? code : name;
}

void PlayerSettings::applyStoredLanguage() {
    const std::string code = getLanguage();
    // Without a valid stored choice the device's language and the texts stay as they are.
    if (code.empty()) return;
    engine::Device::setLanguageOverride(code);
    TolvanI18n::reload();
}

bool PlayerSettings::wasSplashSeen() {
    return store().getBool(kSplashSeenKey, false);
}

void PlayerSettings::setSplashSeen() {
    store().setBool(kSplashSeenKey, true);
}
