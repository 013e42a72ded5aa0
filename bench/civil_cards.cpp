// Building civil card visuals: 400 cards of the shipped catalogue made and
// switched to the big look and back to the small one (every face piece
// built once and placed three times, the pictures cached after the first
// round), beside making as many bare picture areas of the same pictures.
// "vs_bare_areas" is the ratio.
#include "CardVisualBench.h"
#include "VURNCivilCard.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

using Brask::Ptr;

namespace {

constexpr int kCards = 400;

struct World : BenchSupport::CardWorld {
    World() : CardWorld("CivilCards.yaml") {
        loader->AddCivilsFromConfig(*tree);
        for (const auto& civil : loader->GetCivils())
            civils.push_back(civil.get());
    }
    std::vector<VURN::Civil*> civils;
};

double CardsSeconds(World& world) {
    auto start = std::chrono::steady_clock::now();
    std::vector<Ptr<VURN::CivilCard>> cards;
    cards.reserve(kCards);
    for (int i = 0; i < kCards; ++i) {
        Ptr<VURN::CivilCard> card(new VURN::CivilCard(world.civils[size_t(i) % world.civils.size()]));
        card->SetBig();
        card->SetSmall();
        cards.push_back(card);
    }
    benchmark::DoNotOptimize(cards.data());
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double BareAreasSeconds(World& world) {
    auto start = std::chrono::steady_clock::now();
    std::vector<Ptr<QOR::Area>> areas;
    areas.reserve(kCards);
    for (int i = 0; i < kCards; ++i) {
        const VURN::Civil* civil = world.civils[size_t(i) % world.civils.size()];
        const Brask::String picture =
            civil->IsLeader() ? Brask::String("Cards/img/leaders/Leaders_bg.png")
                              : Brask::String::Format("Cards/img/civil/small/%s.png", civil->GetOriginalIdentifier().c_str());
        Ptr<QOR::Area> area(new QOR::Area(picture.c_str(), QOR::Area::BgImage));
        area->SetSize(VURN::CivilCard::kWidth, VURN::CivilCard::kSmallHeight);
        areas.push_back(area);
    }
    benchmark::DoNotOptimize(areas.data());
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_CivilCardsBothLooks(benchmark::State& state) {
    World world;
    CardsSeconds(world); // every picture loaded and cached once
    BareAreasSeconds(world);
    double cards = 0, bare = 0;
    int64_t rounds = 0;
    for (auto _ : state) {
        cards += CardsSeconds(world);
        state.PauseTiming();
        bare += BareAreasSeconds(world);
        state.ResumeTiming();
        ++rounds;
    }
    state.counters["vs_bare_areas"] = bare > 0 ? cards / bare : 0;
    state.counters["cards"] = kCards;
}
BENCHMARK(BM_CivilCardsBothLooks)->Unit(benchmark::kMillisecond);

void BM_BareAreas(benchmark::State& state) {
    World world;
    BareAreasSeconds(world);
    for (auto _ : state)
        benchmark::DoNotOptimize(BareAreasSeconds(world));
}
BENCHMARK(BM_BareAreas)->Unit(benchmark::kMillisecond);

} // namespace
