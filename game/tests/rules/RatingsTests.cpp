// Ratings, happiness, strength, the end-of-turn economy, actions and costs
// of a civilisation, and the rating details behind the panels.
#include <gtest/gtest.h>

#include "VURNMilitary.h"
#include "VURNRatingDetails.h"
#include "VURNRulesTestWorld.h"
#include "VURNTokenBankTables.h"

using VURN::CivilConsts;
using VURN::PlayerImage;
using VURN::RatingDetails;

namespace {

// Detail keys echo themselves with their value, so each line compares exactly.
void EchoKeys(VURNTest::RulesWorld& world, std::initializer_list<const char*> keys) {
    // The placeholder [s] is filled with the signed value, so a line for 8 faces reads
    // det-happy-temples(+8) and can be compared without knowing the real texts.
    for (const char* key : keys)
        world.game->SetText("gameStrings", key, (std::string(key) + "([s])").c_str());
}

// The returned Ptr owns the card. An image keeps just a plain pointer to its tactic, so the caller
// must hold on to the Ptr for as long as the image uses the card.
Brask::Ptr<VURN::Military> MakeMilitary(const char* yaml) {
    return Brask::Ptr<VURN::Military>(new VURN::Military(*VURNTest::YamlTree(yaml)));
}

TEST(TokenBankTables, ConsumptionCorruptionAndPopulationCost) {
    using namespace VURN::TokenBankTables;
    // The rows stand on both sides of each step. Consumption and population cost change together,
    // between 4 and 5, 8 and 9, 12 and 13, 16 and 17, while corruption changes between 5 and 6 and
    // between 10 and 11. Below zero GetConsumption does not repeat the value of 0: -1 gives 4 and
    // 0 gives 6.
    const struct {
        int tokens, consumption, corruption, population;
    } rows[] = {{-1, 4, 6, 100}, {0, 6, 6, 100}, {1, 4, 4, 7},  {4, 4, 4, 7},   {5, 3, 4, 5},  {6, 3, 2, 5},
                {8, 3, 2, 5},    {9, 2, 2, 4},   {10, 2, 2, 4}, {11, 2, 0, 4},  {12, 2, 0, 4}, {13, 1, 0, 3},
                {16, 1, 0, 3},   {17, 0, 0, 2},  {30, 0, 0, 2}};
    for (const auto& row : rows) {
        EXPECT_EQ(GetConsumption(row.tokens), row.consumption) << row.tokens;
        EXPECT_EQ(GetCorruption(row.tokens), row.corruption) << row.tokens;
        EXPECT_EQ(GetPopulationCost(row.tokens), row.population) << row.tokens;
    }
}

TEST(Happiness, NeededFacesByTheYellowBank) {
    // From 17 tokens up no face is needed and the four counts from 13 to 16 need one. Below that
    // each two tokens fewer ask for one face more, up to 8 for an empty bank. A negative count is
    // treated like an empty one.
    const int needed[][2] = {{17, 0}, {16, 1}, {13, 1}, {12, 2}, {11, 2}, {10, 3}, {9, 3}, {8, 4},
                             {7, 4},  {6, 5},  {5, 5},  {4, 6},  {3, 6},  {2, 7},  {1, 7}, {0, 8}, {-1, 8}};
    for (const auto& row : needed)
        EXPECT_EQ(PlayerImage::GetSmilesNeededByPopulation(row[0]), row[1]) << row[0];
    // The wonder lowers the need from version 260 on. With 5 tokens it falls from 5 to 3, and with
    // 15 tokens from 1 to 0, not below. In 259 the wonder changes nothing, so both results are
    // those of the plain table.
    for (const auto& [version, expected] : std::vector<std::pair<int, int>>{{260, 3}, {259, 5}}) {
        VURNTest::RulesWorld world(version);
        PlayerImage& im = world.Image(0);
        im.finishedWonders.push_back(world.Civ("FORBIDDEN_CITY"));
        im.yellowBank = 5;
        EXPECT_EQ(im.GetSmilesNeededByPopulation(), expected) << version;
        im.yellowBank = 15;
        EXPECT_EQ(im.GetSmilesNeededByPopulation(), version >= 260 ? 0 : 1);
    }
    VURNTest::RulesWorld world;
    // Between two whole counts the need is interpolated: 12.5 lies halfway between 12 (2 faces)
    // and 13 (1 face), giving 1.5. A whole count gives the same as the table, 6 for 3 tokens.
    EXPECT_FLOAT_EQ(world.Image(0).GetSmilesNeededByPopulationAsFloat(12.5f), 1.5f);
    EXPECT_FLOAT_EQ(world.Image(0).GetSmilesNeededByPopulationAsFloat(16.5f), 0.5f);
    EXPECT_FLOAT_EQ(world.Image(0).GetSmilesNeededByPopulationAsFloat(3.0f), 6.0f);
}

TEST(Happiness, CapsAndTheBasilica) {
    VURNTest::RulesWorld world;
    EchoKeys(world, {"det-happy-temples", "det-happy-temples-wonder"});
    // The two limit texts carry no placeholder, so finding MAX or NEG in the details shows which
    // limit was reached.
    world.game->SetText("gameStrings", "det-happy-max", "MAX");
    world.game->SetText("gameStrings", "det-happy-neg", "NEG");
    PlayerImage& im = world.Image(0);
    // Nine workers make nine faces. The untrimmed count reports 9, the trimmed one stops at 8, and
    // the details gain a MAX line.
    world.Develop(0, "RELIGION", 9);
    EXPECT_EQ(im.CountHappinesUntrimmed(false), 9);
    EXPECT_EQ(im.CountHappines(false), 8);
    std::string text = im.GetHappyFacesDetails().c_str();
    EXPECT_NE(text.find("<br />MAX"), std::string::npos) << text;
    // Exactly 8 reaches the cap without exceeding it, so the whole text is compared to prove that
    // no MAX line follows.
    world.Develop(0, "RELIGION", 8);
    EXPECT_EQ(im.GetHappyFacesDetails().c_str(), std::string("<div color='") +
                                                     world.Civ("RELIGION")->GetMsgColor() +
                                                     "'>det-happy-temples(+8)</div>");
    // One temple face against the two lost to a war of the hybrid card.
    world.Develop(0, "RELIGION", 1);
    // Seat 0 is the side that suffers from this war. One face less two gives -1 untrimmed, which
    // is raised to 0 in the trimmed count and explained by the NEG line.
    Brask::Ptr<VURN::UnresolvedAction> war(new VURN::UnresolvedAction(
        VURN::UnresolvedAction::War, world.Mil("WAR_HYBRID"), world.Seat(1), world.Seat(0), 0));
    im.wars.push_back(war);
    EXPECT_EQ(im.CountHappinesUntrimmed(false), -1);
    EXPECT_EQ(im.CountHappines(false), 0);
    text = im.GetHappyFacesDetails().c_str();
    EXPECT_NE(text.find("<br />NEG"), std::string::npos) << text;
    // The war has to go before the next step, or its two lost faces would still weigh on the image
    // while the temples are looked at alone.
    im.wars.clear();
    world.Develop(0, "RELIGION", 2);
    im.finishedWonders.push_back(world.Civ("ST_PETERS_BASILICA"));
    // The basilica raises the two temple faces to 4.
    EXPECT_EQ(im.CountHappinessFromTemples(true, false), 4);
}

TEST(Ratings, CultureAndScienceEdges) {
    // The pact costs its side B two culture. Below version 244 the rating may go negative, and
    // from 244 on it stops at 0. Asking with details must not change the number.
    for (const auto& [version, expected] : std::vector<std::pair<int, int>>{{243, -2}, {244, 0}}) {
        VURNTest::RulesWorld world(version);
        world.Image(0).AddPact(world.Mil("LOSS_OF_SOVEREIGNITY"), world.Seat(1), world.Seat(0), world.Seat(1));
        EXPECT_EQ(world.Image(0).CountCultureRating(false), expected) << version;
        EXPECT_EQ(world.Image(0).CountCultureRating(true), expected) << version;
    }
    // The flag selects a share of the culture 5. Share 1 is (5 + 1) / 3 = 2, share 2 is 3 and
    // share 0 is nothing, so the three shares add up to the full 5. A number outside 0 to 2, such
    // as 7, leaves the rating whole.
    const std::pair<const char*, int> thirded[] = {{"{bonusCulture: 5, cultureThirded: 1}", 2},
                                                   {"{bonusCulture: 5, cultureThirded: 2}", 3},
                                                   {"{bonusCulture: 5, cultureThirded: 0}", 0},
                                                   {"{bonusCulture: 5, cultureThirded: 7}", 5}};
    for (const auto& [flags, expected] : thirded) {
        VURNTest::RulesWorld world(243, nullptr, 2, {flags});
        EXPECT_EQ(world.Image(0).CountCultureRating(false), expected) << flags;
    }
    {
        // Truncation toward zero of a negative culture below version 244: (-5 + 1) / 3 = -1.
        VURNTest::RulesWorld world(243, nullptr, 2, {"{bonusCulture: -5, cultureThirded: 1}"});
        EXPECT_EQ(world.Image(0).CountCultureRating(false), -1);
    }
    // Unlike culture in old versions, a negative science rating is shown as 0. The bonus adds no
    // line of its own, so the text consists of the NEG remark alone.
    VURNTest::RulesWorld world(300, nullptr, 2, {"{bonusScience: -1}"});
    world.game->SetText("gameStrings", "det-sci-neg", "NEG");
    EXPECT_EQ(world.Image(0).CountScienceRating(false), 0);
    EXPECT_EQ(world.Image(0).GetScienceRatingDetails(), Brask::String("NEG"));

    world.Image(0).AddPact(world.Mil("PEACE_TREATY"), world.Seat(0), world.Seat(1), world.Seat(0));
    // The pact was added to image 0, and image 1 gets the same list by assignment. Both sides then
    // count 1 culture from the one pact, so the gain does not depend on being side A or the owner.
    world.Image(1).pacts = world.Image(0).pacts;
    EXPECT_EQ(world.Image(0).CountCultureFromPacts(false), 1);
    EXPECT_EQ(world.Image(1).CountCultureFromPacts(false), 1);
}

TEST(Strength, ArmiesOfATactic) {
    VURNTest::RulesWorld world;
    PlayerImage& im = world.Image(0);
    // One army needs one infantry and one cavalry unit. It is worth 3 when its units are modern
    // enough and 1 when one of them is antiquated for an age-II tactic.
    auto tactic = MakeMilitary("{id: TEST_TACTIC, age: 2, type: T, tacticReq: [1, 1, 0], "
                               "effect: {generic_effects: [3, 1]}}");
    // The image takes a plain pointer here, so the local Ptr has to outlive the counts below.
    im.tactic = tactic.get();
    world.Develop(0, "WARRIORS", 1);   // antiquated for an age-II tactic
    world.Develop(0, "SWORDSMEN", 2);
    world.Develop(0, "DRAGOONS", 2);
    // There are three infantry and two cavalry units, enough for two armies. The modern swordsmen
    // must be chosen before the warriors: if a warrior were used, one army would drop from 3 to 1.
    EXPECT_EQ(im.GetListOfArmiesFromTactic(VURN::UCM_ALL), (std::vector<int>{3, 3}));
    world.Develop(0, "AIR_FORCES", 1);
    // The air force counts one army a second time: 3 + 3 for the two armies and 3 more make 9.
    EXPECT_EQ(im.CountStrengthFromCurrentTactics(VURN::UCM_ALL, false), 3 * 3);

    VURNTest::RulesWorld welmar;
    PlayerImage& w = welmar.Image(0);
    w.tactic = welmar.Mil("MEDIEVAL_ARMY");
    w.leader = welmar.Civ("WELMAR_TEMRIC");
    welmar.Develop(0, "SWORDSMEN", 3);
    welmar.Develop(0, "MOUNTED_KNIGHTS", 1);
    // With this leader three infantry units and a single cavalry unit still make up two armies of
    // the tactic.
    EXPECT_EQ(w.GetListOfArmiesFromTactic(VURN::UCM_ALL).size(), 2u);

    // No wonder is placed in this world. Up to version 260 the function still reports 2 for such
    // an image, and from 261 on it gives 0.
    for (const auto& [version, expected] : std::vector<std::pair<int, int>>{{260, 2}, {261, 0}}) {
        VURNTest::RulesWorld castle(version);
        EXPECT_EQ(castle.Image(0).GetHimejiBonusStrengthForSacrificing(true), expected) << version;
    }
    VURNTest::RulesWorld weak(300, nullptr, 2, {"{bonusStrength: -1}"});
    // A strength below zero is reported as 0, here from a bonus of -1.
    EXPECT_EQ(weak.Image(0).CountStrengthRating(false, VURN::UCM_ALL), 0);
}

TEST(Economy, TheEndOfTurnStepsInOrder) {
    VURNTest::RulesWorld world;
    PlayerImage& im = world.Image(0);
    world.Develop(0, "AGRICULTURE", 2);
    world.Develop(0, "IRRIGATION", 1);
    world.Develop(0, "BRONZE", 1, 1);
    // Six blue tokens in the bank mean a corruption of 2, and ten yellow ones a consumption of 2.
    // The numbers below depend on these two start values and on the order of the four steps.
    im.blueBank = 6;
    im.yellowBank = 10;
    // Just one resource lies on the mine, so 1 of the 2 can be paid, and its token raises the bank
    // from 6 to 7. The farms are still empty at this moment, so no food is lost for the rest.
    // After the harvest there would be some to take.
    EXPECT_EQ(im.DoCorruption(), 1);
    EXPECT_EQ(im.resourcesLostToCorruption, 1);
    EXPECT_EQ(im.foodLostToCorruption, 0);
    // Two age-0 farms give 1 food each and the age-I farm gives 2, together 4. These take three
    // tokens, and the bank falls to 4.
    EXPECT_EQ(im.DoHarvest(), 4);
    // Consumption is paid with the two tokens worth 1, so the age-0 farm is emptied and the age-I
    // token stays. The bank returns to 6.
    EXPECT_EQ(im.DoConsumption(), 2);
    EXPECT_EQ(im.consumptionShortfall, 0);
    EXPECT_EQ(im.DoProduction(), 1);
    EXPECT_EQ(im.GetSlot(CivilConsts::TT_FARM, 1).blueTokens, 1);
    EXPECT_EQ(im.GetSlot(CivilConsts::TT_FARM, 0).blueTokens, 0);
    EXPECT_EQ(im.GetSlot(CivilConsts::TT_MINE, 0).blueTokens, 1);
    // Production puts one token on the mine, 6 - 1 = 5. Following the bank through the steps gives
    // 6, 7, 4, 6, 5.
    EXPECT_EQ(im.blueBank, 5);
    // The counts are computed from the workers and not from the tokens lying on the cards, so they
    // still give 4 and 1 after all four steps.
    EXPECT_EQ(im.CountFoodProduction(false), 4);
    EXPECT_EQ(im.CountResourceProduction(false), 1);
}

TEST(Economy, ProductionIsTriedOnTheFirstSaveLevel) {
    VURNTest::RulesWorld world;
    PlayerImage& im = world.Image(0);
    world.Develop(0, "AGRICULTURE", 1, 2);
    world.Develop(0, "BRONZE", 1, 1);
    im.blueBank = 3;
    // What a caller stored before is overwritten by the trial's own store.
    im.StoreResourcesAndFood();
    // The farm held 2 when the store was made and holds 5 now. The two values differ so that the
    // lines below can tell which state is in the store.
    im.GetSlot(CivilConsts::TT_FARM, 0).blueTokens = 5;
    const std::string before = VURNTest::Describe(im);
    // The trial needs one token for each food and resource at these levels. 2 + 1 fit into a bank
    // of 3, but 3 + 1 do not.
    EXPECT_TRUE(im.CanProduceFoodAndRes(2, 1));
    EXPECT_FALSE(im.CanProduceFoodAndRes(3, 1));
    // Whether the trial succeeds or fails, the tokens and the bank must be back where they were,
    // since this is a question and not a move.
    EXPECT_EQ(im.GetSlot(CivilConsts::TT_FARM, 0).blueTokens, 5);
    EXPECT_EQ(im.blueBank, 3);
    EXPECT_EQ(im.GetSlot(CivilConsts::TT_FARM, 0).storedBlueTokens, 5);
    EXPECT_EQ(im.storedBlueBank, 3);
    EXPECT_EQ(VURNTest::Describe(im), before);
    // The restore brings back 5, the state at the time of the trial, and not the 2 stored first. A
    // caller who wants to return to an earlier state must not ask this question between storing
    // and restoring.
    im.RestoreResourcesAndFood();
    EXPECT_EQ(im.GetSlot(CivilConsts::TT_FARM, 0).blueTokens, 5);
}

TEST(Costs, LeaderAndWonderDiscounts) {
    // The discount depends on the version, the kind of card and its age. With 279 it drops from 1
    // to 0 for this mine and rises from 3 to 4 for this farm.
    for (const auto& [version, mineI, farmIII] :
         std::vector<std::tuple<int, int, int>>{{278, 1, 3}, {279, 0, 4}}) {
        VURNTest::RulesWorld world(version);
        PlayerImage& im = world.Image(0);
        im.leader = world.Civ("TOLVERY");
        EXPECT_EQ(im.GetDiscountForTolvery(world.Civ("IRON")), mineI) << version;
        EXPECT_EQ(im.GetDiscountForTolvery(world.Civ("MECHANISED_FARMING")), farmIII) << version;
    }
    for (int version : {285, 286}) {
        VURNTest::RulesWorld world(version);
        PlayerImage& im = world.Image(0);
        VURN::Civil* cavalry = world.Civ("DRAGOONS");
        VURN::Civil* artillery = world.Civ("FIELD_GUNS");
        // Both prices are read before the wonder is added, so the difference afterwards is its
        // discount alone, whatever the cards cost.
        const int cavalryCost = im.GetTechCost(cavalry, false, false);
        const int artilleryCost = im.GetTechCost(artillery, false, false);
        im.finishedWonders.push_back(world.Civ("COLOSSEUM"));
        // Up to 285 the wonder takes 1 off both cards. From 286 on it takes 2 off cavalry and
        // nothing off artillery.
        EXPECT_EQ(cavalryCost - im.GetTechCost(cavalry, false, false), version >= 286 ? 2 : 1);
        EXPECT_EQ(artilleryCost - im.GetTechCost(artillery, false, false), version >= 286 ? 0 : 1);
    }
    VURNTest::RulesWorld world;
    PlayerImage& im = world.Image(0);
    // An empty bank has the price 100 from the table, and the leader's discount must not turn it
    // into 99. With 5 tokens the table says 5 and the leader makes it 4.
    im.yellowBank = 0;
    EXPECT_EQ(im.GetPopulationIncreasingCost(), 100);
    im.leader = world.Civ("ELDOVAN");
    EXPECT_EQ(im.GetPopulationIncreasingCost(), 100);
    im.yellowBank = 5;
    EXPECT_EQ(im.GetPopulationIncreasingCost(), 4);
    im.leader = world.Civ("PELLUCK");
    // An argument of 1 stays 1 with this leader while 3 comes down to 2, so the discount does not
    // make the card free.
    EXPECT_EQ(im.GetCivilTakingCost(world.Civ("IRRIGATION"), 1), 1);
    EXPECT_EQ(im.GetCivilTakingCost(world.Civ("IRRIGATION"), 3), 2);
}

TEST(Actions, EventModeUsesOnlyTheEventCounter) {
    VURNTest::RulesWorld world;
    PlayerImage& im = world.Image(0);
    im.civilActions = 5;
    // In this mode payments look at the event counter alone, so 1 can be paid and 2 cannot,
    // although 5 ordinary actions are there. The total and the hand limit go on using the ordinary
    // 5.
    im.useEventCivilActions = true;
    im.eventCivilActions = 1;
    EXPECT_EQ(im.GetCivilActions(), 1);
    EXPECT_TRUE(im.CanPayCivilActions(1));
    EXPECT_FALSE(im.CanPayCivilActions(2));
    EXPECT_EQ(im.GetCivilActionsTotal(), 5);
    EXPECT_EQ(im.GetCivilHandLimit(), 5);
    // Leaving the mode gives the ordinary actions back untouched, as the payment of 5 shows.
    im.useEventCivilActions = false;
    EXPECT_TRUE(im.CanPayCivilActions(5));
    EXPECT_FALSE(im.CanPayCivilActions(6));
}

TEST(RatingDetails, LinesAndTheirText) {
    VURNTest::RulesWorld world;
    world.game->SetText("gameStrings", "k", "k([s])");
    world.game->SetText("gameStrings", "none", "nothing");
    world.game->SetText("gameStrings", "war", "[s] against [p]");
    RatingDetails details(world.Seat(0));
    // A collector without lines gives the text of the key it is handed, and an empty key gives an
    // empty string.
    EXPECT_EQ(details.BuildText("none"), Brask::String("nothing"));
    EXPECT_EQ(details.BuildText(""), Brask::String(""));
    details.Add(0, "k");
    details.Add(-2, "k");
    // A line added with 0 is kept and written with a plus sign. Building the text also empties the
    // collector, so the second call finds nothing and falls back to the key.
    EXPECT_EQ(details.BuildText("none"), Brask::String("k(+0)<br />k(-2)"));
    EXPECT_EQ(details.BuildText("none"), Brask::String("nothing"));
    // In contrast to Add, this call drops a zero and leaves no line behind.
    details.AddAdditionTossiverno(0, true);
    EXPECT_TRUE(details.GetLines().empty());
    // A player's name is text from outside: it must not become markup.
    world.Seat(1)->SetName("<b>Eve</b>");
    details.Add(-2, "war", world.Mil("WAR_HYBRID"), world.Seat(1));
    const std::string line = details.BuildText("").c_str();
    // The tag must be gone while the name stays readable. The value fills [s] at the start of the
    // line and the player's name fills [p].
    EXPECT_EQ(line.find("<b>"), std::string::npos) << line;
    EXPECT_NE(line.find("Eve"), std::string::npos) << line;
    EXPECT_EQ(line.rfind("-2 against", 0), 0u) << line;
}

// A civilisation of the middle of a game with leaders whose rules remove
// and restore themselves: every count gives the same with and without
// details, and nothing of the image changes.
TEST(Ratings, DetailsChangeNeitherResultsNorTheImage) {
    for (const char* leaderId : {"VILANNE_PENTROSA", "WELMAR_TEMRIC", "KELDORN", "TIBBO_DONSKET", "PELLUCK"}) {
        VURNTest::RulesWorld world(286);
        PlayerImage& im = world.Image(0);
        world.Develop(0, "AGRICULTURE", 2, 1);
        world.Develop(0, "IRRIGATION", 1, 2);
        world.Develop(0, "BRONZE", 2, 1);
        world.Develop(0, "PHILOSOPHY", 1);
        world.Develop(0, "RELIGION", 2);
        world.Develop(0, "WARRIORS", 2);
        world.Develop(0, "SWORDSMEN", 1);
        world.Develop(0, "MOUNTED_KNIGHTS", 2);
        im.leader = world.Civ(leaderId);
        im.government = world.Civ("DESPOTISM");
        im.tactic = world.Mil("MEDIEVAL_ARMY");
        im.finishedWonders.push_back(world.Civ("ST_PETERS_BASILICA"));
        im.blueBank = 8;
        im.yellowBank = 9;
        // The stored ratings are brought up to date before the image is described, or the recount
        // at the end would change them and the comparison would fail for a reason that has nothing
        // to do with details.
        im.RecountStats(false, false);
        const std::string before = VURNTest::Describe(im);
        // These counts without details are the reference for the ones below. They are read before
        // any detail text is asked for, so a change made by building a text would show up.
        const int science = im.CountScienceRating(false), culture = im.CountCultureRating(false);
        const int strength = im.CountStrengthRating(false, VURN::UCM_ALL), happy = im.CountHappines(false);
        const int foodMade = im.CountFoodProduction(false), resourcesMade = im.CountResourceProduction(false);
        EXPECT_FALSE(im.GetScienceRatingDetails().isEmpty());
        EXPECT_FALSE(im.GetCultureRatingDetails().isEmpty());
        EXPECT_FALSE(im.GetStrengthRatingDetails().isEmpty());
        EXPECT_FALSE(im.GetHappyFacesDetails().isEmpty());
        EXPECT_FALSE(im.GetFoodProductionDetails().isEmpty());
        EXPECT_FALSE(im.GetResourcesProductionDetails().isEmpty());
        {
            // Counts with details write into the collector that this scope sets up. It ends with
            // the block, before the check that the static collector is null again.
            VURN::RatingDetailsScope scope(im);
            EXPECT_EQ(im.CountScienceRating(true), science) << leaderId;
            EXPECT_EQ(im.CountCultureRating(true), culture) << leaderId;
            EXPECT_EQ(im.CountStrengthRating(true, VURN::UCM_ALL), strength) << leaderId;
            EXPECT_EQ(im.CountHappines(true), happy) << leaderId;
            EXPECT_EQ(im.CountFoodProduction(true), foodMade) << leaderId;
            EXPECT_EQ(im.CountResourceProduction(true), resourcesMade) << leaderId;
            EXPECT_FALSE(scope.Get().GetLines().empty());
        }
        EXPECT_EQ(PlayerImage::_details.get(), nullptr);
        // The production trial is run as well, because it stores and restores tokens and could
        // leave traces in the image.
        EXPECT_TRUE(im.CanProduceFoodAndRes(1, 1));
        im.RecountStats(false, false);
        // Each recount raises this counter by one. The second recount is taken back here so that
        // the descriptions can be equal; any other difference is a real change of the image.
        --im.recountCount;
        EXPECT_EQ(VURNTest::Describe(im), before) << leaderId;
    }
}

TEST(RatingDetails, NestedRequestsKeepTheOuterCollector) {
    VURNTest::RulesWorld world;
    PlayerImage& im = world.Image(0);
    world.Develop(0, "PHILOSOPHY", 1);
    VURN::RatingDetailsScope outer(im);
    // The text is built while another collector is already active. It must use one of its own and
    // put the outer one back, or its science lines would end up among the outer lines.
    im.GetScienceRatingDetails();
    EXPECT_EQ(PlayerImage::_details.get(), &outer.Get());
    EXPECT_TRUE(outer.Get().GetLines().empty());
    // A count without details writes nothing even with a collector set.
    im.CountScienceRating(false);
    EXPECT_TRUE(outer.Get().GetLines().empty());
}

} // namespace

namespace {

// The version gates kept as the rules have them.
TEST(Economy, VersionQuirksOfSuezRepeatedGainsAndTheTwoTokenHarvest) {
    // "SUEZ" without colonies: counted 1 below 272, produced 1 below 274.
    const int suez[][3] = {{271, 1, 1}, {272, 0, 1}, {273, 0, 1}, {274, 0, 0}};
    for (const auto& row : suez) {
        VURNTest::RulesWorld world(row[0]);
        PlayerImage& im = world.Image(0);
        // The mine has no worker and yields nothing itself, so the numbers in the table come from
        // the wonder.
        world.Develop(0, "BRONZE", 0);
        im.finishedWonders.push_back(world.Civ("SUEZ"));
        im.blueBank = 10;
        // The two gates differ: in versions 272 and 273 the count says 0 while production still
        // hands out 1.
        EXPECT_EQ(im.CountResourceProduction(false), row[1]) << row[0];
        EXPECT_EQ(im.DoProduction(), row[2]) << row[0];
    }
    // A bonus of 2 resources is gained twice in full below 258 (4); with
    // the 1 of "SUEZ" in those versions the bonus is 3, gained 3 times (9).
    for (const auto& [version, expected] : std::vector<std::pair<int, int>>{{257, 9}, {258, 3}, {274, 2}}) {
        VURNTest::RulesWorld world(version, "{extraRockFor2Wonders: 1}");
        PlayerImage& im = world.Image(0);
        world.Develop(0, "BRONZE", 0);
        // Four finished wonders are two pairs, and the flag gives 1 for each pair, hence the bonus
        // of 2.
        im.finishedWonders = {world.Civ("PYRAMIDS"), world.Civ("COLOSSEUM"), world.Civ("SUEZ"),
                              world.Civ("FORBIDDEN_CITY")};
        // Twenty tokens are enough for the largest case, 9, so the bank does not limit the result.
        im.blueBank = 20;
        EXPECT_EQ(im.DoProduction(), expected) << version;
    }
    // Two extra food with one token left: 2 with the age-I farm in play, else 1.
    for (bool irrigation : {true, false}) {
        VURNTest::RulesWorld world(300, "{extraFoodFor2Wonders: 1}");
        PlayerImage& im = world.Image(0);
        world.Develop(0, "AGRICULTURE", 0);
        if (irrigation)
            world.Develop(0, "IRRIGATION", 0);
        im.finishedWonders = {world.Civ("PYRAMIDS"), world.Civ("COLOSSEUM"), world.Civ("SUEZ"),
                              world.Civ("FORBIDDEN_CITY")};
        // One token on the age-I farm holds 2 food, which covers the whole gain at once. With just
        // the age-0 farm the token holds 1, and none is left for the second food.
        im.blueBank = 1;
        EXPECT_EQ(im.DoHarvest(), irrigation ? 2 : 1) << irrigation;
    }
}

TEST(Economy, PaymentWithTheTradeRoute) {
    VURNTest::RulesWorld world;
    PlayerImage& im = world.Image(0);
    // Seat 0 is side B of this pact, and this side may use a resource as food but not food as a
    // resource.
    im.AddPact(world.Mil("TRADE_ROUTES_AGREEMENT"), world.Seat(1), world.Seat(0), world.Seat(1));
    im.food = 2;
    im.resources = 1;
    EXPECT_TRUE(im.CanUseTradeRoutesAsFood());
    EXPECT_FALSE(im.CanUseTradeRoutesAsRes());
    // Two food and one from the trade route cover 3, and 4 is out of reach.
    EXPECT_TRUE(im.CanPayFood(3));
    EXPECT_FALSE(im.CanPayFood(4));
    // With the last argument true the trade route is taken as used: the single resource becomes
    // the third food. Then 3 food and 0 resources can be paid, but 2 and 1 cannot, since no
    // resource is left. With false the plain stock of 2 and 1 is enough.
    EXPECT_FALSE(im.CanPayFoodAndResources(2, 1, nullptr, true));
    EXPECT_TRUE(im.CanPayFoodAndResources(3, 0, nullptr, true));
    EXPECT_TRUE(im.CanPayFoodAndResources(2, 1, nullptr, false));
    // The shortage is measured against the food in stock, 5 - 2 = 3, without the trade route.
    EXPECT_EQ(im.GetFoodShortage(5), 3);
    im.tradeRoutesUsed = true;
    EXPECT_FALSE(im.CanPayFood(3));
}

} // namespace

#include "VURNPlayerGraphSample.h"

namespace {

// The graph series sample the economy as the end of the turn left it.
TEST(Economy, GraphSampleReadsProductionConsumptionCorruptionAndHappiness) {
    VURNTest::RulesWorld world;
    PlayerImage& im = world.Image(0);
    world.Develop(0, "AGRICULTURE", 2);
    world.Develop(0, "BRONZE", 1, 1);
    world.Develop(0, "RELIGION", 1);
    // An empty blue bank asks for a corruption of 6 and an empty yellow bank for a consumption of
    // 6, so neither can be paid in full and the sample shows what was really lost and what was
    // missing.
    im.blueBank = 0;
    im.yellowBank = 0;
    // Two workers on farms, one on the mine, one on the temple and this free one make the 5 of the
    // population.
    im.freeWorkers = 1;
    im.DoCorruption();
    im.DoConsumption();
    // The sample reads stored ratings such as strengthRating, so the image must be recounted
    // before it is taken.
    im.RecountStats(false, false);
    const VURN::PlayerGraphSample s = VURN::PlayerGraphSample::Of(im);
    // The mine held one resource, so 1 of the 6 was lost, and the farms held nothing. No harvest
    // was run either, so the whole consumption of 6 is missing and famine equals it.
    EXPECT_EQ(s.resourcesCorruption, 1);
    EXPECT_EQ(s.foodCorruption, 0);
    EXPECT_EQ(s.consumption, 6);
    EXPECT_EQ(s.famine, 6);
    EXPECT_EQ(s.foodProduction, 2);
    EXPECT_EQ(s.resourcesProduction, 1);
    // Income equals production here: neither the corruption nor the consumption above is taken off
    // it.
    EXPECT_EQ(s.foodIncome, 2);
    EXPECT_EQ(s.resourceIncome, 1);
    EXPECT_EQ(s.happiness, 1);
    // 5 workers, 8 faces needed and 1 made: 7 discontent.
    EXPECT_EQ(s.population, 5 - 7);
    EXPECT_EQ(s.strengthRating, im.strengthRating);
}

} // namespace
