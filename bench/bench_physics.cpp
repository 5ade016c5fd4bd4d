// One tick of the play scene's physics: the captain on his rope under throws, 200 node-driven
// bodies passing through each other (bullets and weak points, about 50 overlapping pairs at any
// time) and 50 falling drops.

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "../tests/engine/PhysicsRopeRig.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/Stage.h"
#include "engine/physics/PhysicsWorld.h"

using namespace engine;

namespace {

// The moving bodies around the rope. Its lists are plain pointers that take no reference of their
// own, and build() schedules a callback holding this object's address, so it must neither move nor
// die while the scene still ticks.
struct Crowd {
    std::vector<Node*> bullets, targets, drops;
    std::mt19937 random{42};
    int reports = 0;

    // The body follows its node instead of forces. A collision mask of 0 means nothing pushes it,
    // so overlaps cost detection and reports but no solving; the contact bits of bullets (4) and
    // targets (8) name each other.
    PhysicsBody* nodeDriven(Size size, std::uint32_t category, std::uint32_t test) {
        PhysicsBody* body = PhysicsBody::createBox(size, {0.1f, 1, 1});
        body->setDynamic(false);
        body->setCategoryBitmask(category);
        body->setContactTestBitmask(test);
        body->setCollisionBitmask(0);
        return body;
    }

    // Of 10000 bullet and target pairs, about 4.1 % lie within 40 across and 13 % within 27 up or
    // down, which gives some 54 overlaps. Changing the counts, box sizes or the y range changes
    // that load.
    void build(Scene* scene) {
        std::uniform_real_distribution<float> x(0, 1920), y(500, 900);
        for (int i = 0; i < 100; ++i) {
            Node* bullet = Node::create();
            bullet->setPhysicsBody(nodeDriven({20, 10}, 4, 8 | 16));
            bullet->setPosition({x(random), y(random)});
            scene->addChild(bullet, 5);
            bullets.push_back(bullet);
            Node* target = Node::create();
            target->setPhysicsBody(nodeDriven({60, 44}, 8, 2 | 4));
            target->setPosition({x(random), y(random)});
            scene->addChild(target, 5);
            targets.push_back(target);
        }
        for (int i = 0; i < 50; ++i) {
            Node* drop = Node::create();
            PhysicsBody* body = PhysicsBody::createCircle(6, {1, 1, 1});
            body->setMass(0);
            body->setCollisionBitmask(0);
            drop->setPhysicsBody(body);
            scene->addChild(drop, 5);
            drops.push_back(drop);
            // Needs the body attached above, since it sets the velocity on it.
            respawn(drop);
        }
        // what actions would do: everything moves a little every tick
        scene->schedule([this](float) { move(); }, "crowd");
    }

    void respawn(Node* drop) {
        std::uniform_real_distribution<float> x(200, 1700), vx(-300, 300);
        drop->setPosition({x(random), 1000});
        static_cast<PhysicsBody*>(drop->getPhysicsBody())->setVelocity({vx(random), 200});
    }

    // Only x changes, so each bullet keeps meeting the same targets. They close at 12 + 3 = 15 a
    // tick, so an 80 wide overlap lasts about 5 ticks. Wrapping just off the screen keeps the
    // crowd's size constant.
    void move() {
        for (Node* b : bullets) {
            float nx = b->getPositionX() + 12;
            b->setPositionX(nx > 1940 ? -20 : nx);
        }
        for (Node* t : targets) {
            float nx = t->getPositionX() - 3;
            t->setPositionX(nx < -30 ? 1950 : nx);
        }
        for (Node* d : drops) {
            if (d->getPositionY() < 0) respawn(d);
        }
    }

    int overlappingPairs() const {
        int n = 0;
        for (Node* b : bullets) {
            for (Node* t : targets) {
                Vec2 d = b->getPosition() - t->getPosition();
                // Half the summed box sizes: (20 + 60) / 2 = 40 and (10 + 44) / 2 = 27.
                if (std::fabs(d.x) < 40 && std::fabs(d.y) < 27) ++n;
            }
        }
        return n;
    }
};

void BM_PhysicsTick(benchmark::State& state) {
    Stage::instance().reset();
    Scene* scene = Scene::create();
    PhysicsWorld* world = PhysicsWorld::create();
    world->setGravity({0, -98 * 40});
    scene->setWorld(world);
    Stage::instance().runWithScene(scene);
    Stage::instance().applySceneChanges();
    PhysicsRopeRig rig;
    rig.build(scene, world, {230, 300});
    rig.boat->schedule([&rig](float dt) { rig.moveBoat(dt); }, "sway");
    Crowd crowd;
    crowd.build(scene);
    PhysicsContactListener* listener = PhysicsContactListener::create();
    listener->onContactBegin = [&crowd](PhysicsContact&) {
        ++crowd.reports;
        return false;
    };
    world->addContactListener(listener);
    std::mt19937 random(7);
    for (int i = 0; i < 240; ++i) Stage::instance().tick();  // past the first swing

    std::int64_t ticks = 0, overlaps = 0, samples = 0;
    // The library may call this function several times with growing iteration counts; the fixed
    // seeds give each call the same start.
    for (auto _ : state) {
        if (++ticks % 120 == 0) rig.throwCaptain(PhysicsRopeRig::randomDirection(random));
        Stage::instance().tick();
        // Sampled rarely and off the clock, because the count compares 100 x 100 pairs.
        if (ticks % 64 == 0) {
            state.PauseTiming();
            overlaps += crowd.overlappingPairs();
            ++samples;
            state.ResumeTiming();
        }
    }
    // A run shorter than 64 ticks takes no sample, hence the guard against dividing by zero.
    state.counters["overlapping_pairs"] =
        samples ? static_cast<double>(overlaps) / static_cast<double>(samples) : 0.0;
    // The listener was already counting during the 240 warm-up ticks, so they belong in the
    // divisor.
    state.counters["reports_per_tick"] =
        static_cast<double>(crowd.reports) / static_cast<double>(ticks + 240);
    state.counters["bodies"] = static_cast<double>(world->getBodies().size());
    // Must come before crowd and rig go out of scope: the scheduled callbacks and the listener
    // refer to them.
    Stage::instance().reset();
}

}  // namespace

BENCHMARK(BM_PhysicsTick)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

BENCHMARK_MAIN();
