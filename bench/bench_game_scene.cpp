// The cost of one logic tick of a running game scene (rope, captain, sea, HUD and whatever the
// island serves), and of redrawing the rope alone.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "data/LevelManager.h"
#include "data/LevelsInfo.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Random.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Stage.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/storage/Settings.h"
#include "game/GameScene.h"
#include "support/GameSceneProbe.h"

namespace {

struct Run {
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "brinehook-bench-game-scene";
    std::unique_ptr<engine::HeadlessHost> host;
    engine::RefPtr<GameScene> scene;

    explicit Run(int level) {
        std::filesystem::remove_all(folder);
        engine::Settings::setDataDirectory(folder.string());
        engine::Random::seed(99);
        host = std::make_unique<engine::HeadlessHost>(1920, 1080);
        LevelManager::setCurrentLevel(level);
        LevelManager::setCurrentIsland(1);
        LevelsInfo::getInstance()->reset();
        scene = GameScene::createScene();
        engine::Stage::instance().runWithScene(scene.get());
        engine::Stage::instance().applySceneChanges();
        host->tick(240);  // the first objects are on their way
    }
    ~Run() {
        scene = nullptr;
        host.reset();
        engine::AutoreleasePool::drain();
        engine::Settings::close();
        std::filesystem::remove_all(folder);
    }
};

void BM_GameSceneTick(benchmark::State& state) {
    Run run(static_cast<int>(state.range(0)));
    int tick = 0;
    for (auto _ : state) {
        // A throw every second keeps the rope and the captain busy.
        if (++tick % 120 == 0) run.host->tap({1500.0f, 800.0f});
        run.host->tick(1);
    }
    state.SetLabel("level " + std::to_string(state.range(0)));
}
BENCHMARK(BM_GameSceneTick)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

void BM_RopeRedraw(benchmark::State& state) {
    Run run(1);
    for (auto _ : state) GameSceneProbe::updateRopeSystem(run.scene.get());
}
BENCHMARK(BM_RopeRedraw)->Unit(benchmark::kMicrosecond);

void BM_GameSceneFrameDrawn(benchmark::State& state) {
    Run run(1);
    for (auto _ : state) {
        run.host->tick(1);
        run.host->drawFrame();
    }
}
BENCHMARK(BM_GameSceneFrameDrawn)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
