// 10,000 quads a frame from the regions of one atlas page through the
// renderer on the Noop device (batching, vertex transform, colour and
// texture-coordinate mapping, submission) beside writing the same 40,000
// vertices and 60,000 indices into plain arrays. "vs_array" is the ratio.
#include "BenchDevice.h"
#include "BraskImageData.h"
#include "BraskRenderer.h"
#include "BraskVertex.h"

#include <benchmark/benchmark.h>
#include <bx/math.h>

#include <chrono>
#include <vector>

using namespace Brask;

namespace {

// Four vertices a quad make 40,000, which is under 65,536, so the 16-bit indices of the array loop
// can number every vertex. Past 16,384 quads they would wrap.
constexpr int kQuads = 10000;
constexpr int kRegions = 64; // 8 x 8 regions of 32 x 32 on a 256 x 256 page

struct Scene {
    std::vector<CIwFVec3> corners; // 4 per quad
    std::vector<int> region;       // per quad
};

Scene MakeScene() {
    Scene scene;
    for (int i = 0; i < kQuads; ++i) {
        // Spreads the quads without a random source, so each run draws the same scene: quad 40
        // lands at x = 1480 % 1200 = 280, y = 2120 % 700 = 20.
        float x = float((i * 37) % 1200), y = float((i * 53) % 700);
        // The corners go round the quad from top left, with y growing downwards; the 0, 1, 2, 0,
        // 2, 3 index pattern relies on this order.
        scene.corners.insert(scene.corners.end(), {{x, y, 0}, {x + 32, y, 0}, {x + 32, y + 32, 0}, {x, y + 32, 0}});
        scene.region.push_back(i % kRegions);
    }
    return scene;
}

struct Device : BenchSupport::RomAndDevice {
    Device() {
        std::vector<uint8_t> pixels(256 * 256 * 4, 0x7F);
        page = Texture::CreateImmutableTextureFromData(ImageData(256, 256, 256 * 4, TF_R8G8B8A8, pixels.data()));
        for (int r = 0; r < kRegions; ++r)
            regions.push_back(Texture::CreateTextureRegion(page, (r % 8) * 32, (r / 8) * 32, 32, 32, false, ""));
        renderer = new Renderer();
        renderer->Initialize();
    }
    // Drops the regions before the page they were cut from, and the renderer last. Left to the
    // members' own destructors, the order would be renderer, regions, page.
    ~Device() {
        regions.clear();
        page = nullptr;
        renderer = nullptr;
    }
    Ptr<Texture> page;
    std::vector<Ptr<Texture>> regions;
    Ptr<Renderer> renderer;
};

// Mean seconds a frame; frames must be above zero, as it divides the total. The projection is
// worked out before the clock starts, while bgfx::frame() is inside the timed span.
double RendererFrameSeconds(Device& device, const Scene& scene, int frames) {
    float ortho[16];
    bx::mtxOrtho(ortho, 0, 1280, 720, 0, -1, 1, 0, true);
    auto start = std::chrono::steady_clock::now();
    for (int f = 0; f < frames; ++f) {
        Renderer& r = *device.renderer;
        r.Cleanup();
        r.currentState.SetProjViewTransform(ortho);
        r.Begin(nullptr);
        for (int i = 0; i < kQuads; ++i) {
            r.currentState.SetTexture(device.regions[size_t(scene.region[size_t(i)])].get(), nullptr);
            r.DrawQuad(&scene.corners[size_t(i) * 4], nullptr, nullptr, false);
        }
        r.End();
        bgfx::frame();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / frames;
}

// The least work that produces the same vertices: copy positions, a fixed
// colour and the region's corners, and six indices per quad.
double ArrayFrameSeconds(Device& device, const Scene& scene, int frames) {
    std::vector<VertexPCT> vertices(size_t(kQuads) * 4);
    std::vector<uint16_t> indices(size_t(kQuads) * 6);
    auto start = std::chrono::steady_clock::now();
    for (int f = 0; f < frames; ++f) {
        for (int i = 0; i < kQuads; ++i) {
            const TextureData* t = device.regions[size_t(scene.region[size_t(i)])]->ref.resolvePtr();
            for (int c = 0; c < 4; ++c) {
                const CIwFVec3& p = scene.corners[size_t(i) * 4 + size_t(c)];
                vertices[size_t(i) * 4 + size_t(c)] = VertexPCT{p.x, p.y, p.z, CIwColour(255, 255, 255, 255),
                                                                t->uvs[c].x, t->uvs[c].y};
            }
            // The largest base is 9,999 * 4 = 39,996, so the mask removes nothing at this quad
            // count. Quad 2 gets base 8 and indices 8, 9, 10, 8, 10, 11.
            uint16_t base = uint16_t((i * 4) & 0xFFFF);
            const uint16_t quad[6] = {0, 1, 2, 0, 2, 3};
            for (int k = 0; k < 6; ++k)
                indices[size_t(i) * 6 + size_t(k)] = uint16_t(base + quad[k]);
        }
        // Nothing reads the arrays, so without these barriers the compiler could drop the writes.
        benchmark::DoNotOptimize(vertices.data());
        benchmark::DoNotOptimize(indices.data());
        benchmark::ClobberMemory();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / frames;
}

void BM_RendererAtlasQuads(benchmark::State& state) {
    Device device;
    Scene scene = MakeScene();
    // Measured once over 20 frames, ahead of the benchmark loop, so the baseline adds nothing to
    // the time the library reports.
    double arraySeconds = ArrayFrameSeconds(device, scene, 20);
    double total = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        total += RendererFrameSeconds(device, scene, 1);
        ++frames;
    }
    double frameSeconds = total / double(frames);
    state.counters["vs_array"] = arraySeconds > 0 ? frameSeconds / arraySeconds : 0;
    state.counters["submissions"] = device.renderer->lastDrawCalls;
    state.counters["quads_per_s"] = benchmark::Counter(double(frames) * kQuads, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RendererAtlasQuads)->Unit(benchmark::kMillisecond);

// ArrayFrameSeconds builds its two vectors on each call, so the time the library reports includes
// that allocation, which the returned seconds leave out.
void BM_ArrayOfTheSameVertices(benchmark::State& state) {
    Device device;
    Scene scene = MakeScene();
    for (auto _ : state)
        benchmark::DoNotOptimize(ArrayFrameSeconds(device, scene, 1));
}
BENCHMARK(BM_ArrayOfTheSameVertices)->Unit(benchmark::kMillisecond);

} // namespace
