#include "engine/render/FontCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/base/Log.h"
#include "engine/files/AssetFiles.h"

namespace engine {

namespace {
// Used when the game's font is missing, so that a broken asset tree still shows its texts.
constexpr const char* kFallbackFonts[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/TTF/DejaVuSans.ttf",
    "/system/fonts/Roboto-Regular.ttf",
};
}  // namespace

FontCache& FontCache::instance() {
    static FontCache cache;
    return cache;
}

TTF_Font* FontCache::open(const std::string& assetPath, int pixelSize) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        reportProblem(std::string("cannot start the font library: ") + TTF_GetError());
        return nullptr;
    }
    if (AssetFiles::exists(assetPath)) {
        if (SDL_RWops* stream = AssetFiles::openFile(assetPath)) {
            if (TTF_Font* font = TTF_OpenFontRW(stream, 1, pixelSize)) return font;
            reportProblem("broken font \"" + assetPath + "\": " + TTF_GetError());
        }
    }
    for (const char* fallback : kFallbackFonts) {
        if (TTF_Font* font = TTF_OpenFont(fallback, pixelSize)) {
            reportProblem("missing font \"" + assetPath + "\", using " + fallback + " instead");
            return font;
        }
    }
    reportProblem("missing font \"" + assetPath + "\" and no fallback font found");
    return nullptr;
}

TTF_Font* FontCache::get(const std::string& assetPath, int pixelSize, int outline) {
    if (pixelSize <= 0) return nullptr;
    auto key = std::make_tuple(assetPath, pixelSize, outline);
    if (auto found = fonts_.find(key); found != fonts_.end()) return found->second;
    TTF_Font* font = open(assetPath, pixelSize);
    if (font && outline > 0) TTF_SetFontOutline(font, outline);
    fonts_.emplace(key, font);  // a null is kept too, so a missing font is looked for once
    return font;
}

void FontCache::clear() {
    for (auto& [key, font] : fonts_) {
        if (font) TTF_CloseFont(font);
    }
    fonts_.clear();
}

}  // namespace engine
