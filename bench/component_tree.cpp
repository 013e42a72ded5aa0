// A frame of a tree of 2,000 components (40 panels of 49 colour areas under
// a root area): the per-frame update and the draw through the renderer on
// the Noop device, beside a bare walk over plain nodes that computes the
// same world rectangles and writes the same vertices into an array.
// Arg 0: nothing changes; arg 1: one leaf pulses (a looping animation).
// "vs_bare_walk" is the frame's ratio to the bare walk, "update_vs_bare_walk"
// the update's alone, and "vs_unchanged" (arg 1) the frame's ratio to a frame
// of the unchanged tree measured in the same run. The ratios are taken in
// the thread's CPU time, so that other work on a shared machine does not
// skew them.
#include "BenchDevice.h"
#include "BraskAnimTimeline.h"
#include "BraskRenderer.h"
#include "BraskVertex.h"
#include "QORArea.h"

#include <benchmark/benchmark.h>
#include <bx/math.h>

#include <algorithm>
#include <time.h>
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

double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

struct FrameSeconds {
    double update = 0;
    double draw = 0;
    double Total() const { return update + draw; }
};

FrameSeconds ComponentFrames(Device& device, Trees& trees, int frames) {
    float ortho[16];
    bx::mtxOrtho(ortho, 0, 1280, 720, 0, -1, 1, 0, true);
    FrameSeconds seconds;
    for (int f = 0; f < frames; ++f) {
        const double start = CpuSeconds();
        Brask::AnimTimeline::updateRunCount();
        trees.root->UpdateComponent(16);
        const double updated = CpuSeconds();
        Brask::Renderer& r = *device.renderer;
        r.Cleanup();
        r.currentState.SetProjViewTransform(ortho);
        r.Begin(nullptr);
        Component::DrawParams params;
        params.renderer = &r;
        trees.root->DrawStatic(params);
        r.End();
        bgfx::frame();
        const double drawn = CpuSeconds();
        seconds.update += updated - start;
        seconds.draw += drawn - updated;
    }
    seconds.update /= frames;
    seconds.draw /= frames;
    return seconds;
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
    const double start = CpuSeconds();
    for (int f = 0; f < frames; ++f) {
        size_t n = 0;
        Walk(trees.plain, 0, 0, vertices, n);
        benchmark::DoNotOptimize(vertices.data());
        benchmark::ClobberMemory();
    }
    return (CpuSeconds() - start) / frames;
}

// One leaf of the last panel pulses for ever.
void AnimateOneLeaf(Trees& trees) {
    const auto& panels = trees.root->GetChildren();
    const Ptr<Component>& leaf = panels.back()->GetChildren().back();
    leaf->SetVisualState(Component::Pulsing, false);
}

void BM_ComponentTreeFrame(benchmark::State& state) {
    Device device;
    Trees trees = MakeTrees();
    const bool animating = state.range(0) != 0;
    if (animating)
        AnimateOneLeaf(trees);
    ComponentFrames(device, trees, 2); // matrices built once
    const double bare = BareWalkSeconds(trees, 200);
    FrameSeconds sum;
    int64_t frames = 0;
    for (auto _ : state) {
        const FrameSeconds one = ComponentFrames(device, trees, 1);
        sum.update += one.update;
        sum.draw += one.draw;
        ++frames;
    }
    const double frame = sum.Total() / double(frames), update = sum.update / double(frames);
    state.counters["vs_bare_walk"] = bare > 0 ? frame / bare : 0;
    state.counters["update_vs_bare_walk"] = bare > 0 ? update / bare : 0;
    state.counters["components"] = double(trees.root->GetSubcomponentsCount(false));
    state.counters["submissions"] = device.renderer->lastDrawCalls;
    state.counters["repeated_draws"] = device.renderer->lastReplayedDraws;
    if (animating) {
        Trees still = MakeTrees();
        ComponentFrames(device, still, 2);
        const double unchanged = ComponentFrames(device, still, int(std::max<int64_t>(frames, 50))).Total();
        state.counters["vs_unchanged"] = unchanged > 0 ? frame / unchanged : 0;
    }
}
BENCHMARK(BM_ComponentTreeFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_BareWalk(benchmark::State& state) {
    Trees trees = MakeTrees();
    for (auto _ : state)
        benchmark::DoNotOptimize(BareWalkSeconds(trees, 1));
}
BENCHMARK(BM_BareWalk)->Unit(benchmark::kMicrosecond);

} // namespace
