// 500 labels whose texts are fitted into a 120 x 30 box by bisecting the
// font size, beside laying out the same texts once at a fixed size.
// "vs_fixed" is the ratio of the two: what the fit costs per label.
#include "BraskResFontFT.h"
#include "BraskResourceManager.h"
#include "QORBMLabel.h"
#include "s3eDevice_internal.h"
#include "s3eFile.h"

#include <benchmark/benchmark.h>
#include <bgfx/bgfx.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

constexpr int kLabels = 500;

std::vector<std::string> MakeTexts() {
    const char* words[] = {"Philosophy", "Iron", "Temple", "Code of Laws", "Cartography", "Knights", "Theology"};
    std::vector<std::string> out;
    // The number makes each text different, and the two indices step through the words at
    // different rates: 5 gives "Knights 5 + Iron", as 5 * 3 % 7 is 1.
    for (int i = 0; i < kLabels; ++i)
        out.push_back(std::string(words[i % 7]) + " " + std::to_string(i) + " + " + words[(i * 3) % 7]);
    return out;
}

struct Device {
    Device() {
        s3eFileInit();
        s3eDeviceMarkInitialised(S3E_DEVICE_INIT_FILE, true);
        s3eFileSetDrivePrefix("rom://", VURN_ROM_DIR);
        bgfx::init(bgfx::Init{});
        manager = new Brask::ResourceManager();
        Brask::ResFontFT* resource = Brask::ResFontFT::Create("bench", false);
        resource->AddFont("rom://fonts/dejavusans.ttf", 28, 0);
        // The resource has to be in the manager before the lookup below, which finds "bench" under
        // the name "#bench".
        manager->Add(resource);
        font = Brask::ResourceManager::GetFont("#bench");
    }
    ~Device() {
        // Taken down in the reverse order of the constructor, so the manager and its font go while
        // bgfx and the file layer are still up.
        delete manager;
        bgfx::shutdown();
        s3eFileTerminate();
    }
    Brask::ResourceManager* manager;
    Brask::FontSimple* font;
};

// Wall time for one pass over the texts. Making and freeing each label is part of it in both
// modes, and sizes receives the sum of the resulting font sizes.
double Seconds(Device& device, const std::vector<std::string>& texts, bool fit, int* sizes) {
    const auto start = std::chrono::steady_clock::now();
    int total = 0;
    for (const std::string& text : texts) {
        Brask::Ptr<QOR::BMLabel> label(new QOR::BMLabel(device.font, text.c_str(), false));
        label->SetSize(120, 30);
        if (fit)
            label->SetTextAutoresizing(true);
        else
            benchmark::DoNotOptimize(label->GetTextWidth());
        total += label->GetFontSize2Scale();
    }
    *sizes = total;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_LabelFit(benchmark::State& state) {
    Device device;
    const std::vector<std::string> texts = MakeTexts();
    int sizes = 0;
    Seconds(device, texts, true, &sizes); // renders every glyph size once
    double fixed = 0;
    for (int i = 0; i < 5; ++i)
        fixed += Seconds(device, texts, false, &sizes);
    // The mean of five passes, taken after the glyphs have been rendered so that their cost stays
    // out.
    fixed /= 5;
    double total = 0;
    int64_t runs = 0;
    for (auto _ : state) {
        total += Seconds(device, texts, true, &sizes);
        ++runs;
    }
    state.counters["vs_fixed"] = fixed > 0 ? total / double(runs) / fixed : 0;
    // Each pass overwrites sizes, so this is the mean of the last fitted pass: a sum of 9,000
    // would give 18.
    state.counters["mean_size"] = double(sizes) / kLabels;
}
BENCHMARK(BM_LabelFit)->Unit(benchmark::kMillisecond);

} // namespace
