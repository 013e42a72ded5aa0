// Military card visuals of the shipped catalogue: 200 cards dealt as a deck
// deals them (built face down and big, then switched to the small form),
// beside 200 bare framework cards ("vs_bare_cards" is the ratio); and 200
// big faces built.
#include "CardVisualBench.h"
#include "QORCard.h"
#include "VURNMilitaryCard.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

using Brask::Ptr;

namespace {

constexpr int kCards = 200;

// The vector borrows raw pointers from the loader's list, so they are good only as long as the
// loader keeps its cards.
struct World : BenchSupport::CardWorld {
    World() : CardWorld("MilitaryCards.yaml") {
        loader->AddMilitaryFromConfig(*tree);
        for (const auto& military : loader->GetMilitaries())
            militaries.push_back(military.get());
    }
    // Wraps round the catalogue: with 80 entries, card 85 is entry 5. The list must not be empty,
    // and i must not be negative.
    VURN::Military* At(int i) const { return militaries[size_t(i) % militaries.size()]; }
    std::vector<VURN::Military*> militaries;
};

// Times 200 calls of make. Every card stays alive until the clock has been read, so destroying
// them is not in the returned seconds.
template <typename Make>
double Seconds(Make make) {
    const auto start = std::chrono::steady_clock::now();
    std::vector<Ptr<QOR::Card>> cards;
    cards.reserve(kCards);
    for (int i = 0; i < kCards; ++i)
        cards.push_back(make(i));
    benchmark::DoNotOptimize(cards.data());
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double DealtSeconds(World& world) {
    return Seconds([&](int i) {
        Ptr<VURN::MilitaryCard> card(new VURN::MilitaryCard(world.At(i)));
        // The constructor's work and the switch are both timed, as both happen to each dealt card.
        card->SetSmall();
        return Ptr<QOR::Card>(card.get());
    });
}

double BareSeconds() {
    return Seconds([](int) { return Ptr<QOR::Card>(new QOR::Card()); });
}

void BM_MilitaryCardsDealt(benchmark::State& state) {
    World world;
    DealtSeconds(world); // every picture loaded and cached once
    double dealt = 0, bare = 0;
    int64_t rounds = 0;
    for (auto _ : state) {
        dealt += DealtSeconds(world);
        // Keeps the bare cards out of the reported time. The ratio uses the clocks inside Seconds,
        // so pausing does not affect it, and alternating the two sides lets slow drift in machine
        // speed touch both.
        state.PauseTiming();
        bare += BareSeconds();
        state.ResumeTiming();
        ++rounds;
    }
    state.counters["vs_bare_cards"] = bare > 0 ? dealt / bare : 0;
    state.counters["cards"] = kCards;
}
BENCHMARK(BM_MilitaryCardsDealt)->Unit(benchmark::kMillisecond);

void BM_MilitaryBigFaces(benchmark::State& state) {
    World world;
    for (auto _ : state) {
        // The returned seconds are dropped. The benchmark's own timer gives the result here, and
        // it includes destroying the cards when Seconds returns.
        benchmark::DoNotOptimize(Seconds([&](int i) {
            Ptr<VURN::MilitaryCard> card(new VURN::MilitaryCard(world.At(i)));
            card->SetFacing(QOR::Card::FACE_UP);
            return Ptr<QOR::Card>(card.get());
        }));
    }
    state.counters["cards"] = kCards;
}
BENCHMARK(BM_MilitaryBigFaces)->Unit(benchmark::kMillisecond);

} // namespace
