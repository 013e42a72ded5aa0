// The program's start as a person meets it: the platform layer, the
// application object and the game run as the program's entry runs them, in
// a window of 1280 x 800 drawn by the OpenGL back end (SDL's offscreen
// driver and Mesa by default; `SDL_VIDEODRIVER=x11 xvfb-run` for a real
// window), from the build's rom tree on a warm disk. Each run is timed from
// the platform's start to moments seen at a frame's swap: the first frame
// (the splash), the first frame of the built main menu (still under the
// loading scene while the splash keeps its shortest time) and the first
// frame that shows the main menu with the loading scene gone. The
// iteration time is the last; the counters name each in milliseconds, and
// "splash_is_first" is 1 when the first frame drawn is the splash.
#include "BraskBaseApp.h"
#include "BraskBaseGame.h"
#include "BraskBaseScene.h"
#include "VURNGame.h"
#include "VURNProgram.h"
#include "s3eDevice_internal.h"
#include "s3eSurface.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// A run that never reaches the menu stops after this many frames.
constexpr int kFrameLimit = 3000;

struct StartRun {
    std::chrono::steady_clock::time_point start;
    double firstFrameMs = -1;
    double menuSceneMs = -1;
    double menuMs = -1;
    bool splashFirst = false;
    int frames = 0;
    VURN::Game* game = nullptr;
};

StartRun* g_run = nullptr;

double MsSinceStart() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - g_run->start).count();
}

const char* CurrentSceneName(VURN::Game& game) {
    Brask::Ptr<Brask::BaseScene> scene = game.getCurrentScene();
    return scene ? scene->GetQORClassName() : "";
}

void OnSwap() {
    s3eSurfaceSwapBuffers();
    if (!g_run || !g_run->game)
        return;
    ++g_run->frames;
    VURN::Game& game = *g_run->game;
    if (g_run->firstFrameMs < 0) {
        g_run->firstFrameMs = MsSinceStart();
        g_run->splashFirst = std::strcmp(CurrentSceneName(game), "PreLoadingScene") == 0;
    }
    const bool menuScene = std::strcmp(CurrentSceneName(game), "MenuScene1") == 0;
    if (g_run->menuSceneMs < 0 && menuScene)
        g_run->menuSceneMs = MsSinceStart();
    if (g_run->menuMs < 0 && std::strcmp(CurrentSceneName(game), "MenuScene1") == 0 && !game.IsLoadingSceneShown())
        g_run->menuMs = MsSinceStart();
}

Brask::AppPlatform BenchPlatform() {
    Brask::AppPlatform p = Brask::BaseApp::GetRealPlatform();
    p.checkQuit = [] {
        return s3eDeviceCheckQuitRequest() != 0 || !g_run || g_run->menuMs >= 0 || g_run->frames > kFrameLimit;
    };
    p.swapBuffers = &OnSwap;
    return p;
}

int Entry() {
    return VURN::RunProgram([](Brask::BaseApp&, VURN::Game& game) { g_run->game = &game; });
}

void BM_ProgramStartToMainMenu(benchmark::State& state) {
    if (!getenv("SDL_VIDEODRIVER"))
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("S3E_QUIET", "1", 0);
    char pattern[] = "/tmp/vurn-bench-program-XXXXXX";
    if (!mkdtemp(pattern)) {
        state.SkipWithError("no temporary folder");
        return;
    }
    // Warm the disk: the first run's files stay in the page cache.
    double first = 0, menuScene = 0, menu = 0, splashFirst = 0;
    int runs = 0;
    for (auto _ : state) {
        StartRun run;
        g_run = &run;
        Brask::BaseApp::SetPlatform(BenchPlatform());
        std::vector<std::string> args = {"vurn", std::string("--s3e:RomPath=") + VURN_ROM_DIR,
                                         std::string("--s3e:RamPath=") + pattern, "--s3e:WinWidth=1280",
                                         "--s3e:WinHeight=800"};
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        run.start = std::chrono::steady_clock::now();
        const int result = s3ePlatformRun(int(args.size()), argv.data(), &Entry, g_s3eModules, g_s3eModuleCount);
        Brask::BaseApp::SetPlatform(Brask::BaseApp::GetRealPlatform());
        g_run = nullptr;
        if (result != 0 || run.menuMs < 0) {
            state.SkipWithError("the program did not reach the main menu");
            break;
        }
        state.SetIterationTime(run.menuMs / 1000.0);
        first += run.firstFrameMs;
        menuScene += run.menuSceneMs;
        menu += run.menuMs;
        splashFirst += run.splashFirst ? 1 : 0;
        ++runs;
    }
    if (runs > 0) {
        state.counters["first_frame_ms"] = first / runs;
        state.counters["menu_built_ms"] = menuScene / runs;
        state.counters["main_menu_ms"] = menu / runs;
        state.counters["splash_is_first"] = splashFirst / runs;
    }
    std::error_code ignored;
    std::filesystem::remove_all(pattern, ignored);
}
BENCHMARK(BM_ProgramStartToMainMenu)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

} // namespace
