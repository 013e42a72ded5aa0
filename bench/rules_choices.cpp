// Building the choice list of a decision on a copy with the texts off, as
// the computer opponent does for every decision node it expands, read as a
// ratio to copying the image once: the civil-life event (every technology
// in hand and every building slot) and a shortage (trial gains of each
// split of food and resources).
//
// No game session runs here: the rules read version 0.
#include <benchmark/benchmark.h>

#include <chrono>

#include "RulesBenchCatalogue.h"
#include "VURNPlayerImagePool.h"

namespace {

// An image of the second age with technologies, a government and action
// cards in hand, and a bank too small for the whole shortage offered.
struct Position : RulesBench::Catalogue {
    Position() {
        image = new VURN::PlayerImage();
        VURN::PlayerImage& im = *image;
        develop(im, {"AGRICULTURE", "IRRIGATION", "BRONZE", "IRON", "PHILOSOPHY", "RELIGION", "PRINTING_PRESS",
                     "STAGECRAFT", "WARRIORS", "SWORDSMEN"},
                2, 1);
        im.DevelopTech(civ("MONARCHY"));
        for (const char* id : {"REPUBLIC", "CROP_ROTATION", "CARTOGRAPHY", "PATRIOTISM", "SCIENTIFIC_METHOD"})
            im.AddCivilToHand(civ(id), false, -1);
        im.blueBank = 3;
        im.yellowBank = 8;
        im.freeWorkers = 2;
        im.sciencePoints = 9;
        im.RecountFood();
        im.RecountResources();
    }
    ~Position() { image = nullptr; }

    // A copy of the image whose current decision is the action.
    Brask::Ptr<VURN::PlayerImage> deciding(VURN::UnresolvedAction* action) const {
        Brask::Ptr<VURN::PlayerImage> copy(new VURN::PlayerImage(*image));
        copy->AddUnresolvedActionToFront(action);
        return copy;
    }

    Brask::Ptr<VURN::PlayerImage> image;
};

Position& position() {
    static Position p;
    return p;
}

// One iteration builds the list once; "ratioToCopy" is that time over one image copy.
void runChoices(benchmark::State& state, VURN::UnresolvedAction* action) {
    Position& p = position();
    Brask::Ptr<VURN::PlayerImage> copy = p.deciding(action);
    size_t choices = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        copy->CreateEventChoices(nullptr, false);
        choices = copy->eventChoices.size();
        benchmark::DoNotOptimize(copy->eventChoices.data());
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    state.counters["choices"] = (double)choices;
    state.counters["ratioToCopy"] = elapsed.count() / (double)state.iterations() / RulesBench::SecondsPerCopy(*p.image);
}

void BM_CivilLifeChoices(benchmark::State& state) {
    runChoices(state, new VURN::UnresolvedAction(VURN::UnresolvedAction::MilitaryCardDecision,
                                                 position().mil("DEVELOPMENT_OF_CIVIL_LIFE")));
}
BENCHMARK(BM_CivilLifeChoices);

void BM_ShortageChoices(benchmark::State& state) {
    runChoices(state, new VURN::UnresolvedAction(position().mil("PLUNDER_2"), 3, 3));
}
BENCHMARK(BM_ShortageChoices);

} // namespace
