#pragma once

#include <cstdint>
#include <vector>

struct SDL_Renderer;

namespace engine {

class Texture;

// The SDL renderer that textures are uploaded to. Only one is attached at a time; detaching
// frees every texture's renderer copy first, so that none outlives its renderer.
class RenderDevice {
public:
    static RenderDevice& instance();

    void attach(SDL_Renderer* renderer);
    void detach();
    // The renderer lost its textures' contents (a device reset): they are made again on use.
    void reloadTextures();
    SDL_Renderer* get() const { return renderer_; }
    // Changes whenever a renderer is attached; textures compare it with the one they used.
    std::uint64_t generation() const { return generation_; }

    void registerTexture(Texture* texture);
    // Every texture there is now.
    std::vector<Texture*> textures() const;
    void unregisterTexture(Texture* texture);

private:
    RenderDevice() = default;
    SDL_Renderer* renderer_ = nullptr;
    std::uint64_t generation_ = 0;
};

}  // namespace engine
