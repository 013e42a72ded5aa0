// The board's gesture routing and phase interface on a dealt four-player
// board at the first seat's action phase, the session's age set to II:
// 1,000 gestures (taps on the card row, the hands and the token banks,
// the hands' hover emphasis, a swipe over the board) routed by the
// politics-and-actions state, and 1,000 refreshes of its phase interface
// (SetStateUI). Both are measured against the same 1,000 gestures offered
// to a state that consumes nothing; "vs_inert" is the ratio per call.
#include "BenchDealtGame.h"
#include "BoardBenchGame.h"
#include "BraskGestureEvent.h"
#include "QORState.h"
#include "VURNCardRow.h"
#include "VURNCivilCard.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNGameSessionStates.h"
#include "VURNHandManager.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayer.h"
#include "VURNTokenBanks.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr int kCalls = 1000;

using Gesture = std::pair<Brask::Ptr<QOR::Component>, std::shared_ptr<Brask::GestureEvent>>;

template <typename Event> std::shared_ptr<Brask::GestureEvent> At(QOR::Component& on) {
    auto event = std::make_shared<Event>();
    const CIwFVec2 centre = on.GetWorldPosOfCenter2();
    event->x = centre.x;
    event->y = centre.y;
    return event;
}

// The gestures a person makes over the board in the action phase that
// send nothing: looking at cards, hovering over the hands, touching banks.
std::vector<Gesture> BoardGestures(VURN::GameScene& scene, VURN::Player& seat) {
    std::vector<Gesture> gestures;
    if (Brask::Ptr<VURN::CardRow> row = scene.GetCardRow())
        for (int slot = 0; slot < 13; ++slot)
            if (Brask::Ptr<VURN::CivilCard> card = row->GetCardBySlotIndex(slot))
                gestures.emplace_back(Brask::Ptr<QOR::Component>(card.get()), At<Brask::TapGestureEvent>(*card));
    VURN::HandManager* hands = seat.GetHandManager();
    for (int i = 0; hands && i < hands->GetCivilCardsCount(); ++i) {
        QOR::Component* card = hands->GetCivilCardOnIndex(i);
        gestures.emplace_back(Brask::Ptr<QOR::Component>(card), At<Brask::MouseoverStartGestureEvent>(*card));
        gestures.emplace_back(Brask::Ptr<QOR::Component>(card), At<Brask::TapGestureEvent>(*card));
        gestures.emplace_back(Brask::Ptr<QOR::Component>(card), At<Brask::MouseoverEndGestureEvent>(*card));
    }
    for (int i = 0; hands && i < hands->GetMilitaryCardsCount(); ++i) {
        QOR::Component* card = hands->GetMilitaryCardOnIndex(i);
        gestures.emplace_back(Brask::Ptr<QOR::Component>(card), At<Brask::TapGestureEvent>(*card));
    }
    if (VURN::TokenBanks* banks = seat.GetTokenBanks())
        for (QOR::Component* bank : {static_cast<QOR::Component*>(banks->GetTokenBankYellow()),
                                     static_cast<QOR::Component*>(banks->GetTokenBankBlue()),
                                     static_cast<QOR::Component*>(banks->GetTokenBankFreeWorkers())})
            if (bank)
                gestures.emplace_back(Brask::Ptr<QOR::Component>(bank), At<Brask::TapGestureEvent>(*bank));
    if (QOR::Area* root = scene.GetRootArea()) {
        auto swipe = std::make_shared<Brask::SwipeGestureEvent>();
        swipe->startX = 900;
        swipe->startY = 900;
        swipe->endX = 1100;
        swipe->endY = 900;
        gestures.emplace_back(Brask::Ptr<QOR::Component>(root), swipe);
    }
    return gestures;
}

double SecondsFor(QOR::State& state, const std::vector<Gesture>& gestures) {
    const auto start = std::chrono::steady_clock::now();
    for (int call = 0; call < kCalls; ++call) {
        const Gesture& g = gestures[size_t(call) % gestures.size()];
        benchmark::DoNotOptimize(state.ProcessEvent(g.first, g.second.get()));
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct Board {
    BenchSupport::DealtGame dealt{"Ann", "Bob", "Cid", "Dee"};
    Brask::Ptr<VURN::GameScene> scene;
    std::vector<Gesture> gestures;
    double inert = 0;

    // False when the deal does not reach seat 0's action phase.
    bool Ready() {
        scene = dealt.session->GetVURNGameScene();
        if (!dealt.Turn() || !scene)
            return false;
        dealt.session->SetCurrentAge(2);
        // The deal's animations end first.
        for (int frame = 0; frame < 300; ++frame)
            dealt.Frame();
        VURN::Player* seat = dealt.session->GetVURNPlayer(0);
        if (!seat || !dealt.Turn())
            return false;
        gestures = BoardGestures(*scene, *seat);
        QOR::State nothing(dealt.session.get());
        inert = SecondsFor(nothing, gestures);
        return !gestures.empty();
    }
};

void BM_RoutedGestures(benchmark::State& state) {
    static BenchSupport::GameFiles files("board-gestures");
    Board board;
    if (!board.Ready()) {
        state.SkipWithError("the deal did not reach the first action phase");
        return;
    }
    double total = 0;
    int64_t runs = 0;
    for (auto _ : state) {
        VURN::GameSession::PoliticsAndActions* turn = board.dealt.Turn();
        if (!turn) {
            state.SkipWithError("a gesture left the action phase");
            return;
        }
        total += SecondsFor(*turn, board.gestures);
        ++runs;
    }
    state.counters["vs_inert"] = board.inert > 0 ? total / double(runs) / board.inert : 0;
    state.counters["gestures"] = kCalls;
}
BENCHMARK(BM_RoutedGestures)->Unit(benchmark::kMillisecond);

void BM_SetStateUI(benchmark::State& state) {
    static BenchSupport::GameFiles files("board-stateui");
    Board board;
    if (!board.Ready()) {
        state.SkipWithError("the deal did not reach the first action phase");
        return;
    }
    VURN::GameSession::PoliticsAndActions* turn = board.dealt.Turn();
    double total = 0;
    int64_t runs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (int call = 0; call < kCalls; ++call)
            turn->SetStateUI(true);
        benchmark::ClobberMemory();
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++runs;
    }
    state.counters["vs_inert"] = board.inert > 0 ? total / double(runs) / board.inert : 0;
    state.counters["calls"] = kCalls;
}
BENCHMARK(BM_SetStateUI)->Unit(benchmark::kMillisecond);

} // namespace
