#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/render/PictureLoader.h"
#include "engine/render/Texture.h"

namespace engine {

// Pictures by asset path, loaded on first request and kept until removed. Pictures that will
// be asked for soon can be decoded ahead on worker threads (preload); a request then only takes
// the finished pixels.
class TextureCache {
public:
    static TextureCache& instance();

    // The picture at the asset path ("images/boat.png"), loading it if needed. A missing or
    // broken picture is reported once and gives null, every time it is asked for.
    Texture* addImage(const std::string& assetPath);
    // Starts decoding the pictures on worker threads, in order; addImage takes them from there
    // (waiting only for a picture a worker is still decoding). Loaded pictures are skipped.
    void preload(const std::vector<std::string>& assetPaths);
    bool isPreloading(const std::string& assetPath) const { return loader_.isQueued(assetPath); }
    // Lets go of a picture decoded ahead and not taken (or stops its decoding).
    void dropPreloaded(const std::string& assetPath) { loader_.drop(assetPath); }
    // Files a picture made in memory under a key, so that code loading by path finds it (a
    // placeholder, a generated picture). Replaces what was there; a null texture is ignored.
    void addTexture(const std::string& key, Texture* texture);
    // The picture if it is already loaded, without loading it.
    Texture* getTextureForKey(const std::string& assetPath) const;
    bool isLoaded(const std::string& assetPath) const { return getTextureForKey(assetPath); }
    void removeTexture(const std::string& assetPath);
    // Pictures under these path prefixes are shown for a while only (a story, a splash, one
    // level's background): they are let go once nothing shows them and decoded again when
    // asked for. Replaces the prefixes set before.
    void setShownForAWhile(const std::vector<std::string>& pathPrefixes);
    bool isShownForAWhile(const std::string& assetPath) const;
    // Lets go of those pictures nothing shows any more (cheap: it looks only at them); the
    // frame loop calls it after every tick.
    void releaseUnshown();
    // Drops every picture (sprites that still show one keep it alive), stops the preloading
    // and forgets failures.
    void removeAll();
    std::size_t size() const { return textures_.size(); }

private:
    TextureCache() = default;
    std::unordered_map<std::string, RefPtr<Texture>> textures_;
    std::unordered_set<std::string> failed_;
    std::vector<std::string> shownForAWhile_;
    std::unordered_set<std::string> loadedForAWhile_;  // loaded ones under those prefixes
    PictureLoader loader_;
};

}  // namespace engine
