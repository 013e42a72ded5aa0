// The game's start as the program runs it, on the Noop renderer over the
// built rom tree: the game object's init (common resources, fonts, the
// loading scene) and the three splash frames whose last runs the second
// phase (profiles, card data, data providers). "ratio_to_bare_start" puts
// it against the framework game object's own init.
#include "BenchDevice.h"
#include "BraskBaseApp.h"
#include "BraskConfig.h"
#include "BraskOptions.h"
#include "BraskVirtualScreen.h"
#include "QORGame.h"
#include "VURNGame.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

namespace {

class BareGame : public QOR::Game {
public:
    void InitVirtualScreen(Brask::VirtualScreen& screen) override {
        screen.setVirtualTransform(2048, 1536, Brask::VirtualScreen::FitWidth, Brask::VirtualScreen::OriginTopLeft);
    }
    Brask::QORApp GetGameID() const override { return Brask::QOR_APP_2; }
    void OnNetClientFailed() override {}
};

double Seconds() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

template <typename G>
double TimeStart(Brask::BaseApp& app, int frames) {
    const double start = Seconds();
    Brask::Ptr<G> game(new G());
    game->SetConfig(Brask::Ptr<Brask::Config>(new Brask::ConfigMapping()));
    game->SetOptions(Brask::Ptr<Brask::Options>(new Brask::Options("ram://options")));
    game->SetRenderer(app.GetRenderer());
    game->init();
    for (int i = 0; i < frames; ++i) {
        game->update(16.0f);
        game->draw(false);
    }
    const double took = Seconds() - start;
    game = nullptr;
    return took;
}

void BM_GameStartUp(benchmark::State& state) {
    BenchSupport::RomAndDevice device;
    char pattern[] = "/tmp/vurn-bench-start-XXXXXX";
    if (!mkdtemp(pattern)) {
        state.SkipWithError("no temporary folder");
        return;
    }
    s3eFileSetDrivePrefix("ram://", pattern);
    Brask::Ptr<Brask::BaseApp> app(new Brask::BaseApp());
    app->GetRenderer()->Initialize();
    double game = 0, bare = 0;
    for (auto _ : state) {
        bare += TimeStart<BareGame>(*app, 0);
        const double took = TimeStart<VURN::Game>(*app, 3);
        game += took;
        state.SetIterationTime(took);
    }
    state.counters["ratio_to_bare_start"] = game / bare;
    app = nullptr;
    std::error_code ignored;
    std::filesystem::remove_all(pattern, ignored);
}
BENCHMARK(BM_GameStartUp)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

} // namespace
