// The scene's generic gesture set-up, run by every interface refresh, on a
// dealt four-player board at the first seat's turn, against the check of
// the four seats' hands alone (what the set-up's consistency check reads
// most of); "vs_check_hands" is the ratio of the two per call.
#include "BenchDealtGame.h"
#include "BoardBenchGame.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

constexpr int kCalls = 1000;

double SecondsForCheckHands(VURN::GameSession& session) {
    const auto start = std::chrono::steady_clock::now();
    for (int call = 0; call < kCalls; ++call)
        for (int seat = 0; seat < session.GetPlayersCount(); ++seat) {
            VURN::Player* player = session.GetVURNPlayer(seat);
            Brask::String report;
            player->GetPlayerImage()->CheckHands(*player->GetSeatBoard(), report);
            benchmark::DoNotOptimize(report);
        }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_GenericUIOnFourPlayerBoard(benchmark::State& state) {
    static BenchSupport::GameFiles files("generic-ui");
    BenchSupport::DealtGame dealt({"Ann", "Bob", "Cid", "Dee"});
    Brask::Ptr<VURN::GameScene> scene = dealt.session->GetVURNGameScene();
    if (!dealt.Turn() || !scene) {
        state.SkipWithError("the deal did not reach the first turn");
        return;
    }
    // The deal's animations end first.
    for (int frame = 0; frame < 300; ++frame)
        dealt.Frame();
    const double checkHands = SecondsForCheckHands(*dealt.session);
    double total = 0;
    int64_t runs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (int call = 0; call < kCalls; ++call)
            scene->SetGenericUI();
        benchmark::ClobberMemory();
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++runs;
    }
    state.counters["vs_check_hands"] = checkHands > 0 ? total / double(runs) / checkHands : 0;
    state.counters["calls"] = kCalls;
}
BENCHMARK(BM_GenericUIOnFourPlayerBoard)->Unit(benchmark::kMillisecond);

} // namespace
