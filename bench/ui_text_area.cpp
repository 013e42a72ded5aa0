// Laying out a text area with a long text again after a size change, with
// "shrink_text" (the font size starts at the box height and is bisected
// until the text fits) beside the same area with "none" (the text keeps its
// size). "vs_none" is the ratio of the two: what fitting adds to a relayout.
#include "BenchDevice.h"
#include "BraskResFontFT.h"
#include "BraskResourceManager.h"
#include "QORUITextArea.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

constexpr int kRelayouts = 200;
const char* const kText = "Your civilisation has built the Great Library: every player who has fewer "
                          "science points than you draws one card less in the next round";

struct Fonts {
    Fonts() : manager(std::make_unique<Brask::ResourceManager>()) {
        Brask::ResFontFT* resource = Brask::ResFontFT::Create("bench", false);
        resource->AddFont("rom://fonts/dejavusans.ttf", 28, 0);
        manager->Add(resource);
    }
    BenchSupport::RomAndDevice device;
    std::unique_ptr<Brask::ResourceManager> manager;
};

// Seconds for kRelayouts size changes of one area, the box alternating
// between two heights so that every layout fits afresh.
double Seconds(QOR::UITextArea::TextfitType fit, int* size) {
    Brask::Ptr<QOR::UITextArea> area(new QOR::UITextArea(kText, fit, "#bench"));
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kRelayouts; ++i)
        area->SetSize(600, i % 2 ? 40.0f : 44.0f);
    *size = area->GetTextLabel()->GetFontSize2Scale();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_ShrinkTextRelayout(benchmark::State& state) {
    Fonts fonts;
    int size = 0;
    Seconds(QOR::UITextArea::FIT_SHRINK_TEXT, &size); // renders every glyph size once
    double none = 0;
    for (int i = 0; i < 5; ++i)
        none += Seconds(QOR::UITextArea::FIT_NONE, &size);
    none /= 5;
    double total = 0;
    int64_t runs = 0;
    for (auto _ : state) {
        total += Seconds(QOR::UITextArea::FIT_SHRINK_TEXT, &size);
        ++runs;
    }
    state.counters["vs_none"] = none > 0 ? total / double(runs) / none : 0;
    state.counters["fitted_size"] = size;
}
BENCHMARK(BM_ShrinkTextRelayout)->Unit(benchmark::kMillisecond);

} // namespace
