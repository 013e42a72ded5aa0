// The end of a game's statistics log: turning a 20,000-item log into its
// text, and that text compressed with zlib at level 9 as it is stored.
// "vs_concat" compares each with concatenating the same lines into one
// buffer of the right size (std::string appends), the least any way of
// building the text must do.
#include "VURNGameStats.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kItems = 20000;

// A log shaped like a real game's: set-up lines, then turns of card-row,
// state and action lines with small numbers.
Brask::Ptr<VURN::GameStats> makeLog() {
    Brask::Ptr<VURN::GameStats> stats(new VURN::GameStats());
    const char* const codes[] = {"ROW1", "DECKS", "ET_RATES", "ET_STUFF", "ET_YTOK", "A_TAKE", "A_BLD", "P_PASS"};
    unsigned value = 12345;
    auto next = [&value](int n) {
        value = value * 1103515245u + 12345u;
        return (int)((value >> 16) % (unsigned)n);
    };
    for (int i = 0; i < kItems; ++i) {
        stats->age = i * 4 / kItems;
        stats->round = i / 400 + 1;
        stats->player = (i / 100) % 3;
        stats->AddItem(stats->Get(codes[i % 8], next(300), next(40), next(12), next(8) - 2, next(100), next(5)));
    }
    return stats;
}

const VURN::GameStats& statsLog() {
    static Brask::Ptr<VURN::GameStats> stats = makeLog();
    return *stats;
}

std::string concatenated() {
    size_t total = 0;
    for (const auto& item : statsLog().GetItems())
        total += (size_t)item->GetText().getLength() + 1;
    std::string text;
    text.reserve(total);
    for (const auto& item : statsLog().GetItems()) {
        text.append(item->GetText().c_str(), (size_t)item->GetText().getLength());
        text.push_back('\n');
    }
    return text;
}

std::vector<Bytef> compressed(const char* text, size_t length) {
    uLongf size = compressBound((uLong)length);
    std::vector<Bytef> out(size);
    compress2(out.data(), &size, reinterpret_cast<const Bytef*>(text), (uLong)length, 9);
    out.resize(size);
    return out;
}

// Times the work in the benchmark's loop, then as many concatenations of
// the same lines, and reports the ratio of the two.
void measure(benchmark::State& state, const std::function<size_t()>& work) {
    using Clock = std::chrono::steady_clock;
    size_t bytes = 0;
    Clock::time_point start = Clock::now();
    for (auto _ : state) {
        bytes = work();
        benchmark::DoNotOptimize(bytes);
    }
    Clock::duration ours = Clock::now() - start;
    start = Clock::now();
    for (benchmark::IterationCount i = 0; i < state.iterations(); ++i)
        benchmark::DoNotOptimize(concatenated().size());
    Clock::duration concat = Clock::now() - start;
    state.counters["output_bytes"] = (double)bytes;
    state.counters["vs_concat"] = concat.count() > 0 ? (double)ours.count() / (double)concat.count() : 0;
}

void BM_ConcatenateLines(benchmark::State& state) {
    statsLog();
    for (auto _ : state)
        benchmark::DoNotOptimize(concatenated().size());
}

void BM_GetAsStr(benchmark::State& state) {
    statsLog();
    measure(state, [] { return (size_t)statsLog().GetAsStr().getLength(); });
}

void BM_GetAsStrZlib9(benchmark::State& state) {
    statsLog();
    measure(state, [] {
        Brask::String text = statsLog().GetAsStr();
        return compressed(text.c_str(), (size_t)text.getLength()).size();
    });
}

BENCHMARK(BM_ConcatenateLines)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GetAsStr)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GetAsStrZlib9)->Unit(benchmark::kMillisecond);

} // namespace
