/*
 * Runs the stage against an offscreen target and feeds it SDL events built by hand. tick pumps the
 * router and advances the stage, drawFrame draws the state the ticks left, and savePng and pixelAt
 * read the target's surface. A new size passes through makeTarget and applySize, which keep the
 * stage, the device width, the scaled frame and the router in step. The stage, asset root and
 * picture sets are shared by the whole process, which is why construction and destruction reset
 * them.
 */
#include "engine/platform/HeadlessHost.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/audio/SoundPlayer.h"
#include "engine/core/Stage.h"
#include "engine/files/AssetFiles.h"
#include "engine/files/Device.h"
#include "engine/platform/BodyOutlines.h"
#include "engine/platform/EngineShutdown.h"
#include "engine/platform/EventRouter.h"
#include "engine/platform/MemoryTuning.h"
#include "engine/platform/OffscreenTarget.h"
#include "engine/platform/ScaledFrame.h"
#include "engine/render/PictureSet.h"
#include "engine/render/PictureSetSwitch.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SdlRenderer.h"

namespace engine {

struct HeadlessHost::Impl {
    OffscreenTarget target;
    std::unique_ptr<SdlRenderer> renderer;
    EventRouter router;
    bool ready = false;
    std::string previousAssetRoot;
    bool assetRootChanged = false;
    bool showBodies = false;
    RendererKind kind = RendererKind::Auto;
    // Above 0: frames are drawn as a window draws them, at this picture scale.
    float pictureScale = 0.0f;
    ScaledFrame scaled;

    // The renderer and the scaled frame work on the old target's SDL renderer, so both are let go
    // before the target is made anew. If that fails, renderer stays null and ready is false.
    void makeTarget(int widthPx, int heightPx) {
        renderer.reset();
        scaled.release();
        ready = target.create(widthPx, heightPx, kind);
        if (ready) {
            RenderDevice::instance().attach(target.renderer());
            renderer = std::make_unique<SdlRenderer>(target.renderer());
        }
        applySize();
    }

    Size outputSize() const {
        return {static_cast<float>(target.width()), static_cast<float>(target.height())};
    }

    void applySize() {
        // The stage works with the output's size whatever size the frame is drawn at.
        Stage::instance().setFrameSize(outputSize());
        Device::setFrameWidth(target.width());
        scaled.configure(outputSize(), Stage::instance().getDesignResolution().width, pictureScale);
        // The mouse path works in window points; offscreen those are pixels.
        router.setWindowSize(outputSize());
    }
};

HeadlessHost::HeadlessHost(int widthPx, int heightPx, const std::string& assetRoot)
    : impl_(std::make_unique<Impl>()) {
    tuneMemory();
    SDL_Init(SDL_INIT_EVENTS);
    IMG_Init(IMG_INIT_PNG);
    if (!TTF_WasInit()) TTF_Init();
    // The old root is kept with a separate flag, since an empty previous root could not be told
    // from "nothing replaced".
    if (!assetRoot.empty()) {
        impl_->previousAssetRoot = AssetFiles::getRoot();
        impl_->assetRootChanged = true;
        AssetFiles::setRoot(assetRoot);
    }
    SoundPlayer::instance().initialize(true);

    Stage& stage = Stage::instance();
    stage.reset();
    if (!stage.hasView()) stage.setViewName("Brinehook");
    // Has to precede makeTarget, whose applySize reads the design width to configure the scaled
    // frame.
    stage.setDesignResolution(Stage::kDesignWidth, Stage::kDesignHeight);
    impl_->kind = rendererKindFromEnvironment();
    impl_->makeTarget(widthPx, heightPx);
}

HeadlessHost::~HeadlessHost() {
    // A switch still under way is dropped first, then the full set is put back for whatever runs
    // next in the process.
    PictureSetSwitch::instance().cancel();
    PictureSet::use(1.0f);
    shutDownEngine([this] {
        // What draws through the SDL renderer goes before the target that supplies it.
        impl_->renderer.reset();
        impl_->scaled.release();
        impl_->target.destroy();
    });
    if (impl_->assetRootChanged) AssetFiles::setRoot(impl_->previousAssetRoot);
}

bool HeadlessHost::isReady() const {
    return impl_->ready;
}

int HeadlessHost::tick(int n) {
    Stage& stage = Stage::instance();
    int ran = 0;
    for (int i = 0; i < n; ++i) {
        // Events are pumped even while the loop is stopped, so that one of them can start it
        // again. For the same reason a stopped pass continues instead of leaving the loop: tick(5)
        // with two stopped passes returns 3.
        impl_->router.pumpAll();
        if (!stage.isAnimating()) continue;
        stage.tick();
        ++ran;
    }
    return ran;
}

bool HeadlessHost::startGamepads() {
    // An offscreen window never has the keyboard focus, and SDL drops a controller's events
    // while no window has it.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    return impl_->router.gamepads().start();
}

void HeadlessHost::setGamepadSink(std::function<void(const GamepadEvent&)> sink) {
    impl_->router.setGamepadSink(std::move(sink));
}

void HeadlessHost::drawFrame() {
    if (!impl_->ready) return;
    Stage& stage = Stage::instance();
    const bool scaling = impl_->pictureScale > 0.0f;
    // begin and finish enclose the whole frame, body outlines included, so that the outlines are
    // scaled along with the pictures.
    if (scaling) impl_->scaled.begin(impl_->target.renderer());
    impl_->renderer->beginFrame(impl_->scaled.frameSize(), stage.getLayoutSize());
    stage.drawScene(*impl_->renderer);
    if (impl_->showBodies) drawBodyOutlines(*impl_->renderer, stage.getRunningScene());
    impl_->renderer->endFrame();
    if (scaling) impl_->scaled.finish(impl_->target.renderer());
    // SDL may hold drawing commands back in a batch; the flush carries them out before the frame
    // is counted as drawn.
    SDL_RenderFlush(impl_->target.renderer());
    impl_->target.frameDrawn();
}

void HeadlessHost::setPictureScale(float pixelsPerUnit) {
    const float set = pixelsPerUnit > 0.0f
                          ? PictureSet::chooseScale(pixelsPerUnit, PictureSet::availableScales())
                          : 1.0f;
    PictureSetSwitch& sets = PictureSetSwitch::instance();
    sets.change(set);
    // Completes the change within this call, so the next frame is drawn wholly from the new set.
    sets.finishNow();
    // The chosen set's scale is kept, not the one asked for: if sets of 0.5 and 1 are available,
    // asking for 0.4 draws at 0.5, where the pictures are 1:1.
    impl_->pictureScale = pixelsPerUnit > 0.0f ? set : 0.0f;
    impl_->scaled.release();
    impl_->applySize();
}

Size HeadlessHost::getFrameSize() const {
    return impl_->scaled.frameSize();
}

void HeadlessHost::setShowBodies(bool show) {
    impl_->showBodies = show;
}

bool HeadlessHost::savePng(const std::string& path) const {
    return saveSurfacePng(impl_->target.surface(), path);
}

std::string HeadlessHost::rendererName() const {
    return impl_->target.rendererName();
}

bool HeadlessHost::isAccelerated() const {
    return impl_->target.isAccelerated();
}

void HeadlessHost::touch(TouchPhase phase, Vec2 designPoint) {
    // A mouse has no cancel event, so this phase goes straight to the pointer.
    if (phase == TouchPhase::Cancelled) {
        impl_->router.pointer().cancel();
        return;
    }
    // Back to window pixels, so the touch takes the mouse's way in.
    const Vec2 pixel = Stage::instance().getViewFit().designToPixel(designPoint);
    // SDL's mouse positions are whole pixels, so the point can move slightly: in a target 960 wide
    // a pixel covers two design units, and rounding shifts it by up to one.
    const int x = static_cast<int>(std::lround(pixel.x));
    const int y = static_cast<int>(std::lround(pixel.y));
    SDL_Event event{};
    switch (phase) {
        case TouchPhase::Began:
            event.type = SDL_MOUSEBUTTONDOWN;
            break;
        case TouchPhase::Moved:
            event.type = SDL_MOUSEMOTION;
            break;
        default:
            event.type = SDL_MOUSEBUTTONUP;
            break;
    }
    if (event.type == SDL_MOUSEMOTION) {
        event.motion.x = x;
        event.motion.y = y;
        // The held button marks the motion as a drag and not a hover.
        event.motion.state = SDL_BUTTON_LMASK;
    } else {
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
        event.button.state = event.type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
    }
    // Handled directly and not queued, so the touch has taken effect when this returns, without a
    // tick.
    impl_->router.handle(event);
}

// No tick runs between the two, so the stage never advances with the touch held.
void HeadlessHost::tap(Vec2 designPoint) {
    touch(TouchPhase::Began, designPoint);
    touch(TouchPhase::Ended, designPoint);
}

void HeadlessHost::setDelegate(ApplicationDelegate* delegate) {
    impl_->router.setDelegate(delegate);
}

void HeadlessHost::enterBackground() {
    SDL_Event event{};
    event.type = SDL_APP_DIDENTERBACKGROUND;
    impl_->router.handle(event);
}

void HeadlessHost::enterForeground() {
    SDL_Event event{};
    event.type = SDL_APP_WILLENTERFOREGROUND;
    impl_->router.handle(event);
}

void HeadlessHost::resize(int widthPx, int heightPx) {
    // An empty size leaves the current target in place. Otherwise the renderer is replaced, and a
    // reference taken from getRenderer before is no longer valid.
    if (widthPx <= 0 || heightPx <= 0) return;
    impl_->makeTarget(widthPx, heightPx);
}

Size HeadlessHost::getPixelSize() const {
    return {static_cast<float>(impl_->target.width()), static_cast<float>(impl_->target.height())};
}

// Call only while isReady() is true, as there is no renderer otherwise.
Renderer& HeadlessHost::getRenderer() {
    return *impl_->renderer;
}

unsigned HeadlessHost::pixelAt(int x, int y) const {
    SDL_Surface* surface = impl_->target.surface();
    // Outside the surface the answer is 0, the same as a fully transparent black pixel.
    if (!surface || x < 0 || y < 0 || x >= surface->w || y >= surface->h) return 0;
    // pitch is in bytes and may include padding, so rows are stepped in bytes and only then read
    // as 32-bit pixels.
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    return reinterpret_cast<const Uint32*>(row)[x];
}

}  // namespace engine
