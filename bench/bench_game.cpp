// The game's busiest moments, per level: the boss island with the boss fighting and throwing, a
// swarm and a few creatures on stage and a burst of blood drops, as one logic tick (update,
// actions, physics) and as one full play frame drawn into a 1920 x 1080 offscreen surface.
// Each tick is timed on its own, so the median and the 99th percentile are reported as counters.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/LevelManager.h"
#include "data/ObjectInfo.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Random.h"
#include "engine/core/Stage.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/storage/Settings.h"
#include "game/Captain.h"
#include "game/GameObjectFactory.h"
#include "game/GameScene.h"
#include "game/PlayStart.h"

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

// A fight in a headless stage: the boss island of a level, its cast on stage.
class Fight {
public:
    explicit Fight(int level) {
        folder_ =
            std::filesystem::temp_directory_path() / ("brinehook-bench-" + std::to_string(level));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        Settings::setDataDirectory(folder_.string());
        Random::seed(42);
        host_ = std::make_unique<HeadlessHost>(1920, 1080);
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
        if (GameScene* game = GameScene::getRunning()) {
            if (game->getCaptain() && game->getCaptain()->lifesLeft < 3)
                game->getCaptain()->setLifesLeft(6);
            if (ticks_ % kBurstEvery == 0 && game->getCaptain()) {
                game->bloodBurst(game->getCaptain()->getPosition());
            }
        }
        ++ticks_;
        host_->tick(1);
    }
    void draw() { host_->drawFrame(); }
    void savePng(const std::string& path) { host_->savePng(path); }
    int objects() const {
        GameScene* game = GameScene::getRunning();
        return game ? game->gameObjectsCount() : 0;
    }

private:
    void add(const char* type, const char* position) {
        ObjectInfo* info = ObjectInfo::createObjectInfo(type, position, "0");
        GameScene* game = GameScene::getRunning();
        if (!info || !game || !game->getCaptain()) return;
        if (Node* object = GameObjectFactory::createGameObject(info, game->getCaptain())) {
            game->addChild(object, GameScene::kZPlay);
            object->resume();
        }
    }

    std::filesystem::path folder_;
    std::unique_ptr<HeadlessHost> host_;
    GameScene* scene_ = nullptr;
    long long ticks_ = 0;
};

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

void BM_GameFrame(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    Fight fight(level);
    std::vector<double> us;
    for (auto _ : state) {
        state.PauseTiming();
        fight.step();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        fight.draw();
        const auto end = std::chrono::steady_clock::now();
        us.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    reportSpread(state, us);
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

}  // namespace

BENCHMARK_MAIN();
