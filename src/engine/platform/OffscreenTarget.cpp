#include "engine/platform/OffscreenTarget.h"

#include <SDL_image.h>

#include <cstdint>

#include "engine/base/Log.h"
#include "engine/render/RenderDevice.h"

namespace engine {

namespace {

// The video subsystem on SDL's "offscreen" driver, whatever SDL_VIDEODRIVER says: a headless
// run must never open a window on a display. Returns whether video is up, on some driver.
bool offscreenVideo(std::string& why) {
    // Video that is already up keeps the driver it has.
    if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
    // Override priority is what lets the hint win over the environment variable. It is reset after
    // the attempt so that a later video start follows the user's setting again.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const bool up = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!up) why = std::string("no offscreen video driver: ") + SDL_GetError();
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    return up;
}

}  // namespace

bool OffscreenTarget::create(int width, int height, RendererKind kind) {
    // Must come before the sizes are stored, because destroy sets them to zero.
    destroy();
    if (width <= 0 || height <= 0) return false;
    width_ = width;
    height_ = height;
    if (createAccelerated(kind)) return true;
    return createSoftware();
}

bool OffscreenTarget::createAccelerated(RendererKind kind) {
    if (kind == RendererKind::Software) {
        reason_ = "asked for";
        return false;
    }
    std::string why;
    if (!offscreenVideo(why)) {
        reason_ = why;
        reportSoftwareFallback(why);
        return false;
    }
    window_ = SDL_CreateWindow("Brinehook", 0, 0, width_, height_, SDL_WINDOW_HIDDEN);
    RendererPick pick;
    if (window_) {
        pick = tryAcceleratedRenderer(window_, kind, SDL_RENDERER_TARGETTEXTURE, false);
    } else {
        pick.failed = true;
        pick.reason = std::string("no offscreen window: ") + SDL_GetError();
    }
    renderer_ = pick.renderer;
    reason_ = pick.reason;
    if (renderer_) {
        target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                    width_, height_);
        if (!target_ || SDL_SetRenderTarget(renderer_, target_) != 0) {
            pick.failed = true;
            reason_ = std::string("no render target: ") + SDL_GetError();
            if (target_) SDL_DestroyTexture(target_);
            target_ = nullptr;
            SDL_DestroyRenderer(renderer_);
            renderer_ = nullptr;
        }
    }
    // The hidden window's own comings and goings are no news for the game.
    SDL_PumpEvents();
    SDL_FlushEvent(SDL_WINDOWEVENT);
    if (!renderer_) {
        if (window_) SDL_DestroyWindow(window_);
        window_ = nullptr;
        if (pick.failed) reportSoftwareFallback(reason_);
        return false;
    }
    name_ = pick.name;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return true;
}

bool OffscreenTarget::createSoftware() {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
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
    // The qualifier is needed because the member rendererName hides the free function.
    name_ = engine::rendererName(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return true;
}

namespace {

// The GL calls that bound the frames in flight; GLsync is a pointer in every GL header.
using GlSync = void*;
using FenceSync = GlSync (*)(unsigned int, unsigned int);
using ClientWaitSync = unsigned int (*)(GlSync, unsigned int, std::uint64_t);
using DeleteSync = void (*)(GlSync);
using Finish = void (*)();
using Flush = void (*)();
constexpr unsigned int kSyncGpuCommandsComplete = 0x9117;
constexpr unsigned int kSyncFlushCommandsBit = 0x00000001;
constexpr std::uint64_t kWaitForever = ~0ULL;

template <typename Function>
Function glFunction(const char* name) {
    return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

}  // namespace

void OffscreenTarget::frameDrawn() {
    stale_ = true;
    if (target_ && renderer_) waitForEarlierFrame();
}

void OffscreenTarget::waitForEarlierFrame() {
    // The renderer's GL context must be current (another renderer may have been made or
    // destroyed since it last drew); binding one of its textures makes it so. Not a GL renderer:
    // nothing to wait for.
    if (SDL_GL_BindTexture(target_, nullptr, nullptr) != 0) return;
    SDL_GL_UnbindTexture(target_);
    // Looked up each time: SDL unloads the GL library with the last window, and a later
    // target may load it elsewhere.
    const auto fenceSync = glFunction<FenceSync>("glFenceSync");
    const auto clientWaitSync = glFunction<ClientWaitSync>("glClientWaitSync");
    const auto deleteSync = glFunction<DeleteSync>("glDeleteSync");
    if (!fenceSync || !clientWaitSync || !deleteSync) {
        // Without sync objects: wait for this frame itself.
        if (const auto finish = glFunction<Finish>("glFinish"); finish) finish();
        return;
    }
    if (lastFrameFence_) {
        clientWaitSync(lastFrameFence_, kSyncFlushCommandsBit, kWaitForever);
        deleteSync(lastFrameFence_);
    }
    lastFrameFence_ = fenceSync(kSyncGpuCommandsComplete, 0);
    // The frame starts drawing now, while the next ticks run.
    if (const auto flush = glFunction<Flush>("glFlush"); flush) flush();
}

// The target keeps ownership, and the pointer is good until destroy. A software renderer draws
// straight into surface_, so there is nothing to read back.
SDL_Surface* OffscreenTarget::surface() {
    if (!target_ || !renderer_) return surface_;
    if (!surface_) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!surface_) return nullptr;
        // A new surface holds no frame yet, so it must be filled even if nothing was drawn since.
        stale_ = true;
    }
    if (stale_) {
        if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, surface_->pixels,
                                 surface_->pitch) != 0) {
            reportAlways(std::string("cannot read the frame: ") + SDL_GetError());
        }
        stale_ = false;
    }
    return surface_;
}

void OffscreenTarget::destroy() {
    lastFrameFence_ = nullptr;  // goes with the renderer's GL context
    if (renderer_) {
        if (RenderDevice::instance().get() == renderer_) RenderDevice::instance().detach();
        if (target_) SDL_DestroyTexture(target_);
        SDL_DestroyRenderer(renderer_);
        renderer_ = nullptr;
    }
    target_ = nullptr;
    if (window_) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
    if (surface_) {
        SDL_FreeSurface(surface_);
        surface_ = nullptr;
    }
    stale_ = false;
    width_ = height_ = 0;
    name_.clear();
}

// The caller keeps its surface; only the converted copy is freed here.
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
    // Nothing is written when the read failed, and the surface is freed either way.
    ok = ok && saveSurfacePng(shot, path);
    SDL_FreeSurface(shot);
    return ok;
}

}  // namespace engine
