#include "engine/platform/OffscreenTarget.h"

#include <SDL_image.h>

#include "engine/base/Log.h"
#include "engine/render/RenderDevice.h"

namespace engine {

bool OffscreenTarget::create(int width, int height) {
    destroy();
    if (width <= 0 || height <= 0) return false;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
        reportAlways(std::string("cannot make the offscreen surface: ") + SDL_GetError());
        return false;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        reportAlways(std::string("cannot make the offscreen renderer: ") + SDL_GetError());
        destroy();
        return false;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return true;
}

void OffscreenTarget::destroy() {
    if (renderer_) {
        if (RenderDevice::instance().get() == renderer_) RenderDevice::instance().detach();
        SDL_DestroyRenderer(renderer_);
        renderer_ = nullptr;
    }
    if (surface_) {
        SDL_FreeSurface(surface_);
        surface_ = nullptr;
    }
}

bool saveSurfacePng(SDL_Surface* surface, const std::string& path) {
    if (!surface) {
        reportAlways("no frame to save as \"" + path + "\"");
        return false;
    }
    // PNG screenshots are opaque, as the screen is.
    SDL_Surface* opaque = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB24, 0);
    if (!opaque || IMG_SavePNG(opaque, path.c_str()) != 0) {
        reportAlways("cannot write the screenshot \"" + path + "\": " + IMG_GetError());
        if (opaque) SDL_FreeSurface(opaque);
        return false;
    }
    SDL_FreeSurface(opaque);
    return true;
}

bool saveRendererPng(SDL_Renderer* renderer, const std::string& path) {
    int w = 0, h = 0;
    if (!renderer || SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
        reportAlways("no frame to save as \"" + path + "\"");
        return false;
    }
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!shot) return false;
    bool ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels,
                                   shot->pitch) == 0;
    if (!ok) reportAlways(std::string("cannot read the frame: ") + SDL_GetError());
    ok = ok && saveSurfacePng(shot, path);
    SDL_FreeSurface(shot);
    return ok;
}

}  // namespace engine
