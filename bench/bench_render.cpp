/*
 * Times the drawing of many turned pictures from one atlas in four ways: through the scene graph,
 * as one raw SDL geometry call, as raw SDL copies, and through the scene graph into a renderer
 * that rasterises nothing. The same seeded placements feed them all, so their times can be
 * compared. The benchmarks share one headless host, built on first use, and those that rasterise
 * end each pass by reading a pixel back, so that finished drawing is timed. A custom reporter
 * collects the times and finally prints the scene graph's cost relative to both raw ways.
 */
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/core/Scene.h"
#include "engine/core/Stage.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

constexpr int kCell = 64;        // one picture of the atlas, in pixels
constexpr int kCellsPerRow = 4;  // a 256 x 256 atlas of 16 pictures

// Sixteen round pictures with soft edges, each its own colour, in one texture.
Texture* makeAtlas() {
    const int size = kCell * kCellsPerRow;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size * size * 4), 0);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Cells are numbered row by row: x = 70, y = 130 gives 2 * 4 + 1 = 9.
            const int cell = (y / kCell) * kCellsPerRow + x / kCell;
            // Offsets from the cell's centre to the pixel's centre, hence the half: they run from
            // -31.5 to 31.5.
            const float dx = (x % kCell) + 0.5f - kCell / 2.0f,
                        dy = (y % kCell) + 0.5f - kCell / 2.0f;
            // How far the pixel lies inside a circle of radius 32. Clamped to 0..1 it becomes the
            // alpha, a soft rim one pixel wide: offsets 31.5 and 0.5 give 0.496, so alpha 126,
            // while the corners fall below 0 and stay clear.
            const float edge = kCell / 2.0f - std::hypot(dx, dy);
            std::uint8_t* p = &rgba[static_cast<std::size_t>((y * size + x) * 4)];
            // The colours stay within a byte up to the last cell: cell 15 gives 240, 80 and 210.
            p[0] = static_cast<std::uint8_t>(60 + cell * 12);
            p[1] = static_cast<std::uint8_t>(200 - cell * 8);
            p[2] = static_cast<std::uint8_t>(90 + (cell % 4) * 40);
            p[3] = static_cast<std::uint8_t>(std::clamp(edge, 0.0f, 1.0f) * 255);
        }
    }
    return Texture::createWithRgba(size, size, rgba.data(), "bench atlas");
}

// The cell is in atlas pixels with y down; the position is the picture's centre on a stage with y
// up; the rotation is in degrees clockwise.
struct Placement {
    Rect cell;
    Vec2 position;
    float rotation;
};

// The fixed seed gives every benchmark the same list for a given count, and the first 1000 of 5000
// are the same as the list of 1000. The order of the random draws is part of that.
std::vector<Placement> placements(int count) {
    std::mt19937 random(1234);
    std::uniform_real_distribution<float> x(0, 1920), y(0, 1080), turn(0, 360);
    std::uniform_int_distribution<int> cell(0, kCellsPerRow * kCellsPerRow - 1);
    std::vector<Placement> out;
    for (int i = 0; i < count; ++i) {
        const int c = cell(random);
        // Cell 6 is column 2 of row 1, so its corner is at (128, 64).
        out.push_back({Rect(static_cast<float>((c % kCellsPerRow) * kCell),
                            static_cast<float>((c / kCellsPerRow) * kCell), kCell, kCell),
                       {x(random), y(random)},
                       turn(random)});
    }
    return out;
}

// Built by the first call and kept until the program ends, so the benchmarks draw on the same
// renderer and none pays for its creation inside a timed loop.
HeadlessHost& host() {
    static HeadlessHost instance(1920, 1080, "");
    return instance;
}

// Throws std::bad_cast if the host runs on another kind of renderer.
SdlRenderer& renderer() {
    return dynamic_cast<SdlRenderer&>(host().getRenderer());
}

// Waits until the renderer has drawn what it was given (llvmpipe draws on its own threads).
void finish(SDL_Renderer* sdl) {
    SDL_RenderFlush(sdl);
    Uint32 pixel = 0;
    SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(sdl, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    benchmark::DoNotOptimize(pixel);
}

}  // namespace

// N sprites of one atlas through the scene graph: transforms, batching and rasterising.
static void BM_DrawSceneGraph(benchmark::State& state) {
    HeadlessHost& h = host();
    Stage& stage = Stage::instance();
    stage.reset();
    Scene* scene = Scene::create();
    stage.runWithScene(scene);
    stage.applySceneChanges();
    Texture* atlas = makeAtlas();
    for (const Placement& p : placements(static_cast<int>(state.range(0)))) {
        Sprite* sprite = Sprite::createWithTexture(atlas, p.cell);
        sprite->setPosition(p.position);
        sprite->setRotation(p.rotation);
        scene->addChild(sprite);
    }
    // Drops the references left pending by the create calls before timing starts, so that their
    // release is not measured.
    AutoreleasePool::drain();
    for (auto _ : state) {
        h.drawFrame();  // clears, draws the scene, sends it to the renderer
        finish(renderer().get());
    }
    state.counters["batches"] = renderer().batchCount();
    state.counters["copies"] = renderer().copyCount();
    state.SetLabel(h.rendererName());
    stage.reset();
}

// The same quads, computed once, handed to SDL_RenderGeometry in one call.
static void BM_DrawRawBatch(benchmark::State& state) {
    host();
    SDL_Renderer* sdl = renderer().get();
    Texture* atlas = makeAtlas();
    // No sprite uses the atlas here, so the function holds its own reference until the release at
    // the end.
    atlas->retain();
    const float size = static_cast<float>(kCell * kCellsPerRow);
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    for (const Placement& p : placements(static_cast<int>(state.range(0)))) {
        const AffineTransform r = AffineTransform::rotationClockwise(p.rotation);
        // Half a cell each way, anticlockwise from the bottom left with y up. The texture's y runs
        // down, so the bottom corners take v1.
        const Vec2 corners[4] = {{-32, -32}, {32, -32}, {32, 32}, {-32, 32}};
        const float u0 = p.cell.minX() / size, u1 = p.cell.maxX() / size;
        const float v0 = p.cell.minY() / size, v1 = p.cell.maxY() / size;
        const SDL_FPoint uv[4] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
        const int base = static_cast<int>(vertices.size());
        for (int i = 0; i < 4; ++i) {
            const Vec2 world = p.position + r.applyToVector(corners[i]);
            // Turned first with y up, then flipped for SDL, whose y runs down from the top: a
            // stage y of 100 becomes 980.
            vertices.push_back({{world.x, 1080.0f - world.y}, {255, 255, 255, 255}, uv[i]});
        }
        // Two triangles sharing the diagonal 0-2; the second picture, with base 4, gets 4, 5, 6,
        // 4, 6, 7.
        for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
    }
    SDL_Texture* texture = atlas->getDeviceTexture();
    for (auto _ : state) {
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        SDL_RenderGeometry(sdl, texture, vertices.data(), static_cast<int>(vertices.size()),
                           indices.data(), static_cast<int>(indices.size()));
        finish(sdl);
    }
    state.SetLabel(host().rendererName());
    atlas->release();
}

// The same quads as raw SDL copies, turned about their centres: SDL's fastest way for them, and
// the way the scene graph now takes for rectangles of pictures.
static void BM_DrawRawCopies(benchmark::State& state) {
    host();
    SDL_Renderer* sdl = renderer().get();
    Texture* atlas = makeAtlas();
    atlas->retain();
    struct Copy {
        SDL_Rect src;
        SDL_FRect dst;
        double angle;
    };
    std::vector<Copy> copies;
    for (const Placement& p : placements(static_cast<int>(state.range(0)))) {
        // SDL wants the top left corner with y down, so a centre of (100, 200) gives (68, 848).
        // SDL also turns clockwise in degrees, so the angle passes unchanged.
        copies.push_back(
            {{static_cast<int>(p.cell.minX()), static_cast<int>(p.cell.minY()), kCell, kCell},
             {p.position.x - 32, 1080.0f - p.position.y - 32, kCell, kCell},
             p.rotation});
    }
    SDL_Texture* texture = atlas->getDeviceTexture();
    // Without blending the clear corners and soft rims would overwrite what lies beneath.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    for (auto _ : state) {
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        for (const Copy& c : copies) {
            // The null centre makes SDL turn the copy about the middle of its target rectangle.
            SDL_RenderCopyExF(sdl, texture, &c.src, &c.dst, c.angle, nullptr, SDL_FLIP_NONE);
        }
        finish(sdl);
    }
    state.SetLabel(host().rendererName());
    atlas->release();
}

// The scene graph's own share: the same walk into a renderer that only keeps the vertices.
static void BM_SceneGraphSubmitOnly(benchmark::State& state) {
    // Called for its effect alone: the host must exist before the atlas is made, even when a
    // filter runs only this benchmark.
    host();
    class Counting : public Renderer {
    public:
        // Expects at least one vertex, since it reads the last one. Keeping that x gives the loop
        // a result the compiler cannot discard.
        void drawTriangles(Texture*, const Vertex* v, int n, const int*, int) override {
            vertices += n;
            last = v[n - 1].position.x;
        }
        long vertices = 0;
        float last = 0;
    } counting;
    Stage& stage = Stage::instance();
    stage.reset();
    Scene* scene = Scene::create();
    stage.runWithScene(scene);
    stage.applySceneChanges();
    Texture* atlas = makeAtlas();
    for (const Placement& p : placements(static_cast<int>(state.range(0)))) {
        Sprite* sprite = Sprite::createWithTexture(atlas, p.cell);
        sprite->setPosition(p.position);
        sprite->setRotation(p.rotation);
        scene->addChild(sprite);
    }
    AutoreleasePool::drain();
    for (auto _ : state) {
        // Goes past the host's drawFrame, so clearing, SDL calls and waiting for pixels stay out
        // of the time.
        stage.drawScene(counting);
        benchmark::DoNotOptimize(counting.last);
    }
    stage.reset();
}

// Each scene-graph run next to its raw twin, so that a busy machine skews both alike.
BENCHMARK(BM_DrawSceneGraph)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawRawBatch)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawRawCopies)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawSceneGraph)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawRawBatch)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawRawCopies)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SceneGraphSubmitOnly)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

namespace {
// Prints, after the usual table, how much the scene graph costs over the raw batch.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        // With repetitions, the median stands for the benchmark.
        for (const Run& run : runs) {
            // The key is the name without the aggregate suffix, so the median, reported after the
            // single repetitions, overwrites their times under the same key.
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median") {
                times_[run.run_name.str()] = run.GetAdjustedRealTime();
            }
        }
    }
    // Runs once after all benchmarks. Pairs left out by a filter are skipped, as is a raw time of
    // 0. The ratio needs both times in one unit, so the three drawing benchmarks must keep the
    // same Unit. 6 ms against 5 ms prints 1.200: above 1 the scene graph is slower.
    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const char* n : {"1000", "5000"}) {
            auto graph = times_.find(std::string("BM_DrawSceneGraph/") + n);
            if (graph == times_.end()) continue;
            const std::pair<const char*, const char*> raws[] = {
                {"BM_DrawRawBatch/", "raw batch"}, {"BM_DrawRawCopies/", "raw copies"}};
            for (const auto& [benchmark, what] : raws) {
                auto found = times_.find(std::string(benchmark) + n);
                if (found == times_.end() || found->second <= 0) continue;
                std::printf("scene graph / %s at %s sprites: %.3f\n", what, n,
                            graph->second / found->second);
            }
        }
    }

private:
    std::map<std::string, double> times_;
};
}  // namespace

// Written out in place of BENCHMARK_MAIN so that the reporter can be passed in.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
