// The engine's per-frame work: the game object's update and draw over a
// stack of scenes, data-provider notification and the timer pass; and the
// main loop as the program runs it, paced by the real platform.
#include "BraskBaseApp.h"
#include "BraskBaseGame.h"
#include "BraskTimer.h"
#include "s3eDevice_internal.h"

#include <benchmark/benchmark.h>
#include <time.h>

#include <chrono>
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

double ThreadSeconds() {
    struct timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return (double)now.tv_sec + (double)now.tv_nsec * 1e-9;
}

double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// A game with an empty scene stack that ends after a number of frames and
// notes the times of its first and last update, so that the loop's frames
// are measured without the start and end of the run.
class IdleGame : public BenchGame {
public:
    explicit IdleGame(int frames) : framesLeft(frames) {}
    bool update(float ms) override {
        if (firstCpu == 0) {
            firstCpu = ThreadSeconds();
            firstWall = WallSeconds();
        }
        if (--framesLeft <= 0) {
            quitRequested = true;
            lastCpu = ThreadSeconds();
            lastWall = WallSeconds();
        }
        return BenchGame::update(ms);
    }
    int framesLeft;
    double firstCpu = 0, firstWall = 0, lastCpu = 0, lastWall = 0;
};

// The modules the loop's platform frame needs, started as the program does.
void StartPlatformKernel() {
    static bool started = false;
    if (started)
        return;
    started = true;
    s3eDeviceInit();
    s3eDeviceMarkInitialised(S3E_DEVICE_INIT_DEVICE, true);
    s3eTimerInit();
    s3eDeviceMarkInitialised(S3E_DEVICE_INIT_TIMER, true);
    s3eConfigInit();
    s3eDeviceMarkInitialised(S3E_DEVICE_INIT_CONFIG, true);
    s3eCallbacksInit();
    s3eDeviceMarkInitialised(S3E_DEVICE_INIT_CALLBACKS, true);
    s3eDeviceSetRunning(true);
}

// One second of the real main loop at 60 frames per second over an empty
// scene stack: the real clock, platform yield and sleeps. "fps" is the rate
// it held; "cpu_us_per_frame" is the main thread's processor time per frame,
// waits included: what an idle game costs.
void BM_PacedIdleLoop(benchmark::State& state) {
    StartPlatformKernel();
    Brask::Ptr<Brask::BaseApp> app(new Brask::BaseApp());
    constexpr int kFrames = 60;
    double cpu = 0, wall = 0;
    for (auto _ : state) {
        Brask::Ptr<IdleGame> game(new IdleGame(kFrames));
        app->run(game.get());
        wall += game->lastWall - game->firstWall;
        cpu += game->lastCpu - game->firstCpu;
    }
    // The frames between the first update and the last.
    const double frames = (double)(kFrames - 1) * (double)state.iterations();
    state.counters["fps"] = frames / wall;
    state.counters["cpu_us_per_frame"] = cpu / frames * 1e6;
    state.counters["cpu_percent_of_a_core"] = cpu / wall * 100.0;
}
BENCHMARK(BM_PacedIdleLoop)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

} // namespace
