/*
 * Keeps one texture per asset path and remembers the paths that failed. addImage looks among the
 * loaded pictures, then the failures, and only then takes decoded pixels from the loader or reads
 * the file itself. A failed path stays refused until addTexture fills it or removeAll forgets it.
 * loadedForAWhile_ names the pictures releaseUnshown may let go, which spares it a walk over the
 * whole map.
 */
#include "engine/render/TextureCache.h"

#include "engine/base/Log.h"
#include "engine/files/AssetFiles.h"

namespace engine {

TextureCache& TextureCache::instance() {
    static TextureCache cache;
    return cache;
}

Texture* TextureCache::addImage(const std::string& assetPath) {
    if (auto found = textures_.find(assetPath); found != textures_.end())
        return found->second.get();
    if (failed_.count(assetPath)) return nullptr;

    std::string error;
    DecodedPicture picture;
    Texture* texture = loader_.take(assetPath, picture, error)
                           ? Texture::createFromDecoded(assetPath, picture)
                           : Texture::createFromFile(assetPath, error);
    if (!texture) {
        failed_.insert(assetPath);
        reportProblem(error);
        return nullptr;
    }
    // The map holds the cache's reference. The plain pointer returned adds none, so a caller that
    // keeps the picture needs its own.
    textures_.emplace(assetPath, texture);
    if (isShownForAWhile(assetPath)) loadedForAWhile_.insert(assetPath);
    return texture;
}

void TextureCache::preload(const std::vector<std::string>& assetPaths) {
    std::vector<std::string> wanted;
    for (const std::string& path : assetPaths) {
        if (!textures_.count(path) && !failed_.count(path)) wanted.push_back(path);
    }
    if (wanted.empty()) return;
    AssetFiles::getRoot();  // settled here, before the workers read it
    loader_.queue(wanted);
}

void TextureCache::addTexture(const std::string& key, Texture* texture) {
    if (!texture) return;
    textures_[key] = texture;
    // Otherwise a key that had failed before would be refused again once removeTexture took this
    // picture out.
    failed_.erase(key);
}

Texture* TextureCache::getTextureForKey(const std::string& assetPath) const {
    auto found = textures_.find(assetPath);
    return found == textures_.end() ? nullptr : found->second.get();
}

void TextureCache::removeTexture(const std::string& assetPath) {
    textures_.erase(assetPath);
    loadedForAWhile_.erase(assetPath);
}

void TextureCache::setShownForAWhile(const std::vector<std::string>& pathPrefixes) {
    shownForAWhile_ = pathPrefixes;
    // Built anew from what is loaded: pictures under a dropped prefix stop being candidates, and
    // ones loaded before their prefix was set become candidates.
    loadedForAWhile_.clear();
    for (const auto& [path, texture] : textures_) {
        if (isShownForAWhile(path)) loadedForAWhile_.insert(path);
    }
}

bool TextureCache::isShownForAWhile(const std::string& assetPath) const {
    for (const std::string& prefix : shownForAWhile_) {
        // Searching back from position 0 can match only at the start: "story/" matches
        // "story/a.png" but not "ui/story/a.png".
        if (assetPath.rfind(prefix, 0) == 0) return true;
    }
    return false;
}

void TextureCache::releaseUnshown() {
    for (auto path = loadedForAWhile_.begin(); path != loadedForAWhile_.end();) {
        auto found = textures_.find(*path);
        // Only the cache holds it: no sprite, button or label shows it.
        if (found == textures_.end() || found->second->referenceCount() == 1) {
            if (found != textures_.end()) textures_.erase(found);
            // Erasing invalidates this iterator, so the loop goes on from the one erase returns.
            path = loadedForAWhile_.erase(path);
        } else {
            ++path;
        }
    }
}

void TextureCache::removeAll() {
    loader_.cancel();
    loadedForAWhile_.clear();
    textures_.clear();
    failed_.clear();
}

}  // namespace engine
