#include "engine/files/Device.h"

#include <SDL.h>

#include "engine/base/Log.h"

namespace engine {

namespace {

constexpr int kDefaultFrameWidth = 1920;

std::string& languageOverride() {
    static std::string code;
    return code;
}

int& frameWidthInPixels() {
    static int width = kDefaultFrameWidth;
    return width;
}

// The code in lower case when it is two ASCII letters, else empty. The code ends up in asset
// paths ("texts/strings.xx.txt"), so nothing else may pass.
std::string twoLetterCode(const std::string& text) {
    if (text.size() != 2) return {};
    std::string code;
    for (char c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c < 'a' || c > 'z') return {};
        code += c;
    }
    return code;
}

std::string systemLanguage() {
    std::string code;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        for (const SDL_Locale* locale = locales; locale->language && code.empty(); ++locale)
            code = twoLetterCode(locale->language);
        SDL_free(locales);
    }
    return code;
}

}  // namespace

std::string Device::languageCode() {
    if (!languageOverride().empty()) return languageOverride();
    // Asked each time: the player may change the system language while the game runs.
    const std::string code = systemLanguage();
    return code.empty() ? "en" : code;
}

bool Device::setLanguageOverride(const std::string& code) {
    if (code.empty()) {
        languageOverride().clear();
        return true;
    }
    const std::string accepted = twoLetterCode(code);
    if (accepted.empty()) {
        reportProblem("language \"" + quoteInput(code) +
                      "\" is not a two-letter code; the device's language is used");
        return false;
    }
    languageOverride() = accepted;
    return true;
}

int Device::frameWidth() {
    return frameWidthInPixels();
}

void Device::setFrameWidth(int pixels) {
    if (pixels > 0) frameWidthInPixels() = pixels;
}

}  // namespace engine
