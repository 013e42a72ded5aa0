// Reading card definitions from a catalogue tree, composing the decks of an
// age for a four-player game, and performing and undoing a transaction.
#include <benchmark/benchmark.h>

#include "QOREventSession.h"
#include "QORGame.h"
#include "VURNDataLoader.h"
#include "VURNPlayer.h"

namespace {

// Each benchmark builds its inputs before its timing loop, so the loops measure work on ready-made
// data. The two catalogue benchmarks feed the same synthetic civil and military trees to a data
// loader: one times the parsing itself, the other parses once and then starts a session and draws
// both decks from that loader. The transaction benchmark needs neither game nor catalogue, only a
// player.
const char* const kKinds[] = {"farm", "mine", "lab", "temple", "inf", "cav", "A", "G", "P", "W"};

// A catalogue of the real one's size: 40 cards per age and kind mix.
Brask::Ptr<Brask::Config> makeCatalogue(bool military) {
    Brask::Ptr<Brask::Config> items(new Brask::ConfigSequence());
    for (int age = 0; age < 4; ++age) {
        for (int i = 0; i < 40; ++i) {
            Brask::Ptr<Brask::ConfigMapping> item(new Brask::ConfigMapping());
            item->Add("id", new Brask::ConfigScalar(Brask::String::Format("CARD_%d_%d", age, i)));
            item->Add("age", new Brask::ConfigScalar(age));
            if (military) {
                // Every third card is an "A", so i = 0, 3, up to 39 gives 14 of them per age and
                // 26 of "E".
                item->Add("type", new Brask::ConfigScalar(i % 3 ? "E" : "A"));
                item->Add("count", new Brask::ConfigScalar("2+1"));
            } else {
                // Ten kinds over 40 cards puts each kind in every age four times.
                item->Add("type", new Brask::ConfigScalar(kKinds[i % 10]));
                Brask::Ptr<Brask::ConfigSequence> counts(new Brask::ConfigSequence());
                for (const char* count : {"1", "1+1", "2"})
                    counts->Add(new Brask::ConfigScalar(count));
                item->Add("count", counts.get());
                // Matches i = 0, 7, 14, 21, 28 and 35, six cards per age; the other cards have no
                // "status" key at all.
                if (i % 7 == 0)
                    item->Add("status", new Brask::ConfigScalar("p"));
            }
            // The cast holds because items was created as a ConfigSequence above.
            static_cast<Brask::ConfigSequence*>(items.get())->Add(item.get());
        }
    }
    return items;
}

class BenchGame : public QOR::Game {
public:
    void InitVirtualScreen(Brask::VirtualScreen&) override {}
    Brask::QORApp GetGameID() const override { return Brask::QOR_APP_1; }
    void OnNetClientFailed() override {}
};

void BM_ReadCatalogue(benchmark::State& state) {
    auto civil = makeCatalogue(false);
    auto military = makeCatalogue(true);
    for (auto _ : state) {
        // A new loader each time keeps cards from piling up between iterations; its construction
        // is timed too.
        Brask::Ptr<VURN::DataLoader> loader(new VURN::DataLoader());
        loader->AddCivilsFromConfig(*civil);
        loader->AddMilitaryFromConfig(*military);
        benchmark::DoNotOptimize(loader->GetCivils().size());
    }
}
BENCHMARK(BM_ReadCatalogue);

void BM_ComposeAgeDecks(benchmark::State& state) {
    Brask::Ptr<BenchGame> game(new BenchGame());
    Brask::Ptr<VURN::DataLoader> loader(new VURN::DataLoader());
    VURN::DataLoader::_instance = loader.get();
    loader->AddCivilsFromConfig(*makeCatalogue(false));
    loader->AddMilitaryFromConfig(*makeCatalogue(true));
    Brask::Ptr<VURN::SessionConfig> config(new VURN::SessionConfig());
    config->version = 300;
    for (auto _ : state) {
        Brask::Ptr<VURN::GameSession> session(new VURN::GameSession(game.get()));
        // The session is installed in the game before it starts, and taken out again at the end of
        // the iteration, so session setup counts in the measured time along with the decks.
        game->changeGameSession(Brask::Ptr<Brask::GameSession>(session.get()), true);
        session->StartFromConfig(config);
        auto civil = loader->GetCivDeck(1, 4, VURN::GameSession::CS_MIX, nullptr);
        auto military = loader->GetMilDeck(1, 4, VURN::GameSession::CS_MIX);
        benchmark::DoNotOptimize(civil->GetCardsCount() + military->GetCardsCount());
        game->changeGameSession(nullptr, true);
    }
    // The static outlives this function, while the loader is local to it.
    VURN::DataLoader::_instance = nullptr;
}
BENCHMARK(BM_ComposeAgeDecks);

void BM_PerformAndUndo(benchmark::State& state) {
    Brask::Ptr<VURN::Player> seat(new VURN::Player());
    for (auto _ : state) {
        Brask::Ptr<VURN::Transaction> t(new VURN::Transaction());
        for (int i = 0; i < 8; ++i) {
            // Over i = 0 to 7 the science changes run from -4 to 3 and sum to -4; the culture
            // changes mirror them and sum to 4.
            t->AddChangeScience(i - 4, false);
            t->AddChangeCulture(4 - i);
        }
        t->LogMsg("line");
        seat->PerformTransaction(t.get());
        seat->UndoLastTransaction();
        // The iteration ends with the transaction applied again, not undone.
        seat->RedoTransaction();
    }
    seat->ClearTransactionsForUndoRedo();
}
BENCHMARK(BM_PerformAndUndo);

} // namespace
