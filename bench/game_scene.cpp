// Building the game board (loadResources) and 1,000 frame updates on the
// Noop renderer, against a bare framework scene doing the same; "vs_bare"
// is the ratio of the two. Then 1,000 idle frames of a dealt four-player
// board: the whole game object's frame while the first seat's turn waits
// for a person.
#include "BenchDealtGame.h"
#include "BoardBenchGame.h"
#include "QORScene.h"
#include "VURNGame.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"

#include <benchmark/benchmark.h>

#include <chrono>

using Brask::Ptr;

namespace {

using BoardBench::BenchGame;

struct World {
    World() : game(new BenchGame()), session(new VURN::GameSession(game.get())) {
        game->SetHeadless(true);
        game->changeGameSession(Ptr<Brask::GameSession>(session.get()), true);
    }
    ~World() { game->changeGameSession(nullptr, true); }
    Ptr<BenchGame> game;
    Ptr<VURN::GameSession> session;
};

template <typename MakeScene>
double SecondsPerRun(World& world, MakeScene make) {
    const auto start = std::chrono::steady_clock::now();
    Ptr<QOR::Scene> scene = make();
    world.game->SetMainScene(scene.get());
    scene->loadResources();
    for (int frame = 0; frame < 1000; ++frame)
        scene->update(16);
    benchmark::ClobberMemory();
    world.game->SetMainScene(nullptr);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

Ptr<QOR::Scene> GameBoard() { return Ptr<QOR::Scene>(new VURN::GameScene(false)); }
Ptr<QOR::Scene> BareScene() { return Ptr<QOR::Scene>(new QOR::Scene()); }

void BM_GameSceneLoadAndFrames(benchmark::State& state) {
    World world;
    const double bare = SecondsPerRun(world, BareScene);
    double total = 0;
    int64_t runs = 0;
    for (auto _ : state) {
        total += SecondsPerRun(world, GameBoard);
        ++runs;
    }
    state.counters["vs_bare"] = bare > 0 ? total / double(runs) / bare : 0;
}
BENCHMARK(BM_GameSceneLoadAndFrames)->Unit(benchmark::kMillisecond);

void BM_BareSceneLoadAndFrames(benchmark::State& state) {
    World world;
    for (auto _ : state)
        benchmark::DoNotOptimize(SecondsPerRun(world, BareScene));
}
BENCHMARK(BM_BareSceneLoadAndFrames)->Unit(benchmark::kMillisecond);

void BM_DealtBoardIdleFrames(benchmark::State& state) {
    static BenchSupport::GameFiles files("game-scene");
    BenchSupport::DealtGame dealt({"Ann", "Bob", "Cid", "Dee"});
    if (!dealt.Turn()) {
        state.SkipWithError("the deal did not reach the first turn");
        return;
    }
    // The deal's animations end first.
    for (int frame = 0; frame < 300; ++frame)
        dealt.Frame();
    for (auto _ : state)
        for (int frame = 0; frame < 1000; ++frame)
            dealt.Frame();
    Brask::Ptr<VURN::GameScene> scene = dealt.session->GetVURNGameScene();
    QOR::Component* root = scene ? scene->GetRootArea() : nullptr;
    state.counters["components"] = root ? double(root->GetSubcomponentsCount(false)) : 0;
}
BENCHMARK(BM_DealtBoardIdleFrames)->Unit(benchmark::kMillisecond);

} // namespace
