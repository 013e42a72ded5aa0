// Reading the held moves' file at start-up, on the main thread before the
// menu: files of more and more games (one move each), up to the largest a
// file may be before it is refused. The time should grow with the games,
// not with their square (each entry once looked up among all before it).
#include "BenchDevice.h"
#include "BoardBenchGame.h"
#include "HeldMovesFile.h"
#include "QORHeldMoves.h"
#include "QOROnlineSessionDescription.h"
#include "VURNEvents.h"
#include "VURNGameSession.h"
#include "VURNPlayer.h"

#include <benchmark/benchmark.h>

#include <numeric>
#include <string>
#include <vector>

using Brask::Ptr;

namespace {

struct HeldMovesEnvironment {
    BenchSupport::RomAndTempRam drive{"vurn-held"};
    Ptr<BoardBench::BenchGame> game;
    // One stored move of a seat: the record the file keeps for a game.
    std::string record;

    HeldMovesEnvironment() {
        Brask::Config::Init2F();
        VURN::VURNGEvent::RegisterAllEvents();
        game = new BoardBench::BenchGame();
        game->SetHeadless(true);
        Ptr<Brask::Config> tree = Brask::Config::LoadFromYamlString(
            "{sessionID: 42, sessionName: Duel, seed: 4242, version: 300, state: 1, "
            "users: [{userID: 5, login: ann}, {userID: 6, login: bob}], settings: {speed: asyncStandard}}");
        Ptr<QOR::EventSession> made = game->CreateOnlineSession(QOR::OnlineSessionDescription(tree));
        auto* session = static_cast<VURN::GameSession*>(made.get());
        VURN::Player* seat = session->GetVURNPlayer(0);
        Ptr<Brask::BaseEvent> move(new VURN::EventUndo(seat));
        move->SetSendingPlayerID(seat->GetID());
        record = HeldMovesFile::Record(*move);
        session->CleanUp();
    }
    ~HeldMovesEnvironment() { game = nullptr; }
};

HeldMovesEnvironment& HeldEnv() {
    static HeldMovesEnvironment environment;
    return environment;
}

void BM_LoadHeldMovesFile(benchmark::State& state) {
    std::vector<int> games(size_t(state.range(0)));
    std::iota(games.begin(), games.end(), 1);
    if (HeldEnv().record.empty() || !HeldMovesFile::Write(games, 5, {HeldEnv().record})) {
        state.SkipWithError("the file could not be written");
        return;
    }
    for (auto _ : state) {
        QOR::HeldMoves held;
        if (!held.Load() || held.GetEntries().size() != games.size()) {
            state.SkipWithError("the file did not load whole");
            return;
        }
        benchmark::DoNotOptimize(held.GetEntries().data());
    }
    state.SetComplexityN(state.range(0));
}
// 4,096 games of one move each come near the largest file that is read.
BENCHMARK(BM_LoadHeldMovesFile)->RangeMultiplier(4)->Range(64, 4096)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace
