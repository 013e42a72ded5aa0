// Cost of one frame of 10,000 running animations: each component keeps its
// own timeline (the usual case), or one timeline holds them all.
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "BraskAnimTimeline.h"

using namespace Brask;

namespace {

const int kAnimations = 10000;
const float kFrameMs = 1000.0f / 60.0f;
const char* const kPosition = "position";

// Reads the value as a component would, so the work is not optimised away.
class Sink : public IAnimTarget {
public:
    void UpdateFromAnimation(AnimInstance* instance) override {
        auto* frame = static_cast<AnimFrameVec2*>(instance->getCurrentData());
        sum += frame->value.x + frame->value.y;
    }
    float sum = 0.0f;
};

AnimInstance* makePlaying(Sink& sink, int i)
{
    // Endless, eased, with staggered lengths so the passes wrap at different frames.
    Anim* anim = AnimUtil::createVec2Anim(CIwFVec2(0, 0), CIwFVec2((float)i, 100), 0.4f + 0.001f * (float)(i % 500),
                                          ANIM_EASE_QUAD_INOUT, 0);
    AnimInstance* instance = AnimUtil::createAnimInstance(anim, &sink, kPosition, 0, false, 0.0f, true);
    instance->play();
    return instance;
}

void BM_FrameOfSeparateTimelines(benchmark::State& state)
{
    Sink sink;
    std::vector<Ptr<AnimTimeline>> timelines;
    timelines.reserve(kAnimations);
    for (int i = 0; i < kAnimations; ++i) {
        Ptr<AnimTimeline> timeline(new AnimTimeline());
        timeline->addAnimation(makePlaying(sink, i));
        timelines.push_back(timeline);
    }
    for (auto _ : state) {
        AnimTimeline::updateRunCount();
        for (auto& timeline : timelines)
            timeline->update(kFrameMs, nullptr);
    }
    benchmark::DoNotOptimize(sink.sum);
    state.SetItemsProcessed(state.iterations() * kAnimations);
}
BENCHMARK(BM_FrameOfSeparateTimelines)->Unit(benchmark::kMicrosecond);

void BM_FrameOfOneTimeline(benchmark::State& state)
{
    Sink sink;
    AnimTimeline timeline;
    for (int i = 0; i < kAnimations; ++i)
        timeline.addAnimation(makePlaying(sink, i));
    for (auto _ : state) {
        AnimTimeline::updateRunCount();
        timeline.update(kFrameMs, nullptr);
    }
    benchmark::DoNotOptimize(sink.sum);
    state.SetItemsProcessed(state.iterations() * kAnimations);
}
BENCHMARK(BM_FrameOfOneTimeline)->Unit(benchmark::kMicrosecond);

// A second owner updating the same timelines in the frame only re-applies.
void BM_FrameReapplied(benchmark::State& state)
{
    Sink sink;
    std::vector<Ptr<AnimTimeline>> timelines;
    for (int i = 0; i < kAnimations; ++i) {
        Ptr<AnimTimeline> timeline(new AnimTimeline());
        timeline->addAnimation(makePlaying(sink, i));
        timeline->update(kFrameMs, nullptr);
        timelines.push_back(timeline);
    }
    for (auto _ : state) {
        for (auto& timeline : timelines)
            timeline->update(kFrameMs, nullptr);
    }
    benchmark::DoNotOptimize(sink.sum);
    state.SetItemsProcessed(state.iterations() * kAnimations);
}
BENCHMARK(BM_FrameReapplied)->Unit(benchmark::kMicrosecond);

} // namespace
