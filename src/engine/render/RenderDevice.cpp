/*
 * Holds the current SDL renderer and a set of unowned texture pointers, walked to release device
 * textures when the renderer goes or loses their contents.
 */
#include "engine/render/RenderDevice.h"

#include <SDL.h>

#include <unordered_set>

#include "engine/render/Texture.h"

namespace engine {

namespace {
// Never destroyed: textures held by other singletons may go after this file's statics.
std::unordered_set<Texture*>& liveTextures() {
    static auto* textures = new std::unordered_set<Texture*>;
    return *textures;
}
}  // namespace

RenderDevice& RenderDevice::instance() {
    static RenderDevice device;
    return device;
}

void RenderDevice::attach(SDL_Renderer* renderer) {
    if (renderer == renderer_) return;
    detach();
    renderer_ = renderer;
    // Swapping one renderer for another counts twice, since detach counts too: generation 1
    // becomes 3.
    ++generation_;
}

void RenderDevice::detach() {
    if (!renderer_) return;
    // Nothing called here may register or unregister a texture: changing the set could invalidate
    // the loop's iterator.
    for (Texture* texture : liveTextures()) texture->releaseDeviceTexture();
    renderer_ = nullptr;
    ++generation_;
}

void RenderDevice::reloadTextures() {
    for (Texture* texture : liveTextures()) texture->releaseDeviceTexture();
}

void RenderDevice::registerTexture(Texture* texture) {
    liveTextures().insert(texture);
}
std::vector<Texture*> RenderDevice::textures() const {
    // A snapshot in no particular order, unaffected by later registrations.
    return {liveTextures().begin(), liveTextures().end()};
}

void RenderDevice::unregisterTexture(Texture* texture) {
    liveTextures().erase(texture);
}

}  // namespace engine
