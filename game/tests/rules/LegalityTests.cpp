// Whether a civil card, a building action, a wonder stage or a political
// card may be played, on situations built from the shipped catalogue.
#include <gtest/gtest.h>

#include "VURNRulesContext.h"
#include "VURNRulesTestWorld.h"

using VURN::PlayerImage;

namespace {

// The false flag makes the entry playable at once. ActionCardsNeedAnAvailableHandEntry passes true
// for an entry that must be refused.
void putInHand(VURNTest::RulesWorld& world, int seat, const char* id) {
    world.Image(seat).AddCivilToHand(world.Civ(id), false, -1);
}

} // namespace

TEST(Legality, RevolutionNeedsEveryCivilActionOfTheTurn) {
    VURNTest::RulesWorld world;
    PlayerImage& im = world.Image(0);
    putInHand(world, 0, "MONARCHY");
    // Plenty of science, so that a refusal further down can only come from the actions.
    im.sciencePoints = 30;
    im.civilActions = 4;
    im.civilActionsSpent = 0;
    EXPECT_TRUE(im.CanPayRevolutionActions());
    EXPECT_TRUE(im.CanPlayTech(world.Civ("MONARCHY"), true, false, false));
    // Three left and one spent still make four, yet the revolution is refused: what counts is that
    // nothing has been spent this turn, not the total.
    im.civilActions = 3;
    im.civilActionsSpent = 1;
    EXPECT_FALSE(im.CanPayRevolutionActions());
    EXPECT_FALSE(im.CanPlayTech(world.Civ("MONARCHY"), true, false, false));
    // The peaceful change still passes, so the card is playable.
    EXPECT_TRUE(im.CanPlayCivil(world.Civ("MONARCHY"), -1, false));
    // SELIVORUS makes up for the one spent action.
    im.militaryActions = 1;
    im.PlayLeader(world.Civ("SELIVORUS"));
    EXPECT_TRUE(im.CanPayRevolutionActions());
}

TEST(Legality, UskavelFreeActionPaysOnlyForLabsAndLibraries) {
    VURNTest::RulesWorld world;
    PlayerImage& im = world.Image(0);
    im.PlayLeader(world.Civ("USKAVEL"));
    // With no civil action left, whatever is allowed below must be paid by the free action of
    // USKAVEL.
    im.civilActions = 0;
    im.sciencePoints = 10;
    for (const char* id : {"NATURAL_SCIENCE", "BREAKTHROUGH", "RICH_LAND", "ENGINEERING_GENIUS", "FRUGALITY"})
        putInHand(world, 0, id);
    // The image is described before and after the questions, because a legality check must leave
    // no trace on it, whatever it tries out on the way to an answer.
    const std::string before = VURNTest::Describe(im);
    EXPECT_TRUE(im.CanPlayAction(world.Civ("BREAKTHROUGH"), -1, false));
    EXPECT_FALSE(im.CanPlayAction(world.Civ("RICH_LAND"), -1, false));
    EXPECT_FALSE(im.CanPlayAction(world.Civ("ENGINEERING_GENIUS"), -1, false));
    EXPECT_FALSE(im.CanPlayAction(world.Civ("FRUGALITY"), -1, false));
    EXPECT_TRUE(im.CanPlayCivil(world.Civ("NATURAL_SCIENCE"), -1, false));
    EXPECT_EQ(VURNTest::Describe(im), before);
    // Once the free action is used, the two cards that passed above are refused with nothing else
    // changed.
    im.uskavelUsed = true;
    EXPECT_FALSE(im.CanPlayAction(world.Civ("BREAKTHROUGH"), -1, false));
    EXPECT_FALSE(im.CanPlayCivil(world.Civ("NATURAL_SCIENCE"), -1, false));
}

TEST(Legality, ActionCardsNeedAnAvailableHandEntry) {
    VURNTest::RulesWorld world;
    PlayerImage& im = world.Image(0);
    // The same card is in hand twice: entry 0 cannot be played yet, entry 1 can. Index -1 accepts
    // any available entry, and 7, past the end of the hand, is simply refused.
    im.AddCivilToHand(world.Civ("FRUGALITY"), true, -1);
    im.AddCivilToHand(world.Civ("FRUGALITY"), false, -1);
    // Yellow tokens and food are there in plenty, so the four answers differ only by the hand
    // entry.
    im.yellowBank = 5;
    world.Develop(0, "AGRICULTURE", 2, 5);
    // Develop puts tokens on the farm; the player's food total follows only after this recount.
    im.RecountFood();
    EXPECT_FALSE(im.CanPlayAction(world.Civ("FRUGALITY"), 0, false));
    EXPECT_TRUE(im.CanPlayAction(world.Civ("FRUGALITY"), 1, false));
    EXPECT_TRUE(im.CanPlayAction(world.Civ("FRUGALITY"), -1, false));
    EXPECT_FALSE(im.CanPlayAction(world.Civ("FRUGALITY"), 7, false));
}

// ENGINEERING_GENIUS takes its discount off the stage's price once: a player
// one resource short of the discounted price cannot play it.
TEST(Legality, EngineeringGeniusCountsItsDiscountOnce) {
    // The price is 3 - 2 = 1, so 0 resources fail and 1 is enough. Taking the discount off twice
    // would leave nothing to pay and let the first case pass.
    struct Case {
        int resources;
        bool playable;
    };
    // The first stage of PYRAMIDS costs 3, the card takes 2 off.
    for (const Case& c : {Case{0, false}, Case{1, true}}) {
        SCOPED_TRACE(c.resources);
        VURNTest::RulesWorld world;
        PlayerImage& im = world.Image(0);
        im.wonderUnderConstruction = world.Civ("PYRAMIDS");
        im.civilActions = 2;
        world.Develop(0, "BRONZE", 1, c.resources);
        im.RecountResources();
        // Makes sure that the tokens on BRONZE are worth one resource each; otherwise the cases
        // would not test the amounts they name.
        ASSERT_EQ(im.resources, c.resources);
        putInHand(world, 0, "ENGINEERING_GENIUS");
        const std::string before = VURNTest::Describe(im);
        EXPECT_EQ(im.CanPlayAction(world.Civ("ENGINEERING_GENIUS"), -1, false), c.playable);
        EXPECT_EQ(VURNTest::Describe(im), before);
    }
}

TEST(Legality, BuildingUpgradingAndDestroying) {
    VURNTest::RulesWorld world;
    PlayerImage& im = world.Image(0);
    // One lab is manned and the higher one is empty. This gives a source and a target for the
    // upgrade, and an empty card for the refusals.
    world.Develop(0, "PHILOSOPHY", 1, 0);
    world.Develop(0, "NATURAL_SCIENCE", 0, 0);
    world.Develop(0, "BRONZE", 2, 6);
    im.RecountResources();
    im.freeWorkers = 1;
    im.civilActions = 1;
    EXPECT_TRUE(im.CanBuildTech(world.Civ("NATURAL_SCIENCE"), false));
    EXPECT_TRUE(im.CanUpgradeTech(world.Civ("PHILOSOPHY"), world.Civ("NATURAL_SCIENCE"), false));
    // An empty source cannot be upgraded or destroyed; a lower target is refused.
    EXPECT_FALSE(im.CanUpgradeTech(world.Civ("NATURAL_SCIENCE"), world.Civ("PHILOSOPHY"), true));
    EXPECT_FALSE(im.CanDestroyTech(world.Civ("NATURAL_SCIENCE")));
    EXPECT_TRUE(im.CanDestroyTech(world.Civ("PHILOSOPHY")));
    // A new building needs a free worker and an upgrade does not: the last check still passes with
    // none, since the worker comes from the lower lab.
    im.freeWorkers = 0;
    EXPECT_FALSE(im.CanBuildTech(world.Civ("NATURAL_SCIENCE"), true));
    // Without a civil action, USKAVEL still upgrades a lab to a higher lab.
    im.civilActions = 0;
    EXPECT_FALSE(im.CanUpgradeTech(world.Civ("PHILOSOPHY"), world.Civ("NATURAL_SCIENCE"), true));
    im.PlayLeader(world.Civ("USKAVEL"));
    EXPECT_TRUE(im.CanUpgradeTech(world.Civ("PHILOSOPHY"), world.Civ("NATURAL_SCIENCE"), true));
}

TEST(Legality, WonderStagesPerCivilAction) {
    VURNTest::RulesWorld world;
    PlayerImage& im = world.Image(0);
    im.StartBuildingWonder(world.Civ("GREAT_WALL"));
    // The wonder must have at least four stages left, or the refusal of four below could come from
    // its size instead of the limit per action.
    ASSERT_GE(im.GetMissingStagesOfWonder(), 4);
    im.specialTechs[PlayerImage::STT_CONSTRUCTION] = world.Civ("STRUCTURAL_ENGINEERING");
    ASSERT_EQ(im.GetWonderBuildingLimit(), 3);
    im.civilActions = 1;
    EXPECT_TRUE(im.CanBuildNStagesOfWonder(3, true));
    EXPECT_FALSE(im.CanBuildNStagesOfWonder(4, true));
    // Four stages at 3 per action take two actions, so the second action makes the same request
    // legal.
    im.civilActions = 2;
    EXPECT_TRUE(im.CanBuildNStagesOfWonder(4, true));
    // The limit is per action, so it stays 3 although two actions are left. No resources are given
    // to the player here, and with the flag false the answer is 0.
    EXPECT_EQ(im.MaxStagesOfWonderToBuildPerAction(true), 3);
    EXPECT_EQ(im.MaxStagesOfWonderToBuildPerAction(false), 0);
}

TEST(Legality, MolvedariReadsTheImagesYellowBank) {
    VURNTest::RulesWorld world;
    PlayerImage& im = world.Image(0);
    im.PlayLeader(world.Civ("BRANNOC_MOLVEDARI"));
    im.militaryActions = 1;
    // Leader, military action and unit stay the same, and only the yellow bank goes from 0 to 1.
    // The answer must follow this image's own value.
    im.yellowBank = 0;
    EXPECT_FALSE(im.CanBuildUnitWithMolvedari(world.Civ("WARRIORS"), true, false));
    im.yellowBank = 1;
    EXPECT_TRUE(im.CanBuildUnitWithMolvedari(world.Civ("WARRIORS"), true, false));
}

TEST(Legality, AggressionNeedsMoreStrengthAndPaysBelcarosPrice) {
    VURNTest::RulesWorld world;
    PlayerImage& attacker = world.Image(0);
    PlayerImage& defender = world.Image(1);
    VURN::Military* card = world.Mil("SPY");
    // SPY needs a victim with some science: the same attack is refused further down when the
    // defender has 0.
    defender.sciencePoints = 3;
    // Nine military actions keep the card's cost from being the reason for a refusal.
    attacker.militaryActions = 9;
    // Equal strength: refused, and the defender survives.
    ASSERT_EQ(attacker.GetStrengthForAttackOnPlayer(&defender, nullptr),
              defender.GetStrengthForDefenseAgainstPlayer(&attacker, false));
    EXPECT_FALSE(attacker.CanPlayAggressionTo(card, &defender, true));
    EXPECT_TRUE(defender.CanSurviveAggressionByPlayer(&attacker, nullptr, false));
    world.Develop(0, "WARRIORS", 1, 0);
    // The new unit counts in the attacker's strength only after the recount.
    attacker.RecountStats(false, false);
    EXPECT_TRUE(attacker.CanPlayAggressionTo(card, &defender, false));
    defender.sciencePoints = 0;
    EXPECT_FALSE(attacker.CanPlayAggressionTo(card, &defender, true));

    // A card that costs 2 would cost 4 against the first of these leaders, who doubles the price,
    // and 5 against the second, who adds 3.
    const int cost = card->GetPlayCost();
    EXPECT_EQ(attacker.GetWarOrAggressionMilitaryCost(card, &defender), cost);
    defender.PlayLeader(world.Civ("SOLVARI_BELCARO"));
    EXPECT_EQ(attacker.GetWarOrAggressionMilitaryCost(card, &defender), 2 * cost);
    defender.PlayLeader(world.Civ("SOLVARI_BELCARO_2"));
    EXPECT_EQ(attacker.GetWarOrAggressionMilitaryCost(card, &defender), cost + 3);
    // A player led by Belcaro attacks nobody.
    attacker.PlayLeader(world.Civ("SOLVARI_BELCARO"));
    // The science is put back, since 0 alone already refuses SPY; the refusal must now come from
    // the attacker's own leader.
    defender.sciencePoints = 3;
    EXPECT_FALSE(attacker.CanPlayAggressionTo(card, &defender, true));
}

TEST(Legality, PoliticsByCardType) {
    VURNTest::RulesWorld world;
    PlayerImage& im = world.Image(0);
    EXPECT_TRUE(im.CanPlayPolitics(world.Mil("TRADE_ROUTES_AGREEMENT"), true));
    EXPECT_FALSE(im.CanPlayPolitics(world.Mil("SPY"), true));
    // SPY was refused a moment ago, and the leader is the only thing that changes before it
    // passes.
    im.PlayLeader(world.Civ("VORPELIUS"));
    EXPECT_TRUE(im.CanPlayPolitics(world.Mil("SPY"), true));
}

TEST(Legality, TableSizeAmountsReadOneEffectPerPlayerCount) {
    for (int seats : {2, 3, 4}) {
        VURNTest::RulesWorld world(300, nullptr, seats);
        // The index starts at 0 for two players, so 2, 3 and 4 seats read effects 0, 1 and 2 of
        // the card. The function takes no argument, so the world for that number of seats has to
        // exist first.
        EXPECT_EQ(VURN::Rules::TableSizeIndex(), seats - 2);
        VURN::Civil* card = world.Civ("MILITARY_BUILD_UP");
        EXPECT_EQ(VURN::Rules::TableSizeEffect(card), card->GetGenericEffect(seats - 2));
    }
    // Asked after the last world has gone out of scope: no card gives 0, without a game to look
    // at.
    EXPECT_EQ(VURN::Rules::TableSizeEffect(nullptr), 0);
}
