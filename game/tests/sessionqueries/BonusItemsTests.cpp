// The statistics items that explain production bonuses: which rows fire in
// which age, how much of a bonus a shortfall leaves, the sign of a shared
// tactic, the culture a pact really took, whose items they are, and the
// running colony totals they raise.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StatsItems.h"
#include "VURNRulesTestWorld.h"

using QueriesTest::Bodies;
using Strings = std::vector<std::string>;

namespace {

// Every bonus family of one seat, in the order the upkeep and the snapshot write them.
Strings AllBonusItems(VURNTest::RulesWorld& world, int seat, int shortfall) {
    VURN::GameStats& stats = *world.session->GetStats();
    const size_t from = stats.GetItems().size();
    VURN::PlayerImage* image = &world.Image(seat);
    world.session->BonusStatesForScienceProd(image, false);
    world.session->BonusStatesForCultureProd(image);
    world.session->BonusStatesForFoodProd(image, shortfall);
    world.session->BonusStatesForResourcesProd(image, shortfall);
    return Bodies(stats, from);
}

} // namespace

TEST(BonusItems, RomanRoadsNamesTheProductionOfEachAge) {
    struct Case {
        int age;
        Strings expected;
    } cases[] = {
        {0, {}},
        {1, {"RR_RES 1 1"}},
        {2, {"RR_SCI 1"}},
        {3, {"RR_CULT 1"}},
    };
    for (const Case& c : cases) {
        VURNTest::RulesWorld world;
        world.Image(0).finishedWonders.push_back(world.Civ("ROMAN_ROADS"));
        world.session->SetCurrentAge(c.age);
        EXPECT_EQ(AllBonusItems(world, 0, 0), c.expected) << "age " << c.age;
    }
}

TEST(BonusItems, ShortfallLeavesOnlyThePartOfTheBonusThatTookEffect) {
    VURNTest::RulesWorld world;
    VURN::PlayerImage& im = world.Image(0);
    im.PlayLeader(world.Civ("VIRANDA"));
    for (const char* id : {"IRRIGATION", "PHILOSOPHY", "SWORDSMEN", "PYRAMIDS"})
        im.AddCivilToHand(world.Civ(id), false, -1);
    world.session->SetCurrentAge(1);
    VURN::GameStats& stats = *world.session->GetStats();
    world.session->BonusStatesForFoodProd(&im, 1);
    world.session->BonusStatesForResourcesProd(&im, 0);
    world.session->BonusStatesForResourcesProd(&im, 3);
    EXPECT_EQ(Bodies(stats), (Strings{"VIR_FOOD 1 0", "VIR_RES 1 1", "VIR_RES 1 0"}));

    // A leader still in hand gives nothing.
    VURNTest::RulesWorld inHand;
    inHand.Image(0).AddCivilToHand(inHand.Civ("VIRANDA"), false, -1);
    EXPECT_TRUE(AllBonusItems(inHand, 0, 0).empty());
}

TEST(BonusItems, KeldornWritesASharedTacticAsANegativeId) {
    for (bool shared : {false, true}) {
        VURNTest::RulesWorld world;
        VURN::PlayerImage& im = world.Image(0);
        im.PlayLeader(world.Civ("KELDORN"));
        world.Develop(0, "WARRIORS", 3);
        im.PlayTactic(world.Mil("LEGION"), shared);
        const int id = world.Mil("LEGION")->GetStatId();
        const std::string expected = "KEL_CULT 1 " + std::to_string(shared ? -id : id);
        EXPECT_EQ(AllBonusItems(world, 0, 0), (Strings{expected})) << shared;
    }
}

TEST(BonusItems, PactsWriteTheCultureTheyReallyTook) {
    // Seat 0 has 1 bonus culture; as side B of the pact its rating is 0,
    // which without the pact would be 1: the pact took only 1.
    VURNTest::RulesWorld world(300, nullptr, 2, {"{bonusCulture: 1}"});
    for (int seat : {0, 1})
        world.Image(seat).AddPact(world.Mil("LOSS_OF_SOVEREIGNITY"), world.Seat(1), world.Seat(0), world.Seat(1));
    EXPECT_EQ(AllBonusItems(world, 0, 0), (Strings{"PC_LOS_C -2 -1"}));
    EXPECT_EQ(world.Seat(0)->GetCultureBonus(), 1);
    EXPECT_EQ(AllBonusItems(world, 1, 0), (Strings{"PC_LOS_C 2 2"}));

    // With enough culture of its own the pact takes its full 2.
    world.Seat(0)->SetCultureBonus(5);
    EXPECT_EQ(AllBonusItems(world, 0, 0), (Strings{"PC_LOS_C -2 -2"}));
}

TEST(BonusItems, ItemsBelongToTheSeatAndRaiseTheColonyTotalsEachTime) {
    VURNTest::RulesWorld world;
    VURN::PlayerImage& im = world.Image(1);
    im.PlayLeader(world.Civ("TRAVO_VOSKER"));
    im.colonies.push_back(world.Mil("INHABITED_TERRITORY_1"));
    im.colonies.push_back(world.Mil("FERTILE_TERRITORY_1"));
    VURN::GameStats& stats = *world.session->GetStats();
    world.session->BonusStatesForCultureProd(&im);
    world.session->BonusStatesForCultureProd(&im);
    ASSERT_EQ(stats.GetItems().size(), 2u);
    for (const auto& item : stats.GetItems()) {
        EXPECT_EQ(QueriesTest::Body(QueriesTest::Line(*item)), "VOSKER_CULT 3");
        EXPECT_EQ(QueriesTest::ItemPlayer(QueriesTest::Line(*item)), 1);
    }
    EXPECT_EQ(world.Seat(1)->GetColonyCulture(), 6);
    EXPECT_EQ(world.Seat(0)->GetColonyCulture(), 0);
}
