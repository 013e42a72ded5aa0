// One frame of a four-player board in the middle of a game (level-1
// computer seats played from a fixed seed to the start of round 6) at
// 1280 x 800, drawn by the OpenGL back end through Mesa's software renderer
// in a window the platform opens (SDL's offscreen driver by default, which
// makes it 1024 x 768; `SDL_VIDEODRIVER=x11 xvfb-run -s "-screen 0
// 1280x800x24"` gives 1280 x 800): the game object's update and draw and the
// back end's frame. Counters: milliseconds per frame against the 16.7 ms of
// 60 frames a second, draw submissions per frame, the board's components
// and the surface's size. Beside it, a bare framework scene holding as many plain
// areas, each showing one small picture, goes through the same frame, and so
// does a single picture over the whole surface drawn anew each frame: the
// least a frame the back end draws costs on this machine. The board's
// counter `board_vs_bare_quad` (on the bare quad's line) is its time per frame over that one's, measured in
// the same run, so that it can be compared across machines and loads.
#include "BraskAnimTimeline.h"
#include "BraskCamera2D.h"
#include "BraskRenderer.h"
#include "BraskResourceManager.h"
#include "BraskVirtualScreen.h"
#include "QORArea.h"
#include "QORProfiles.h"
#include "QORScene.h"
#include "VURNDataLoader.h"
#include "VURNEvents.h"
#include "VURNGame.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNPlayer.h"
#include "VURNProfile.h"
#include "VURNSessionConfig.h"
#include "s3eDevice_internal.h"
#include "s3eFile.h"
#include "s3eSurface.h"
#include "s3eWindow.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <bgfx/bgfx.h>
#include <bgfx/frames.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 800;
constexpr float kFrameMs = 1000.0f / 60.0f;
constexpr int kMidGameRound = 6;

// The virtual screen and the camera that the game's start-up makes, at the
// frame's size: the components draw through the camera's projection, as
// they do in the running program.
class FrameGame : public VURN::Game {
public:
    FrameGame() {
        virtualScreen = new Brask::VirtualScreen();
        InitVirtualScreen(*virtualScreen);
        // The surface the platform gave (SDL's offscreen driver makes any
        // window of 1024 x 768 or more a 1024 x 768 screen; under an X
        // server of room enough the window keeps its size).
        const int width = s3eSurfaceGetInt(S3E_SURFACE_WIDTH), height = s3eSurfaceGetInt(S3E_SURFACE_HEIGHT);
        virtualScreen->update(width > 0 ? width : kWidth, height > 0 ? height : kHeight, s3eScreenInsetsCallbackData{},
                              true);
        camera = new Brask::Camera2D(virtualScreen.get());
        OnScreenChanged(*virtualScreen);
    }
};

// The saves of the played game have no profile folder in front of them.
class BenchProfile : public VURN::Profile {
public:
    Brask::String GetProfileDirectory() const override { return Brask::String(); }
};

class BenchProfiles : public QOR::Profiles {
public:
    bool SaveProfilesToMemory() override { return true; }
};

// The window, the OpenGL back end, the drives and the card catalogue, once
// for the process.
struct Stage {
    Stage() {
        std::string pattern = "/tmp/vurn-table-frame-XXXXXX";
        root = mkdtemp(pattern.data());
        std::filesystem::create_directories(root / "saves");
        s3eFileInit();
        s3eDeviceMarkInitialised(S3E_DEVICE_INIT_FILE, true);
        s3eFileSetDrivePrefix("rom://", VURN_ROM_DIR);
        s3eFileSetDrivePrefix("ram://", root.c_str());
        Brask::Config::Init2F();
        VURN::VURNGEvent::RegisterAllEvents();
        // The window and surface come from the platform, as in the program:
        // the renderer then knows the view's size and leaves out draws that
        // colour none of its pixels.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            return;
        if (s3eCreateWindow(kWidth, kHeight) != S3E_RESULT_SUCCESS)
            return;
        window = true;
        if (s3eSurfaceInit() != S3E_RESULT_SUCCESS || bgfx::getRendererType() != bgfx::RendererType::OpenGL)
            return;
        drawing = true;
        resources = std::make_unique<Brask::ResourceManager>();
        loader = new VURN::DataLoader();
        VURN::DataLoader::_instance = loader.get();
        catalogue = loader->LoadCivilsFromYaml("rom://Cards/CivilCards") &&
                    loader->LoadMilitaryFromYaml("rom://Cards/MilitaryCards");
    }
    ~Stage() {
        VURN::DataLoader::_instance = nullptr;
        loader = nullptr;
        resources.reset();
        if (drawing)
            s3eSurfaceTerminate();
        if (window)
            s3eDestroyWindow();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        s3eFileTerminate();
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    std::filesystem::path root;
    bool window = false;
    bool drawing = false;
    bool catalogue = false;
    std::unique_ptr<Brask::ResourceManager> resources;
    Brask::Ptr<VURN::DataLoader> loader;
};

Stage& TheStage() {
    static Stage stage;
    return stage;
}

// The game object drawing with its renderer and interface fonts.
struct World {
    World() : game(new FrameGame()), renderer(new Brask::Renderer()) {
        Brask::Ptr<Brask::ConfigMapping> settings(new Brask::ConfigMapping());
        settings->Set("savePath", "ram://saves/");
        game->SetConfig(Brask::Ptr<Brask::Config>(settings.get()));
        Brask::Ptr<VURN::Profile> profile(new BenchProfile());
        profile->name = "bench";
        profile->turnReplaySpeedAI = VURN::Profile::TRS_INSTANT;
        Brask::Ptr<QOR::Profiles> profiles(new BenchProfiles());
        profiles->AddProfile(profile.get(), true);
        game->SetProfiles(profiles);
        renderer->Initialize();
        game->SetRenderer(renderer.get());
        game->LoadDefaultCommonResources();
    }
    ~World() {
        if (session) {
            session->ClearStates();
            session->CleanUp();
        }
        session = nullptr;
        game->changeGameSession(nullptr, true);
        game->ClearScenes();
        game->SetMainScene(nullptr);
        game = nullptr;
        renderer = nullptr;
    }
    // Four level-1 computer seats dealt from a fixed seed and played,
    // without drawing, to the start of the round.
    bool PlayTo(int round) {
        game->SetHeadless(true);
        Brask::Ptr<VURN::SessionConfig> config(new VURN::SessionConfig());
        config->seed = 2103;
        config->version = 300;
        config->agesToPlay = 3;
        config->gameType = VURN::GameSession::GTSinglePlayer;
        static const Brask::Color kColours[] = {Brask::COLOR_GREEN, Brask::COLOR_YELLOW, Brask::COLOR_RED,
                                                Brask::COLOR_BLUE};
        for (int seat = 0; seat < 4; ++seat)
            config->AddConfigPlayer(Brask::String::Format("Computer %d", seat + 1), false, Brask::GENDER_MALE, "",
                                    kColours[seat], seat == 0, false, false, true, false, seat + 1, nullptr);
        session = new VURN::GameSession(game.get());
        game->changeGameSession(Brask::Ptr<Brask::GameSession>(session.get()), true);
        if (!session->StartGameFromSessionConfig(config))
            return false;
        for (int frame = 0; frame < 200000 && session->GetRound() < round && !session->IsGameFinished(); ++frame)
            Update();
        // The opponents' moves of the round's start end their animations.
        for (int frame = 0; frame < 120; ++frame)
            Update();
        game->SetHeadless(false);
        return session->GetRound() >= round;
    }
    void Update() {
        Brask::AnimTimeline::updateRunCount();
        game->update(kFrameMs);
    }
    void Frame() {
        Update();
        game->draw(false);
        bgfx::frame(false);
    }

    Brask::Ptr<FrameGame> game;
    Brask::Ptr<Brask::Renderer> renderer;
    Brask::Ptr<VURN::GameSession> session;
};

// Frames of the world: their time per frame and their draw submissions.
template <typename FrameFunction>
void MeasureFrames(benchmark::State& state, World& world, int components, FrameFunction frameOnce) {
    // The first frames load textures and compile shaders.
    for (int frame = 0; frame < 10; ++frame)
        frameOnce();
    double seconds = 0, submissions = 0;
    int64_t frames = 0;
    const bgfx::FrameCounts before = bgfx::getFrameCounts();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        frameOnce();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        submissions += world.renderer->lastDrawCalls;
        ++frames;
    }
    state.counters["ms_per_frame"] = frames ? seconds * 1000.0 / double(frames) : 0;
    state.counters["vs_16.7ms"] = frames ? seconds * 1000.0 / double(frames) / (1000.0 / 60.0) : 0;
    state.counters["draws_per_frame"] = frames ? submissions / double(frames) : 0;
    // How the back end presented the frames: drawn whole, drawn only where
    // they changed (and the share of the window that took), or left as shown.
    const bgfx::FrameCounts after = bgfx::getFrameCounts();
    const double presented = double(after.drawn + after.unchanged - before.drawn - before.unchanged);
    const double inPart = double(after.inPart - before.inPart);
    if (presented > 0) {
        state.counters["drawn_whole_share"] = double(after.drawn - before.drawn - (after.inPart - before.inPart)) / presented;
        state.counters["drawn_in_part_share"] = inPart / presented;
        state.counters["unchanged_share"] = double(after.unchanged - before.unchanged) / presented;
        // Drawn frames that copied their unchanged start (the landscape's
        // layers) from the back end's picture of it.
        state.counters["from_base_share"] = double(after.fromBase - before.fromBase) / presented;
    }
    if (inPart > 0)
        state.counters["part_of_window"] =
            double(after.partPixels - before.partPixels) / inPart /
            double(std::max(1, s3eSurfaceGetInt(S3E_SURFACE_WIDTH) * s3eSurfaceGetInt(S3E_SURFACE_HEIGHT)));
    state.counters["components"] = components;
    state.counters["surface_width"] = s3eSurfaceGetInt(S3E_SURFACE_WIDTH);
    state.counters["surface_height"] = s3eSurfaceGetInt(S3E_SURFACE_HEIGHT);
}

int g_boardComponents = 0;
double g_boardFrameMs = 0;

void BM_MidGameBoardFrame(benchmark::State& state) {
    Stage& stage = TheStage();
    if (!stage.drawing || !stage.catalogue) {
        state.SkipWithError("no OpenGL back end or no card catalogue");
        return;
    }
    World world;
    if (!world.PlayTo(kMidGameRound)) {
        state.SkipWithError("the game did not reach the middle");
        return;
    }
    Brask::Ptr<VURN::GameScene> scene = world.session->GetVURNGameScene();
    QOR::Component* root = scene ? scene->GetRootArea() : nullptr;
    g_boardComponents = root ? root->GetSubcomponentsCount(false) : 0;
    state.counters["round"] = world.session->GetRound();
    MeasureFrames(state, world, g_boardComponents, [&world] { world.Frame(); });
    g_boardFrameMs = state.counters["ms_per_frame"];
}
BENCHMARK(BM_MidGameBoardFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A framework scene drawn on its own, the way the game object draws each of
// its scenes, without a session or the game's other scenes.
struct BareScene {
    explicit BareScene(World& world) : world(world), scene(new QOR::Scene()) {
        scene->SetGame(world.game.get());
        scene->loadResources();
        scene->OnScreenSizeChanged(*world.game->GetVirtualScreen());
    }
    ~BareScene() { scene->releaseResources(); }
    void Frame() {
        Brask::Renderer* renderer = world.renderer.get();
        Brask::Camera2D* camera = world.game->GetCamera();
        Brask::AnimTimeline::updateRunCount();
        scene->update(kFrameMs);
        renderer->Cleanup();
        if (camera) {
            camera->RecalcIfDirty();
            renderer->SetProjViewTransform(camera->GetProjView());
        }
        renderer->Begin(nullptr);
        scene->draw(Brask::BaseScene::DrawParams{renderer, 0});
        renderer->End();
        bgfx::frame(false);
    }
    QOR::Area* Root() const { return scene->GetRootArea(); }

    World& world;
    Brask::Ptr<QOR::Scene> scene;
};

// As many plain areas as the board has components, in rows of twenty under
// the root, each showing the same small picture.
void BM_BareTreeFrame(benchmark::State& state) {
    Stage& stage = TheStage();
    if (!stage.drawing) {
        state.SkipWithError("no OpenGL back end");
        return;
    }
    const int count = g_boardComponents > 0 ? g_boardComponents : 1000;
    World world;
    BareScene bare(world);
    Brask::Ptr<QOR::Area> row;
    for (int i = 0; i < count; ++i) {
        if (i % 20 == 0) {
            row = new QOR::Area();
            row->SetSize(2048, 40);
            bare.Root()->Add(row, 0, float(i / 20 % 30) * 40);
        }
        Brask::Ptr<QOR::Area> area(new QOR::Area("common/playBut_basic.png", QOR::Area::BgImage));
        area->SetSize(90, 30);
        row->Add(area, float(i % 20) * 100, 5);
    }
    MeasureFrames(state, world, bare.Root()->GetSubcomponentsCount(false), [&bare] { bare.Frame(); });
}
BENCHMARK(BM_BareTreeFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// One picture stretched over the whole surface, a little lighter or darker
// every other frame so that the back end draws each frame whole; with the
// board's time per frame of this run, their ratio.
void BM_BareQuadFrame(benchmark::State& state) {
    Stage& stage = TheStage();
    if (!stage.drawing) {
        state.SkipWithError("no OpenGL back end");
        return;
    }
    World world;
    BareScene bare(world);
    Brask::Ptr<QOR::Area> picture(new QOR::Area("common/playBut_basic.png", QOR::Area::BgImage));
    picture->SetSize(bare.Root()->GetWidth(), bare.Root()->GetHeight());
    bare.Root()->Add(picture, 0, 0);
    int64_t frame = 0;
    MeasureFrames(state, world, 1, [&] {
        picture->SetAlpha(++frame % 2 ? 255 : 254);
        bare.Frame();
    });
    const double quadMs = state.counters["ms_per_frame"];
    if (g_boardFrameMs > 0 && quadMs > 0)
        state.counters["board_vs_bare_quad"] = g_boardFrameMs / quadMs;
}
BENCHMARK(BM_BareQuadFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
