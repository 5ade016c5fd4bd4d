#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Touch.h"

namespace engine {

class ApplicationDelegate;
class Renderer;

// Runs the engine with no display, for tests and tools: an offscreen renderer of the given
// pixel size (the one BRINEHOOK_RENDERER asks for, see OffscreenTarget and RendererChoice), the
// stage's frame size (so the visible area is 1920 wide and as high as the aspect ratio says), the
// texture cache and silent sound. Touches and lifecycle events go through the same code as the real
// platform's mouse and window events.
//
// One host at a time. The destructor empties the stage and the texture cache, and puts back
// the asset root it replaced.
class HeadlessHost {
public:
    // assetRoot: the asset tree; empty keeps the one already set (by default the built tree
    // when the test program was compiled with BRINEHOOK_ASSET_DIR).
    explicit HeadlessHost(int widthPx = 1920, int heightPx = 1080,
                          const std::string& assetRoot = defaultAssetRoot());
    ~HeadlessHost();
    HeadlessHost(const HeadlessHost&) = delete;
    HeadlessHost& operator=(const HeadlessHost&) = delete;

    // Whether the offscreen renderer could be made.
    bool isReady() const;
    // SDL's name of the renderer drawing ("opengl", "software", ...), and whether it is an
    // accelerated one.
    std::string rendererName() const;
    bool isAccelerated() const;

    // Runs n logic ticks (none while the frame loop is stopped); returns how many ran.
    int tick(int n = 1);
    // Draws the running scene into the offscreen surface.
    void drawFrame();
    // Above 0: frames are drawn as a window draws them, from the picture set nearest at or above
    // this many pixels a design unit (see PictureSet; the pictures loaded so far move to it),
    // every picture 1:1 into a target of the set's size, then scaled onto the offscreen target
    // in one copy (see ScaledFrame). 0, the default: the full set, straight into the target.
    void setPictureScale(float pixelsPerUnit);
    // The size frames are drawn at (the offscreen target's unless they are scaled); the stage
    // keeps the target's size for layouts and touches.
    Size getFrameSize() const;
    // Whether drawFrame outlines every physics body on top (as --show-bodies does).
    void setShowBodies(bool show);
    // Writes the last frame drawn as a PNG; false (and a report) on failure.
    bool savePng(const std::string& path) const;

    // A touch at a point in design units, delivered as the mouse would deliver it.
    void touch(TouchPhase phase, Vec2 designPoint);
    // Began then ended at the same point.
    void tap(Vec2 designPoint);

    // The application's lifecycle as the window system reports it. Without a delegate the
    // frame loop is stopped and started directly.
    void setDelegate(ApplicationDelegate* delegate);
    void enterBackground();
    void enterForeground();

    // Opens the game controllers (SDL's virtual ones too), whose events then reach the game
    // through the same path as a window's; false when SDL cannot.
    bool startGamepads();
    // Where the controllers' events go instead of the gamepad dispatcher (a recording's sink);
    // null puts the dispatcher back.
    void setGamepadSink(std::function<void(const GamepadEvent&)> sink);

    // A new pixel size, as when the window is resized.
    void resize(int widthPx, int heightPx);
    Size getPixelSize() const;
    Renderer& getRenderer();
    // The colour of the pixel at (x, y) of the last frame, from the top-left, as 0xAARRGGBB.
    unsigned pixelAt(int x, int y) const;

    static std::string defaultAssetRoot() {
#ifdef BRINEHOOK_ASSET_DIR
        return BRINEHOOK_ASSET_DIR;
#else
        return "";
#endif
    }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
