// 1,000 transactions performed on a seat with its board (tableau, hands,
// token banks) — population, culture, science, actions, blue bank, a
// statistics item and the phase, each transaction undone by the next of
// opposite sign — against the same transactions carried out by the image
// executor on the rules image alone; "vs_executor" is the ratio of the two.
#include "BoardBenchGame.h"
#include "BraskResourceManager.h"
#include "RulesBenchCatalogue.h"
#include "VURNGame.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNGameStats.h"
#include "VURNImageAtomicExecutor.h"
#include "VURNPlayer.h"
#include "VURNTransaction.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

using Brask::Ptr;

namespace {

// Builds one seat with its scene and a prepared list of alternating transactions, then times
// passes over that list. World is constructed ahead of the measured loop, so its setup cost is not
// in the results. BM_SeatTransactions sends the list through the seat and then straight to the
// image executor; both work on the same PlayerImage, and the amounts requested in one pass sum to
// zero.
constexpr int kTransactions = 1000;

// Exposes the inherited gameScene, so World can attach its own scene and detach it again on
// destruction.
class Session : public VURN::GameSession {
public:
    using VURN::GameSession::GameSession;
    void UseScene(VURN::GameScene* scene) { gameScene = scene; }
};

struct World {
    World() : game(new BoardBench::BenchGame()) {
        game->SetHeadless(true);
        Ptr<VURN::SessionConfig> config(new VURN::SessionConfig());
        config->version = 300;
        session = new Session(game.get());
        game->changeGameSession(Ptr<Brask::GameSession>(session.get()), true);
        session->StartFromConfig(config);
        seat = new VURN::Player(0, nullptr, session.get());
        seat->SetID(Brask::PlayerID(0));
        session->AddPlayer(seat.get());
        seat->GetPlayerImage()->InitData();
        scene = new VURN::GameScene(false);
        game->SetMainScene(scene.get());
        game->AddScene(scene.get());
        // The session gets the scene before CreateComponents runs, so the seat's components are
        // created with a scene in place.
        session->UseScene(scene.get());
        seat->CreateComponents();
        VURN::PlayerImage& image = *seat->GetPlayerImage();
        image.yellowBank = 12;
        image.blueBank = 10;
        seat->DoUpdateYellowTokenBankByImage();
        seat->DoUpdateBlueTokenBankByImage();
        // Even i gives +1 and odd i gives -1, 500 of each. kTransactions has to stay even, or each
        // pass would leave a net change behind for the next one.
        for (int i = 0; i < kTransactions; ++i)
            transactions.push_back(make(i % 2 == 0 ? 1 : -1));
    }
    // The session lets go of the scene before the scene reference is dropped, and of its player
    // before the game releases the session. Members are then destroyed in reverse order, so the
    // catalogue and resource manager outlive the game and the seat.
    ~World() {
        seat->ClearTransactionsForUndoRedo();
        session->UseScene(nullptr);
        scene = nullptr;
        session->RemoveAllPlayers();
        game->changeGameSession(nullptr, true);
    }
    Ptr<VURN::Transaction> make(int sign) {
        Ptr<VURN::Transaction> t(new VURN::Transaction());
        t->AddChangePopulation(sign);
        t->AddChangeCulture(2 * sign);
        t->AddChangeScience(3 * sign, false);
        t->AddSpendCivilActions(sign);
        t->AddChangeBlueTokensTotal(sign);
        // The phase is an absolute value, so it alternates between 11 and 5 instead of cancelling
        // out like the signed amounts.
        t->AddSetPhase(sign > 0 ? 11 : 5, false);
        t->AddGameStat(session->GetStats()->Get("EOA_CC", 1));
        return t;
    }
    RulesBench::Catalogue catalogue;
    Brask::ResourceManager resources;
    Ptr<BoardBench::BenchGame> game;
    Ptr<Session> session;
    Ptr<VURN::Player> seat;
    Ptr<VURN::GameScene> scene;
    std::vector<Ptr<VURN::Transaction>> transactions;
};

double executorAlone(World& w) {
    VURN::PlayerImage& image = *w.seat->GetPlayerImage();
    const auto start = std::chrono::steady_clock::now();
    // A new executor is made for each transaction, so its construction is part of the measured
    // cost.
    for (const auto& t : w.transactions)
        VURN::ImageAtomicExecutor(nullptr).Perform(*t, image, true, false);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_SeatTransactions(benchmark::State& state) {
    World w;
    double seatSeconds = 0, executorSeconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (const auto& t : w.transactions)
            w.seat->PerformTransaction(t.get());
        seatSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // The executor pass and the clearing of the undo history stay out of the reported time.
        // Clearing here also lets each iteration start from the same empty history.
        state.PauseTiming();
        w.seat->ClearTransactionsForUndoRedo();
        executorSeconds += executorAlone(w);
        state.ResumeTiming();
    }
    // Both sums cover the same number of passes, so they can be divided without averaging first.
    state.counters["vs_executor"] = executorSeconds > 0 ? seatSeconds / executorSeconds : 0;
    state.SetItemsProcessed(state.iterations() * kTransactions);
}
BENCHMARK(BM_SeatTransactions)->Unit(benchmark::kMillisecond);

void BM_ExecutorAlone(benchmark::State& state) {
    World w;
    for (auto _ : state)
        benchmark::DoNotOptimize(executorAlone(w));
    state.SetItemsProcessed(state.iterations() * kTransactions);
}
BENCHMARK(BM_ExecutorAlone)->Unit(benchmark::kMillisecond);

} // namespace

// Defines main for the whole program, so another file linked into it must not do the same.
BENCHMARK_MAIN();
