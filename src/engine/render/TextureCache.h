#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/base/RefPtr.h"
#include "engine/render/Texture.h"

namespace engine {

// Pictures by asset path, loaded synchronously on first request and kept until removed.
class TextureCache {
public:
    static TextureCache& instance();

    // The picture at the asset path ("images/boat.png"), loading it if needed. A missing or
    // broken picture is reported once and gives null, every time it is asked for.
    Texture* addImage(const std::string& assetPath);
    // Files a picture made in memory under a key, so that code loading by path finds it (a
    // placeholder, a generated picture). Replaces what was there; a null texture is ignored.
    void addTexture(const std::string& key, Texture* texture);
    // The picture if it is already loaded, without loading it.
    Texture* getTextureForKey(const std::string& assetPath) const;
    bool isLoaded(const std::string& assetPath) const { return getTextureForKey(assetPath); }
    void removeTexture(const std::string& assetPath);
    // Drops every picture (sprites that still show one keep it alive) and forgets failures.
    void removeAll();
    std::size_t size() const { return textures_.size(); }

private:
    TextureCache() = default;
    std::unordered_map<std::string, RefPtr<Texture>> textures_;
    std::unordered_set<std::string> failed_;
};

}  // namespace engine
