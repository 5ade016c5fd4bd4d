#pragma once

#include <map>
#include <string>
#include <tuple>

// SDL_ttf's own name for its font, which is reserved in our code but not in a library's.
using TTF_Font = struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier)

namespace engine {

// Open TrueType fonts by asset path, pixel size and outline width. A font that cannot be found
// is reported once and replaced by a fallback font, so that text still shows.
class FontCache {
public:
    static FontCache& instance();

    // Null only when neither the font nor a fallback can be opened.
    TTF_Font* get(const std::string& assetPath, int pixelSize, int outline = 0);
    // Closes every font (before TTF_Quit).
    void clear();

private:
    FontCache() = default;
    TTF_Font* open(const std::string& assetPath, int pixelSize);
    std::map<std::tuple<std::string, int, int>, TTF_Font*> fonts_;
};

}  // namespace engine
