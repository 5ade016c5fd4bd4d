#include "engine/platform/PlatformLoop.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <emscripten/html5.h>
#endif

#include <utility>

namespace engine::platform {

#ifdef __EMSCRIPTEN__

namespace {
std::function<bool()>& loopPass() {
    static std::function<bool()> pass;
    return pass;
}

void callPass() {
    if (loopPass()()) return;
    emscripten_cancel_main_loop();
    // The game has ended (the player left it): the page leaves too.
    EM_ASM({
        if (Module.brinehookEnded) Module.brinehookEnded();
    });
}
}  // namespace

bool runsLoopItself() {
    return true;
}

void runLoop(std::function<bool()> pass) {
    loopPass() = std::move(pass);
    // Once per animation frame (0): the fixed ticks are counted from real time in each pass.
    emscripten_set_main_loop(callPass, 0, 1);
}

bool pageViewSize(int& width, int& height) {
    double w = 0.0, h = 0.0;
    if (emscripten_get_element_css_size("#canvas", &w, &h) != EMSCRIPTEN_RESULT_SUCCESS)
        return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return width > 0 && height > 0;
}

void storeCommitted() {
    // page.js copies the folder to IndexedDB after this frame, never inside a step.
    EM_ASM({
        if (Module.brinehookStoreCommitted) Module.brinehookStoreCommitted();
    });
}

bool storeWritable() {
    // (EM_ASM's text passes through the C preprocessor, which splits "===".)
    return EM_ASM_INT({ return Module["brinehookStoreWritable"] == false ? 0 : 1; }) != 0;
}

#else

bool runsLoopItself() {
    return false;
}

void runLoop(std::function<bool()> pass) {
    while (pass()) {
    }
}

bool pageViewSize(int&, int&) {
    return false;
}

void storeCommitted() {}

bool storeWritable() {
    return true;
}

#endif

}  // namespace engine::platform
