// The session's rankings of four seats, as the event cards, the start of a
// turn and the computer opponent ask for them: weakest to strongest (with
// and without the leader's event strength), the two weakest and strongest,
// the worst-to-best lists and the happiest seats. Each call is a fresh
// sort with the turn-order tie-break; "vs_sort_ints" compares one call
// with sorting four integers.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <vector>

#include "VURNGameSession.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"

using Brask::Ptr;
using VURN::Player;

namespace {

// Times the session's ranking queries on one small table of seats that is built once and then
// shared. RunRanking does the common work: it measures an integer sort as the yardstick, runs the
// given query in the benchmark loop and reports the ratio of the two times. The individual
// benchmarks differ only in the query they pass in, apart from BM_SortFourInts, which reports the
// yardstick alone.
constexpr int kSeats = 4;

// Four seats with ties in every measure, seat 2 on turn.
struct Table {
    Table() : session(new VURN::GameSession()) {
        const int strength[kSeats] = {6, 4, 6, 4};
        for (int i = 0; i < kSeats; ++i) {
            Ptr<Player> seat(new Player(session.get()));
            seat->SetID(Brask::PlayerID(i));
            session->AddPlayer(seat.get());
            // With integer division and remainder, seats 0 to 3 get culture points 20, 21, 20, 21
            // and happy faces 4, 4, 3, 3. Together with strengths 6, 4, 6, 4 this makes the sorts
            // meet equal values.
            VURN::PlayerImage& image = *seat->GetPlayerImage();
            image.strengthRating = strength[i];
            image.culturePoints = 20 + (i % 2);
            image.scienceRating = 3;
            image.cultureRating = 2 + i;
            image.happyFaces = 4 - (i / 2);
            seats.push_back(seat);
        }
        // Only seat 1 gets this value, which sets it apart from seat 3, its equal in strength and
        // culture points.
        seats[1]->GetPlayerImage()->kalvirandusValue = 3;
        session->SetTurnPlayer(seats[2].get());
    }
    // The session drops its players first, while the vector still holds references to them. The
    // vector, declared last, is destroyed next and the session after it, so the seats' session
    // pointer does not dangle before then.
    ~Table() { session->RemoveAllPlayers(); }

    Ptr<VURN::GameSession> session;
    std::vector<Ptr<Player>> seats;
};

// Built on the first call and kept until the program ends. A query that changed a seat would
// therefore affect the benchmarks that run after it.
Table& table() {
    static Table instance;
    return instance;
}

// Sorting four integers: the floor the rankings are read against.
void SortFourInts(std::array<int, kSeats>& values, int round) {
    // Refilled each time because the previous sort left the array in order. Round 0 gives 6, 4, 6,
    // 4 and round 1 gives 7, 4, 6, 3; the changing input keeps the compiler from working out one
    // fixed result.
    values = {6 + round % 3, 4, 6, 4 - round % 2};
    std::sort(values.begin(), values.end());
}

// One sort is too short to time by itself, so the average of two million is taken: 0.02 s in total
// would mean 10 ns per sort.
double SecondsPerIntSort() {
    constexpr int kSorts = 2000000;
    std::array<int, kSeats> values{};
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kSorts; ++i) {
        SortFourInts(values, i);
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kSorts;
}

// Runs before the benchmark loop starts, so measuring the yardstick does not count towards the
// reported time. The query is a template parameter, which lets the compiler inline the lambda
// rather than add an indirect call to each measurement.
template <typename Call>
void RunRanking(benchmark::State& state, Call call) {
    VURN::GameSession& session = *table().session;
    const double floor = SecondsPerIntSort();
    std::vector<Brask::Ptr<Player>> out;
    // Room for four seats is reserved up front, and clear() keeps that capacity, so the vector
    // need not grow inside the loop.
    out.reserve(kSeats);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        out.clear();
        call(session, out);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The lower bound of 1 prevents a division by zero if no iteration ran.
    const double perCall = seconds / (double)std::max<int64_t>(state.iterations(), 1);
    state.counters["vs_sort_ints"] = floor > 0 ? perCall / floor : 0;
}

void BM_SortFourInts(benchmark::State& state) {
    std::array<int, kSeats> values{};
    int round = 0;
    for (auto _ : state) {
        SortFourInts(values, round++);
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SortFourInts);

void BM_Weak2Strong(benchmark::State& state) {
    RunRanking(state, [](VURN::GameSession& s, std::vector<Brask::Ptr<Player>>& out) { s.GetPlayersSortedWeak2Strong(out, false); });
}
BENCHMARK(BM_Weak2Strong);

void BM_Weak2StrongWithBonus(benchmark::State& state) {
    RunRanking(state, [](VURN::GameSession& s, std::vector<Brask::Ptr<Player>>& out) { s.GetPlayersSortedWeak2Strong(out, true); });
}
BENCHMARK(BM_Weak2StrongWithBonus);

void BM_CultureWorst2Best(benchmark::State& state) {
    RunRanking(state, [](VURN::GameSession& s, std::vector<Brask::Ptr<Player>>& out) { s.GetPlayersSortedByCultureWorst2Best(out); });
}
BENCHMARK(BM_CultureWorst2Best);

void BM_TwoWeakest(benchmark::State& state) {
    RunRanking(state, [](VURN::GameSession& s, std::vector<Brask::Ptr<Player>>& out) { s.Get2WeakestPlayers(out, true); });
}
BENCHMARK(BM_TwoWeakest);

void BM_TwoStrongest(benchmark::State& state) {
    RunRanking(state, [](VURN::GameSession& s, std::vector<Brask::Ptr<Player>>& out) { s.Get2StrongestPlayers(out); });
}
BENCHMARK(BM_TwoStrongest);

void BM_IsOneOfTwoWeakest(benchmark::State& state) {
    // Looked up outside the lambda so that only the query is timed. Seat 3 has strength 4, level
    // with seat 1 at the bottom of the table.
    Player* seat = table().seats[3].get();
    RunRanking(state, [seat](VURN::GameSession& s, std::vector<Brask::Ptr<Player>>&) {
        // This query returns its answer directly and leaves the vector empty, so the result itself
        // has to be kept from being optimised away.
        benchmark::DoNotOptimize(s.IsOneOf2WeakestPlayers(seat));
    });
}
BENCHMARK(BM_IsOneOfTwoWeakest);

// Seats 0 and 1 share the highest count of 4, so the maximum is not held by a single seat.
void BM_MostHappyFaces(benchmark::State& state) {
    RunRanking(state, [](VURN::GameSession& s, std::vector<Brask::Ptr<Player>>& out) { s.GetPlayersWithMostHappyFaces(out); });
}
BENCHMARK(BM_MostHappyFaces);

} // namespace
