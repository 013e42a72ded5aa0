// The engine's per-frame work: the game object's update and draw over a
// stack of scenes, data-provider notification and the timer pass.
#include "BraskBaseGame.h"
#include "BraskTimer.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

class BenchGame : public Brask::BaseGame {
public:
    void InitVirtualScreen(Brask::VirtualScreen& screen) override { screen.setVirtualTransform(1920, 1080, 6, 0); }
    Brask::QORApp GetGameID() const override { return Brask::QOR_APP_2; }
    void OnNetClientFailed() override {}
};

class BenchScene : public Brask::BaseScene {
public:
    void draw(DrawParams) override { benchmark::ClobberMemory(); }
    void loadResources() override {}
    void releaseResources() override {}
};

void BM_SceneStackFrame(benchmark::State& state) {
    Brask::Ptr<BenchGame> game(new BenchGame());
    game->init();
    Brask::Ptr<Brask::Renderer> renderer(new Brask::Renderer());
    renderer->Initialize();
    game->SetRenderer(renderer.get());
    std::vector<Brask::Ptr<BenchScene>> scenes;
    for (int i = 0; i < state.range(0); ++i) {
        scenes.emplace_back(new BenchScene());
        game->AddScene(scenes.back().get());
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(game->update(16.0f));
        game->draw(false);
    }
}
BENCHMARK(BM_SceneStackFrame)->Arg(1)->Arg(8)->Arg(32);

class Provider : public Brask::DataProvider {
public:
    void OnListenerRegistered(Brask::WeakPtr<Brask::DataListener>) override {}
};

class Listener : public Brask::DataListener {
public:
    void ProcessDataEvent(const Brask::Ptr<Brask::DataEvent>& event, Brask::DataProvider*) override {
        benchmark::DoNotOptimize(event.get());
    }
};

void BM_ProviderNotify(benchmark::State& state) {
    Brask::Ptr<Provider> provider(new Provider());
    std::vector<std::unique_ptr<Listener>> listeners;
    for (int i = 0; i < state.range(0); ++i) {
        listeners.push_back(std::make_unique<Listener>());
        provider->RegisterListener(listeners.back().get());
    }
    Brask::Ptr<Brask::DataEvent> event(new Brask::DataEvent());
    for (auto _ : state)
        provider->InvokeListeners(event.get());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ProviderNotify)->Arg(10)->Arg(100);

void BM_TimerPass(benchmark::State& state) {
    Brask::Ptr<BenchGame> game(new BenchGame());
    std::vector<std::unique_ptr<Brask::Timer>> timers;
    for (int i = 0; i < state.range(0); ++i) {
        timers.push_back(std::make_unique<Brask::Timer>());
        timers.back()->function = [] {};
        timers.back()->duration = 50.0f + (float)(i % 7);
        timers.back()->repeat = true;
        timers.back()->running = true;
    }
    for (auto _ : state)
        game->GetTimerManager().Update(16.0f);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TimerPass)->Arg(100)->Arg(1000);

} // namespace
