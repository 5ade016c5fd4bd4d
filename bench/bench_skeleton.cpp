#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/core/Renderer.h"
#include "engine/core/Scene.h"
#include "engine/core/Stage.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/render/Texture.h"
#include "engine/skeleton/ArmatureDisplay.h"
#include "engine/skeleton/SkeletonParser.h"
#include "engine/skeleton/TextureAtlasParser.h"

using namespace engine;

namespace {

constexpr int kBones = 10;

// A creature of ten bones in a chain, one slot each, every bone turning on three eased keys
// and every other one bobbing: about what a crocodile or a boss asks of the runtime.
std::string chainSkeleton() {
    std::string bones, slots, tracks;
    for (int i = 0; i < kBones; ++i) {
        std::string name = "b" + std::to_string(i);
        bones += std::string(i ? "," : "") + R"({"name": ")" + name + "\"" +
                 (i ? R"(, "parent": "b)" + std::to_string(i - 1) + R"(", "x": 12)" : "") + "}";
        slots += std::string(i ? "," : "") + R"({"name": ")" + name + R"(", "bone": ")" + name +
                 R"(", "pictures": [{"name": "p)" + std::to_string(i % 4) + R"(", "x": 6}]})";
        tracks += std::string(i ? "," : "") + R"({"bone": ")" + name + R"(", "rotate": [
            {"time": 0, "angle": 0, "ease": "sineInOut"}, {"time": 0.5, "angle": 12, "ease": "sineInOut"},
            {"time": 1, "angle": 0}])" +
                  (i % 2 ? R"(, "translate": [{"time": 0, "x": 0, "y": 0, "ease": "quadOut"},
            {"time": 0.5, "x": 0, "y": 3}, {"time": 1, "x": 0, "y": 0}])"
                         : "") +
                  "}";
    }
    return R"({"format": "brinehook-skeleton", "version": 1, "armatures": [{"name": "Chain",
        "bones": [)" +
           bones + R"(], "slots": [)" + slots + R"(], "animations": [
        {"name": "wave", "duration": 1, "playTimes": -1, "bones": [)" +
           tracks + R"(],
         "slots": [{"slot": "b0", "opacity": [{"time": 0, "value": 255}, {"time": 1, "value": 128}]}]}]}]})";
}

const char* kAtlas = R"({"format": "brinehook-atlas", "version": 1, "image": "chain.png",
    "width": 64, "height": 64, "pictures": [
    {"name": "p0", "x": 0, "y": 0, "width": 24, "height": 16},
    {"name": "p1", "x": 32, "y": 0, "width": 24, "height": 16},
    {"name": "p2", "x": 0, "y": 32, "width": 24, "height": 16},
    {"name": "p3", "x": 32, "y": 32, "width": 24, "height": 16}]})";

// 200 chains spread over the screen in the running scene of a headless host.
class Field {
public:
    explicit Field(int count) : host_(1920, 1080, "") {
        std::string error;
        skeleton_ = parseSkeletonData(chainSkeleton(), 1.0f, error);
        atlas_ = parseTextureAtlasData(kAtlas, "", error);
        std::vector<std::uint8_t> pixels(64 * 64 * 4, 200);
        texture_ = Texture::createWithRgba(64, 64, pixels.data(), "chain");
        Scene* scene = Scene::create();
        Stage::instance().runWithScene(scene);
        Stage::instance().applySceneChanges();
        for (int i = 0; i < count; ++i) {
            ArmatureDisplay* display =
                ArmatureDisplay::create(skeleton_, skeleton_->armatures[0], atlas_, texture_.get());
            display->setPosition(60.0f + static_cast<float>(i % 20) * 92.0f,
                                 80.0f + static_cast<float>(i / 20) * 96.0f);
            display->getAnimation()->play("wave", -1);
            display->advanceTime(0.013f * static_cast<float>(i));  // not all in step
            scene->addChild(display);
        }
        AutoreleasePool::drain();
    }
    HeadlessHost& host() { return host_; }

private:
    HeadlessHost host_;
    std::shared_ptr<SkeletonData> skeleton_;
    std::shared_ptr<TextureAtlasData> atlas_;
    RefPtr<Texture> texture_;
};

// Counts what reaches the renderer, without any pixels: the runtime's own share of drawing.
class NullRenderer : public Renderer {
public:
    void drawTriangles(Texture*, const Vertex* vertices, int vertexCount, const int*,
                       int indexCount) override {
        benchmark::DoNotOptimize(vertices);
        triangles += indexCount / 3;
    }
    long long triangles = 0;
};

}  // namespace

// One logic tick: every display samples its animation and poses its ten bones.
static void BM_SkeletonUpdate(benchmark::State& state) {
    Field field(static_cast<int>(state.range(0)));
    for (auto _ : state) Stage::instance().tick();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SkeletonUpdate)->Arg(200)->Unit(benchmark::kMicrosecond);

// One frame into the offscreen surface: quads, the SDL batch and the software rasteriser.
static void BM_SkeletonDraw(benchmark::State& state) {
    Field field(static_cast<int>(state.range(0)));
    field.host().tick();
    for (auto _ : state) field.host().drawFrame();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SkeletonDraw)->Arg(0)->Arg(200)->Unit(benchmark::kMicrosecond);

// The runtime's part of a frame alone: the scene walk and the quads of every slot.
static void BM_SkeletonQuads(benchmark::State& state) {
    Field field(static_cast<int>(state.range(0)));
    field.host().tick();
    NullRenderer renderer;
    for (auto _ : state) Stage::instance().drawScene(renderer);
    benchmark::DoNotOptimize(renderer.triangles);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SkeletonQuads)->Arg(200)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
