// Laying out a 60-card deck and a 15-card hand inside animation
// transactions (every card's changes become animated channels on its
// timeline) against the same layouts set plainly. Each pass switches the
// deck between two types and the hand between two widths, so every card
// really moves. "vs_plain" is the ratio of the two.
#include "BraskAnimTimeline.h"
#include "QORCardDeck.h"
#include "QORPlayerHand.h"

#include <benchmark/benchmark.h>

#include <chrono>

using Brask::Ptr;
using QOR::Card;
using QOR::CardDeck;
using QOR::PlayerHand;

namespace {

struct Table {
    Table() : deck(new CardDeck()), hand(new PlayerHand(PlayerHand::FAN_TILTED, PlayerHand::ALIGN_CENTER)) {
        for (int i = 0; i < 60; ++i) {
            Ptr<Card> card(new Card());
            card->SetSize(100, 150);
            deck->AddCardToDeck(card.get(), false);
        }
        hand->SetSize(1000, 300);
        for (int i = 0; i < 15; ++i) {
            Ptr<Card> card(new Card());
            card->SetSize(100, 150);
            hand->AddCard(card, 0);
        }
    }
    void Switch() {
        flip = !flip;
        deck->SetDeckType(flip ? CardDeck::FANNED_CASCADE : CardDeck::CASCADE);
        hand->Area::SetSize(flip ? 900.0f : 1000.0f, 300);
    }
    Ptr<CardDeck> deck;
    Ptr<PlayerHand> hand;
    bool flip = false;
};

void Animated(Table& table) {
    table.Switch();
    for (const auto& card : table.deck->GetCards())
        card->BeginAnimation();
    table.deck->ArrangeCards();
    for (const auto& card : table.deck->GetCards())
        card->CommitAnimation(QOR::Component::ANIM_DURATION, Brask::AnimEaseType(0));
    table.hand->ArrangeCards(QOR::Component::ANIM_DURATION);
}

void Plain(Table& table) {
    table.Switch();
    table.deck->ArrangeCards();
    table.hand->ArrangeCards(0);
}

template <typename Pass>
double SecondsPerPass(Table& table, int passes, Pass pass) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < passes; ++i) {
        pass(table);
        benchmark::ClobberMemory();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / passes;
}

void BM_CardLayoutAnimated(benchmark::State& state) {
    Table animated, plain;
    const double plainSeconds = SecondsPerPass(plain, 2000, Plain);
    double total = 0;
    int64_t passes = 0;
    for (auto _ : state) {
        total += SecondsPerPass(animated, 1, Animated);
        ++passes;
    }
    state.counters["vs_plain"] = plainSeconds > 0 ? total / double(passes) / plainSeconds : 0;
    state.counters["cards"] = 75;
}
BENCHMARK(BM_CardLayoutAnimated)->Unit(benchmark::kMicrosecond);

void BM_CardLayoutPlain(benchmark::State& state) {
    Table table;
    for (auto _ : state)
        Plain(table);
}
BENCHMARK(BM_CardLayoutPlain)->Unit(benchmark::kMicrosecond);

} // namespace
