// The main menu's load (every component, the background's pictures,
// skeletons and particle effects, the layout twice) followed by 60 frame
// updates of 16 ms, beside the same for an empty framework scene, on the
// Noop device with a profile active. "vs_empty" is the ratio of the two.
#include "BenchDevice.h"
#include "BraskCamera2D.h"
#include "BraskConfig.h"
#include "BraskResourceManager.h"
#include "BraskVirtualScreen.h"
#include "QORScene.h"
#include "VURNGame.h"
#include "VURNMenuScene1.h"
#include "VURNProfile.h"
#include "VURNProfiles.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

namespace {

constexpr int kFrames = 60;
constexpr float kFrameMs = 16;

class BenchGame : public VURN::Game {
public:
    BenchGame() {
        SetHeadless(true);
        virtualScreen = new Brask::VirtualScreen();
        InitVirtualScreen(*virtualScreen);
        virtualScreen->update(2048, 1536, s3eScreenInsetsCallbackData{}, true);
        OnScreenChanged(*virtualScreen);
        camera = new Brask::Camera2D(virtualScreen.get());
    }
};

// Pushes a scene (its load), runs the frames, takes it off again; seconds.
double LoadAndRun(BenchGame& game, Brask::BaseScene* scene) {
    const auto start = std::chrono::steady_clock::now();
    game.AddScene(scene);
    for (int i = 0; i < kFrames; ++i)
        scene->update(kFrameMs);
    const auto end = std::chrono::steady_clock::now();
    game.RemoveScene(scene, false);
    return std::chrono::duration<double>(end - start).count();
}

void MenuLoadAndFrames(benchmark::State& state) {
    BenchSupport::RomAndDevice device;
    const std::filesystem::path ram = std::filesystem::temp_directory_path() / "vurn_bench_menu_load";
    std::filesystem::create_directories(ram);
    s3eFileSetDrivePrefix("ram://", ram.string().c_str());
    auto resources = std::make_unique<Brask::ResourceManager>();
    Brask::Ptr<BenchGame> game(new BenchGame());
    game->SetConfig(Brask::Ptr<Brask::Config>(new Brask::ConfigMapping()));
    Brask::Ptr<VURN::Profile> profile(new VURN::Profile());
    profile->name = "ann";
    Brask::Ptr<QOR::Profiles> store(new VURN::Profiles());
    store->AddProfile(profile.get(), true);
    game->SetProfiles(store);

    double menuSeconds = 0, emptySeconds = 0;
    for (auto _ : state) {
        Brask::Ptr<VURN::MenuScene1> menu = VURN::MenuScene1::Create();
        menuSeconds += LoadAndRun(*game, menu.get());
        Brask::Ptr<QOR::Scene> empty(new QOR::Scene());
        emptySeconds += LoadAndRun(*game, empty.get());
        game->ClearScenes();
    }
    const double runs = double(state.iterations());
    state.counters["menu_ms"] = menuSeconds * 1000 / runs;
    state.counters["empty_ms"] = emptySeconds * 1000 / runs;
    state.counters["vs_empty"] = emptySeconds > 0 ? menuSeconds / emptySeconds : 0;
    game->ClearScenes();
    game = nullptr;
    resources.reset();
    std::filesystem::remove_all(ram);
}
BENCHMARK(MenuLoadAndFrames)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
