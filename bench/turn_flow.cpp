// A two-seat game played by script for 300 moves (pass the politics, take
// up to two cards from the row, raise population, end the turn) with each
// move sent as a game event through the session and the politics-and-
// actions state, against the same moves built by the rules and performed on
// the seats directly. Both games are dealt from the same seed, and the turn
// hand-overs between the moves (production and upkeep, the next start of
// a turn) are left out of both figures.
// "vs_direct" is the ratio of the two.
#include "BenchDealtGame.h"
#include "VURNGame.h"
#include "VURNTransaction.h"

#include <benchmark/benchmark.h>

#include <chrono>

using Brask::Ptr;
using PA = BenchSupport::DealtGame::PA;

namespace {

constexpr int kMoves = 300;

BenchSupport::GameFiles& Env() {
    static BenchSupport::GameFiles files("turnflow");
    return files;
}

// A game as the program builds it, up to the first seat's politics.
struct Table : BenchSupport::DealtGame {
    Table() : DealtGame({"Ann", "Ben"}) {}

    // The end-of-turn production runs and hands over to the next seat's turn.
    void NextTurn(VURN::Player* ended) {
        for (int frame = 0; frame < 4000 && !(Turn() && session->GetTurnPlayer() != ended); ++frame)
            Frame();
    }

    // Answers what the turn waits for with the first choice, as its seat would.
    void Settle() {
        PA* turn = Turn();
        VURN::Player* acting = turn->GetActingPlayer() ? turn->GetActingPlayer() : session->GetTurnPlayer();
        VURN::BaseGameEvent* event = nullptr;
        if (turn->IsEventEvaluationPhase()) {
            event = new VURN::EventSendAnswer(acting, 0);
        } else if (turn->IsDiscardPhase()) {
            auto* discard = new VURN::EventDiscardMilitaryCards(acting);
            for (int i = 0; i < turn->GetMilitaryToDiscard(); ++i)
                discard->PutDiscardedCard(i);
            event = discard;
        }
        if (event) {
            Ptr<Brask::BaseEvent> held(event);
            session->SendEvent(held, acting->GetID());
        }
        for (int frame = 0; frame < 200 && session->GetEventManager()->GetEventsCount() > 0; ++frame)
            Frame();
        Frame();
    }

    // The scripted move of the turn: 0 pass, 1 take from `slot`, 2 raise population, 3 end the turn.
    int NextMove(int& slot) {
        PA* turn = Turn();
        VURN::Player* seat = session->GetTurnPlayer();
        VURN::PlayerImage& image = *seat->GetPlayerImage();
        if (turn->IsPoliticsPhase())
            return 0;
        VURN::CardRowImage* row = session->GetCardRow()->GetCardRowImage().get();
        if (taken < 2)
            for (slot = 0; slot < row->GetSlotCount(); ++slot)
                if (VURN::Civil* card = row->GetCivil(slot);
                    card && image.CanTakeCivilFromCardRow(card, VURN::CardRow::GetSlotCostbyIndex(slot)))
                    return 1;
        if (!grown && image.CanDoPopulationIncreasingAction(false))
            return 2;
        return 3;
    }

    int taken = 0;
    bool grown = false;
};

using Clock = std::chrono::steady_clock;

// Plays kMoves scripted moves; `play` carries one move out and answers its time.
template <typename Play> double PlayGame(Table& table, Play play) {
    double seconds = 0;
    for (int moves = 0, idle = 0; moves < kMoves && table.Turn() && idle < 1000;) {
        VURN::Player* seat = table.session->GetTurnPlayer();
        if (!table.Turn()->IsPoliticsPhase() && table.Turn()->GetPhase() != PA::Actions) {
            // Decisions the turn leaves (an event's choice, a discard) are
            // answered through the states in both games, outside the figures.
            table.Settle();
            ++idle;
            continue;
        }
        idle = 0;
        int slot = -1;
        const int move = table.NextMove(slot);
        table.taken += move == 1;
        table.grown = table.grown || move == 2;
        seconds += play(table, seat, move, slot);
        ++moves;
        if (move == 3) {
            table.taken = 0;
            table.grown = false;
            table.NextTurn(seat);
        }
    }
    return seconds;
}

double ThroughTheStates(Table& table, VURN::Player* seat, int move, int slot) {
    VURN::BaseGameEvent* event = nullptr;
    switch (move) {
    case 0: event = new VURN::EventPassPolitic(seat); break;
    case 1: {
        VURN::Civil* card = table.session->GetCardRow()->GetCardRowImage()->GetCivil(slot);
        event = new VURN::EventTakeCard(seat, card, slot);
        break;
    }
    case 2: event = new VURN::EventIncreasePopulation(seat, nullptr, -1, false); break;
    default: event = new VURN::EventEndTurn(seat); break;
    }
    Ptr<Brask::BaseEvent> held(event);
    const auto start = Clock::now();
    table.session->SendEvent(held, seat->GetID());
    table.Frame();
    double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    // An opponent's move is shown for a while before the next event is taken.
    for (int frame = 0; frame < 400 && table.session->GetEventManager()->GetEventsCount() > 0; ++frame) {
        const auto again = Clock::now();
        table.Frame();
        seconds += std::chrono::duration<double>(Clock::now() - again).count();
    }
    return seconds;
}

double OnTheSeats(Table& table, VURN::Player* seat, int move, int slot) {
    PA* turn = table.Turn();
    VURN::PlayerImage& image = *seat->GetPlayerImage();
    const auto start = Clock::now();
    Ptr<VURN::Transaction> t(new VURN::Transaction());
    switch (move) {
    case 0:
        image.PassPoliticPhaseTransactionPI(t.get(), true);
        turn->ChooseNextPhaseAfterPolitics(seat, t, false);
        break;
    case 1:
        image.CardTakingTransactionPI(t.get(), table.session->GetCardRow()->GetCardRowImage()->GetCivil(slot), slot,
                                      false, true);
        seat->PerformTransaction(t.get());
        break;
    case 2:
        image.PopulationIncreasingTransactionPI(t.get(), nullptr, -1, true, false);
        seat->PerformTransaction(t.get());
        break;
    default: {
        Ptr<PA> keep(turn);
        turn->EndTurn();
        break;
    }
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_TurnFlow(benchmark::State& state) {
    Env();
    double states = 0, direct = 0;
    for (auto _ : state) {
        double once = 0;
        {
            Table table;
            once = PlayGame(table, ThroughTheStates);
        }
        {
            Table table;
            direct += PlayGame(table, OnTheSeats);
        }
        states += once;
        state.SetIterationTime(once);
    }
    state.counters["moves"] = kMoves;
    state.counters["vs_direct"] = direct > 0 ? states / direct : 0;
}

} // namespace

BENCHMARK(BM_TurnFlow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
