// 10,000 tutorial updates while a long line types out in its bubble and a
// swipe demonstration runs, against 10,000 updates of a bare area with a
// running animation; "vs_bare" is the ratio of the two.
#include "TutorialBenchWorld.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNTutorial.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

using Brask::Ptr;

namespace {

constexpr int kUpdates = 10000;
constexpr float kFrameMs = 16;

using TutorialBench::World;

// Long enough to type for the whole run: 90 units a second for 160 s.
Brask::String LongLine() {
    std::string text;
    while (text.size() < 16000)
        text += "Your people look to you, leader; ";
    return Brask::String(text.c_str());
}

// Times only the update loop: building the tutorial and queueing its swipe and line come before
// the clock starts, and the line is hidden after the elapsed time is taken. Each call makes a new
// tutorial, so typing starts from the beginning in every run, while the world is shared between
// runs.
double TutorialSeconds(World& world, const Brask::String& line) {
    Ptr<VURN::Tutorial> tutorial(new VURN::Tutorial(world.scene.get(), world.session.get()));
    tutorial->SetSpeaker(world.scene->GetRootArea());
    tutorial->AddShowSwipe(0, world.scene->GetRootArea(), 0, 0, 300, 0);
    tutorial->AddLineString(line);
    tutorial->ProcessActItem();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kUpdates; ++i)
        tutorial->Update(kFrameMs);
    benchmark::ClobberMemory();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    tutorial->HideLine();
    return seconds;
}

// Gives the baseline with the same number of updates and the same frame time as the tutorial loop,
// so the ratio compares like with like. Setup again stays outside the clock.
double BareAreaSeconds() {
    Ptr<QOR::Area> area(new QOR::Area());
    area->SetSize(100, 100);
    area->BeginAnimation();
    area->SetPosition(500, 0);
    area->AddAnimPosKeyframe(0.5f, Brask::AnimEaseType(0), Brask::AnimEaseType(0));
    area->SetPosition(0, 0);
    area->AddAnimPosKeyframe(0.5f, Brask::AnimEaseType(0), Brask::AnimEaseType(0));
    area->CommitAnimation(0, Brask::AnimEaseType(0));
    area->SetAnimationRepeatCount(QOR::Component::ANIM_POSITION_HASH, 0);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kUpdates; ++i) {
        Brask::AnimTimeline::updateRunCount();
        area->UpdateComponent(kFrameMs);
    }
    benchmark::ClobberMemory();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_TutorialUpdates(benchmark::State& state) {
    World world;
    const Brask::String line = LongLine();
    // Measured once, before the benchmark loop, so every run is held against the same baseline.
    const double bare = BareAreaSeconds();
    double total = 0;
    int64_t runs = 0;
    for (auto _ : state) {
        total += TutorialSeconds(world, line);
        ++runs;
    }
    // Mean seconds per run over the baseline: 0.06 s in 3 runs against 0.005 s gives 4. A baseline
    // of zero reports 0 instead of dividing by it.
    state.counters["vs_bare"] = bare > 0 ? total / double(runs) / bare : 0;
}
BENCHMARK(BM_TutorialUpdates)->Unit(benchmark::kMillisecond);

void BM_BareAreaAnimationUpdates(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(BareAreaSeconds());
}
BENCHMARK(BM_BareAreaAnimationUpdates)->Unit(benchmark::kMillisecond);

} // namespace
