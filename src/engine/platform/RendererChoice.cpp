/*
 * Decides whether SDL's accelerated renderer or its software renderer draws, and words the reason.
 * tryAcceleratedRenderer() makes the accelerated renderer first, because only a live GL context
 * can tell whether a GPU or a CPU rasteriser stands behind it, and then keeps or destroys it. The
 * helpers supply what that decision needs: the kind asked for, the usable cores, the thread count
 * and the GL renderer's name. LP_NUM_THREADS in the process environment is shared state here: it
 * is filled in before the renderer is made and read again when the speeds are judged.
 */
#include "engine/platform/RendererChoice.h"

#include <sched.h>

#include <algorithm>
#include <cstdlib>

#include "engine/base/Log.h"

namespace engine {

// kind is left untouched for an unknown word, which is how rendererKindFromEnvironment() ends up
// with Auto after a bad value.
bool parseRendererKind(const std::string& text, RendererKind& kind) {
    if (text == "auto") {
        kind = RendererKind::Auto;
    } else if (text == "accelerated") {
        kind = RendererKind::Accelerated;
    } else if (text == "software") {
        kind = RendererKind::Software;
    } else {
        return false;
    }
    return true;
}

const char* rendererKindName(RendererKind kind) {
    switch (kind) {
        case RendererKind::Accelerated:
            return "accelerated";
        case RendererKind::Software:
            return "software";
        default:
            return "auto";
    }
}

RendererKind rendererKindFromEnvironment() {
    const char* asked = std::getenv("BRINEHOOK_RENDERER");
    RendererKind kind = RendererKind::Auto;
    // A variable that is set but empty counts as unset and is not reported.
    if (asked && *asked && !parseRendererKind(asked, kind)) {
        reportProblem(
            std::string("BRINEHOOK_RENDERER wants auto, accelerated or software, not \"") + asked +
            "\"; choosing by itself");
    }
    return kind;
}

int usableCores() {
#ifndef __EMSCRIPTEN__
    // A browser has no affinity to ask for: it tells only how many cores there are.
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    // The call fails where the kernel's CPU mask is larger than cpu_set_t; SDL's count of the
    // machine's cores then stands in.
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
        const int count = CPU_COUNT(&allowed);
        if (count > 0) return count;
    }
#endif
    return std::max(1, SDL_GetCPUCount());
}

int softwareGlThreads() {
    if (const char* set = std::getenv("LP_NUM_THREADS"); set && *set) {
        char* end = nullptr;
        // The whole text must be a number of at least 0: "8" gives 8 and "0" gives 1, while "8x"
        // and "-2" fall through to the usable cores.
        const long threads = std::strtol(set, &end, 10);
        // llvmpipe draws on the calling thread with 0.
        if (end && *end == '\0' && threads >= 0) return static_cast<int>(std::max(1L, threads));
    }
    return usableCores();
}

void fitSoftwareGlThreadsToCores() {
    if (const char* set = std::getenv("LP_NUM_THREADS"); set && *set) return;
    // This changes the environment of the whole process, so no other thread may be using it at
    // that moment. The last argument 0 keeps a value that is already there.
    setenv("LP_NUM_THREADS", std::to_string(usableCores()).c_str(), 0);
}

bool softwareGlIsFaster(int threads, bool inWindow) {
    // Offscreen, 12 threads choose the software GL and 11 do not; in a window no number of threads
    // does.
    return !inWindow && threads >= kSoftwareGlThreadsToWin;
}

std::string glRendererString(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return {};
    // The prefix takes in both "opengl" and "opengles2". For another renderer there is no GL
    // context to ask, so the string stays empty.
    if (std::string(info.name).rfind("opengl", 0) != 0) return {};
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int kGlRenderer = 0x1F01;
    const unsigned char* text = getString ? getString(kGlRenderer) : nullptr;
    return text ? reinterpret_cast<const char*>(text) : std::string();
}

bool isSoftwareGl(const std::string& glRenderer) {
    // Looked for anywhere in the string, since Mesa adds details to the name, as in "llvmpipe
    // (LLVM 15.0.6, 256 bits)".
    for (const char* name : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"}) {
        if (glRenderer.find(name) != std::string::npos) return true;
    }
    return false;
}

std::string rendererName(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return "software";
    return info.name;
}

// A renderer in the result belongs to the caller; one that is turned down is destroyed here. The
// failed flag is set only where an accelerated renderer was wanted and could not be had, not where
// the software one was preferred.
RendererPick tryAcceleratedRenderer(SDL_Window* window, RendererKind kind, Uint32 flags,
                                    bool inWindow) {
    RendererPick pick;
    if (kind == RendererKind::Software) {
        pick.reason = "asked for";
        return pick;
    }
    fitSoftwareGlThreadsToCores();
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | flags) : nullptr;
    if (!renderer) {
        pick.failed = true;
        pick.reason = std::string("no accelerated renderer: ") + SDL_GetError();
        return pick;
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE)) {
        // SDL_RENDER_DRIVER can make SDL hand out its software renderer all the same.
        SDL_DestroyRenderer(renderer);
        pick.failed = true;
        pick.reason = "no accelerated renderer: SDL offers only its software renderer";
        return pick;
    }
    const std::string name = rendererName(renderer);
    const std::string gl = glRendererString(renderer);
    const std::string what = gl.empty() ? name : name + " on " + gl;
    // Tested before the software GL check, so an explicit request keeps even llvmpipe.
    if (kind == RendererKind::Accelerated) {
        pick = {renderer, name, what + ", asked for", false};
        return pick;
    }
    // An accelerated renderer that is not GL has an empty string here and is taken for a GPU as
    // well.
    if (!isSoftwareGl(gl)) {
        pick = {renderer, name, what + ", a GPU", false};
        return pick;
    }
    // The two numbers differ when LP_NUM_THREADS is set, so the reason gives both.
    const int threads = softwareGlThreads();
    const int cores = usableCores();
    const std::string count = std::to_string(threads) + (threads == 1 ? " thread" : " threads") +
                              " (" + std::to_string(cores) + (cores == 1 ? " core" : " cores") +
                              " usable)";
    if (softwareGlIsFaster(threads, inWindow)) {
        pick = {renderer, name,
                what + ", a software GL, with " + count +
                    ": faster than the software renderer offscreen at 1920 x 1080 from " +
                    std::to_string(kSoftwareGlThreadsToWin) + " threads",
                false};
        return pick;
    }
    // The texts in what are copies, so they outlive the renderer and its context.
    SDL_DestroyRenderer(renderer);
    pick.reason =
        "the only accelerated renderer is " + what + ", a software GL, with " + count +
        (inWindow ? std::string(": in a window the software renderer keeps the display's "
                                "rate on less of the CPU")
                  : ": slower than the software renderer offscreen at 1920 x 1080 below " +
                        std::to_string(kSoftwareGlThreadsToWin) + " threads");
    return pick;
}

void reportSoftwareFallback(const std::string& reason) {
    // Once: every headless host of a test program would say it again.
    reportProblem(reason + "; drawing with the software renderer");
}

}  // namespace engine
