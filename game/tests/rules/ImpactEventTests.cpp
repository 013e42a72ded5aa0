// The culture age III impact events give each playing seat.
#include <gtest/gtest.h>

#include "RulesTestChecks.h"

#include <map>

using VURN::PlayerImage;
using namespace VURNTest;

namespace {

// A missing seat is reported as a failure of its own, because the returned 0 is also a valid
// result and could let a comparison pass.
int valueOf(const std::map<VURN::Player*, int>& values, VURN::Player* seat) {
    const auto found = values.find(seat);
    if (found != values.end())
        return found->second;
    ADD_FAILURE() << "the seat has no value";
    return 0;
}

// A yellow bank whose population needs that many happy faces.
int bankNeeding(int smiles) {
    // Searches the rule itself for the smallest fitting bank, so the tests need no copy of its
    // thresholds.
    for (int yellow = 0; yellow <= 24; ++yellow)
        if (PlayerImage::GetSmilesNeededByPopulation(yellow) == smiles)
            return yellow;
    ADD_FAILURE() << "no bank needs " << smiles;
    return 0;
}

} // namespace

TEST(ImpactEvent, PopulationCountsWorkersBeyondTen) {
    for (int workers : {10, 11, 14}) {
        RulesWorld world;
        PlayerImage& im = world.Image(0);
        im.happyFaces = 8;
        im.yellowBank = bankNeeding(0);
        // The free workers fill up the difference between the wanted population and the people
        // already placed in slots.
        im.freeWorkers = workers - im.GetPeopleInTechSlotsCount(0, PlayerImage::kSlotCount);
        auto values = world.session->EvaluateAge3Event(world.Mil("IMPACT_OF_POPULATION"), false);
        EXPECT_EQ(values.size(), 2u);
        // Ten workers give 0, 11 give 2 and 14 give 8: two culture for each worker above ten.
        EXPECT_EQ(valueOf(values, world.Seat(0)), workers <= 10 ? 0 : 2 * workers - 20) << workers;
    }
}

TEST(ImpactEvent, HappinessCanCostCultureButNeverBelowZero) {
    RulesWorld world;
    PlayerImage& im = world.Image(0);
    im.happyFaces = 0;
    im.yellowBank = bankNeeding(2);
    im.culturePoints = 3;
    const std::string before = AllImages(world);
    auto preview = world.session->EvaluateAge3Event(world.Mil("IMPACT_OF_HAPPINESS"), false);
    // With 0 faces where 2 are needed, the value is -4. The false makes this a preview that
    // changes no image and writes no statistics.
    EXPECT_EQ(valueOf(preview, world.Seat(0)), -4);
    EXPECT_EQ(AllImages(world), before);
    EXPECT_TRUE(world.session->GetStats()->GetItems().empty());
    // Now the value is applied: 3 - 4 would be -1, but culture stops at 0.
    world.session->EvaluateAge3Event(world.Mil("IMPACT_OF_HAPPINESS"), true);
    EXPECT_EQ(im.culturePoints, 0);
    EXPECT_EQ(world.session->GetStats()->GetItems().size(), 2u);
}

TEST(ImpactEvent, RankedMeasuresBreakTiesByTurnOrder) {
    RulesWorld world(300, nullptr, 3);
    world.Image(0).strengthRating = 4;
    world.Image(1).strengthRating = 4;
    world.Image(2).strengthRating = 9;
    // Seats 0 and 1 tie at 4, so the turn player decides which of them ranks second.
    world.session->SetTurnPlayer(world.Seat(1));
    auto values = world.session->EvaluateAge3Event(world.Mil("IMPACT_OF_STRENGTH"), false);
    EXPECT_EQ(valueOf(values, world.Seat(2)), 14);
    // Seat 1 is the turn player itself, nearer than seat 0.
    EXPECT_EQ(valueOf(values, world.Seat(1)), 7);
    EXPECT_EQ(valueOf(values, world.Seat(0)), 0);
}

TEST(ImpactEvent, TheMultiplierScalesAndASharedTopWinsNoFeat) {
    RulesWorld world(300, "{impactMultiplier: 2}");
    for (int seat : {0, 1})
        world.Image(seat).AddColony(world.Mil("WEALTHY_TERRITORY_1"), -1);
    auto values = world.session->EvaluateAge3Event(world.Mil("IMPACT_OF_COLONIES"), true);
    EXPECT_EQ(valueOf(values, world.Seat(0)), 6);
    EXPECT_EQ(world.Image(1).culturePoints, 6);
    // Both seats reach 6, and a shared first place does not earn the feat.
    EXPECT_FALSE(world.Seat(0)->HasFeat("populationMatters"));
    // A card that is no impact event gives an empty map, not zeros per seat.
    EXPECT_TRUE(world.session->EvaluateAge3Event(world.Mil("RATS"), true).empty());
}

TEST(ImpactEvent, GovernmentSubtractsExtraMilitaryActionsFrom454) {
    // The versions on both sides of the change: the one extra military action is subtracted at 454
    // but not at 453.
    for (int version : {453, 454}) {
        RulesWorld world(version);
        PlayerImage& im = world.Image(0);
        im.extraMilitaryActions = 1;
        auto values = world.session->EvaluateAge3Event(world.Mil("IMPACT_OF_GOVERNMENT"), false);
        EXPECT_EQ(valueOf(values, world.Seat(0)),
                  im.GetMilitaryActionsTotal() + 2 * im.GetCivilActionsTotal() - (version >= 454 ? 1 : 0));
    }
}
