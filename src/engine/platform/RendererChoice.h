#pragma once

#include <SDL.h>

#include <string>

namespace engine {

// Which SDL renderer draws the game.
//   Accelerated: SDL's accelerated renderer (OpenGL or OpenGL ES), else the software one.
//   Software: SDL's software renderer.
//   Auto: accelerated on a real GPU. Where the only accelerated renderer is a software GL
//     (Mesa's llvmpipe, which rasterises on the CPU with one thread per core), whichever of
//     the two is faster here: llvmpipe's cost falls with its threads, the software
//     renderer's does not.
enum class RendererKind { Auto, Accelerated, Software };

// "auto", "accelerated" or "software"; false for anything else.
bool parseRendererKind(const std::string& text, RendererKind& kind);
const char* rendererKindName(RendererKind kind);
// What the environment variable BRINEHOOK_RENDERER asks for, Auto when it is unset. A value it
// does not know is reported and taken as Auto.
RendererKind rendererKindFromEnvironment();

// The cores this process may run on (its CPU affinity: `taskset -c 0,1` gives 2), at least 1.
int usableCores();
// The threads llvmpipe will draw with: LP_NUM_THREADS when set, else one per usable core.
int softwareGlThreads();
// Before a GL renderer is made: llvmpipe would start a thread per online CPU, also on cores
// this process may not use; without LP_NUM_THREADS it is given one per usable core.
void fitSoftwareGlThreadsToCores();
// From this many threads on, llvmpipe draws a game frame offscreen faster than the software
// renderer (bench_game's BM_GameFrame on both at 1920 x 1080: with 8 threads llvmpipe still took
// 19-23 ms where the software renderer took 12-19, with 15 it took 13-22). Below, the software
// renderer is faster and keeps the other cores free.
constexpr int kSoftwareGlThreadsToWin = 12;
// In a window it never does: measured under Xvfb over 20 s of autoplay on 1-1, in the default
// 1632 x 918 window and fullscreen, the software renderer drew the display's 60 frames a second
// on 2 cores and on 15 alike, on 68 % of one core; llvmpipe drew 58-60 and took 138 % of the two
// cores with 2 threads. It also keeps about 85 MB less.
// Whether llvmpipe with this many threads draws faster than the software renderer, into a
// player's window (never) or into an offscreen target.
bool softwareGlIsFaster(int threads, bool inWindow);

// The renderer made, with SDL's name for it and why it was chosen.
struct RendererPick {
    SDL_Renderer* renderer = nullptr;
    std::string name;    // SDL's name: "opengl", "opengles2", "software", ...
    std::string reason;  // one line for the start-up report
    // An accelerated renderer was wanted and none could be made (the caller says so on stderr
    // and draws with the software renderer).
    bool failed = false;
};

// The accelerated renderer for the window, as kind asks: flags go to SDL_CreateRenderer along
// with SDL_RENDERER_ACCELERATED (vsync, render targets). Null renderer, with the reason, when
// kind is Software, when none can be made, or when Auto finds the software renderer faster;
// inWindow says whether it draws into a player's window (else offscreen, headless).
RendererPick tryAcceleratedRenderer(SDL_Window* window, RendererKind kind, Uint32 flags,
                                    bool inWindow);
// Says once per run on stderr that drawing falls back to the software renderer, and why.
void reportSoftwareFallback(const std::string& reason);
// SDL's name of the renderer ("software" for a null one: nothing draws).
std::string rendererName(SDL_Renderer* renderer);

// With an accelerated renderer's GL context current: its GL_RENDERER string ("llvmpipe (LLVM
// 15.0.6, 256 bits)", a GPU's name), empty when it is not a GL renderer.
std::string glRendererString(SDL_Renderer* renderer);
// Whether that names a rasteriser that runs on the CPU.
bool isSoftwareGl(const std::string& glRenderer);

}  // namespace engine
