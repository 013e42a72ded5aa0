// The read-only questions of a civilisation and the pact and wonder changes.
#include <gtest/gtest.h>

#include "VURNMilitary.h"
#include "VURNRulesTestWorld.h"

using VURN::CivilConsts;
using VURN::PlayerImage;

namespace {

TEST(Queries, TechnologyLevelsCountMannedAndDevelopedSlots) {
    VURNTest::RulesWorld world;
    PlayerImage& im = world.Image(0);
    // The number passed to Develop is the count of workers placed on the card. Here two workers
    // stand on an age-0 farm, so the best farm level is 0, which differs from the -1 given for a
    // type with nothing developed.
    world.Develop(0, "AGRICULTURE", 2);
    EXPECT_EQ(im.GetBestTechLevel(CivilConsts::TT_FARM), 0);
    world.Develop(0, "IRRIGATION", 1);
    world.Develop(0, "CROP_ROTATION", 0);
    // GetBestTechLevel looks at farms with at least one worker, so IRRIGATION with one worker
    // gives 1. CROP_ROTATION stands empty at level 2 and shows up just in the variant that
    // includes empty slots.
    EXPECT_EQ(im.GetBestTechLevel(CivilConsts::TT_FARM), 1);
    EXPECT_EQ(im.GetBestTechLevelIncludingEmpty(CivilConsts::TT_FARM), 2);
    EXPECT_EQ(im.GetBestTechLevelIncludingEmpty(CivilConsts::TT_ARENA), -1);
    // People are summed over the farm slots: 2 + 1 + 0 = 3. The level total weighs each worker by
    // the level of its card instead: 2 * 0 + 1 * 1 + 0 * 2 = 1.
    EXPECT_EQ(im.GetPeopleInTech(CivilConsts::TT_FARM), 3);
    EXPECT_EQ(im.GetTotalBuildingsLevelByType(CivilConsts::TT_FARM), 1);
    world.Develop(0, "WARRIORS", 2);
    world.Develop(0, "SWORDSMEN", 1);
    world.Develop(0, "PHILOSOPHY", 1);
    // Units follow the same two sums as farms: 2 + 1 workers make 3 units, and 2 * 0 + 1 * 1 makes
    // a total level of 1. PHILOSOPHY enters neither sum but is the one urban building.
    EXPECT_EQ(im.GetAllUnitsCount(), 3);
    EXPECT_EQ(im.GetTotalLevelOfUnits(), 1);
    EXPECT_EQ(im.GetAllUrbanBuildingsCount(), 1);
    EXPECT_EQ(im.GetAllProdBuildingsCount(), 3);
    // WARRIORS and SWORDSMEN are two cards of one unit type, so the number of types stays 1.
    EXPECT_EQ(im.CountUnitTypes(), 1);
    // An undeveloped slot counts no people even with workers left on it.
    im.RemoveTech(world.Civ("IRRIGATION"));
    EXPECT_EQ(im.GetPeopleInTech(CivilConsts::TT_FARM), 2);
    // Asking for the slot of a null card is allowed and yields null, so a caller may pass on a
    // card it did not find.
    EXPECT_EQ(im.GetCorrespondingSlot(nullptr), nullptr);
}

TEST(Queries, WondersLeadersAndTheSmallLeaderTests) {
    VURNTest::RulesWorld world;
    PlayerImage& im = world.Image(0);
    // The list is filled directly, without playing the wonders, so just the queries on it are
    // under test. The basilica goes in under an id ending in _2, which HasBasilica has to accept
    // as well.
    im.finishedWonders = {world.Civ("PYRAMIDS"), world.Civ("ST_PETERS_BASILICA_2")};
    im.StartBuildingWonder(world.Civ("COLOSSUS"));
    // The total takes in the wonder still being built: two finished plus COLOSSUS make 3.
    // HasAWonder below does not accept COLOSSUS while it is unfinished.
    EXPECT_EQ(im.GetTotalWondersCount(), 3);
    EXPECT_TRUE(im.HasBasilica());
    EXPECT_TRUE(im.HasThisFinishedWonder(world.Civ("PYRAMIDS")));
    EXPECT_FALSE(im.HasAWonder("COLOSSUS"));
    // Each row pairs a leader card with the member function that should recognise it. Some ids
    // carry the _2 ending and some do not, since the functions have to know the leader under the
    // id given here.
    struct Case {
        const char* leader;
        bool (PlayerImage::*test)() const;
    } cases[] = {
        {"TOSSIVERNO_2", &PlayerImage::HasTossiverno},   {"GERWIN_ORVANDELL", &PlayerImage::HasOrvandell},
        {"VELTRIN_MORIANDO_TULMER_2", &PlayerImage::HasTulmer}, {"CORVAN_QUARVIN", &PlayerImage::HasQuarvin},
        {"ROSTAVEL_MORTHALEN_2", &PlayerImage::HasRostavel}, {"SOLVARI_BELCARO", &PlayerImage::HasBelcaro},
        {"SELIVORUS_2", &PlayerImage::HasSelivorus},
    };
    for (const Case& c : cases) {
        // The leader of the previous row is removed first, so each function is seen to answer
        // false before its own leader is played and true afterwards.
        im.RemoveLeader();
        EXPECT_FALSE((im.*c.test)()) << c.leader;
        im.PlayLeader(world.Civ(c.leader));
        EXPECT_TRUE((im.*c.test)()) << c.leader;
    }
    im.PlayLeader(world.Civ("USKAVEL"));
    // The leader's ability depends on the card as well as on the leader: PHILOSOPHY qualifies and
    // RELIGION does not. Once uskavelUsed is set, even the qualifying card is refused.
    EXPECT_TRUE(im.CanUseUskavelFor(world.Civ("PHILOSOPHY")));
    EXPECT_FALSE(im.CanUseUskavelFor(world.Civ("RELIGION")));
    im.uskavelUsed = true;
    EXPECT_FALSE(im.CanUseUskavelFor(world.Civ("PHILOSOPHY")));
}

// The cards are taken from the strongest down, one for each action. With three actions the defence
// cards give 6 + 4 + 2 = 12, and a fourth action adds the age-0 card as 1, making 13. With
// anyCardCounts an age-III raid is worth 6 like the defence card of its age, without it just 1.
TEST(Queries, MaximumDefenceUsesTheStrongestCardsTheActionsAllow) {
    struct Case {
        int actions;
        bool anyCardCounts;
        const char* top;
        int expected;
    } cases[] = {
        {3, true, "DEFENCE_COLONISATION_3", 12},
        {4, true, "DEFENCE_COLONISATION_3", 13},
        // Actions fallen below zero allow no card at all.
        {0, true, "DEFENCE_COLONISATION_3", 0},
        {-1, true, "DEFENCE_COLONISATION_3", 0},
        // An aggression of age III counts only in the last step, as 1.
        {4, false, "RAID_3", 4 + 2 + 1 + 1},
        {4, true, "RAID_3", 6 + 4 + 2 + 1},
    };
    for (const Case& c : cases) {
        VURNTest::RulesWorld world;
        PlayerImage& im = world.Image(0);
        for (const char* id : {c.top, "DEFENCE_COLONISATION_2", "DEFENCE_COLONISATION_1", "DEVELOPMENT_OF_SETTLEMENT"})
            im.AddMilToHand(world.Mil(id), -1);
        // The last 1 in the expected sums rests on this card being of age 0, so the test stops
        // here if the card data says otherwise.
        ASSERT_EQ(world.Mil("DEVELOPMENT_OF_SETTLEMENT")->GetAge(), 0);
        // The actions are split into remaining and spent ones because the limit is their sum. With
        // c.actions at 4 there are 3 left and 1 spent, and still four cards count.
        im.militaryActions = c.actions - 1;
        im.militaryActionsSpent = 1;
        EXPECT_EQ(im.GetMaximumDefenseFromCards(c.anyCardCounts), c.expected) << c.top << " " << c.actions;
    }
}

TEST(Queries, PactsInForce) {
    VURNTest::RulesWorld world(300, nullptr, 3);
    PlayerImage& im = world.Image(0);
    // The arguments after the card are side A, side B and the owner. A null card is accepted and
    // the pact is then found under the name NO_MILITARY. Seat 1 owns it here, so image 0 has the
    // pact without owning one.
    im.AddPact(nullptr, world.Seat(0), world.Seat(1), world.Seat(1));
    EXPECT_TRUE(im.HasPact("NO_MILITARY"));
    EXPECT_EQ(im.GetPact("NO_MILITARY")->GetMilitaryIdent(), Brask::String("NO_MILITARY"));
    EXPECT_FALSE(im.OwnsAPact());
    EXPECT_EQ(im.GetPact("NO_MILITARY")->GetOtherPlayer(world.Seat(0)), world.Seat(1));
    // A seat that is on neither side gets null, not one of the two partners, which is why the
    // world is built with three seats.
    EXPECT_EQ(im.GetPact("NO_MILITARY")->GetOtherPlayer(world.Seat(2)), nullptr);

    VURN::Military* borders = world.Mil("OPEN_BORDERS_AGREEMENT");
    im.AddPact(borders, world.Seat(1), world.Seat(0), world.Seat(0));
    // This pact brings one military action, so the image goes from 2 to 3 as soon as it is added.
    EXPECT_EQ(im.militaryActions, 3);
    EXPECT_TRUE(im.OwnsAPact());
    EXPECT_TRUE(im.HasPactAsB("OPEN_BORDERS_AGREEMENT"));
    EXPECT_FALSE(im.HasPactAsA("OPEN_BORDERS_AGREEMENT"));
    EXPECT_TRUE(im.HasOpenBordersAgainst(world.Seat(1)));
    EXPECT_FALSE(im.HasOpenBordersAgainst(world.Seat(2)));
    // Side A first, then side B, each by its message name.
    const std::string description = im.GetPact("OPEN_BORDERS_AGREEMENT")->GetPactDescription().c_str();
    EXPECT_EQ(description.rfind("desc-play-pact(", 0), 0u) << description;
    // Seat 1 was passed as side A, so its name must come before that of seat 0 although the text
    // is asked from seat 0's image.
    EXPECT_LT(description.find("P1"), description.find("P0")) << description;
    EXPECT_NE(description.find("P0"), std::string::npos) << description;
    // One action spent meanwhile: the spent count goes back down.
    im.SpendMilitaryAction();
    // Spending turned 3 left and 0 spent into 2 and 1. The pact's action is then taken from the
    // spent count, which leaves 2 and 0. Taking it from the remaining ones would leave 1 and 1.
    EXPECT_TRUE(im.RemovePact(borders));
    EXPECT_EQ(im.militaryActions, 2);
    EXPECT_EQ(im.militaryActionsSpent, 0);
    // Removing a pact that is already gone returns false and must not take the action a second
    // time, so the count stays at 2.
    EXPECT_FALSE(im.RemovePact(borders));
    EXPECT_EQ(im.militaryActions, 2);

    im.AddPact(world.Mil("TRADE_ROUTES_AGREEMENT"), world.Seat(0), world.Seat(1), world.Seat(0));
    EXPECT_TRUE(im.CanUseTradeRoutes());
    // The trade route serves once until this flag is cleared. The pact itself stays in force.
    im.tradeRoutesUsed = true;
    EXPECT_FALSE(im.CanUseTradeRoutes());
}

TEST(Queries, ColonisationSacrificeAndWonderReplacement) {
    VURNTest::RulesWorld world;
    PlayerImage& im = world.Image(0);
    VURN::Military* bonus = world.Mil("DEFENCE_COLONISATION_1");
    VURN::Military* raid = world.Mil("RAID_1");
    // A null card is answered with false. Without a leader that allows more, the bonus card can be
    // sacrificed and the raid cannot.
    EXPECT_FALSE(im.CanSacrificeCardForColonisation(nullptr));
    EXPECT_TRUE(im.CanSacrificeCardForColonisation(bonus));
    EXPECT_FALSE(im.CanSacrificeCardForColonisation(raid));
    im.PlayLeader(world.Civ("TRAVO_VOSKER"));
    EXPECT_TRUE(im.CanSacrificeCardForColonisation(raid));
    im.AddMilToHand(raid, -1);
    im.AddMilToHand(world.Mil("RAID_2"), -1);
    // With both raids in hand marked as used, the leader's permission no longer covers a raid. The
    // bonus card does not depend on that permission and is still accepted. Clearing the marks
    // opens the raid again.
    im.militaryHand[0].used = im.militaryHand[1].used = true;
    EXPECT_FALSE(im.CanSacrificeCardForColonisation(raid));
    EXPECT_TRUE(im.CanSacrificeCardForColonisation(bonus));
    im.ResetUnitsMarkedToSacrificeAndUsedCards();
    EXPECT_TRUE(im.CanSacrificeCardForColonisation(raid));

    VURN::Civil* pyramids = world.Civ("PYRAMIDS");
    im.finishedWonders = {world.Civ("COLOSSUS"), pyramids, world.Civ("SILK_ROAD")};
    // This field points at the same card as the middle entry of the list. ReplaceWonder has to
    // change both, or the field would go on naming a wonder the civilisation no longer has.
    im.pandroizedWonder = pyramids;
    im.ReplaceWonder(pyramids, world.Civ("PYRAMIDS_RAVAGED"));
    // The new card takes the place of the old one at index 1, so the order of the wonders and the
    // neighbours on both sides are kept.
    EXPECT_EQ(im.finishedWonders[1], world.Civ("PYRAMIDS_RAVAGED"));
    EXPECT_EQ(im.pandroizedWonder, world.Civ("PYRAMIDS_RAVAGED"));
    EXPECT_EQ(im.GetWonder("SILK_ROAD"), world.Civ("SILK_ROAD"));

    EXPECT_TRUE(im.CanBuildOpponentsWonder(world.Civ("RED_CROSS")));
    // The permission to build an opponent's wonder is spent with this flag, whatever card is asked
    // about next.
    im.opponentWonderBuilt = true;
    EXPECT_FALSE(im.CanBuildOpponentsWonder(world.Civ("RED_CROSS")));
}

TEST(Queries, MostExpensiveUrbanBuildingUpToAnAge) {
    VURNTest::RulesWorld world;
    PlayerImage& im = world.Image(0);
    world.Develop(0, "PHILOSOPHY", 1);
    world.Develop(0, "RELIGION", 1);
    world.Develop(0, "NATURAL_SCIENCE", 1);
    // The argument is the highest age allowed. A limit of 0 leaves NATURAL_SCIENCE out, and a
    // limit of 1 lets it win. For 0 just the age is compared, so the test does not settle which of
    // the cheaper buildings is returned.
    VURN::TechSlot* best = im.GetMostExpensiveUrbanBuilding(0);
    ASSERT_NE(best, nullptr);
    EXPECT_EQ(best->civil->GetAge(), 0);
    EXPECT_EQ(im.GetMostExpensiveUrbanBuilding(1)->civil, world.Civ("NATURAL_SCIENCE"));
    EXPECT_EQ(im.CountTechnologiesByAge(0), 2);
}

TEST(Queries, PerSeatFlagsComeFromTheSeatsRecord) {
    // The last argument holds one record per seat, and a null entry means a seat without flags. A
    // flag on seat 0 must not be seen from seat 1, where a missing number reads as 0.
    VURNTest::RulesWorld world(300, nullptr, 2, {"{oneLeader: 1, wonderCA: 3, bonus: abc}", nullptr});
    EXPECT_TRUE(world.Image(0).HasFlag("oneLeader"));
    EXPECT_EQ(world.Image(0).GetFlagIntValue("wonderCA"), 3);
    EXPECT_EQ(world.Image(0).GetFlagStringValue("bonus"), Brask::String("abc"));
    EXPECT_FALSE(world.Image(0).HasFlag("noWonders"));
    EXPECT_FALSE(world.Image(1).HasFlag("oneLeader"));
    EXPECT_EQ(world.Image(1).GetFlagIntValue("wonderCA"), 0);
    // An image that belongs to no seat has no record to look in, and HasFlag must still answer
    // false for it.
    PlayerImage seatless;
    EXPECT_FALSE(seatless.HasFlag("oneLeader"));
}

} // namespace
