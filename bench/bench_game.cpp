// The game's busiest moments, per level: the boss island with the boss fighting and throwing, a
// swarm and a few creatures on stage and a burst of blood drops, as one logic tick (update,
// actions, physics) and as one full play frame drawn into a 1920 x 1080 offscreen target on
// the renderer BRINEHOOK_RENDERER names (its SDL name is the benchmark's label). Each tick is
// timed on its own, so the median and the 99th percentile are reported as counters.
//
// Beside the frame, raw SDL draws a like scene from the game's own pictures (sky, boat, six
// clouds, three double waves, 40 turned small pictures) on the same renderer, three ways:
// copies with everything blended, copies with opaque pictures unblended, and one
// SDL_RenderGeometry call per picture. The engine's frame is measured against them.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "data/LevelManager.h"
#include "data/ObjectInfo.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Random.h"
#include "engine/core/Stage.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/Settings.h"
#include "game/Captain.h"
#include "game/GameObjectFactory.h"
#include "game/GameScene.h"
#include "game/PlayStart.h"
#include "support/GameSceneProbe.h"

using namespace engine;

namespace {

// The boss, the swarm and the others of each level, as the level tables name them.
struct LevelCast {
    const char* boss;
    const char* swarm;
    std::vector<const char*> others;
};

const LevelCast kCasts[] = {
    {"CrocBoss", "babyCrocs", {"croc", "flying-croc", "eel-croc", "egg-croc"}},
    {"snowman", "piranhas", {"swordfish", "orca", "skimo", "mine"}},
    {"carnivorePlant", "batFlock", {"ghost", "piranhaBones", "monsterFish", "ghost"}},
};

// Blood drops are thrown in bursts of this many.
constexpr int kBurstEvery = 120;

// The run being measured, while it is what the stage shows.
GameScene* runningGame() {
    return dynamic_cast<GameScene*>(Stage::instance().getRunningScene());
}

// Waits until the renderer has really drawn what it was given: an accelerated renderer works
// on after its commands are sent (llvmpipe on its own threads), so one pixel is read back.
void waitForDrawing(SDL_Renderer* renderer) {
    SDL_RenderFlush(renderer);
    Uint32 pixel = 0;
    SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    benchmark::DoNotOptimize(pixel);
}

SDL_Renderer* sdlRendererOf(HeadlessHost& host) {
    return dynamic_cast<SdlRenderer&>(host.getRenderer()).get();
}

// A fight in a headless stage: the boss island of a level, its cast on stage.
class Fight {
public:
    // A window of widthPx x heightPx; pictureScale above 0 draws it as the game's window does
    // (the picture set nearest at or above that scale, 1:1 into a target of the set's size,
    // scaled onto the window in one copy), 0 straight into the window.
    explicit Fight(int level, int widthPx = 1920, int heightPx = 1080, float pictureScale = 0.0f) {
        folder_ =
            std::filesystem::temp_directory_path() / ("brinehook-bench-" + std::to_string(level));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        Settings::setDataDirectory(folder_.string());
        Random::seed(42);
        host_ = std::make_unique<HeadlessHost>(widthPx, heightPx);
        if (pictureScale > 0.0f) host_->setPictureScale(pictureScale);
        Stage& stage = Stage::instance();
        stage.setFrameInterval(1.0 / 120.0);
        stage.setDesignResolution(1920.0f, 1080.0f);
        scene_ = PlayStart::createGameFor(level, 5);
        stage.runWithScene(scene_);
        stage.applySceneChanges();
        const LevelCast& cast = kCasts[level - 1];
        add(cast.boss, "right;5");
        add(cast.swarm, "right;5");
        for (const char* other : cast.others) add(other, "right;5");
        // Let them come in and the boss start throwing.
        for (int i = 0; i < 360; ++i) step();
    }
    ~Fight() {
        scene_ = nullptr;
        host_.reset();
        AutoreleasePool::drain();
        Settings::close();
        Settings::setDataDirectory("");
        std::filesystem::remove_all(folder_);
    }

    // One tick, keeping the moment busy: the captain stays alive, the blood keeps flying.
    void step() {
        if (GameScene* game = runningGame()) {
            if (game->getCaptain() && game->getCaptain()->getLifesLeft() < 3)
                game->getCaptain()->setLifesLeft(6);
            if (ticks_ % kBurstEvery == 0 && game->getCaptain()) {
                GameSceneProbe::sea(game).bloodBurst(game->getCaptain()->getPosition());
            }
        }
        ++ticks_;
        host_->tick(1);
    }
    void draw() {
        host_->drawFrame();
        waitForDrawing(sdlRendererOf(*host_));
    }
    std::string rendererName() const { return host_->rendererName(); }
    std::string frameSize() const {
        const Size frame = host_->getFrameSize();
        return std::to_string(static_cast<int>(frame.width)) + "x" +
               std::to_string(static_cast<int>(frame.height));
    }
    void savePng(const std::string& path) { host_->savePng(path); }
    int objects() const {
        GameScene* game = runningGame();
        return game ? game->gameObjectsCount() : 0;
    }

private:
    void add(const char* type, const char* position) {
        ObjectInfo* info = ObjectInfo::createObjectInfo(type, position, "0");
        GameScene* game = runningGame();
        if (!info || !game || !game->getCaptain()) return;
        if (Node* object = GameObjectFactory::createGameObject(info, game->getCaptain())) {
            game->addChild(object, play_layers::kPlay);
            object->resume();
        }
    }

    std::filesystem::path folder_;
    std::unique_ptr<HeadlessHost> host_;
    GameScene* scene_ = nullptr;
    long long ticks_ = 0;
};

// Minor page faults of this process so far: memory the frame touches for the first time (a
// scratch surface mapped afresh, say) shows here.
long minorFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

void reportSpread(benchmark::State& state, std::vector<double>& us) {
    if (us.empty()) return;
    std::sort(us.begin(), us.end());
    auto at = [&](double share) {
        const auto i = static_cast<std::size_t>(share * static_cast<double>(us.size() - 1));
        return us[i];
    };
    state.counters["median_us"] = at(0.5);
    state.counters["p99_us"] = at(0.99);
    state.counters["max_us"] = us.back();
}

void BM_GameTick(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    Fight fight(level);
    std::vector<double> us;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        fight.step();
        const auto end = std::chrono::steady_clock::now();
        us.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    reportSpread(state, us);
    state.SetLabel(std::to_string(fight.objects()) + " objects at the end");
}
// 20 s of fight.
BENCHMARK(BM_GameTick)->DenseRange(1, 3)->Iterations(2400)->Unit(benchmark::kMicrosecond);

// Steps the fight outside the timing and times each frame drawn, with the page faults it took.
void measureFrames(benchmark::State& state, Fight& fight) {
    std::vector<double> us;
    long faults = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fight.step();
        state.ResumeTiming();
        const long faultsBefore = minorFaults();
        const auto start = std::chrono::steady_clock::now();
        fight.draw();
        const auto end = std::chrono::steady_clock::now();
        faults += minorFaults() - faultsBefore;
        us.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    reportSpread(state, us);
    state.counters["faults_per_frame"] =
        static_cast<double>(faults) / static_cast<double>(std::max<std::size_t>(us.size(), 1));
}

void BM_GameFrame(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    Fight fight(level);
    measureFrames(state, fight);
    state.SetLabel(fight.rendererName());
    // To look at the moment measured: BENCH_GAME_PNG=/tmp/fight writes /tmp/fight-L.png.
    if (const char* png = std::getenv("BENCH_GAME_PNG")) {
        fight.savePng(std::string(png) + "-" + std::to_string(level) + ".png");
    }
}
BENCHMARK(BM_GameFrame)
    ->DenseRange(1, 3)
    ->Iterations(120)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The level 1 fight in windows of other sizes: range(0) x range(1) pixels, range(2) 1 as the
// game's window draws it (through the picture set's target), 0 straight into the window with
// every picture scaled. 2560 x 1440 and 3840 x 2160 take the double set where it was built.
void BM_GameFrameWindow(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    const bool throughSet = state.range(2) != 0;
    Fight fight(1, width, height, throughSet ? static_cast<float>(width) / 1920.0f : 0.0f);
    measureFrames(state, fight);
    state.SetLabel(fight.rendererName() + (throughSet ? ", frame " + fight.frameSize() : ""));
    if (const char* png = std::getenv("BENCH_GAME_PNG")) {
        fight.savePng(std::string(png) + "-" + std::to_string(width) + "x" +
                      std::to_string(height) + (throughSet ? "-set" : "-straight") + ".png");
    }
}
BENCHMARK(BM_GameFrameWindow)
    ->Args({1632, 918, 1})
    ->Args({1632, 918, 0})
    ->Args({1280, 720, 1})
    ->Args({1280, 720, 0})
    ->Args({2560, 1440, 1})
    ->Args({3840, 2160, 1})
    ->Iterations(120)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The like scene, drawn by raw SDL calls.
enum RawWay { kCopiesAllBlended = 0, kCopiesOpaqueUnblended = 1, kGeometryPerPicture = 2 };

struct RawPicture {
    SDL_Texture* texture;
    bool opaque;
    SDL_FRect at;  // pixels, y down
    double angle;
};

std::vector<RawPicture> likeScene(std::vector<RefPtr<Texture>>& keep) {
    TextureCache& cache = TextureCache::instance();
    std::vector<RawPicture> scene;
    auto add = [&](const char* path, float x, float y, double angle = 0.0) {
        Texture* texture = cache.addImage(path);
        if (!texture || !texture->getDeviceTexture()) return;
        keep.emplace_back(texture);
        const float w = static_cast<float>(texture->getPixelWidth());
        const float h = static_cast<float>(texture->getPixelHeight());
        scene.push_back({texture->getDeviceTexture(), texture->isOpaque(), {x, y, w, h}, angle});
    };
    add("images/Environment/background1.png", 0, -180);
    for (int i = 0; i < 6; ++i) {
        const std::string cloud = "images/Environment/cloud" + std::to_string(i % 3 + 1) + ".png";
        add(cloud.c_str(), 150.0f + 300.0f * static_cast<float>(i), 60.0f + 45.0f * (i % 3));
    }
    add("images/Environment/boat.png", -20, 330);
    for (int wave = 3; wave >= 1; --wave) {
        const std::string path = "images/Environment/wave1-" + std::to_string(wave) + ".png";
        const float y = 1080.0f - 320.0f + 110.0f - 110.0f * static_cast<float>(wave);
        add(path.c_str(), -64, y + 110);
        add(path.c_str(), 1984, y + 110);
    }
    std::mt19937 random(5);
    std::uniform_real_distribution<float> x(100, 1800), y(100, 900), turn(0, 360);
    const char* smalls[] = {"images/Pirate/leftArm.png", "images/Pirate/rightLeg.png",
                            "images/Drops/bloodDrop1.png", "images/Drops/waterDrop2.png"};
    for (int i = 0; i < 40; ++i) add(smalls[i % 4], x(random), y(random), turn(random));
    return scene;
}

void BM_RawScene(benchmark::State& state) {
    const auto way = static_cast<RawWay>(state.range(0));
    HeadlessHost host(1920, 1080);
    SDL_Renderer* sdl = sdlRendererOf(host);
    std::vector<RefPtr<Texture>> keep;
    const std::vector<RawPicture> scene = likeScene(keep);
    std::vector<double> us;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        for (const RawPicture& p : scene) {
            if (way == kGeometryPerPicture) {
                // The corners turned about the centre, as the old engine sent every picture.
                const float cx = p.at.x + p.at.w / 2, cy = p.at.y + p.at.h / 2;
                const float c = static_cast<float>(std::cos(p.angle * 3.14159265 / 180));
                const float s = static_cast<float>(std::sin(p.angle * 3.14159265 / 180));
                SDL_Vertex v[4];
                const float corner[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
                for (int k = 0; k < 4; ++k) {
                    const float dx = corner[k][0] * p.at.w / 2, dy = corner[k][1] * p.at.h / 2;
                    v[k] = {{cx + dx * c - dy * s, cy + dx * s + dy * c},
                            {255, 255, 255, 255},
                            {corner[k][0] > 0 ? 1.0f : 0.0f, corner[k][1] > 0 ? 1.0f : 0.0f}};
                }
                static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
                SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
                SDL_RenderGeometry(sdl, p.texture, v, 4, kQuad, 6);
                continue;
            }
            const bool blend = way == kCopiesAllBlended || !p.opaque;
            SDL_SetTextureBlendMode(p.texture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
            if (p.angle == 0.0) {
                SDL_RenderCopyF(sdl, p.texture, nullptr, &p.at);
            } else {
                SDL_RenderCopyExF(sdl, p.texture, nullptr, &p.at, p.angle, nullptr, SDL_FLIP_NONE);
            }
        }
        waitForDrawing(sdl);
        const auto end = std::chrono::steady_clock::now();
        us.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    reportSpread(state, us);
    state.SetLabel(host.rendererName() + (way == kCopiesAllBlended ? " copies, all blended"
                                          : way == kCopiesOpaqueUnblended
                                              ? " copies, opaque unblended"
                                              : " geometry"));
    keep.clear();
}
BENCHMARK(BM_RawScene)
    ->DenseRange(0, 2)
    ->Iterations(120)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
