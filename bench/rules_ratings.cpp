// The recount of a mid-game civilisation's cached statistics (every
// rating, happiness, strength with the tactic's armies, production), as
// the computer opponent runs it on every search leaf; read against a bare
// loop over the 44 slots multiplying workers by card values.
#include <benchmark/benchmark.h>

#include <string>

#include "RulesBenchCatalogue.h"
#include "VURNDataLoader.h"
#include "VURNMilitary.h"
#include "VURNPlayerImage.h"

namespace {

// Twelve technologies with workers, a government, a leader, two wonders, a
// tactic, a colony and a pact: an image of the second age.
struct MidGame : RulesBench::Catalogue {
    MidGame() {
        image = new VURN::PlayerImage();
        VURN::PlayerImage& im = *image;
        develop(im,
                {"AGRICULTURE", "IRRIGATION", "BRONZE", "IRON", "PHILOSOPHY", "RELIGION", "WARRIORS", "SWORDSMEN",
                 "MOUNTED_KNIGHTS", "CROP_ROTATION", "DRAGOONS", "FIELD_GUNS"},
                2, 1);
        im.DevelopTech(civ("MONARCHY"));
        im.PlayLeader(civ("WELMAR_TEMRIC"));
        im.finishedWonders = {civ("PYRAMIDS"), civ("COLOSSEUM")};
        im.tactic = mil("CONQUISTADORS");
        im.colonies = {mil("WEALTHY_TERRITORY_1")};
        im.AddPact(mil("TRADE_ROUTES_AGREEMENT"), nullptr, nullptr, nullptr);
        im.blueBank = 8;
        im.yellowBank = 10;
    }
    ~MidGame() { image = nullptr; }

    Brask::Ptr<VURN::PlayerImage> image;
};

MidGame& midGame() {
    static MidGame game;
    return game;
}

// The floor: one pass over the slots, workers times the card's values.
void BM_BareSlotLoop(benchmark::State& state) {
    const VURN::PlayerImage& im = *midGame().image;
    for (auto _ : state) {
        int sum = 0;
        for (const VURN::TechSlot& slot : im.techSlots)
            if (slot.developed && slot.civil)
                sum += slot.workers * (slot.civil->GetScience() + slot.civil->GetCulture() +
                                       slot.civil->GetStrength() + slot.civil->GetSmiles());
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_BareSlotLoop);

void BM_RecountStats(benchmark::State& state) {
    VURN::PlayerImage& im = *midGame().image;
    for (auto _ : state) {
        im.RecountStats(false, false);
        benchmark::DoNotOptimize(im.strengthRating);
    }
}
BENCHMARK(BM_RecountStats);

void BM_StrengthRatingDetails(benchmark::State& state) {
    VURN::PlayerImage& im = *midGame().image;
    for (auto _ : state) {
        Brask::String text = im.GetStrengthRatingDetails();
        benchmark::DoNotOptimize(text.c_str());
    }
}
BENCHMARK(BM_StrengthRatingDetails);

} // namespace
