// One tick of a busy crocodile island: a mix of every crocodile kind stepping, with their
// armatures and bodies in the physics world; and one tick with one of every kind of the enemy
// table on stage. Reported per tick (the game runs 120 a second).
#include <benchmark/benchmark.h>

#include "engine/core/Scene.h"
#include "engine/core/Stage.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/HeadlessHost.h"
#include "objects/enemies/BabyCrocSwarm.h"
#include "objects/enemies/Crocodile.h"
#include "objects/enemies/EelCroc.h"
#include "objects/enemies/EggCroc.h"
#include "objects/enemies/EnemyKind.h"
#include "objects/enemies/FlyingCrocodile.h"

using namespace engine;

namespace {

// A play field with the play scene's gravity and a still target for the enemies, running.
Node* runFieldWithCaptain(Scene*& scene) {
    scene = Scene::create();
    PhysicsWorld* world = PhysicsWorld::create();
    world->setGravity({0.0f, -3920.0f});
    scene->setWorld(world);
    Node* captain = Node::create();
    captain->setPosition(550.0f, 400.0f);
    scene->addChild(captain);
    Stage::instance().runWithScene(scene);
    Stage::instance().applySceneChanges();
    return captain;
}

void BM_CrocodileIslandTick(benchmark::State& state) {
    HeadlessHost host(480, 270, BRINEHOOK_ASSET_DIR);
    Scene* scene = nullptr;
    Node* captain = runFieldWithCaptain(scene);
    const float W = Stage::instance().getVisibleSize().width;
    const int groups = static_cast<int>(state.range(0));
    for (int i = 0; i < groups; ++i) {
        // Standing still across the screen, so that every one of them keeps working.
        const float x = W * (0.1f + 0.8f * static_cast<float>(i) / static_cast<float>(groups));
        BaseEnemy* kinds[] = {Crocodile::createCrocodile(captain, 0.0f),
                              FlyingCrocodile::createFlyingCrocodile(captain, 0.0f),
                              EelCroc::createEelCroc(captain, 0.0f), EggCroc::createEggCroc(),
                              BabyCrocSwarm::createBabyCrocSwarm()};
        for (BaseEnemy* enemy : kinds) {
            if (!enemy) continue;
            enemy->setPositionX(x);
            if (auto* swarm = dynamic_cast<BabyCrocSwarm*>(enemy)) swarm->speed = 0.0f;
            scene->addChild(enemy, 5);
        }
    }
    host.tick(10);
    for (auto _ : state) host.tick(1);
    state.SetLabel(std::to_string(groups * 9) + " crocodiles");
}
BENCHMARK(BM_CrocodileIslandTick)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond);

void BM_EveryEnemyKindTick(benchmark::State& state) {
    HeadlessHost host(480, 270, BRINEHOOK_ASSET_DIR);
    Scene* scene = nullptr;
    Node* captain = runFieldWithCaptain(scene);
    int kinds = 0;
    for (const EnemyKind& kind : enemyKinds()) {
        if (BaseEnemy* enemy = kind.make(captain)) {
            scene->addChild(enemy, 5);
            ++kinds;
        }
    }
    host.tick(10);
    for (auto _ : state) host.tick(1);
    state.SetLabel(std::to_string(kinds) + " kinds");
}
BENCHMARK(BM_EveryEnemyKindTick)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
