// Copying a mid-game rules image, as the computer opponent does at every
// search node: a constructed copy and a copy into an image reused from the
// pool, each to be read against a plain memcpy of sizeof(PlayerImage); and
// carrying a 20-change transaction out on a pool copy.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>

#include "RulesBenchCatalogue.h"
#include "VURNDataLoader.h"
#include "VURNImageAtomicExecutor.h"
#include "VURNMilitary.h"
#include "VURNPlayerImagePool.h"
#include "VURNTransaction.h"

namespace {

// The catalogue and a mid-game image: 8 military cards, 3 decisions, 2 pacts.
struct MidGame : RulesBench::Catalogue {
    MidGame() {
        image = new VURN::PlayerImage();
        VURN::PlayerImage& im = *image;
        develop(im, {"AGRICULTURE", "IRRIGATION", "BRONZE", "IRON", "PHILOSOPHY", "RELIGION", "WARRIORS", "SWORDSMEN"},
                2, 1);
        im.DevelopTech(civ("MONARCHY"));
        im.PlayLeader(civ("PANDRO"));
        im.StartBuildingWonder(civ("COLOSSUS"));
        im.finishedWonders = {civ("PYRAMIDS"), civ("SILK_ROAD")};
        // RICH_LAND here and RAID_1 below are added first to their hands, and the 20-change
        // transaction names both with index 0; reorder either list and those indices must follow.
        for (const char* id : {"RICH_LAND", "ENGINEERING_GENIUS", "IRON", "CROP_ROTATION", "TAJ_MAHAL"})
            im.AddCivilToHand(civ(id), false, -1);
        for (const char* id : {"RAID_1", "RAID_2", "LEGION", "FIGHTING_BAND", "DEFENCE_COLONISATION_1",
                               "DEFENCE_COLONISATION_2", "FERTILE_TERRITORY_1", "WAR_OVER_CULTURE"})
            im.AddMilToHand(mil(id), -1);
        im.colonies = {mil("WEALTHY_TERRITORY_1")};
        im.AddPact(mil("OPEN_BORDERS_AGREEMENT"), nullptr, nullptr, nullptr);
        im.AddPact(mil("TRADE_ROUTES_AGREEMENT"), nullptr, nullptr, nullptr);
        // Two of these pair a kind with a card, the middle one a card with two numbers, so the
        // copies carry decisions made by both constructors.
        im.AddUnresolvedAction(new VURN::UnresolvedAction(VURN::UnresolvedAction::Aggression, mil("RAID_2")));
        im.AddUnresolvedAction(new VURN::UnresolvedAction(mil("RATS"), 2, 3));
        im.AddUnresolvedAction(new VURN::UnresolvedAction(VURN::UnresolvedAction::War, mil("WAR_OVER_TERRITORY")));
        im.blueBank = 8;
        im.yellowBank = 10;
        im.freeWorkers = 2;
        im.culturePoints = 40;
        im.sciencePoints = 9;
    }
    // Lets the image go while the Catalogue base, which supplied its cards, still stands.
    ~MidGame() { image = nullptr; }

    Brask::Ptr<VURN::PlayerImage> image;
};

// Built on the first call and shared by the benchmarks after it, so the set-up falls outside the
// timed loops. No benchmark may alter the image, as later ones copy it.
MidGame& midGame() {
    static MidGame game;
    return game;
}

// The floor for the copies: sizeof counts the object's own bytes, not heap memory its members may
// point to.
void BM_MemcpyOfImageSize(benchmark::State& state) {
    const size_t size = sizeof(VURN::PlayerImage);
    std::unique_ptr<char[]> from(new char[size]), to(new char[size]);
    std::memset(from.get(), 1, size);
    for (auto _ : state) {
        std::memcpy(to.get(), from.get(), size);
        benchmark::DoNotOptimize(to.get());
        benchmark::ClobberMemory();
    }
    state.counters["bytes"] = (double)size;
}
BENCHMARK(BM_MemcpyOfImageSize);

void BM_ConstructedCopy(benchmark::State& state) {
    const VURN::PlayerImage& source = *midGame().image;
    for (auto _ : state) {
        // The copy is dropped at the end of each pass, so the figure covers allocation, copying
        // and release together.
        Brask::Ptr<VURN::PlayerImage> copy(new VURN::PlayerImage(source));
        benchmark::DoNotOptimize(copy.get());
    }
}
BENCHMARK(BM_ConstructedCopy);

void BM_PoolCopy(benchmark::State& state) {
    const VURN::PlayerImage& source = *midGame().image;
    // Lives outside the loop so that an image released in one pass can serve the next; a pool made
    // per pass would have nothing returned to it.
    VURN::PlayerImagePool pool;
    for (auto _ : state) {
        Brask::Ptr<VURN::PlayerImage> copy = pool.GetPlayerImageCopy(&source);
        benchmark::DoNotOptimize(copy.get());
        pool.ReleasePlayerImage(copy);
    }
}
BENCHMARK(BM_PoolCopy);

// A pool copy and a typical action's 20 changes carried out on it.
void BM_PoolCopyAndTwentyChanges(benchmark::State& state) {
    MidGame& game = midGame();
    const VURN::PlayerImage& source = *game.image;
    // Built once and replayed on a new copy each pass. The changes are matched to MidGame: its
    // image has 9 science points before the -5, PANDRO as leader and COLOSSUS under construction
    // for the wonder step.
    Brask::Ptr<VURN::Transaction> t(new VURN::Transaction());
    t->AddTakeCard(game.civ("CROP_ROTATION"), 4);
    t->AddSpendCivilActions(2);
    t->AddPlayActionCard(game.civ("RICH_LAND"), 0);
    t->AddPlayTech(game.civ("IRON"));
    t->AddChangeScience(-5, true);
    t->AddChangeBlueTokensMine(0, -1);
    t->AddChangeBlueTokensMine(1, -1);
    t->AddChangeBlueTokensFarm(1, 1);
    t->AddChangeCardYellowTokens(game.civ("BRONZE"), 1);
    t->AddChangeCulture(3);
    t->AddChangePopulation(1);
    t->AddCountPlayedTech();
    t->AddWonderBuild(1);
    t->AddUsedSelivorus();
    t->AddChangeMilitaryResources(1);
    t->AddCreateUnresolvedAction(game.mil("RATS"), 0, -1, false);
    t->AddSimpleAction(VURN::Atomic::ANextStepUnresolvedAction);
    t->AddChangeTotalProducedResources(-2);
    t->AddDiscardMilitaryCard(game.mil("RAID_1"), 0, false);
    t->AddLeaderTaken(game.civ("PANDRO"));
    VURN::PlayerImagePool pool;
    VURN::ImageAtomicExecutor executor(nullptr);
    for (auto _ : state) {
        Brask::Ptr<VURN::PlayerImage> copy = pool.GetPlayerImageCopy(&source);
        // Works on the copy, never the source; otherwise the changes would pile up pass after pass
        // and reach the other benchmarks through midGame().
        executor.Perform(*t, *copy, true, false);
        benchmark::DoNotOptimize(copy->culturePoints);
        pool.ReleasePlayerImage(copy);
    }
    // Taken from the transaction, so the figure follows when Add calls above are put in or taken
    // out.
    state.counters["changes"] = (double)t->atomics.size();
}
BENCHMARK(BM_PoolCopyAndTwentyChanges);

} // namespace
