// Building the transaction of every legal civil action of a mid-game
// position with the log off, as the computer opponent does when it expands
// a search node, read as a ratio to copying the image once (the other
// thing it does per node; bench_rules_image_copy times the copy alone).
// The legal actions are listed once, by the rules' own predicates; the
// loop builds each one's transaction.
//
// No game session runs here: the rules read version 0 and the card row is
// the position's own list below, as the opponent's copies never read the
// live row.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <vector>

#include "RulesBenchCatalogue.h"
#include "VURNCardRow.h"
#include "VURNPlayerImagePool.h"
#include "VURNTransaction.h"

namespace {

using Build = std::function<void(VURN::PlayerImage&, VURN::Transaction*)>;

// An image of the second age with four civil actions left of seven, room in
// the hand beside four action cards, a technology and a government, and a
// card row of thirteen cards.
struct MidGame : RulesBench::Catalogue {
    MidGame() {
        image = new VURN::PlayerImage();
        VURN::PlayerImage& im = *image;
        develop(im, {"AGRICULTURE", "IRRIGATION", "BRONZE", "IRON", "PHILOSOPHY", "RELIGION", "WARRIORS", "SWORDSMEN"},
                2, 2);
        im.DevelopTech(civ("MONARCHY"));
        im.PlayLeader(civ("MENISTRAL"));
        im.finishedWonders = {civ("PYRAMIDS"), civ("SILK_ROAD")};
        for (const char* id :
             {"PATRIOTISM", "CULTURAL_HERITAGE", "RESERVES", "FRUGALITY", "CROP_ROTATION", "THEOCRACY"})
            im.AddCivilToHand(civ(id), false, -1);
        im.blueBank = 8;
        im.yellowBank = 10;
        im.freeWorkers = 2;
        im.civilActions = 4;
        im.civilActionsSpent = 3;
        im.militaryActions = 3;
        im.sciencePoints = 12;
        im.RecountFood();
        im.RecountResources();
        row = {"DEEP_SHAFT_MINING", "MOUNTED_KNIGHTS", "GREAT_WALL", "SELIVORUS", "NATURAL_SCIENCE", "CIVIC_LAW",
               "BREAKTHROUGH", "SCIENTIFIC_METHOD", "ENGINEERING_GENIUS", "RICH_LAND", "REPUBLIC",
               "PRINTING_PRESS", "ULMARID"};
        listLegalActions();
    }
    ~MidGame() { image = nullptr; }

    void listLegalActions() {
        VURN::PlayerImage& im = *image;
        for (int slot = 0; slot < (int)row.size(); ++slot) {
            VURN::Civil* card = civ(row[(size_t)slot]);
            if (!card || !im.CanTakeCivil(card) ||
                !im.CanPayCivilActions(im.GetCivilTakingCost(card, VURN::CardRow::GetSlotCostbyIndex(slot))))
                continue;
            actions.push_back([card, slot](VURN::PlayerImage& image, VURN::Transaction* t) {
                image.CardTakingTransactionPI(t, card, slot, false, false);
            });
        }
        listTechnologyActions();
        if (im.CanDoPopulationIncreasingAction(false))
            actions.push_back([](VURN::PlayerImage& image, VURN::Transaction* t) {
                image.PopulationIncreasingTransactionPI(t, nullptr, -1, false, false);
            });
        for (int index = 0; index < (int)im.civilHand.size(); ++index) {
            VURN::Civil* card = im.civilHand[(size_t)index]->civil;
            if (!card->IsAction()) {
                for (bool revolution : {false, true})
                    if ((!revolution || card->IsGovernment()) && im.CanPlayTech(card, revolution, false, false))
                        actions.push_back([card, revolution](VURN::PlayerImage& image, VURN::Transaction* t) {
                            image.TechPlayingTransactionPI(t, card, revolution, nullptr, -1, false, false);
                        });
                continue;
            }
            if (!im.CanPlayAction(card, index, false))
                continue;
            if (card->GetActionType() == VURN::CivilConsts::AT_POP_KEEP) {
                actions.push_back([card, index](VURN::PlayerImage& image, VURN::Transaction* t) {
                    image.PopulationIncreasingTransactionPI(t, card, index, false, false);
                });
                continue;
            }
            const int variants = card->GetActionType() == VURN::CivilConsts::AT_RESERVES ? 2 : 1;
            for (int variant = 0; variant < variants; ++variant)
                actions.push_back([card, index, variant](VURN::PlayerImage& image, VURN::Transaction* t) {
                    image.InstantActionCardTransactionPI(t, card, index, false, variant);
                });
        }
    }

    // Building, upgrading (to any higher age of the same type) and destroying.
    void listTechnologyActions() {
        VURN::PlayerImage& im = *image;
        for (int type = 0; type < VURN::PlayerImage::kTechTypes; ++type)
            for (int age = 0; age < VURN::PlayerImage::kAges; ++age) {
                const VURN::TechSlot& slot = im.GetSlot(type, age);
                VURN::Civil* card = slot.civil;
                if (!slot.developed || !card)
                    continue;
                if (im.CanBuildTech(card, false))
                    actions.push_back([card](VURN::PlayerImage& image, VURN::Transaction* t) {
                        image.BuildingTransactionPI(t, card, nullptr, -1, false, false, false);
                    });
                for (int higher = age + 1; higher < VURN::PlayerImage::kAges; ++higher) {
                    const VURN::TechSlot& to = im.GetSlot(type, higher);
                    VURN::Civil* target = to.civil;
                    if (to.developed && target && im.CanUpgradeTech(card, target, false))
                        actions.push_back([card, target](VURN::PlayerImage& image, VURN::Transaction* t) {
                            image.UpgradingTransactionPI(t, card, target, nullptr, -1, false, false, false);
                        });
                }
                if (im.CanDestroyTech(card))
                    actions.push_back([card](VURN::PlayerImage& image, VURN::Transaction* t) {
                        image.DestroyingTransactionPI(t, card, false);
                    });
            }
    }

    Brask::Ptr<VURN::PlayerImage> image;
    std::vector<const char*> row;
    std::vector<Build> actions;
};

MidGame& midGame() {
    static MidGame game;
    return game;
}

// One iteration builds every legal civil action's transaction once; the
// counter "ratioToCopy" is that time over the time of one image copy.
void BM_AllCivilActionsLogOff(benchmark::State& state) {
    MidGame& game = midGame();
    VURN::PlayerImage& im = *game.image;
    size_t atomics = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        for (const Build& build : game.actions) {
            Brask::Ptr<VURN::Transaction> t(new VURN::Transaction());
            build(im, t.get());
            atomics += t->atomics.size();
            benchmark::DoNotOptimize(t.get());
        }
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    const double perIteration = elapsed.count() / (double)state.iterations();
    state.counters["actions"] = (double)game.actions.size();
    state.counters["atomicsPerIteration"] = (double)atomics / (double)state.iterations();
    state.counters["ratioToCopy"] = perIteration / RulesBench::SecondsPerCopy(im);
}
BENCHMARK(BM_AllCivilActionsLogOff);

} // namespace
