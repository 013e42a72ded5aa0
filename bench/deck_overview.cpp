// The deck overview on a dealt four-player board moved to age II with four
// prepared future events: its first opening on the military deck of the age
// (every card component of the ages so far made, positions worked out),
// against building as many bare framework cards ("vs_bare_cards"); a later
// opening on the events board; and switching through all decks of the strip
// while it is open.
#include "BenchDealtGame.h"
#include "BraskResourceManager.h"
#include "QORCard.h"
#include "VURNCardListScene.h"
#include "VURNDeck.h"
#include "VURNEventBoard.h"
#include "VURNGameScene.h"

#include <bgfx/bgfx.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

using Brask::Ptr;

namespace {

using Clock = std::chrono::steady_clock;

const int kAgeIIMilitary = VURN::CardListScene::GetDeckIndex(2, false);

double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// rom:// beside the dealt game's ram://, the no-op device and a resource
// manager, as the running program has them before a board is shown.
struct Pictures {
    Pictures() {
        s3eFileSetDrivePrefix("rom://", VURN_ROM_DIR);
        bgfx::init(bgfx::Init{});
        resources = std::make_unique<Brask::ResourceManager>();
    }
    ~Pictures() {
        resources.reset();
        bgfx::shutdown();
    }
    Pictures(const Pictures&) = delete;
    Pictures& operator=(const Pictures&) = delete;
    std::unique_ptr<Brask::ResourceManager> resources;
};

struct Board {
    Board() : files("deck-overview"), dealt({"Ann", "Bob", "Cid", "Dee"}) {
        scene = dealt.session->GetVURNGameScene();
        if (!scene || !scene->GetEventBoard() || !scene->GetCivilDeck(2) || !scene->GetMilitaryDeck(2))
            return;
        VURN::GameSession& session = *dealt.session;
        session.SetCurrentAge(2);
        scene->SetActCivilDeck(scene->GetCivilDeck(2));
        scene->SetActMilitaryDeck(scene->GetMilitaryDeck(2));
        session.SetActCivilDeck(scene->GetCivilDeck(2));
        session.SetActMilitaryDeck(scene->GetMilitaryDeck(2));
        session.SetThisPlayer(session.GetVURNPlayer(0));
        for (int seat = 0; seat < 4; ++seat) {
            Ptr<QOR::Card> taken = scene->GetMilitaryDeck(2)->TakeTopCard();
            Ptr<VURN::MilitaryCard> event(dynamic_cast<VURN::MilitaryCard*>(taken.get()));
            if (!event)
                return;
            scene->GetEventBoard()->GetFutureEvents()->AddCardToDeck(event.get(), false);
            session.GetVURNPlayer(seat)->AddToMyMilEventsInPreparedDecks(event);
        }
        ready = true;
    }
    ~Board() {
        if (list)
            dealt.game->RemoveScene(list.get(), false);
        list = nullptr;
        scene = nullptr;
    }
    void NewOverview() {
        if (list)
            dealt.game->RemoveScene(list.get(), false);
        list = new VURN::CardListScene(scene.get());
        dealt.game->AddScene(list.get());
    }
    double Open(int deck) {
        const auto start = Clock::now();
        list->SetSelectedDeck(deck);
        list->SetSceneActive(true);
        return Since(start);
    }
    // An overview opened once on the age's military deck, so that pictures
    // and atlases are loaded; false (the benchmark skipped) without a board.
    bool OpenedOnce(benchmark::State& state) {
        if (!ready) {
            state.SkipWithError("the dealt board has no age-II decks or events board");
            return false;
        }
        NewOverview();
        Open(kAgeIIMilitary);
        return true;
    }
    size_t Components() const { return list->GetMilitaryCards().size() + list->GetCivilCards().size(); }

    BenchSupport::GameFiles files;
    Pictures pictures;
    BenchSupport::DealtGame dealt;
    Ptr<VURN::GameScene> scene;
    Ptr<VURN::CardListScene> list;
    bool ready = false;
};

double BareCardsSeconds(size_t n) {
    const auto start = Clock::now();
    std::vector<Ptr<QOR::Card>> cards;
    cards.reserve(n);
    for (size_t i = 0; i < n; ++i)
        cards.push_back(Ptr<QOR::Card>(new QOR::Card()));
    benchmark::DoNotOptimize(cards.data());
    return Since(start);
}

void BM_DeckOverviewFirstOpening(benchmark::State& state) {
    Board board;
    if (!board.OpenedOnce(state))
        return;
    board.list->SetSceneActive(false);
    double opening = 0, bare = 0;
    int64_t runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        board.NewOverview();
        state.ResumeTiming();
        opening += board.Open(kAgeIIMilitary);
        state.PauseTiming();
        board.list->SetSceneActive(false);
        bare += BareCardsSeconds(board.Components());
        state.ResumeTiming();
        ++runs;
    }
    state.counters["components"] = double(board.Components());
    state.counters["vs_bare_cards"] = bare > 0 ? opening / bare : 0;
    state.counters["opening_ms"] = runs ? opening / double(runs) * 1000 : 0;
}
BENCHMARK(BM_DeckOverviewFirstOpening)->Unit(benchmark::kMillisecond);

void BM_DeckOverviewReopenOnEvents(benchmark::State& state) {
    Board board;
    if (!board.OpenedOnce(state))
        return;
    board.list->SetSceneActive(false);
    for (auto _ : state) {
        benchmark::DoNotOptimize(board.Open(VURN::CardListScene::kEventsDeck));
        state.PauseTiming();
        board.list->SetSceneActive(false);
        state.ResumeTiming();
    }
    state.counters["shown"] = double(board.list->GetMilitaryShowList().size());
}
BENCHMARK(BM_DeckOverviewReopenOnEvents)->Unit(benchmark::kMillisecond);

// One round: the events board, the military decks A-II and the civil decks A-III.
void BM_DeckOverviewSwitchDecks(benchmark::State& state) {
    Board board;
    if (!board.OpenedOnce(state))
        return;
    const int decks[] = {0, 3, 4, 5, 7, 8, 9, 10};
    for (auto _ : state)
        for (int deck : decks) {
            board.list->SetSelectedDeck(deck);
            board.list->ShowSelected();
        }
    state.counters["decks"] = double(std::size(decks));
    board.list->SetSceneActive(false);
}
BENCHMARK(BM_DeckOverviewSwitchDecks)->Unit(benchmark::kMillisecond);

} // namespace
