#include <benchmark/benchmark.h>

#include "engine/actions/Actions.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/Stage.h"

using namespace engine;

// One stage tick of a scene whose nodes each run a repeat-forever sequence of moves and turns:
// the per-frame cost of the action machinery (steps, actions, release pool).
static void BM_ActionsTick(benchmark::State& state) {
    Stage& stage = Stage::instance();
    stage.reset();
    Scene* scene = Scene::create();
    stage.runWithScene(scene);
    stage.applySceneChanges();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        Node* node = Node::create();
        node->setPosition(static_cast<float>(i % 1920), static_cast<float>(i % 1080));
        node->runAction(RepeatForever::create(Sequence::create({
            MoveBy::create(0.5f, {40, 0}),
            RotateBy::create(0.25f, 90),
            MoveBy::create(0.5f, {-40, 0}),
            RotateBy::create(0.25f, -90),
        })));
        scene->addChild(node);
    }
    stage.tick();
    for (auto _ : state) stage.tick();
    state.SetItemsProcessed(state.iterations() * count);
    stage.reset();
}
BENCHMARK(BM_ActionsTick)->Arg(1000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
