// 100 card moves forwards and back on a full tableau (a technology played
// on its empty place and taken back, with the landscape fitted again each
// time), against the same changes made on the rules images alone;
// "vs_rules" is the ratio of the two.
#include "SeatTableauBench.h"
#include "VURNCivilCard.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

using Brask::Ptr;

namespace {

// The technologies moved: every one of ages I to III.
const char* const kMoved[] = {"IRRIGATION", "CROP_ROTATION", "IRON", "DEEP_SHAFT_MINING", "NATURAL_SCIENCE",
                              "SCIENTIFIC_METHOD", "ORGANISED_FAITH", "SCHOLASTIC_THEOLOGY", "SWORDSMEN",
                              "MUSKET_INFANTRY"};

struct World : BoardBench::SeatTableau {
    World() {
        // A full tableau: the age-A buildings, units, a government, wonders, special technologies.
        for (const char* id : {"AGRICULTURE", "BRONZE", "PHILOSOPHY", "RELIGION", "WARRIORS", "DESPOTISM",
                               "CARTOGRAPHY", "CIVIC_LAW", "PYRAMIDS", "COLOSSUS", "MECHANISED_FARMING",
                               "PETROLEUM", "COMPUTING", "MODERN_INFANTRY", "AIR_FORCES"})
            area->DoAddCivilCard(Ptr<VURN::CivilCard>(new VURN::CivilCard(catalogue.civ(id))));
        area->CreateStartingTokens();
        for (const char* id : kMoved)
            moved.push_back(Ptr<VURN::CivilCard>(new VURN::CivilCard(catalogue.civ(id))));
    }
    std::vector<Ptr<VURN::CivilCard>> moved;
};

double TableauSeconds(World& world) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 100; ++i) {
        const Ptr<VURN::CivilCard>& card = world.moved[(size_t)i % world.moved.size()];
        world.area->DoAddCivilCard(card);
        world.area->RemoveCivilCard(card);
    }
    benchmark::ClobberMemory();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double RulesSeconds(World& world) {
    VURN::PlayerImage& image = *world.seat->GetPlayerImage();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 100; ++i) {
        VURN::Civil* civil = world.moved[(size_t)i % world.moved.size()]->GetCivil();
        VURN::TechSlot& slot = image.GetSlot(civil->GetTechType(), civil->GetAge());
        slot.civil = civil;
        slot.developed = true;
        image.RecountStats(true, false);
        slot.developed = false;
        image.RecountStats(true, false);
    }
    benchmark::ClobberMemory();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_TableauCardMoves(benchmark::State& state) {
    World world;
    const double rules = RulesSeconds(world);
    double total = 0;
    int64_t runs = 0;
    for (auto _ : state) {
        total += TableauSeconds(world);
        ++runs;
    }
    state.counters["vs_rules"] = rules > 0 ? total / double(runs) / rules : 0;
}
BENCHMARK(BM_TableauCardMoves)->Unit(benchmark::kMillisecond);

void BM_RulesImageMoves(benchmark::State& state) {
    World world;
    for (auto _ : state)
        benchmark::DoNotOptimize(RulesSeconds(world));
}
BENCHMARK(BM_RulesImageMoves)->Unit(benchmark::kMillisecond);

} // namespace
