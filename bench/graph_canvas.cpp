// The five graph canvases of the end-of-game window over 4 players and 30
// rounds on the Noop device: one pass that computes the geometry, then 100
// passes that replay it, beside the renderer drawing bare quads, one per
// vector fill, stroke or text of a replay pass. "vs_quads" is the ratio of
// the 100 replay passes to the same number of bare quads. The same again
// drawn for real on OpenGL: the program's window and surface on SDL's
// offscreen driver (Mesa's software renderer), 1024 x 768.
#include "BenchDevice.h"
#include "BraskCamera2D.h"
#include "BraskRenderer.h"
#include "BraskResourceManager.h"
#include "BraskVirtualScreen.h"
#include "VURNGame.h"
#include "VURNGameSession.h"
#include "VURNGraphStatsCanvasCulture.h"
#include "VURNGraphStatsCanvasFood.h"
#include "VURNGraphStatsCanvasResources.h"
#include "VURNGraphStatsCanvasScience.h"
#include "VURNGraphStatsCanvasStrength.h"
#include "VURNPlayer.h"
#include "nanovg_backend.h"
#include "s3eSurface.h"
#include "s3eWindow.h"

#include <SDL.h>

#include <benchmark/benchmark.h>
#include <bx/math.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <type_traits>
#include <vector>

namespace {

constexpr int kPlayers = 4;
constexpr int kRounds = 30;
constexpr int kReplays = 100;

// The file module as the drawing benchmarks have it, with the program's
// window and surface on OpenGL instead of the no-op device.
struct RomAndOffscreenSurface {
    RomAndOffscreenSurface() {
        s3eFileInit();
        s3eDeviceMarkInitialised(S3E_DEVICE_INIT_FILE, true);
        s3eFileSetDrivePrefix("rom://", VURN_ROM_DIR);
        // SDL reads this variable when its video subsystem starts, so it has to be set before
        // SDL_InitSubSystem; the 1 replaces a value already in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && s3eCreateWindow(1024, 768) == S3E_RESULT_SUCCESS &&
                  s3eSurfaceInit() == S3E_RESULT_SUCCESS && bgfx::getRendererType() == bgfx::RendererType::OpenGL;
    }
    // Takes things down in reverse order of the set-up: the surface goes before the window it
    // draws to, and the file module last.
    ~RomAndOffscreenSurface() {
        s3eSurfaceTerminate();
        s3eDestroyWindow();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        s3eFileTerminate();
    }
    // Copying is barred because the destructor shuts down state shared by the whole process, which
    // a second copy would shut down again.
    RomAndOffscreenSurface(const RomAndOffscreenSurface&) = delete;
    RomAndOffscreenSurface& operator=(const RomAndOffscreenSurface&) = delete;
    bool started = false;
};

class BenchGame : public VURN::Game {
public:
    // World units of the 2048 x 1536 virtual screen on a surface of the
    // given pixels.
    BenchGame(int width, int height) {
        SetHeadless(true);
        virtualScreen = new Brask::VirtualScreen();
        virtualScreen->setVirtualTransform(2048, 1536, Brask::VirtualScreen::FitPixel,
                                           Brask::VirtualScreen::OriginTopLeft);
        virtualScreen->update(width, height, s3eScreenInsetsCallbackData{}, true);
        camera = new Brask::Camera2D(virtualScreen.get());
    }
};

// Seats kPlayers players directly in originalPlayers, with no deal. Their colours are consecutive
// values counted up from COLOR_RED.
class BenchSession : public VURN::GameSession {
public:
    explicit BenchSession(Brask::BaseGame* game) : VURN::GameSession(game) {
        for (int p = 0; p < kPlayers; ++p) {
            Brask::Ptr<VURN::Player> seat(new VURN::Player(this));
            seat->SetPlayerColor(Brask::Color(Brask::COLOR_RED + p));
            originalPlayers.push_back(seat);
        }
    }
};

// Series that grow with a little wobble, a war or aggression every few
// rounds and a colonisation now and then.
Brask::Ptr<VURN::GraphStats> MakeSeries() {
    // Nothing here is random, so each window gets the same series and runs stay comparable. The
    // round number is raised before every round but the first: 29 times for 30 rounds.
    Brask::Ptr<VURN::GraphStats> stats(new VURN::GraphStats(kPlayers));
    for (int r = 0; r < kRounds; ++r) {
        if (r > 0)
            stats->IncrementRoundNumber();
        for (int p = 0; p < kPlayers; ++p) {
            auto& seat = *stats->players[size_t(p)];
            // Stays within 0 to 4 and differs between seats: round 1 gives 7 % 5 = 2 for seat 0
            // and 13 % 5 = 3 for seat 2. At 0 the growth below is -1 and a famine is added, so
            // negative values get drawn too.
            int wobble = (r * 7 + p * 3) % 5;
            seat.AddFoodProduction(2 + wobble);
            seat.AddFoodConsumptionAndCorruption(3);
            seat.AddFoodGrowth(wobble - 1);
            seat.AddFamine(wobble == 0 ? 1 : 0);
            seat.AddResourcesProduction(3 + r / 3 + wobble);
            seat.AddResourcesCorruption(wobble / 2);
            seat.AddResourceGrowth(2 + wobble);
            seat.AddScienceRating(1 + r / 2 + wobble);
            seat.AddCultureRating(r / 3 + wobble);
            // The values don't depend on t, so a seat's four entries for a round are equal: seat 1
            // in round 8 gets population 6 and culture 49 in each.
            for (int t = 0; t < kPlayers; ++t) {
                seat.AddPopulation(r, t, 4 + r / 4);
                seat.AddTotalProducedResources(r, t, r * 5 + wobble);
                seat.AddTotalProducedScience(r, t, r * 4 + wobble);
                seat.AddCulture(r, t, r * 6 + p);
                seat.AddStrengthRating(r, t, r * 2 + wobble);
            }
        }
        // Rounds 1, 5, 9 and so on up to 29. As the step equals the seat count, the pair is always
        // seats 1 and 2.
        if (r % 4 == 1)
            stats->AddAggression(r % kPlayers, (r + 1) % kPlayers);
        // The offsets of 2 and 1 keep the two sides of a war distinct: round 7 gives a culture war
        // of 3 and 1 and a territory war of 0 and 3.
        if (r % 5 == 2) {
            stats->AddCultureWar(r % kPlayers, (r + 2) % kPlayers);
            stats->AddTerritoryWar((r + 1) % kPlayers, r % kPlayers);
        }
        if (r % 6 == 3)
            stats->AddColonization(r % kPlayers, r % kPlayers);
    }
    return stats;
}

template <typename Device>
struct Window {
    Window() {
        resources = std::make_unique<Brask::ResourceManager>();
        int width = s3eSurfaceGetWidth(), height = s3eSurfaceGetHeight();
        // Without a surface size the screen is taken as 2048 x 1536, one pixel per world unit; at
        // 1024 x 768 a pixel covers two units each way.
        game = width > 0 && height > 0 ? new BenchGame(width, height) : new BenchGame(2048, 1536);
        session = new BenchSession(game.get());
        game->changeGameSession(Brask::Ptr<Brask::GameSession>(session.get()), true);
        renderer = new Brask::Renderer();
        renderer->Initialize();
        auto stats = MakeSeries();
        canvases = {new VURN::GraphStatsCanvasFood(stats), new VURN::GraphStatsCanvasResources(stats),
                    new VURN::GraphStatsCanvasScience(stats), new VURN::GraphStatsCanvasCulture(stats),
                    new VURN::GraphStatsCanvasStrength(stats)};
        for (size_t i = 0; i < canvases.size(); ++i) {
            auto& canvas = *canvases[i];
            canvas.SetSize(1700, 250);
            // Stacks the canvases 10 units apart; the fifth starts at 1140 and ends at 1390, still
            // inside the 1536 units of height.
            canvas.SetPosition(200, 100 + 260 * float(i));
            canvas.SetDefaultCanvasHeight(1300);
            canvas.SetDefaultCanvasWidth(1700);
            canvas.SetPlayersToDraw({0, 1, 2, 3});
            canvas.SetLastGraph(i + 1 == canvases.size());
            VURN::Nanovg::CreateFont(canvas.GetContext(), "merriweather-bold", "rom://fonts/merriweather-bold.ttf");
        }
    }
    ~Window() {
        // Canvases and renderer are released first, while bgfx still runs, and the session is
        // detached from the game before either is dropped.
        canvases.clear();
        renderer = nullptr;
        game->changeGameSession(nullptr, true);
        session = nullptr;
        game = nullptr;
        resources.reset();
    }
    // One pass over every canvas; the vector calls it recorded.
    size_t Pass(bool changed) {
        size_t calls = 0;
        QOR::Component::DrawParams params;
        params.renderer = renderer.get();
        renderer->Cleanup();
        for (auto& canvas : canvases) {
            // Set before drawing: true makes DrawContent compute the geometry, false lets it
            // replay what the last computing pass left.
            canvas->CanvasIsChanged(changed);
            canvas->DrawContent(params);
            calls += nvgLastFrameCalls(canvas->GetContext()).size();
        }
        // Ends the bgfx frame, so that each pass is submitted by itself instead of piling up draw
        // calls with the next.
        bgfx::frame();
        return calls;
    }
    // Declared first, so it is built before the constructor body asks for the surface size and
    // destroyed after all other members.
    Device device;
    std::unique_ptr<Brask::ResourceManager> resources;
    Brask::Ptr<BenchGame> game;
    Brask::Ptr<BenchSession> session;
    Brask::Ptr<Brask::Renderer> renderer;
    std::vector<Brask::Ptr<VURN::GraphStatsCanvas>> canvases;
};

double Seconds(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// `quads` untextured quads through the renderer, `passes` times.
double BareQuadSeconds(Brask::Renderer& r, size_t quads, int passes) {
    float ortho[16];
    // Puts y = 0 at the top, as on the virtual screen. The quads lie at z = 0, between the near
    // and far planes of -1 and 1.
    bx::mtxOrtho(ortho, 0, 2048, 1536, 0, -1, 1, 0, true);
    std::vector<CIwFVec3> corners;
    for (size_t i = 0; i < quads; ++i) {
        // Scatters the quads but keeps them whole on screen: x + 20 is at most 1919 and y + 20 at
        // most 1419. Quad 52 starts at x = 1924 % 1900 = 24.
        float x = float((i * 37) % 1900), y = float((i * 53) % 1400);
        corners.insert(corners.end(), {{x, y, 0}, {x + 20, y, 0}, {x + 20, y + 20, 0}, {x, y + 20, 0}});
    }
    // The clock starts after the corners are built, so only drawing counts. Each pass has the same
    // Cleanup and bgfx::frame as Window::Pass, which keeps the ratio fair.
    auto start = std::chrono::steady_clock::now();
    for (int p = 0; p < passes; ++p) {
        r.Cleanup();
        r.currentState.SetProjViewTransform(ortho);
        r.Begin(nullptr);
        for (size_t i = 0; i < quads; ++i)
            r.DrawQuad(&corners[i * 4], nullptr, nullptr, false);
        r.End();
        bgfx::frame();
    }
    return Seconds(start);
}

template <typename Device>
void RunGraphCanvases(benchmark::State& state) {
    Window<Device> window;
    // Resolved at compile time, so a Device without a `started` member still compiles.
    if constexpr (std::is_same_v<Device, RomAndOffscreenSurface>) {
        if (!window.device.started) {
            state.SkipWithError("no OpenGL surface on the offscreen driver");
            return;
        }
    }
    double recompute = 0, replay = 0, bare = 0;
    size_t calls = 0;
    int64_t rounds = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        // Has to come before the replays, which reuse the geometry it computes.
        window.Pass(true);
        recompute += Seconds(start);
        start = std::chrono::steady_clock::now();
        for (int i = 0; i < kReplays; ++i)
            calls = window.Pass(false);
        replay += Seconds(start);
        // `calls` holds the count of the last replay pass, so the quads can only be timed after
        // the replays. This also runs inside the benchmark's own timing; the counters are what
        // separate the three parts.
        bare += BareQuadSeconds(*window.renderer, calls, kReplays);
        ++rounds;
    }
    state.counters["recompute_ms"] = recompute / double(rounds) * 1000;
    // Per pass, unlike recompute_ms, which is per round: 0.5 s of replay in one round gives 5 ms.
    state.counters["replay_ms"] = replay / double(rounds) / kReplays * 1000;
    state.counters["calls_per_pass"] = double(calls);
    // Both sums cover kReplays passes in every round, so they divide directly.
    state.counters["vs_quads"] = bare > 0 ? replay / bare : 0;
}
void BM_GraphCanvases(benchmark::State& state) { RunGraphCanvases<BenchSupport::RomAndDevice>(state); }
BENCHMARK(BM_GraphCanvases)->Unit(benchmark::kMillisecond);

void BM_GraphCanvasesOpenGL(benchmark::State& state) { RunGraphCanvases<RomAndOffscreenSurface>(state); }
BENCHMARK(BM_GraphCanvasesOpenGL)->Unit(benchmark::kMillisecond);

} // namespace
