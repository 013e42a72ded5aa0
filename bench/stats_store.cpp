// Storing a finished game's statistics for upload: the 300-turn log of a
// headless four-player game (a real game's log, repeated up to 300 turns)
// compressed and written through a temporary file, beside writing the same
// text uncompressed the same way. The stored size is reported as a counter.
#include "BenchDevice.h"
#include "BraskFile.h"
#include "QORProfiles.h"
#include "VURNGame.h"
#include "VURNHeadlessMatch.h"
#include "VURNStatsUploader.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// A lower bound, not an exact length: whole copies of the log are joined until it is reached. A
// game of 18 rounds with four players has 72 turns, so five copies are joined, making 360 turns.
constexpr int kTurns = 300;

// The drives come first because members are built in order of declaration, and destroyed only
// after the destructor's body has released the uploader and then the game it was built on.
struct World {
    BenchSupport::RomAndTempRam drives{"vurn-stats-bench"};
    std::string log;
    Brask::Ptr<VURN::Game> game;
    std::unique_ptr<VURN::StatsUploader> uploader;

    World() {
        VURN::HeadlessMatch::Options options;
        options.players = 4;
        options.seed = 7;
        const VURN::HeadlessMatch::Result result = VURN::HeadlessMatch(options).Play();
        const int turns = result.rounds * options.players;
        // Without the test for zero turns, a game of no rounds would never advance the count and
        // the loop would not end.
        for (int played = 0; turns > 0 && played < kTurns; played += turns)
            log += result.statsLog;
        game = new VURN::Game();
        Brask::Ptr<QOR::Profile> profile(new QOR::Profile());
        profile->name = "bench";
        Brask::Ptr<QOR::Profiles> profiles(new QOR::Profiles());
        profiles->AddProfile(profile.get(), true);
        game->SetProfiles(profiles);
        uploader = std::make_unique<VURN::StatsUploader>(*game);
    }
    ~World() {
        uploader.reset();
        game = nullptr;
    }
};

// Built on the first call and shared by both benchmarks, which call it before their timed loops,
// so playing the headless game is in neither figure.
World& world() {
    static World instance;
    return instance;
}

void BM_StoreStat(benchmark::State& state) {
    World& w = world();
    if (w.log.empty()) {
        state.SkipWithError("the headless game left no log");
        return;
    }
    const Brask::String log(w.log.c_str(), int(w.log.size()));
    for (auto _ : state) {
        if (!w.uploader->StoreLog(815, Brask::String(), log))
            state.SkipWithError("not stored");
        // Measuring and deleting the stored file stay out of the time, which covers StoreLog
        // alone. The path is joined to the drive's host directory for std::filesystem, but given
        // as it is to Brask::File.
        state.PauseTiming();
        const Brask::String path = w.uploader->GetStatsPath(Brask::String::Format("%d", w.uploader->GetLastStoredNumber()));
        state.counters["stored_bytes"] = double(std::filesystem::file_size(w.drives.ram / path.c_str()));
        Brask::File::fileDelete(path.c_str());
        state.ResumeTiming();
    }
    state.counters["log_bytes"] = double(w.log.size());
}

void BM_WriteUncompressedText(benchmark::State& state) {
    World& w = world();
    // The name stays the same, so from the second pass on each write replaces the file before it.
    for (auto _ : state)
        if (!Brask::File::saveAtomically("plain_log", w.log.data(), int(w.log.size())))
            state.SkipWithError("not written");
    state.counters["log_bytes"] = double(w.log.size());
}

} // namespace

BENCHMARK(BM_StoreStat)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WriteUncompressedText)->Unit(benchmark::kMicrosecond);
