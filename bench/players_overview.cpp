// Refreshing the players overview of a dealt four-player board
// (`PlayersOverview::Actualize`: every row's actions, faces, wonders and
// pacts rebuilt and the window laid out), against refreshing the four
// avatars of the column alone from their seats. "vs_avatars" is the ratio
// of the two: what the rows cost beyond the avatars they stand beside.
#include "BenchDealtGame.h"
#include "VURNAvatar.h"
#include "VURNGameScene.h"
#include "VURNPlayersOverview.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

namespace {

constexpr int kRefreshes = 200;

// The files and catalogue once per process, for both benchmarks.
void StartFiles() { static BenchSupport::GameFiles files("players-overview"); }

struct Board {
    Board() : dealt({"Ann", "Bob", "Cid", "Dee"}) {
        // The deal's animations end first.
        for (int frame = 0; frame < 300; ++frame)
            dealt.Frame();
        Brask::Ptr<VURN::GameScene> scene = dealt.session->GetVURNGameScene();
        overview = scene ? scene->GetPlayersOverview() : nullptr;
        for (int i = 0; i < dealt.session->GetPlayersCount(); ++i)
            seats.push_back(dealt.session->GetVURNPlayer(i));
    }
    bool Ready() const { return dealt.Turn() && overview && seats.size() == 4; }

    double Seconds(void (Board::*refresh)()) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kRefreshes; ++i)
            (this->*refresh)();
        benchmark::ClobberMemory();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    void Overview() { overview->Actualize(); }
    void Avatars() {
        for (VURN::Player* seat : seats)
            if (Brask::Ptr<VURN::Avatar> avatar = seat->GetPlayerAvatar())
                avatar->SetFromPlayer(seat, false);
    }

    BenchSupport::DealtGame dealt;
    VURN::PlayersOverview* overview = nullptr;
    std::vector<VURN::Player*> seats;
};

void BM_PlayersOverviewActualize(benchmark::State& state) {
    StartFiles();
    Board board;
    if (!board.Ready()) {
        state.SkipWithError("the deal did not reach the first turn with the overview built");
        return;
    }
    // The avatars alone, averaged over as many runs as the overview gets.
    double avatars = 0;
    for (int run = 0; run < 20; ++run)
        avatars += board.Seconds(&Board::Avatars) / 20;
    double total = 0;
    int64_t runs = 0;
    for (auto _ : state) {
        total += board.Seconds(&Board::Overview);
        ++runs;
    }
    state.counters["vs_avatars"] = avatars > 0 ? total / double(runs) / avatars : 0;
}
BENCHMARK(BM_PlayersOverviewActualize)->Unit(benchmark::kMillisecond);

void BM_FourAvatarsFromTheirSeats(benchmark::State& state) {
    StartFiles();
    Board board;
    if (!board.Ready()) {
        state.SkipWithError("the deal did not reach the first turn with the overview built");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(board.Seconds(&Board::Avatars));
}
BENCHMARK(BM_FourAvatarsFromTheirSeats)->Unit(benchmark::kMillisecond);

} // namespace
