// 100,000 answers of the tutorial's action filter over a mix of steps and
// actions (guards, table rules, card taking, counted mistakes), against
// 100,000 calls of a bare virtual function of the same shape; "vs_virtual"
// is the ratio of the two.
#include "TutorialBenchWorld.h"
#include "VURNActionButton.h"
#include "VURNCivil.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNTutorial.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

using Brask::Ptr;

namespace {

constexpr int kCalls = 100000;

using TutorialBench::World;

// The filter with its step reset before every call, so that a finished
// step does not turn every later call into the first guard.
class Filter : public VURN::Tutorial {
public:
    using Tutorial::Tutorial;
    void NextPhase() override {}
    int Ask(int step, const char* action, QOR::Component* component) {
        stepFinished = false;
        phase = step;
        swipeCount = 0;
        return CheckAction(action, component);
    }
};

struct Call {
    int step;
    const char* action;
    QOR::Component* component;
};

class Bare {
public:
    virtual ~Bare() = default;
    virtual int CheckAction(Brask::String action, QOR::Component* component);
};
int Bare::CheckAction(Brask::String action, QOR::Component* component) { return action.isEmpty() && component; }

double FilterSeconds(World& world, const std::vector<Call>& mix) {
    Ptr<Filter> filter(new Filter(world.scene.get(), world.session.get()));
    filter->AddHint("tut-hint-gen");
    filter->ProcessActItem();
    int answers = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kCalls; ++i) {
        const Call& call = mix[(size_t)i % mix.size()];
        answers += filter->Ask(call.step, call.action, call.component);
    }
    benchmark::DoNotOptimize(answers);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double BareSeconds(Bare* bare, const std::vector<Call>& mix) {
    int answers = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kCalls; ++i) {
        const Call& call = mix[(size_t)i % mix.size()];
        benchmark::DoNotOptimize(bare);
        answers += bare->CheckAction(call.action, call.component);
    }
    benchmark::DoNotOptimize(answers);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_TutorialFilterCalls(benchmark::State& state) {
    World world;
    Ptr<VURN::ActionButton> build(new VURN::ActionButton());
    build->id = "build";
    Ptr<VURN::ActionButton> mark(new VURN::ActionButton());
    mark->id = "mark";
    const std::vector<Call> mix = {
        {2, "zoom-buildings", nullptr}, {5, "start-card-row", nullptr}, {7, "ab", build.get()},
        {12, "ab", build.get()},       {33, "log-open", nullptr},      {40, "redo", nullptr},
        {58, "zoom-buildings", nullptr}, {62, "endturn", nullptr},     {99, "zoom-card", nullptr},
        {129, "population", nullptr},  {132, "ab", mark.get()},        {155, "anything", nullptr},
    };
    Bare bare;
    const double virtualCalls = BareSeconds(&bare, mix);
    double total = 0;
    int64_t runs = 0;
    for (auto _ : state) {
        total += FilterSeconds(world, mix);
        ++runs;
    }
    state.counters["vs_virtual"] = virtualCalls > 0 ? total / double(runs) / virtualCalls : 0;
}
BENCHMARK(BM_TutorialFilterCalls)->Unit(benchmark::kMillisecond);

} // namespace
