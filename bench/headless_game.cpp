// One whole four-player game between computer opponents without a screen,
// at the easiest and at the hardest level, each beside the replay of its
// own event log (the saved game loaded and run to its end).
#include "BenchDevice.h"
#include "VURNHeadlessMatch.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

namespace {

BenchSupport::RomAndTempRam& drives() {
    static BenchSupport::RomAndTempRam instance("vurn-headless-bench");
    return instance;
}

VURN::HeadlessMatch::Options FourSeats(int level) {
    VURN::HeadlessMatch::Options options;
    options.players = 4;
    options.level = level;
    options.seed = 7;
    return options;
}

void Report(benchmark::State& state, const VURN::HeadlessMatch::Result& result) {
    state.counters["events"] = result.eventsApplied;
    state.counters["rounds"] = result.rounds;
    state.counters["updates"] = result.updates;
    state.counters["game_seconds"] = result.gameSeconds;
    // The updates by what kept each to one frame, and the frames passed
    // inside merged ones.
    state.counters["merged_frames"] = result.mergedFrames;
    for (size_t i = 0; i < result.updatesBy.size(); ++i) {
        std::string name = std::string("by_") + VURN::HeadlessMatch::HoldName(VURN::HeadlessMatch::Hold(i));
        std::replace(name.begin(), name.end(), ' ', '_');
        state.counters[name] = result.updatesBy[i];
    }
    if (!result.IsClean())
        state.SkipWithError(("the game did not end cleanly: " + result.error).c_str());
}

// arg: the computer level (0 easiest, 2 hardest).
void BM_WholeGame(benchmark::State& state) {
    drives();
    for (auto _ : state) {
        const VURN::HeadlessMatch::Result result = VURN::HeadlessMatch(FourSeats((int)state.range(0))).Play();
        Report(state, result);
    }
}
BENCHMARK(BM_WholeGame)->Arg(0)->Arg(2)->Unit(benchmark::kSecond)->Iterations(1);

// The same game played once outside the timing, then its log replayed.
void BM_ReplayOfWholeGame(benchmark::State& state) {
    drives();
    const VURN::HeadlessMatch::Options options = FourSeats((int)state.range(0));
    const VURN::HeadlessMatch::Result played = VURN::HeadlessMatch(options).Play();
    if (!played.IsClean()) {
        state.SkipWithError(("the game did not end cleanly: " + played.error).c_str());
        return;
    }
    for (auto _ : state) {
        const VURN::HeadlessMatch::Result result = VURN::HeadlessMatch(options).Replay({played.saveName});
        Report(state, result);
    }
}
BENCHMARK(BM_ReplayOfWholeGame)->Arg(0)->Arg(2)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
