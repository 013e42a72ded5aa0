// Age II rewards and the political cards on a game of the shipped
// catalogue: who gains, who pays, what waits for a decision, and the
// statistics they write.
#include "AgeIIWorld.h"

#include "VURNTokenBankTables.h"

using namespace AgeIITest;
using VURN::UnresolvedAction;

namespace {

// Applies age II reward and political cards and checks who gains, who pays and who is left with a
// decision. BeginAgeII sets every strength and culture to 0, so a test scripts its rankings after
// that call, then runs Apply and reads the images, queued decisions and statistics. Hold gives a
// seat exact amounts of food, resources and science, and Held reads them back in the same order
// for comparison. Tests that loop over cases rebuild the fixture with TearDown and SetUp after
// each one, so no case sees the goods or decisions of the one before.
class AgeIIRewards : public AgeIIWorld {
protected:
    // Gains through the seat's own operations (blue tokens onto the cards).
    void Hold(int seat, int food, int resources, int science) {
        // The operations take a change and not a target, so the current amount is subtracted:
        // going from 2 food to 5 passes 3, and going from 2 to 0 passes -2.
        Seat(seat)->DoChangeFood(food - Image(seat).food);
        Seat(seat)->DoChangeResources(resources - Image(seat).resources);
        Seat(seat)->DoChangeScience(science - Image(seat).sciencePoints, true);
        ASSERT_EQ(Image(seat).food, food);
        ASSERT_EQ(Image(seat).resources, resources);
    }
    // Food, resources, science: the order PaymentCase uses for its vectors.
    std::vector<int> Held(int seat) const {
        return {Image(seat).food, Image(seat).resources, Image(seat).sciencePoints};
    }
};

TEST_F(AgeIIRewards, NationalPrideAndColdWarRewardTheirRankingsWithTiesByTurnOrder) {
    BeginAgeII({.seats = 3});
    // Seats 1 and 2 tie for the most culture and for the strength: seat 1
    // comes first after the turn player and wins both.
    Image(1).culturePoints = Image(2).culturePoints = 7;
    Image(1).strengthRating = Image(2).strengthRating = 4;
    // BeginAgeII leaves science as the game dealt it, so the gains are measured from here.
    const int science[] = {Image(0).sciencePoints, Image(1).sciencePoints, Image(2).sciencePoints};

    EXPECT_EQ(Apply("NATIONAL_PRIDE"), "einfo-most-culture");
    // Culture goes from 7 to 12 for the one winner; seat 2 with the same 7 loses the tie and gets
    // nothing.
    EXPECT_EQ(Image(1).culturePoints, 12);
    EXPECT_EQ(Image(2).culturePoints, 7);
    EXPECT_EQ(Stats("E2_PRIDE"), Ids{"0"});

    // Two seats are rewarded this time, so both with strength 4 gain 6 science and the turn player
    // with 0 gains none.
    EXPECT_EQ(Apply("COLD_WAR"), "einfo-2strongest");
    EXPECT_EQ(Image(0).sciencePoints, science[0]);
    EXPECT_EQ(Image(1).sciencePoints, science[1] + 6);
    EXPECT_EQ(Image(2).sciencePoints, science[2] + 6);
    EXPECT_EQ(Stats("E2_COLDW").size(), 2u);
}

TEST_F(AgeIIRewards, InternationalAgreementGivesTheStrongestTheDecision) {
    BeginAgeII({.seats = 2});
    Image(1).strengthRating = 3;
    EXPECT_EQ(Apply("INTERNATIONAL_AGREEMENT"), "einfo-strongest");
    EXPECT_EQ(EventActions(1, "INTERNATIONAL_AGREEMENT").size(), 1u);
    EXPECT_TRUE(EventActions(0, "INTERNATIONAL_AGREEMENT").empty());
}

TEST_F(AgeIIRewards, EconomicProgressRunsTheUpkeepEconomyAndFamineCostsCulture) {
    BeginAgeII({.seats = 2});
    ShowArgs("log-event-EP-famine", "famine [n] [s]");
    // Seat 1 has no food and no farmer, and its people eat.
    Hold(1, 0, 0, 0);
    // Moves people out of the yellow bank; the consumption checked further down is looked up from
    // what is left there.
    Seat(1)->DoChangePopulation(6);
    VURN::Civil* farm = Civ("AGRICULTURE");
    // Takes the farmers off one at a time until the slot is empty, so that no harvest can cover
    // the food eaten.
    while (Image(1).GetSlot(VURN::PlayerImage::TT_FARM, 0).workers > 0)
        Seat(1)->DoChangeYellowTokens(farm, -1);
    Image(1).culturePoints = 20;
    Image(0).culturePoints = 30;
    const int food0 = Image(0).food;

    Apply("ECONOMIC_PROGRESS");

    const int consumption = VURN::TokenBankTables::GetConsumption(Image(1).yellowBank);
    // Without any consumption there would be no famine, and the checks below would hold for a loss
    // of 0.
    ASSERT_GE(consumption, 1);
    // Each missing food costs 4 culture: a consumption of 2 would leave 20 - 8 = 12. The starting
    // 20 leaves room for the loss.
    EXPECT_EQ(Image(1).culturePoints, 20 - 4 * consumption);
    // The signed number arrives inside markup, so it is searched for between the angle brackets
    // and not as plain text.
    EXPECT_NE(Line("famine " + std::to_string(consumption) + " ").find(">" + std::to_string(-4 * consumption) + "<"),
              std::string::npos);
    EXPECT_GT(Image(0).food, food0) << "seat 0's farms harvest";
    const Ids items = Stats("E2_ECON");
    ASSERT_EQ(items.size(), 2u);
    EXPECT_NE(items[0].find(" " + std::to_string(-4 * consumption) + " "), std::string::npos)
        << "the least cultured (seat 1) first: " << items[0];
}

TEST_F(AgeIIRewards, PopularizationOfScienceAndProsperityGiveEachPlayerItsRating) {
    BeginAgeII({.seats = 2});
    ShowArgs("log-shortage-food-gain", "short [n]");
    Image(0).scienceRating = 3;
    Image(1).scienceRating = 0;
    Apply("POPULARIZATION_OF_SCIENCE");
    EXPECT_EQ(Image(0).culturePoints, 3);
    EXPECT_EQ(Image(1).culturePoints, 0);
    EXPECT_EQ(Stats("E2_POPSCI"), (Ids{"0 3", "0 0"}));

    // Eight happy faces but only three blue tokens left: the shortage is logged.
    while (Image(0).blueBank > 3)
        Seat(0)->DoChangeBlueBank(-1);
    Image(0).happyFaces = 8;
    Image(1).happyFaces = 2;
    Apply("PROSPERITY");
    const Ids items = Stats("E2_PROSP");
    // Seat 0 would gain 8 but has tokens for 3, and the item keeps both figures. Seat 1 gains its
    // full 2.
    EXPECT_EQ(items, (Ids{"0 8 3", "0 2 2"}));
    // The text shows the 3 gained, not the 5 that were missing.
    EXPECT_TRUE(LogHas("short 3"));
}

struct StrengthCase {
    const char* name;
    bool postponed;
    // With 1 the game ends before age II, and the card pays in culture instead of military cards.
    int agesToPlay;
    int weakestHand;
    Ids handAfter;
    int decisions;
    // Whether the weakest must miss its next military draw, which replaces the discard under
    // postponement.
    bool skipsDraw;
    int strongestCards;
};

// Up to three cards in the weakest hand are discarded at once, since there is nothing to choose;
// with four the seat must decide and still holds all of them. The strongest draws five in either
// case.
TEST_F(AgeIIRewards, PoliticsOfStrengthDrawsForTheStrongestAndStripsTheWeakest) {
    const StrengthCase cases[] = {
        {"empty hand", false, 3, 0, {}, 0, false, 5},
        {"three cards discarded", false, 3, 3, {}, 0, false, 5},
        {"four cards: a decision", false, 3, 4, {"RAID_1", "RAID_1", "RAID_1", "RAID_1"}, 1, false, 5},
        {"postponed: skips its draw", true, 3, 2, {"RAID_1", "RAID_1"}, 0, true, 5},
        {"past the last age: culture", false, 1, 2, {"RAID_1", "RAID_1"}, 0, false, 0},
    };
    for (const StrengthCase& c : cases) {
        SCOPED_TRACE(c.name);
        BeginAgeII({.seats = 2, .agesToPlay = c.agesToPlay}, c.postponed);
        Image(0).strengthRating = 5;
        Image(1).culturePoints = 2;
        // Builds a hand of that many copies of one card; 0 gives an empty hand.
        Deal(1, Ids((size_t)c.weakestHand, "RAID_1"));
        // Seat 0 may hold cards already, so the draw is counted on top of them.
        const size_t strongHand = Image(0).militaryHand.size();

        Apply("POLITICS_OF_STRENGTH");

        EXPECT_EQ(MilitaryHand(1), c.handAfter);
        EXPECT_EQ((int)EventActions(1, "POLITICS_OF_STRENGTH").size(), c.decisions);
        EXPECT_EQ(Seat(1)->MustSkipNextMilitaryDraw(), c.skipsDraw);
        EXPECT_EQ(Image(0).militaryHand.size(), strongHand + (size_t)c.strongestCards);
        if (c.agesToPlay < 2) {
            // The strongest gains 5 culture, while the weakest has only 2 to lose and stops at 0;
            // its item records the 2.
            EXPECT_EQ(Image(0).culturePoints, 5);
            EXPECT_EQ(Image(1).culturePoints, 0);
            EXPECT_EQ(Stats("E2_PSTR_L"), Ids{"0 0 2"});
        }
        if (c.weakestHand == 3) {
            EXPECT_EQ(Stats("DISC").size(), 3u);
        }
        TearDown();
        SetUp();
    }
}

struct PaymentCase {
    const char* name;
    std::vector<int> weakestHolds; // food, resources, science
    std::vector<int> weakestAfter;
    // Appeasement compares this with the sum over the three kinds, Negotiations with the resources
    // alone, as its one paying row pays resources.
    int strongestGains;            // of the kind paid
    bool decision;
    // Null where the row has no item to compare.
    const char* lossItem;
};

// A kind counts only above 3, and 4 of it are paid: 5 food become 1, 6 science become 2. With 5
// food and 5 resources two kinds qualify, so nothing moves until the weakest decides.
TEST_F(AgeIIRewards, PoliticsOfAppeasementPaysTheOnlyKindAboveThreeAtOnce) {
    const PaymentCase cases[] = {
        {"food only", {5, 2, 1}, {1, 2, 1}, 4, false, "0 0 0 5 2 1"},
        {"science only", {0, 0, 6}, {0, 0, 2}, 4, false, "0 0 2 0 0 6"},
        {"nothing above 3", {3, 3, 3}, {3, 3, 3}, 0, false, "0 0 -1 3 3 3"},
        {"food and resources: a choice", {5, 5, 0}, {5, 5, 0}, 0, true, nullptr},
    };
    for (const PaymentCase& c : cases) {
        SCOPED_TRACE(c.name);
        BeginAgeII({.seats = 2});
        Hold(1, c.weakestHolds[0], c.weakestHolds[1], c.weakestHolds[2]);
        Image(0).strengthRating = 5;
        Image(1).strengthRating = 0;
        const std::vector<int> strongBefore = Held(0);

        Apply("POLITICS_OF_APPEASEMENT");

        EXPECT_EQ(Held(1), c.weakestAfter);
        const std::vector<int> strongAfter = Held(0);
        EXPECT_EQ(strongAfter[0] + strongAfter[1] + strongAfter[2] - strongBefore[0] - strongBefore[1] - strongBefore[2],
                  c.strongestGains);
        EXPECT_EQ(EventActions(1, "POLITICS_OF_APPEASEMENT").size(), c.decision ? 1u : 0u);
        EXPECT_EQ(effects->action->GetTargetPlayer(), Seat(0)) << "the seat to be paid";
        if (c.lossItem) {
            // The third figure tells the kind paid, 0 for food, 2 for science and -1 for none; the
            // last three are the holdings before the payment.
            EXPECT_EQ(Stats("E2_POA_L"), Ids{c.lossItem});
        }
        TearDown();
        SetUp();
    }
}

TEST_F(AgeIIRewards, PoliticalCardsDoNothingWhenTheStrongestIsAlsoTheWeakest) {
    BeginAgeII({.seats = 2});
    Hold(0, 5, 0, 0);
    Image(0).strengthRating = 3;
    Image(1).strengthRating = 2;
    Image(1).kalvirandusValue = 2; // weakest with the event strength: seat 0
    // By plain strength seat 0 leads 3 to 2, but with the event strength seat 1 has 4, which makes
    // seat 0 the weakest too. Its 5 food would otherwise be enough to pay, so the unchanged amount
    // shows that the card stopped.
    for (const char* id : {"POLITICS_OF_APPEASEMENT", "INTERNATIONAL_NEGOTIATIONS"}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(Apply(id), "log-appeasement-tie");
        EXPECT_EQ(Held(0), (std::vector<int>{5, 0, 0}));
        EXPECT_TRUE(EventActions(0, id).empty());
    }
}

// Here 3 of a kind are enough and 3 are paid: 4 resources become 1, while 2 of each pay nothing.
// With 3 food and 3 science the decision goes to seat 0, neither the payer nor the receiver.
TEST_F(AgeIIRewards, InternationalNegotiationsPaysTheOnlyKindOrLetsTheTurnPlayerDecide) {
    const PaymentCase cases[] = {
        {"resources only", {0, 4, 1}, {0, 1, 1}, 3, false, nullptr},
        {"nothing", {2, 2, 2}, {2, 2, 2}, 0, false, nullptr},
        {"food and science: the turn player decides", {3, 0, 3}, {3, 0, 3}, 0, true, nullptr},
    };
    for (const PaymentCase& c : cases) {
        SCOPED_TRACE(c.name);
        BeginAgeII({.seats = 3});
        Hold(2, c.weakestHolds[0], c.weakestHolds[1], c.weakestHolds[2]);
        // Seat 1 is the strongest; of the tied weakest, seat 2 comes last in turn order.
        for (int seat = 0; seat < 3; ++seat)
            Image(seat).strengthRating = seat == 1 ? 5 : 0;
        const std::vector<int> strongBefore = Held(1);

        Apply("INTERNATIONAL_NEGOTIATIONS");

        EXPECT_EQ(Held(2), c.weakestAfter);
        const std::vector<int> strongAfter = Held(1);
        EXPECT_EQ(strongAfter[1] - strongBefore[1], c.strongestGains);
        EXPECT_EQ(EventActions(0, "INTERNATIONAL_NEGOTIATIONS").size(), c.decision ? 1u : 0u);
        EXPECT_TRUE(EventActions(2, "INTERNATIONAL_NEGOTIATIONS").empty());
        EXPECT_EQ(Stats("E2_IN_HAS").size(), 1u);
        // Written once the payment is settled, even when nothing was paid; an open decision leaves
        // it out.
        EXPECT_EQ(Stats("E2_IN_GOT").size(), c.decision ? 0u : 1u);
        TearDown();
        SetUp();
    }
}

} // namespace
