// A production refresh of a seat that moves 30 blue tokens (15 back to the
// bank, then 15 onto other buildings, staggered and animated, each building
// picture refreshed), against the same count changes made on the rules
// image alone; "vs_image" is the ratio of the two.
#include "SeatTableauBench.h"
#include "VURNCivilCard.h"
#include "VURNTokenBanks.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

using Brask::Ptr;

namespace {

// Three buildings hold the tokens in one state, the other three in the other.
const char* const kBuildings[] = {"AGRICULTURE", "BRONZE",             "IRRIGATION",
                                  "IRON",        "MECHANISED_FARMING", "DEEP_SHAFT_MINING"};
constexpr int kPerBuilding = 5;
constexpr int kBuildingCount = 6;

struct World : BoardBench::SeatTableau {
    World() {
        banks = new VURN::TokenBanks();
        banks->InitTokens();
        area->SetTokenBanks(banks);
        VURN::PlayerImage& image = *seat->GetPlayerImage();
        for (const char* id : kBuildings) {
            Ptr<VURN::CivilCard> card(new VURN::CivilCard(catalogue.civ(id)));
            area->DoAddCivilCard(card);
            VURN::TechSlot* slot = image.GetCorrespondingSlot(card->GetCivil());
            slot->civil = card->GetCivil();
            slot->developed = true;
            slots.push_back(slot);
        }
        seat->CopyState();
        Apply(false);
        seat->DoUpdateProdBuildingsBlueTokensByImage();
    }
    // The tokens lie on the first three buildings, or on the last three.
    void Apply(bool second) {
        VURN::PlayerImage& image = *seat->GetPlayerImage();
        for (int i = 0; i < kBuildingCount; ++i) {
            const int target = (i < 3) != second ? kPerBuilding : 0;
            image.blueBank += slots[(size_t)i]->blueTokens - target;
            slots[(size_t)i]->blueTokens = (int8_t)target;
        }
    }
    Ptr<VURN::TokenBanks> banks;
    std::vector<VURN::TechSlot*> slots;
};

// One refresh per state change: 30 token moves each.
double SeatSeconds(World& world, int refreshes) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < refreshes; ++i) {
        world.Apply(i % 2 == 0);
        world.seat->StartTokenAnimDelay();
        world.seat->DoUpdateProdBuildingsBlueTokensByImage();
        world.seat->StopTokenAnimDelay();
    }
    benchmark::ClobberMemory();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The same 30 count changes per refresh, one token at a time, on the image.
double ImageSeconds(World& world, int refreshes) {
    VURN::PlayerImage& image = *world.seat->GetPlayerImage();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < refreshes; ++i) {
        const bool second = i % 2 == 0;
        for (int k = 0; k < kBuildingCount; ++k) {
            VURN::TechSlot& slot = *world.slots[(size_t)k];
            const int target = (k < 3) != second ? kPerBuilding : 0;
            for (; slot.blueTokens > target; --slot.blueTokens)
                ++image.blueBank;
            for (; slot.blueTokens < target; ++slot.blueTokens)
                --image.blueBank;
            benchmark::DoNotOptimize(slot.blueTokens);
        }
    }
    benchmark::ClobberMemory();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

constexpr int kRefreshes = 20;

void BM_SeatProductionRefresh(benchmark::State& state) {
    World world;
    const double image = ImageSeconds(world, kRefreshes);
    double total = 0;
    int64_t runs = 0;
    for (auto _ : state) {
        total += SeatSeconds(world, kRefreshes);
        ++runs;
    }
    state.counters["vs_image"] = image > 0 ? total / double(runs) / image : 0;
    state.counters["tokens_per_refresh"] = 2.0 * kPerBuilding * 3;
}
BENCHMARK(BM_SeatProductionRefresh)->Unit(benchmark::kMillisecond);

void BM_ImageCountChanges(benchmark::State& state) {
    World world;
    for (auto _ : state)
        benchmark::DoNotOptimize(ImageSeconds(world, kRefreshes));
}
BENCHMARK(BM_ImageCountChanges)->Unit(benchmark::kMicrosecond);

} // namespace
