// A frame of an unchanged tree of 2,000 components (40 panels of 49 colour
// areas under a root area): the per-frame update and the draw through the
// renderer on the Noop device, beside a bare walk over plain nodes that
// computes the same world rectangles and writes the same vertices into an
// array. "vs_bare_walk" is the ratio.
#include "BenchDevice.h"
#include "BraskAnimTimeline.h"
#include "BraskRenderer.h"
#include "BraskVertex.h"
#include "QORArea.h"

#include <benchmark/benchmark.h>
#include <bx/math.h>

#include <chrono>
#include <vector>

using Brask::Ptr;
using QOR::Area;
using QOR::Component;

namespace {

constexpr int kPanels = 40;
constexpr int kPerPanel = 49;

struct PlainNode {
    float x, y, w, h;
    std::vector<PlainNode> children;
};

struct Trees {
    Ptr<Area> root;
    PlainNode plain;
};

Trees MakeTrees() {
    Trees trees;
    trees.root = new Area(Area::BgNone);
    trees.root->SetSize(1280, 720);
    trees.plain = {0, 0, 1280, 720, {}};
    for (int p = 0; p < kPanels; ++p) {
        const float px = float((p % 8) * 160), py = float((p / 8) * 144);
        Ptr<Area> panel(Area::CreateColor(40, 40, 60, 255));
        panel->SetSize(150, 140);
        trees.root->Add(Ptr<Component>(panel), px, py);
        PlainNode plainPanel{px, py, 150, 140, {}};
        for (int i = 0; i < kPerPanel; ++i) {
            const float x = float((i % 7) * 21), y = float((i / 7) * 20);
            Ptr<Area> cell(Area::CreateColor(uint8_t(i * 5), 200, 100, 255));
            cell->SetSize(18, 17);
            panel->Add(Ptr<Component>(cell), x, y);
            plainPanel.children.push_back({x, y, 18, 17, {}});
        }
        trees.plain.children.push_back(std::move(plainPanel));
    }
    return trees;
}

struct Device : BenchSupport::RomAndDevice {
    Device() {
        renderer = new Brask::Renderer();
        renderer->Initialize();
    }
    ~Device() {
        renderer = nullptr;
    }
    Ptr<Brask::Renderer> renderer;
};

double ComponentFrameSeconds(Device& device, Trees& trees, int frames) {
    float ortho[16];
    bx::mtxOrtho(ortho, 0, 1280, 720, 0, -1, 1, 0, true);
    auto start = std::chrono::steady_clock::now();
    for (int f = 0; f < frames; ++f) {
        Brask::AnimTimeline::updateRunCount();
        trees.root->UpdateComponent(16);
        Brask::Renderer& r = *device.renderer;
        r.Cleanup();
        r.currentState.SetProjViewTransform(ortho);
        r.Begin(nullptr);
        Component::DrawParams params;
        params.renderer = &r;
        trees.root->DrawStatic(params);
        r.End();
        bgfx::frame();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / frames;
}

void Walk(const PlainNode& node, float ox, float oy, std::vector<Brask::VertexPCT>& out, size_t& n) {
    const float x = ox + node.x, y = oy + node.y;
    const CIwColour c(255, 255, 255, 255);
    out[n++] = {x, y, 0, c, 0, 0};
    out[n++] = {x + node.w, y, 0, c, 1, 0};
    out[n++] = {x + node.w, y + node.h, 0, c, 1, 1};
    out[n++] = {x, y + node.h, 0, c, 0, 1};
    for (const PlainNode& child : node.children)
        Walk(child, x, y, out, n);
}

double BareWalkSeconds(const Trees& trees, int frames) {
    std::vector<Brask::VertexPCT> vertices(size_t(1 + kPanels * (1 + kPerPanel)) * 4);
    auto start = std::chrono::steady_clock::now();
    for (int f = 0; f < frames; ++f) {
        size_t n = 0;
        Walk(trees.plain, 0, 0, vertices, n);
        benchmark::DoNotOptimize(vertices.data());
        benchmark::ClobberMemory();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / frames;
}

void BM_ComponentTreeFrame(benchmark::State& state) {
    Device device;
    Trees trees = MakeTrees();
    ComponentFrameSeconds(device, trees, 2); // matrices built once
    const double bare = BareWalkSeconds(trees, 200);
    double total = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        total += ComponentFrameSeconds(device, trees, 1);
        ++frames;
    }
    state.counters["vs_bare_walk"] = bare > 0 ? total / double(frames) / bare : 0;
    state.counters["components"] = double(trees.root->GetSubcomponentsCount(false));
    state.counters["submissions"] = device.renderer->lastDrawCalls;
}
BENCHMARK(BM_ComponentTreeFrame)->Unit(benchmark::kMillisecond);

void BM_BareWalk(benchmark::State& state) {
    Trees trees = MakeTrees();
    for (auto _ : state)
        benchmark::DoNotOptimize(BareWalkSeconds(trees, 1));
}
BENCHMARK(BM_BareWalk)->Unit(benchmark::kMicrosecond);

} // namespace
