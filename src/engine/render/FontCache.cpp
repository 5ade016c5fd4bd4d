#include "engine/render/FontCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstring>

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

// A cut-off font file opens (its tables' directory comes first) but draws empty glyphs: a few
// letters and digits show whether the outlines are there.
static bool drawsGlyphs(TTF_Font* font) {
    SDL_Surface* probe = TTF_RenderUTF8_Blended(font, "Aa0 9Zz", {255, 255, 255, 255});
    if (!probe) return false;
    bool inked = false;
    SDL_LockSurface(probe);
    for (int y = 0; y < probe->h && !inked; ++y) {
        const auto* row = static_cast<const Uint8*>(probe->pixels) + y * probe->pitch;
        for (int x = 0; x < probe->w && !inked; ++x) {
            Uint32 pixel = 0;
            std::memcpy(&pixel, row + x * probe->format->BytesPerPixel,
                        probe->format->BytesPerPixel);
            Uint8 r, g, b, a;
            SDL_GetRGBA(pixel, probe->format, &r, &g, &b, &a);
            inked = a > 0;
        }
    }
    SDL_UnlockSurface(probe);
    SDL_FreeSurface(probe);
    return inked;
}

TTF_Font* FontCache::open(const std::string& assetPath, int pixelSize) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        reportProblem(std::string("cannot start the font library: ") + TTF_GetError());
        return nullptr;
    }
    // Why the font there could not be used; empty when there is none.
    std::string broken;
    if (AssetFiles::exists(assetPath)) {
        if (SDL_RWops* stream = AssetFiles::openFile(assetPath)) {
            if (TTF_Font* font = TTF_OpenFontRW(stream, 1, pixelSize)) {
                if (drawsGlyphs(font)) return font;
                TTF_CloseFont(font);
                broken = "its letters draw nothing (cut off?)";
            } else {
                broken = TTF_GetError();
            }
        } else {
            broken = "it cannot be opened";
        }
    }
    // A pipe or a device in the font's place is named as what it is, not as missing.
    const std::string kind = broken.empty() ? AssetFiles::problemWith(assetPath) : "";
    const bool notAFile = kind.rfind("not a regular file", 0) == 0;
    const std::string problem = notAFile ? "font \"" + quoteInput(assetPath) + "\" is " + kind
                                : broken.empty() ? "missing font \"" + quoteInput(assetPath) + "\""
                                                 : "broken font \"" + quoteInput(assetPath) +
                                                       "\" (" + quoteInput(broken) + ")";
    for (const char* fallback : kFallbackFonts) {
        if (TTF_Font* font = TTF_OpenFont(fallback, pixelSize)) {
            reportProblem(problem + ", using " + fallback + " instead");
            return font;
        }
    }
    reportProblem(problem + " and no fallback font found");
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
