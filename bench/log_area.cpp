// 2,000 game-log lines added through a log to the area that shows it, each
// laid out as it comes (label, scroll item, indentation, the list's layout),
// beside creating and laying out the same labels alone. "vs_labels" is the
// ratio of the two: what the log area costs on top of its texts.
#include "BenchDevice.h"
#include "BraskResFontFT.h"
#include "BraskResourceManager.h"
#include "QORBMLabel.h"
#include "QORLogArea.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

constexpr int kLines = 2000;
// Given to the log area and to the bare labels alike. Changing it for one side only would alter
// how its texts wrap and make vs_labels compare different work.
constexpr float kWidth = 400;

struct Line {
    std::string text;
    int level;
};

std::vector<Line> MakeLines() {
    const char* players[] = {"<div color='ff4040'>Red</div>", "<div color='40a0ff'>Blue</div>",
                             "<div color='40ff60'>Green</div>"};
    const char* actions[] = {"builds a farm", "discovers Philosophy", "elects a leader", "plays a pact",
                             "takes Code of Laws from the card row and pays 3 civil actions"};
    std::vector<Line> out;
    for (int i = 0; i < kLines; ++i)
        out.push_back({std::string(players[i % 3]) + " " + actions[(i * 7) % 5] + " (" + std::to_string(i) + ")",
                       i % 3});
    return out;
}

struct Fonts : BenchSupport::RomAndDevice {
    Fonts() {
        manager = new Brask::ResourceManager();
        Brask::ResFontFT* resource = Brask::ResFontFT::Create("bench", false);
        resource->AddFont("rom://fonts/dejavusans.ttf", 24, 0);
        manager->Add(resource);
        // The lookup is static and takes no manager, so it has to follow the creation of the
        // manager and the Add above. The "#" belongs to the lookup and not to the name given to
        // Create.
        font = Brask::ResourceManager::GetFont("#bench");
    }
    ~Fonts() { delete manager; }
    Brask::ResourceManager* manager;
    Brask::Ptr<Brask::FontSimple> font;
};

// The clock is read for the result before the locals are destroyed, so tearing down the log and
// its area is not counted. LabelSeconds leaves out its teardown in the same way.
double LogSeconds(Fonts& fonts, const std::vector<Line>& lines, int* shown) {
    const auto start = std::chrono::steady_clock::now();
    Brask::Ptr<QOR::Log> log(new QOR::Log());
    Brask::Ptr<QOR::LogArea> area(new QOR::LogArea(log.get()));
    area->SetSize(kWidth, 600);
    area->SetFont(fonts.font);
    // The area is already attached, sized and given its font here, so each entry reaches a list
    // that is ready to show it.
    for (const Line& line : lines)
        log->AddEntry(line.text.c_str(), line.level);
    int visible = 0;
    for (int i = 0; i < area->GetScrollItemsCount(); ++i)
        visible += area->GetScrollItem(i)->IsVisible();
    *shown = visible;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double LabelSeconds(Fonts& fonts, const std::vector<Line>& lines) {
    const auto start = std::chrono::steady_clock::now();
    std::vector<Brask::Ptr<QOR::BMLabel>> labels;
    labels.reserve(lines.size());
    for (const Line& line : lines) {
        Brask::Ptr<QOR::BMLabel> label(new QOR::BMLabel());
        label->SetMultiline(Brask::TextStyle::WRAP_ANYWHERE);
        label->SetFont(fonts.font);
        label->SetText(Brask::String(line.text.c_str()), Brask::TEXT_MODE_RICH);
        label->SetSize(kWidth, 10);
        label->SetFontSize2Scale(30);
        // The height depends on how the text wraps, so asking for it puts the layout inside the
        // timed span even if the setters postpone it.
        benchmark::DoNotOptimize(label->GetTextHeight());
        labels.push_back(label);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_LogArea(benchmark::State& state) {
    Fonts fonts;
    const std::vector<Line> lines = MakeLines();
    LabelSeconds(fonts, lines); // renders every glyph once
    double labels = 0;
    // The baseline is the mean of three passes taken before the measured loop, so the time the
    // benchmark itself reports covers the log area alone.
    for (int i = 0; i < 3; ++i)
        labels += LabelSeconds(fonts, lines);
    labels /= 3;
    double total = 0;
    int64_t runs = 0;
    int shown = 0;
    for (auto _ : state) {
        total += LogSeconds(fonts, lines, &shown);
        ++runs;
    }
    // Mean seconds per log pass over mean seconds per label pass: 0.06 s over 3 runs is 0.02 s,
    // which against labels of 0.01 s gives 2.
    state.counters["vs_labels"] = labels > 0 ? total / double(runs) / labels : 0;
    state.counters["lines_shown"] = shown;
}
BENCHMARK(BM_LogArea)->Unit(benchmark::kMillisecond);

} // namespace
