#include "engine/platform/Application.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/audio/SoundPlayer.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Stage.h"
#include "engine/files/AssetFiles.h"
#include "engine/files/Device.h"
#include "engine/files/PictureFile.h"
#include "engine/platform/ApplicationDelegate.h"
#include "engine/platform/BodyOutlines.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/EngineShutdown.h"
#include "engine/platform/EventRouter.h"
#include "engine/platform/FrameClock.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/MemoryTuning.h"
#include "engine/platform/OffscreenTarget.h"
#include "engine/platform/PlatformLoop.h"
#include "engine/platform/RecordAndReplay.h"
#include "engine/platform/RunCosts.h"
#include "engine/platform/ScaledFrame.h"
#include "engine/platform/StartupChecks.h"
#include "engine/render/Label.h"
#include "engine/render/PictureSet.h"
#include "engine/render/PictureSetSwitch.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/Settings.h"

namespace engine {

namespace {

// How high the notice ("Screenshot saved") sits, as a fraction of the screen's height.
constexpr float kNoticeHeight = 0.1f;
Application* gInstance = nullptr;
constexpr const char* kHeadlessHint = "; run with --headless to play without a window";
// Offscreen frames are the design size.
constexpr int kHeadlessWidth = 1920;
constexpr int kHeadlessHeight = 1080;
// A frame that comes later than this many ticks drops the rest of its time (the game slows).
constexpr int kMaxCatchUpTicks = FrameClock::kLoopCatchUp;
}  // namespace

// The window loop's state between two passes.
struct WindowLoop {
    FrameClock clock{1.0 / 120.0, kMaxCatchUpTicks};
    std::uint64_t drawnActivity = 0;
    Uint64 last = 0;
    long long ticksRun = 0;
};

// The application's own state, kept out of its header: private, and read and written by the
// application alone.
class Application::Impl {
    friend class Application;

    WindowLoop windowLoop;
    SDL_Window* window = nullptr;
    SDL_Renderer* windowRenderer = nullptr;
    bool vsync = false;
    OffscreenTarget offscreen;
    // A window's frame is drawn at the pictures' own scale and shown scaled in one copy.
    ScaledFrame windowFrame;
    // The picture sets in the asset tree, and the one the window's frame is drawn at.
    std::vector<float> pictureSets;
    float drawnScale = 1.0f;
    // Whether the window's renderer rasterises on the CPU (software, or a GL like llvmpipe).
    bool drawnOnCpu = false;
    std::unique_ptr<SdlRenderer> renderer;
    EventRouter router;
    bool screenshotRequested = false;
    bool filmFailed = false;
    bool showBodies = false;
    LoopHooks hooks;
    FramePacer pacer;
    RecordAndReplay capture;
    long long ticksDone = 0;
    RunCosts costs;
    RefPtr<Label> notice;
    Uint64 noticeUntil = 0;
    Uint64 launchCounter = 0;

    double secondsSince(Uint64 start) const {
        return static_cast<double>(SDL_GetPerformanceCounter() - start) /
               static_cast<double>(SDL_GetPerformanceFrequency());
    }

    // One logic tick, with the driver's turn before it and its cost measured.
    void tick(Stage& stage) {
        capture.beforeTick(ticksDone);
        if (hooks.beforeTick) hooks.beforeTick();
        const Uint64 start = SDL_GetPerformanceCounter();
        const double cpuStart = RunCosts::threadCpuMicroseconds();
        stage.tick();
        const double wall = secondsSince(start) * 1e6;
        costs.ticks.add(wall);
        costs.lastTickWallUs = std::llround(wall);
        costs.lastTickCpuUs = std::llround(RunCosts::threadCpuMicroseconds() - cpuStart);
        TextureCache::instance().releaseUnshown();
        capture.afterTick(++ticksDone);
    }
    bool driverWantsStop() const { return hooks.shouldStop && hooks.shouldStop(); }

    // Draws a frame and, in a window, shows it (the F12 screenshot is taken from the frame
    // before it is scaled to the window).
    void measuredDraw(const std::function<void()>& beforeShowing = {}) {
        const Uint64 start = SDL_GetPerformanceCounter();
        drawFrame();
        if (beforeShowing) beforeShowing();
        if (window) windowFrame.finish(sdlRenderer());
        if (renderer) SDL_RenderFlush(sdlRenderer());
        offscreen.frameDrawn();
        const double wall = secondsSince(start) * 1e6;
        costs.frames.add(wall);
        costs.lastFrameWallUs = std::llround(wall);
        ++costs.framesDrawn;
        memoryFrameDrawn();
        if (costs.firstFrameSeconds < 0.0) costs.firstFrameSeconds = secondsSince(launchCounter);
    }

    SDL_Renderer* sdlRenderer() const {
        return windowRenderer ? windowRenderer : offscreen.renderer();
    }

    void updateFrameSize() {
        int pw = 0, ph = 0, ww = 0, wh = 0;
        if (SDL_Renderer* r = sdlRenderer()) SDL_GetRendererOutputSize(r, &pw, &ph);
        if (window) {
            SDL_GetWindowSize(window, &ww, &wh);
        } else {
            ww = pw;
            wh = ph;
        }
        if (window) {
            // The window may have moved to a screen of another refresh rate.
            SDL_DisplayMode mode{};
            const int display = SDL_GetWindowDisplayIndex(window);
            if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0) {
                pacer.setDisplayRate(mode.refresh_rate);
            }
        }
        if (pw <= 0 || ph <= 0) return;
        // A replay keeps the recorded run's frame (the visible area follows it).
        setFrame(capture.frameSize({static_cast<float>(pw), static_cast<float>(ph)}, ticksDone));
        router.setWindowSize({static_cast<float>(ww), static_cast<float>(wh)});
    }

    // The frame for an output of this many pixels. The stage (layouts, touches) works with the
    // output's size; in a window the frame is drawn at the pictures' own scale and scaled to it.
    void setFrame(Size pixels) {
        Stage::instance().setFrameSize(pixels);
        Device::setFrameWidth(static_cast<int>(pixels.width));
        if (window) {
            const float designWidth = Stage::instance().getDesignResolution().width;
            // The set for the window's scale; a move to another is decoded off this thread and
            // the frame follows it once it is swapped in (see drawFrame).
            PictureSetSwitch& sets = PictureSetSwitch::instance();
            if (designWidth > 0) {
                sets.change(PictureSet::chooseScale(pixels.width / designWidth, pictureSets));
            }
            if (!sets.isChanging()) drawnScale = PictureSet::current();
            // Drawn on the CPU (SDL's software renderer, or llvmpipe), a picture scaled costs
            // about what it costs copied, and the one scaled copy of the whole frame costs more
            // than that saves: on 2 cores, llvmpipe drew the default window at 24 frames a
            // second through the target and 42 straight. Such a frame goes straight into the
            // window.
            const bool straight = drawnOnCpu || (renderer && renderer->isSoftware());
            windowFrame.configure(pixels, designWidth, straight ? 0.0f : drawnScale);
        }
    }

    void drawFrame() {
        if (!renderer) return;
        Stage& stage = Stage::instance();
        if (window && PictureSetSwitch::instance().poll()) setFrame(windowFrame.outputSize());
        // Without a target (it could not be made) the frame goes straight into the window.
        if (window) windowFrame.begin(sdlRenderer());
        renderer->beginFrame(window ? windowFrame.frameSize() : stage.getFrameSize(),
                             stage.getLayoutSize());
        stage.drawScene(*renderer);
        if (showBodies) drawBodyOutlines(*renderer, stage.getRunningScene());
        drawNotice(stage);
        renderer->endFrame();
    }

    // Whether the notice was in the last frame drawn: a calm screen draws once more when it goes.
    bool noticeDrawn = false;
    bool noticeShowing() const { return notice && SDL_GetPerformanceCounter() < noticeUntil; }

    // Over the top middle of the frame, in the running scene's units.
    void drawNotice(Stage& stage) {
        if (!noticeShowing()) return;
        const Size layout = stage.getLayoutSize();
        const float height = notice->getContentSize().height;
        // Low in the middle: clear of the titles at the top of the menus and of the HUD's top
        // row, over the lower edge of a panel for a moment.
        notice->setPosition(0.5f * layout.width, kNoticeHeight * layout.height + 0.5f * height);
        noticeDrawn = true;
        notice->visit(*renderer, AffineTransform::identity(), 255, false);
    }
};

Application::Application(ApplicationDelegate& delegate) : delegate_(delegate), impl_(new Impl) {
    gInstance = this;
}

Application::~Application() {
    if (gInstance == this) gInstance = nullptr;
    delete impl_;
}

Application* Application::instance() {
    return gInstance;
}

bool Application::createView(const std::string& name) {
    Stage& stage = Stage::instance();
    if (stage.hasView()) return true;
    RendererKind kind = rendererKindFromEnvironment();
    if (!options_.drawing.renderer.empty()) parseRendererKind(options_.drawing.renderer, kind);
    // A replay is drawn at the recorded run's frame size (its first one).
    const Size recorded = impl_->capture.replayFrame();
    const bool replayFrame = recorded.width > 0 && recorded.height > 0;
    if (options_.headless) {
        if (!impl_->offscreen.create(
                replayFrame ? static_cast<int>(recorded.width) : kHeadlessWidth,
                replayFrame ? static_cast<int>(recorded.height) : kHeadlessHeight, kind)) {
            return false;
        }
        impl_->costs.renderer = impl_->offscreen.rendererName();
        impl_->costs.rendererReason = impl_->offscreen.rendererReason();
    } else {
        SDL_Rect usable{0, 0, 1280, 720};
        SDL_GetDisplayUsableBounds(0, &usable);
        // A 16:9 window filling most of the screen; the player can resize it.
        int w = usable.w * 85 / 100;
        int h = w * 9 / 16;
        if (h > usable.h * 85 / 100) {
            h = usable.h * 85 / 100;
            w = h * 16 / 9;
        }
        SDL_Rect place{static_cast<int>(SDL_WINDOWPOS_CENTERED),
                       static_cast<int>(SDL_WINDOWPOS_CENTERED), w, h};
        Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        int pageWidth = 0, pageHeight = 0;
        if (platform::pageViewSize(pageWidth, pageHeight)) {
            // In a page the view is the page's canvas, whatever size was kept.
            place.w = pageWidth;
            place.h = pageHeight;
        } else if (replayFrame) {
            // A replay opens at the recorded run's size, whatever the player keeps.
            place.w = static_cast<int>(recorded.width);
            place.h = static_cast<int>(recorded.height);
        } else {
            // Where the player left it last time, if anywhere.
            place = storedWindowPlace(place);
            if (Settings::shared().getBool(kFullscreenKey, false)) {
                flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
            }
        }
        impl_->window = SDL_CreateWindow(name.c_str(), place.x, place.y, place.w, place.h, flags);
        if (!impl_->window) {
            reportAlways(std::string("cannot open the window: ") + SDL_GetError());
            return false;
        }
        if (!platform::runsLoopItself()) {
            SDL_SetWindowMinimumSize(impl_->window, kMinimumWindowWidth, kMinimumWindowHeight);
        }
        setWindowIcon(delegate_.windowIconPath());
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        RendererPick pick =
            tryAcceleratedRenderer(impl_->window, kind, SDL_RENDERER_PRESENTVSYNC, true);
        impl_->windowRenderer = pick.renderer;
        if (!impl_->windowRenderer) {
            if (pick.failed) reportSoftwareFallback(pick.reason);
            // SDL would otherwise show the software renderer's frame through an OpenGL texture
            // of the window's size, uploaded and drawn again every frame; without a GPU that is
            // llvmpipe's work on top of ours. The window's own shared-memory image is a copy.
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            impl_->windowRenderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_SOFTWARE);
        }
        if (!impl_->windowRenderer) {
            reportAlways(std::string("cannot draw into the window: ") + SDL_GetError());
            return false;
        }
        impl_->costs.renderer = rendererName(impl_->windowRenderer);
        impl_->costs.rendererReason = pick.reason;
        impl_->drawnOnCpu = !pick.renderer || isSoftwareGl(glRendererString(pick.renderer));
        if (impl_->drawnOnCpu) {
            // Drawn on the CPU a window is drawn straight, every picture scaled, and a linear
            // scale is the dearest part of it: on 2 cores the default window went from 31 to
            // 52 frames a second on the software renderer (whose linear scale stretches a
            // scratch copy of each picture), and from 38 to 52 on llvmpipe, scaled nearest.
            // Textures take the hint when they are made.
            SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
        }
        SDL_RendererInfo info{};
        if (SDL_GetRendererInfo(impl_->windowRenderer, &info) == 0) {
            impl_->vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        }
        SDL_SetRenderDrawBlendMode(impl_->windowRenderer, SDL_BLENDMODE_BLEND);
    }
    RenderDevice::instance().attach(impl_->sdlRenderer());
    impl_->renderer = std::make_unique<SdlRenderer>(impl_->sdlRenderer());
    if (impl_->window) impl_->pictureSets = PictureSet::availableScales();
    stage.setViewName(name);
    impl_->updateFrameSize();
    return true;
}

void Application::setWindowIcon(const std::string& assetPath) {
    if (!impl_->window || assetPath.empty()) return;
    std::string error;
    SDL_Surface* icon = PictureFile::load(assetPath, error);
    if (!icon) {
        reportProblem("window icon: " + error);
        return;
    }
    SDL_SetWindowIcon(impl_->window, icon);
    SDL_FreeSurface(icon);
}

void Application::toggleFullscreen() {
    setFullscreen(!isFullscreen());
}

bool Application::isFullscreen() const {
    return impl_->window &&
           (SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void Application::setFullscreen(bool fullscreen) {
    if (!impl_->window) return;
    if (fullscreen != isFullscreen()) {
        // The windowed size and place are kept before the window fills the screen.
        if (fullscreen) storeWindowPlace();
        SDL_SetWindowFullscreen(impl_->window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        impl_->updateFrameSize();
    }
    Settings::shared().setBool(kFullscreenKey, fullscreen);
}

SDL_Rect Application::storedWindowPlace(SDL_Rect fallback) const {
    Settings& settings = Settings::shared();
    SDL_Rect place = fallback;
    const int w = settings.getInt(kWindowWidthKey, 0);
    const int h = settings.getInt(kWindowHeightKey, 0);
    if (w > 0 && h > 0) {
        // Never larger than the screen the window opens on, never below the minimum.
        SDL_Rect usable{0, 0, w, h};
        SDL_GetDisplayUsableBounds(0, &usable);
        place.w = std::clamp(w, kMinimumWindowWidth, std::max(usable.w, kMinimumWindowWidth));
        place.h = std::clamp(h, kMinimumWindowHeight, std::max(usable.h, kMinimumWindowHeight));
    }
    if (settings.contains(kWindowXKey) && settings.contains(kWindowYKey)) {
        const SDL_Rect stored{settings.getInt(kWindowXKey, 0), settings.getInt(kWindowYKey, 0),
                              place.w, place.h};
        // Only a place on one of the screens there are now: a screen may have gone since.
        for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
            SDL_Rect bounds{};
            SDL_Rect overlap{};
            if (SDL_GetDisplayBounds(display, &bounds) == 0 &&
                SDL_IntersectRect(&stored, &bounds, &overlap) && overlap.w >= 100 &&
                overlap.h >= 50) {
                place.x = stored.x;
                place.y = stored.y;
                break;
            }
        }
    }
    return place;
}

void Application::keepMinimumWindowSize() {
    // The minimum is a hint to the window manager, and not every one follows it (nor does a
    // program that resizes the window directly): a window made smaller grows back.
    if (!impl_->window || isFullscreen() || platform::runsLoopItself()) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(impl_->window, &w, &h);
    if (w >= kMinimumWindowWidth && h >= kMinimumWindowHeight) return;
    SDL_SetWindowSize(impl_->window, std::max(w, kMinimumWindowWidth),
                      std::max(h, kMinimumWindowHeight));
}

void Application::storeWindowPlace() {
    // Fullscreen and minimised windows do not say the size the player chose; a page's canvas
    // is the page's.
    if (!impl_->window || isFullscreen() || platform::runsLoopItself()) return;
    const Uint32 flags = SDL_GetWindowFlags(impl_->window);
    if ((flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED)) != 0) return;
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(impl_->window, &x, &y);
    // The position names the inside of the window, but a new window is put by its frame: keep
    // the frame's corner, or every start would move the window by the title bar.
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(impl_->window, &top, &left, &bottom, &right) == 0) {
        x -= left;
        y -= top;
    }
    SDL_GetWindowSize(impl_->window, &w, &h);
    if (w <= 0 || h <= 0) return;
    Settings& settings = Settings::shared();
    settings.setInt(kWindowWidthKey, w);
    settings.setInt(kWindowHeightKey, h);
    settings.setInt(kWindowXKey, x);
    settings.setInt(kWindowYKey, y);
}

void Application::showNotice(const std::string& text, const std::string& fontPath, double seconds) {
    if (text.empty()) return;
    if (!impl_->notice || impl_->notice->getString() != text) {
        Label* label = Label::create(text, fontPath, 56.0f);
        if (!label) return;
        label->setAlignment(TextAlignment::Center);
        label->enableOutline({0, 0, 0, 255}, 4);
        impl_->notice = label;
    }
    impl_->noticeUntil =
        SDL_GetPerformanceCounter() +
        static_cast<Uint64>(seconds * static_cast<double>(SDL_GetPerformanceFrequency()));
    // A calm screen (a paused run, the game-over panel) draws only what changed: the notice is a
    // change.
    Stage::instance().noteActivity();
}

std::string Application::currentNotice() const {
    return impl_->noticeShowing() ? impl_->notice->getString() : std::string();
}

bool Application::saveScreenshot(const std::string& path) {
    impl_->drawFrame();
    return saveRendererPng(impl_->sdlRenderer(), path);
}

void Application::setLoopHooks(LoopHooks hooks) {
    impl_->hooks = std::move(hooks);
}

const RunCosts& Application::getRunCosts() const {
    return impl_->costs;
}

double Application::secondsSinceLaunch() const {
    return impl_->secondsSince(impl_->launchCounter);
}

void Application::injectTouch(TouchPhase phase, Vec2 designPoint) {
    if (phase == TouchPhase::Cancelled) {
        impl_->router.pointer().cancel();
        return;
    }
    // Design units back to mouse coordinates, so that the touch takes the mouse's way in.
    int ww = 0, wh = 0;
    if (impl_->window) {
        SDL_GetWindowSize(impl_->window, &ww, &wh);
    } else {
        ww = impl_->offscreen.width();
        wh = impl_->offscreen.height();
    }
    // Through the view's fit, which leaves bars beside a scene of another shape than the frame.
    const Size frame = Stage::instance().getFrameSize();
    if (ww <= 0 || wh <= 0 || frame.width <= 0 || frame.height <= 0) return;
    const Vec2 pixel = Stage::instance().getViewFit().designToPixel(designPoint);
    const int x = static_cast<int>(std::lround(pixel.x / frame.width * ww));
    const int y = static_cast<int>(std::lround(pixel.y / frame.height * wh));
    SDL_Event event{};
    if (phase == TouchPhase::Moved) {
        event.type = SDL_MOUSEMOTION;
        event.motion.x = x;
        event.motion.y = y;
        event.motion.state = SDL_BUTTON_LMASK;
    } else {
        event.type = phase == TouchPhase::Began ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
        event.button.state = phase == TouchPhase::Began ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
    }
    impl_->router.handle(event);
}

bool Application::parseCommandLine(int argc, const char* const* argv, LaunchOptions& options,
                                   std::string& error) {
    options = LaunchOptions{};
    CommandLine commandLine;
    options.addTo(commandLine);
    return commandLine.parse(argc, argv, error);
}

int Application::run(int argc, char** argv) {
    impl_->launchCounter = SDL_GetPerformanceCounter();
    tuneMemory();
    CommandLine commandLine;
    options_.addTo(commandLine);
    delegate_.addCommandLineOptions(commandLine);
    std::string error;
    if (!commandLine.parse(argc, argv, error) || !delegate_.commandLineRead(options_, error)) {
        std::fprintf(stderr, "brinehook: %s\n%s", error.c_str(), commandLine.usage().c_str());
        return 2;
    }
    if (options_.help) {
        std::fputs(commandLine.usage().c_str(), stdout);
        return 0;
    }
    if (options_.version) {
        std::puts(delegate_.versionText().c_str());
        return 0;
    }
    if (!impl_->capture.prepare(options_, delegate_, error)) {
        reportAlways(error);
        return 1;
    }
    if (!options_.drawing.filmDir.empty() && !prepareFilmFolder()) return 1;

    impl_->showBodies = options_.drawing.showBodies;
    if (!options_.assetDir.empty()) AssetFiles::setRoot(options_.assetDir);
    if (!checkAssetFolder()) return 1;
    if (!options_.dataDir.empty()) Settings::setDataDirectory(options_.dataDir);
    if (!options_.start.language.empty()) Device::setLanguageOverride(options_.start.language);
    if (options_.start.hasSeed) {
        Random::seed(options_.start.seed);
    } else {
        Random::seedFresh();
    }
    if (!impl_->capture.start(delegate_, error)) {
        reportAlways(error);
        return 1;
    }

    const Uint32 systems = options_.headless ? SDL_INIT_EVENTS : SDL_INIT_VIDEO | SDL_INIT_EVENTS;
    if (SDL_Init(systems) != 0) {
        reportAlways(std::string("cannot start SDL: ") + SDL_GetError() +
                     (options_.headless ? "" : kHeadlessHint));
        return 1;
    }
    if (!options_.headless && !checkDisplay()) {
        SDL_Quit();
        return 1;
    }
    // A run nobody watches takes no live controller, as it takes no live key.
    if (!options_.headless) impl_->router.gamepads().start();
    IMG_Init(IMG_INIT_PNG);
    TTF_Init();
    SoundPlayer::instance().initialize(options_.headless);
    if (!options_.headless) {
        const SurfaceAttributes a = delegate_.surfaceAttributes();
        SDL_GL_SetAttribute(SDL_GL_RED_SIZE, a.red);
        SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, a.green);
        SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, a.blue);
        SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, a.alpha);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, a.depth);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, a.stencil);
    }

    EventRouter& router = impl_->router;
    router.setDelegate(&delegate_);
    router.setHooks({[this] { toggleFullscreen(); }, [this] { impl_->screenshotRequested = true; },
                     [this] {
                         keepMinimumWindowSize();
                         impl_->updateFrameSize();
                     }});
    impl_->capture.attach(router, [this](Size pixels) {
        // A replayed resize: the window follows, so that the replay looks as the run did.
        impl_->setFrame(pixels);
        if (impl_->window) {
            SDL_SetWindowSize(impl_->window, static_cast<int>(pixels.width),
                              static_cast<int>(pixels.height));
        }
    });

    int exitCode = 0;
    Stage& stage = Stage::instance();
    const bool launched = delegate_.applicationDidFinishLaunching();
    if (!launched || !createView("Brinehook")) {
        exitCode = 1;
    } else {
        stage.applySceneChanges();
        if (!options_.headless && platform::runsLoopItself()) {
            // The browser owns the loop: this returns at once, and finishRun comes at its end.
            startWindowLoop();
            platform::runLoop([this] {
                double wait = 0.0;
                if (windowLoopPass(wait)) return true;
                finishRun();
                return false;
            });
            return 0;
        }
        loop();
        return finishRun();
    }
    shutdown();
    return exitCode;
}

int Application::finishRun() {
    int exitCode = 0;
    if (impl_->hooks.loopEnded) impl_->hooks.loopEnded();
    if (!impl_->capture.finish(impl_->ticksDone, delegate_)) exitCode = 1;
    if (!options_.screenshotPath.empty() && !saveScreenshot(options_.screenshotPath)) {
        exitCode = 1;
    }
    shutdown();
    if (impl_->filmFailed) exitCode = 1;
    // A run nobody watches must not pass for one that kept its progress.
    if (options_.headless && Settings::hasUnsavedChanges()) {
        reportAlways("this run's progress could not be kept (the lines above say why)");
        exitCode = 1;
    }
    return exitCode;
}

bool Application::checkAssetFolder() {
    const std::string problem =
        StartupChecks::assetFolderProblem(AssetFiles::getRoot(), delegate_.requiredAssetFiles());
    if (!problem.empty()) reportAlways(problem + "; give the game's assets with --assets DIR");
    return problem.empty();
}

bool Application::checkDisplay() {
    const std::string problem = StartupChecks::displayProblem(SDL_GetCurrentVideoDriver(),
                                                              SDL_GetHint(SDL_HINT_VIDEODRIVER));
    if (!problem.empty()) reportAlways(problem + kHeadlessHint);
    return problem.empty();
}

void Application::loop() {
    Stage& stage = Stage::instance();
    EventRouter& router = impl_->router;
    long long ticksRun = 0;
    auto limitReached = [&] {
        return (options_.ticks >= 0 && ticksRun >= options_.ticks) || impl_->driverWantsStop() ||
               impl_->capture.replayIsOver(impl_->ticksDone);
    };

    if (options_.headless) {
        // No real time offscreen: tick as fast as the machine goes, drawing now and then.
        while (!stage.hasEnded() && !limitReached()) {
            router.pumpAll();
            if (!stage.isAnimating()) {
                SDL_Delay(10);
                continue;
            }
            impl_->tick(stage);
            // The first frame too, so that the time to it can be told.
            if (++ticksRun % options_.drawing.headlessFrameEvery == 0 || ticksRun == 1) {
                impl_->measuredDraw();
                if (!options_.drawing.filmDir.empty()) saveFilmFrame(ticksRun);
            }
        }
        return;
    }

    startWindowLoop();
    double wait = 0.0;
    while (windowLoopPass(wait)) {
        // Rounded up: a sleep cut short wakes before the frame is due, to sleep again.
        if (wait > 0.0) SDL_Delay(static_cast<Uint32>(std::ceil(wait * 1000.0)));
    }
}

void Application::startWindowLoop() {
    Stage& stage = Stage::instance();
    WindowLoop& loop = impl_->windowLoop;
    loop.clock = FrameClock(stage.getFrameInterval(), kMaxCatchUpTicks);
    impl_->pacer.reset();
    loop.drawnActivity = stage.getActivity() - 1;  // the first frame is always drawn
    loop.last = SDL_GetPerformanceCounter();
    loop.ticksRun = 0;
}

bool Application::windowLoopPass(double& wait) {
    Stage& stage = Stage::instance();
    EventRouter& router = impl_->router;
    WindowLoop& loop = impl_->windowLoop;
    FrameClock& clock = loop.clock;
    FramePacer& pacer = impl_->pacer;
    wait = 0.0;
    auto limitReached = [&] {
        return (options_.ticks >= 0 && loop.ticksRun >= options_.ticks) ||
               impl_->driverWantsStop() || impl_->capture.replayIsOver(impl_->ticksDone);
    };
    if (stage.hasEnded() || limitReached()) return false;
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    auto seconds = [&] { return static_cast<double>(SDL_GetPerformanceCounter()) / frequency; };
    if (!stage.isAnimating()) {
        // Stopped (minimised, a hidden page): wait until the window system has something to
        // say; the browser calls again on its own.
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, platform::runsLoopItself() ? 0 : 200)) {
            router.handle(event);
        }
        router.pumpAll();
        clock.reset();
        pacer.reset();
        loop.last = SDL_GetPerformanceCounter();
        return true;
    }
    const Uint64 now = SDL_GetPerformanceCounter();
    clock.setTickSeconds(stage.getFrameInterval());
    int due = clock.advance(static_cast<double>(now - loop.last) / frequency);
    loop.last = now;
    router.pumpAll();
    for (; due > 0 && stage.isAnimating() && !stage.hasEnded() && !limitReached(); --due) {
        impl_->tick(stage);
        ++loop.ticksRun;
    }
    // A paused run or a still menu is drawn at a calm rate and only when something changed,
    // anything else at most once per refresh of the display; the ticks between two frames
    // catch up when the next is drawn.
    const Scene* running = stage.getRunningScene();
    const bool calm = running && running->isCalm();
    const double drawStart = seconds();
    if (impl_->noticeDrawn && !impl_->noticeShowing()) {
        impl_->noticeDrawn = false;
        stage.noteActivity();
    }
    const bool changed = stage.getActivity() != loop.drawnActivity;
    const bool draw = impl_->screenshotRequested || pacer.isDue(drawStart, calm, changed);
    if (draw) {
        pacer.frameDrawn(drawStart, calm);
        loop.drawnActivity = stage.getActivity();
        impl_->measuredDraw([this] {
            if (!impl_->screenshotRequested) return;
            impl_->screenshotRequested = false;
            saveF12Screenshot();
        });
        SDL_RenderPresent(impl_->windowRenderer);
    }
    // A plain sleep: waiting on SDL's queue polls the window system every millisecond, which
    // costs more than it saves.
    wait = pacer.secondsToSleep(seconds(), calm, draw);
    return true;
}

bool Application::prepareFilmFolder() {
    // Told once, before anything runs, rather than once a frame.
    std::error_code error;
    std::filesystem::create_directories(options_.drawing.filmDir, error);
    const std::filesystem::path probe =
        std::filesystem::path(options_.drawing.filmDir) / ".brinehook-film-probe";
    std::FILE* file = error ? nullptr : std::fopen(probe.c_str(), "wb");
    if (!file) {
        reportAlways("cannot write the film into \"" + options_.drawing.filmDir + "\"" +
                     (error ? ": " + error.message() : std::string()));
        return false;
    }
    std::fclose(file);
    std::filesystem::remove(probe, error);
    return true;
}

void Application::saveFilmFrame(long long tick) {
    char name[32];
    std::snprintf(name, sizeof name, "/frame-%07lld.png", tick);
    if (!saveRendererPng(impl_->sdlRenderer(), options_.drawing.filmDir + name)) {
        // The folder went away or filled up: one report, and the run stops.
        impl_->filmFailed = true;
        Stage::instance().end();
    }
}

void Application::saveF12Screenshot() {
    // The settings store resolves (and creates) the data folder, --data-dir included, so the
    // first screenshot of a fresh install has somewhere to go.
    // A replay plays on a throwaway folder that goes with it: the player's own keeps the picture.
    std::string folder = impl_->capture.playerFolder();
    if (folder.empty()) {
        folder = Settings::dataDirectory();
    } else {
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
    }
    if (!folder.empty() && folder.back() != '/') folder += '/';
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    std::string path = folder + screenshotFileName(seconds, static_cast<int>(millis));
    // Two presses within the same millisecond (or a clock set back) must not overwrite.
    for (int n = 2; std::filesystem::exists(path); ++n) {
        path = folder + screenshotFileName(seconds, static_cast<int>(millis));
        path.insert(path.size() - 4, "-" + std::to_string(n));
    }
    // The frame is drawn and not yet presented, so this is what the player sees.
    if (saveRendererPng(impl_->sdlRenderer(), path)) {
        std::printf("brinehook: screenshot saved as %s\n", path.c_str());
        std::fflush(stdout);
        delegate_.applicationDidSaveScreenshot(path);
    }
}

std::string Application::screenshotFileName(std::time_t seconds, int milliseconds) {
    char stamp[32];
    std::tm local{};
    localtime_r(&seconds, &local);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    char name[64];
    std::snprintf(name, sizeof name, "screenshot-%s-%03d.png", stamp, milliseconds % 1000);
    return name;
}

void Application::shutdown() {
    storeWindowPlace();
    impl_->notice = nullptr;
    shutDownEngine([this] {
        impl_->renderer.reset();
        PictureSetSwitch::instance().cancel();
        impl_->windowFrame.release();
        if (impl_->windowRenderer) SDL_DestroyRenderer(impl_->windowRenderer);
        impl_->windowRenderer = nullptr;
        if (impl_->window) SDL_DestroyWindow(impl_->window);
        impl_->window = nullptr;
        impl_->offscreen.destroy();
    });
    Settings::close();
    TTF_Quit();
    IMG_Quit();
    impl_->router.gamepads().stop();
    SDL_Quit();
}

}  // namespace engine
