// Writing a profile's achievements progress file: 110 achievements with
// progress, best attempts, named objectives and time stamps, saved by the
// provider in the binary form (mode 3, written atomically), against
// Brask::ConfigLoader::Save of the same tree built beforehand. The ratio of
// the two is the provider's cost of building the tree.
#include "BenchDevice.h"

#include "BraskConfigLoader.h"
#include "QORAchievements.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

constexpr int kAchievements = 110;

// Makes the provider that both benchmarks start from. Every value follows from an index, with
// nothing random, so the two runs work on equal data.
Brask::Ptr<QOR::Achievements> MakeProvider() {
    Brask::Ptr<Brask::ConfigSequence> definitions(new Brask::ConfigSequence());
    for (int i = 0; i < kAchievements; ++i) {
        Brask::Ptr<Brask::ConfigMapping> entry(new Brask::ConfigMapping());
        entry->Set("name", Brask::String::Format("achievement_%03d", i).c_str());
        entry->Set("preDesc", Brask::String::Format("achievement_%03d_desc", i).c_str());
        entry->Set("postDesc", Brask::String::Format("achievement_%03d_done", i).c_str());
        entry->Set("points", 10 + i % 40);
        // Objectives run from 1 to 20 and points from 10 to 49: entry 45 gets 1 + 5 = 6 objectives
        // and 10 + 5 = 15 points.
        entry->Set("objectivesCount", 1 + i % 20);
        entry->Set("category", i % 2 ? "feats" : "history");
        definitions->Add(entry.get());
    }
    Brask::Ptr<QOR::Achievements> provider(new QOR::Achievements());
    provider->LoadStructure(definitions.get());
    int i = 0;
    for (const Brask::Ptr<QOR::Achievement>& each : provider->GetAllAchievements()) {
        // Indexes 0, 3, 6 and so on also get a named objective, so the saved file mixes entries
        // with and without one.
        if (i % 3 == 0)
            each->AchieveObjective(Brask::String::Format("objective_%d", i));
        // The cycles of 7 and 5 differ, which varies the pairing of attempt and progress: index 9
        // passes 2 here and 4 on the next line.
        each->SetObjectivesAttempt(i % 7);
        each->AchieveObjectives(i % 5);
        ++i;
    }
    return provider;
}

// The tree the provider writes, built the same way.
Brask::Ptr<Brask::Config> SameTree(const QOR::Achievements& provider) {
    Brask::Ptr<Brask::ConfigMapping> root(new Brask::ConfigMapping());
    root->Set("version", 0);
    root->Set("synchronization", (long long)provider.GetLastSync());
    for (const Brask::Ptr<QOR::Achievement>& each : provider.GetAllAchievements()) {
        // The root receives the entry before it is filled, and the raw pointer is then used only
        // while the root is alive.
        Brask::ConfigMapping* entry = new Brask::ConfigMapping();
        root->Add(each->GetName().c_str(), entry);
        each->SaveToFile(*entry);
    }
    // The returned pointer is made while the local one still holds the mapping, so the tree
    // survives the end of this function.
    return Brask::Ptr<Brask::Config>(root.get());
}

void BM_AchievementsSaveProgress(benchmark::State& state) {
    setenv("S3E_QUIET", "1", 1);
    BenchSupport::RomAndTempRam drive("bench-achievements");
    Brask::Config::Init2F();
    Brask::Ptr<QOR::Achievements> provider = MakeProvider();
    // Each pass saves the same unchanged provider to the same path. Creating the drive and the
    // provider stays outside the timing.
    for (auto _ : state)
        benchmark::DoNotOptimize(provider->SaveProgressToFile("ram://profiles/bench/achSave/achievements"));
    state.counters["entries"] = kAchievements;
}
BENCHMARK(BM_AchievementsSaveProgress)->Unit(benchmark::kMicrosecond);

void BM_ConfigLoaderSaveSameTree(benchmark::State& state) {
    setenv("S3E_QUIET", "1", 1);
    BenchSupport::RomAndTempRam drive("bench-achievements");
    Brask::Config::Init2F();
    Brask::Ptr<QOR::Achievements> provider = MakeProvider();
    // Built once ahead of the loop, so the timed passes contain the save alone and no tree
    // building.
    Brask::Ptr<Brask::Config> tree = SameTree(*provider);
    for (auto _ : state)
        benchmark::DoNotOptimize(Brask::ConfigLoader::Save(tree.get(), "ram://profiles/bench/achSave/achievements", ""));
    state.counters["entries"] = kAchievements;
}
BENCHMARK(BM_ConfigLoaderSaveSameTree)->Unit(benchmark::kMicrosecond);

} // namespace
