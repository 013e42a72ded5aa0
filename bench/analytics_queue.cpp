// Tagging 1,000 usage events with the player's consent (one small event
// file each) and building their upload batches of ten, against writing the
// same 1,000 mappings with a bare Brask::ConfigLoader::Save. The ratio of
// the two is the client's cost over the file writes themselves.
#include "BenchDevice.h"

#include "BraskConfigLoader.h"
#include "BraskOptions.h"
#include "QORAEvent.h"
#include "QORAnalyticsTool.h"
#include "QORGame.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

constexpr int kEvents = 1000;

class BenchGame : public QOR::Game {
public:
    void InitVirtualScreen(Brask::VirtualScreen&) override {}
    Brask::QORApp GetGameID() const override { return Brask::QOR_APP_2; }
    void OnNetClientFailed() override {}
};

const QOR::AnalyticsTool::Params kParams = {{"GT", "singleplayer"}, {"ID", "12345"}, {"SE", "original"}};

void BM_AnalyticsTagAndBatch(benchmark::State& state) {
    setenv("S3E_QUIET", "1", 1);
    BenchSupport::RomAndTempRam drive("bench-analytics");
    Brask::Ptr<BenchGame> game(new BenchGame());
    game->SetOptions(Brask::Ptr<Brask::Options>(new Brask::Options("ram://options")));
    game->GetOptions()->SetBool(QOR::AnalyticsTool::CONSENT_OPTION, true);
    for (auto _ : state) {
        state.PauseTiming();
        std::error_code ignored;
        std::filesystem::remove_all(drive.ram / "analytics", ignored);
        auto tool = std::make_unique<QOR::AnalyticsTool>(*game);
        state.ResumeTiming();
        for (int i = 0; i < kEvents; ++i)
            tool->TagEvent("IG", kParams);
        // The batches the send ticks would post, oldest first.
        size_t bytes = 0;
        std::list<QOR::AnalyticsTool::QueueItem> rest = tool->GetQueue();
        while (!rest.empty()) {
            bytes += size_t(QOR::AnalyticsTool::BatchText(rest, 10).getLength());
            for (int k = 0; k < 10 && !rest.empty(); ++k)
                rest.pop_front();
        }
        benchmark::DoNotOptimize(bytes);
        state.PauseTiming();
        tool.reset();
        state.ResumeTiming();
    }
    state.counters["events"] = kEvents;
}
BENCHMARK(BM_AnalyticsTagAndBatch)->Unit(benchmark::kMillisecond);

void BM_ConfigLoaderSaveSameMappings(benchmark::State& state) {
    setenv("S3E_QUIET", "1", 1);
    BenchSupport::RomAndTempRam drive("bench-analytics");
    Brask::Config::Init2F();
    Brask::Ptr<Brask::ConfigMapping> tree =
        QOR::AEvent("IG", 1700000000000, QOR::AnalyticsTool::CreateConfig(kParams)).CreateDataConfig(0);
    s3eFileMakeDirectory("analytics");
    for (auto _ : state)
        for (int i = 0; i < kEvents; ++i)
            benchmark::DoNotOptimize(
                Brask::ConfigLoader::Save(tree.get(), Brask::String::Format("ram://analytics/%d", i + 1).c_str(), ""));
    state.counters["events"] = kEvents;
}
BENCHMARK(BM_ConfigLoaderSaveSameMappings)->Unit(benchmark::kMillisecond);

} // namespace
