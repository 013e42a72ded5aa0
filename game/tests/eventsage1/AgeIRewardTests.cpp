// The age I events that give something, applied to games of the shipped
// catalogue: gains by ratings and production, contests of the strongest
// and the weakest, and the choices they queue.
#include "AgeIEventWorld.h"

#include "VURNCivil.h"
#include "VURNTokenBanks.h"

using AgeIEventTest::AgeIEventWorld;
using AgeIEventTest::Lines;
using VURN::UnresolvedAction;

namespace {

// The kind of decision Queued counts: a positive count means the card left a choice to the seat
// instead of settling it during Evaluate.
constexpr UnresolvedAction::Type kChoice = UnresolvedAction::MilitaryCardDecision;

// Each test starts a game, shapes the seats, copies the numbers it will compare, calls Evaluate,
// then checks the image, log, statistics and info text. StartGame sets every strength bonus to 0,
// so seats are ranked after it, and a seat that is left alone ranks at the bottom. Tests with
// several rows end each one with Restart, because every row needs a world of its own.
class AgeIRewards : public AgeIEventWorld {};

std::string N(int value) { return std::to_string(value); }

// One table covers three cards that differ only in which rating is read and which points grow.
TEST_F(AgeIRewards, RatingCardsGiveEachPlayerItsRatingAsScienceOrCulture) {
    struct Case {
        const char* id;
        bool fromScienceRating, givesScience;
        const char* gainLine;
        const char* infoLine;
        const char* code;
    };
    const Case cases[] = {
        {"SCIENTIFIC_BREAKTHROUGH", true, true, "gain-science", "science-rating", "E1_SCI"},
        {"CULTURAL_INFLUENCE", false, false, "gain-culture", "culture-rating", "E1_CULT"},
        {"SPREADING_THE_KNOWLEDGE", false, true, "gain-science", "culture-rating", "E1_SPRKN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        StartGame(2);
        // Both ratings of seat 1 are raised, so whichever one the card reads differs between the
        // seats. The bonus is set first because AddLabWorker ends with the UpdateInfo call that
        // follows both changes.
        Seat(1)->SetCultureBonus(3);
        AddLabWorker(1);
        int science[2], culture[2], amount[2];
        for (int seat = 0; seat < 2; ++seat) {
            science[seat] = Image(seat).sciencePoints;
            culture[seat] = Image(seat).culturePoints;
            // Read before the evaluation, so the expectation rests on the ratings the card found.
            amount[seat] = c.fromScienceRating ? Image(seat).scienceRating : Image(seat).cultureRating;
        }
        // With equal ratings, a card that paid one seat's rating to the other would still pass.
        ASSERT_NE(amount[0], amount[1]) << "the seats' ratings differ";
        Evaluate(c.id);
        for (int seat = 0; seat < 2; ++seat) {
            // Both kinds of points are checked for every row: the kind the card does not give must
            // stay as it was, hence the 0.
            EXPECT_EQ(Image(seat).sciencePoints, science[seat] + (c.givesScience ? amount[seat] : 0)) << seat;
            EXPECT_EQ(Image(seat).culturePoints, culture[seat] + (c.givesScience ? 0 : amount[seat])) << seat;
            EXPECT_TRUE(Logged(std::string(c.gainLine) + " " + Name(seat) + " " + N(amount[seat])));
        }
        // Stats drops the age, round, turn and code, so a rating of 2 for seat 0 reads "0: 0 2".
        // Comparing the whole list also fixes the order and rules out extra items. The outer
        // parentheses keep the commas in the braces from splitting the macro's arguments.
        EXPECT_EQ(Stats(c.code), (Lines{"0: 0 " + N(amount[0]), "1: 0 " + N(amount[1])}));
        EXPECT_EQ(Info(), std::string(c.infoLine) + " " + Name(0) + " " + N(amount[0]) + "\n" + c.infoLine + " " +
                              Name(1) + " " + N(amount[1]));
        Restart();
    }
}

TEST_F(AgeIRewards, HarvestAndDepositsProduceAsInUpkeepUpToTheBlueTokens) {
    struct Case {
        const char* id;
        bool food;
        bool shortBank;
        const char* line;
        const char* problem;
        const char* code;
    };
    const Case cases[] = {
        {"GOOD_HARVEST", true, false, "harvest", "food-blue-problem", "E1_FOOD"},
        {"GOOD_HARVEST", true, true, "harvest", "food-blue-problem", "E1_FOOD"},
        {"NEW_DEPOSITS", false, false, "produce", "res-blue-problem", "E1_RES"},
        {"NEW_DEPOSITS", false, true, "produce", "res-blue-problem", "E1_RES"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << (c.shortBank ? ", one blue token left" : ""));
        StartGame(2);
        // Taken anew in each row, since Restart tears down the game this reference points into.
        VURN::PlayerImage& image = Image(0);
        const int production = c.food ? image.CountFoodProduction(false) : image.CountResourceProduction(false);
        // The short bank row expects a gain of 1, which only shows a cut if the full production is
        // at least 2.
        ASSERT_GE(production, 2);
        // DoChangeBlueBank takes a difference, not a target: with 16 tokens in the bank the change
        // is -15, which leaves one.
        if (c.shortBank)
            Seat(0)->DoChangeBlueBank(1 - image.blueBank);
        const int before = c.food ? image.food : image.resources;
        const int expected = c.shortBank ? 1 : production;
        Evaluate(c.id);
        EXPECT_EQ((c.food ? image.food : image.resources) - before, expected);
        const Lines log = NewLog();
        const auto line = std::find(log.begin(), log.end(), std::string(c.line) + " " + Name(0) + " " + N(expected));
        ASSERT_NE(line, log.end());
        const std::string problem = std::string(c.problem) + " " + N(production) + " 1";
        // Checks both ways: the problem line must come directly after the gain when the bank is
        // short, and must not when it is full. The end test comes first so that a gain on the last
        // line is not read past.
        EXPECT_EQ(line + 1 != log.end() && *(line + 1) == problem, c.shortBank);
        // The item holds what was due and what arrived: a production of 2 with one token left
        // gives "0: 0 2 1".
        EXPECT_EQ(Stats(c.code).front(), "0: 0 " + N(production) + " " + N(expected));
        Restart();
    }
}

TEST_F(AgeIRewards, CrusadesGiveTheStrongestFourCultureTakenFromTheWeakest) {
    StartGame(3);
    // Seat 1 keeps its bonus of 0, so the order is seat 2, seat 0, seat 1, and seat 0 in the
    // middle must not appear in the log.
    SetStrength(2, 4);
    SetStrength(0, 2);
    // Fewer than four points, so the loss stops at 0 after 2 while the strongest still gains the
    // full four, from 5 to 9.
    Image(1).culturePoints = 2;
    Image(2).culturePoints = 5;
    Evaluate("CRUSADES");
    EXPECT_EQ(Image(2).culturePoints, 9);
    EXPECT_EQ(Image(1).culturePoints, 0);
    EXPECT_EQ(NewLog(), (Lines{"gain-culture " + Name(2) + " 4", "lose-culture " + Name(1) + " 2"}));
    EXPECT_EQ(Stats("E1_CRUS_W"), Lines{"2: 0"});
    EXPECT_EQ(Stats("E1_CRUS_L"), Lines{"1: 0 2"});
    EXPECT_EQ(Info(), "strongest " + Name(2) + "\nweakest " + Name(1));
}

TEST_F(AgeIRewards, UncertainBordersMoveAYellowTokenOnlyWhenTheWeakestHasOne) {
    for (bool weakestHasTokens : {true, false}) {
        SCOPED_TRACE(weakestHasTokens ? "a token to take" : "an empty yellow bank");
        StartGame(2);
        SetStrength(0, 3);
        // Turns the whole yellow bank into free workers: with 1 free and 18 in the bank the target
        // is 19, which empties the bank. The copies below must come after this, or they would
        // count those tokens.
        if (!weakestHasTokens)
            SetFreeWorkers(1, Image(1).freeWorkers + Image(1).yellowBank);
        const int moved = weakestHasTokens ? 1 : 0;
        const int strongBank = Image(0).yellowBank, weakBank = Image(1).yellowBank;
        // The tokens are counted in the player image and again in the token banks, and both counts
        // have to move together.
        const int strongBoard = Seat(0)->GetTokenBanks()->GetYellowTokensCount();
        const int weakBoard = Seat(1)->GetTokenBanks()->GetYellowTokensCount();
        Evaluate("UNCERTAIN_BORDERS");
        EXPECT_EQ(Image(0).yellowBank, strongBank + moved);
        EXPECT_EQ(Image(1).yellowBank, weakBank - moved);
        EXPECT_EQ(Seat(0)->GetTokenBanks()->GetYellowTokensCount(), strongBoard + moved) << "the board agrees";
        EXPECT_EQ(Seat(1)->GetTokenBanks()->GetYellowTokensCount(), weakBoard - moved);
        EXPECT_EQ(Stats("E1_UB_W"), Lines{"0: 0 " + N(moved)});
        // Items are written even when nothing moves: the loser's reads "1: 0 -1" with a token and
        // "1: 0 0" without.
        EXPECT_EQ(Stats("E1_UB_L"), Lines{"1: 0 " + N(-moved)});
        if (weakestHasTokens) {
            EXPECT_EQ(NewLog(), Lines{"borders " + Name(0) + " " + Name(1)});
            EXPECT_EQ(Info(), "strongest " + Name(0) + "\nweakest " + Name(1));
        } else {
            EXPECT_EQ(NewLog(), Lines{"no-yellow " + Name(0) + " " + Name(1)});
            EXPECT_EQ(Info(), "no-yellow " + Name(0) + " " + Name(1));
        }
        Restart();
    }
}

// The two versions lie on either side of 245. Before it, a seat with an empty blue bank is still
// asked; from it on, the seat gets a shortage line instead.
TEST_F(AgeIRewards, ForayAsksTheTwoStrongestUnlessTheirBlueBankIsEmptySince245) {
    for (int version : {240, 250}) {
        SCOPED_TRACE(version);
        StartGame(3, version);
        SetStrength(0, 5);
        SetStrength(1, 3);
        Seat(0)->DoChangeBlueBank(-Image(0).blueBank);
        Evaluate("FORAY");
        EXPECT_EQ(Queued(0, kChoice), version < 245 ? 1 : 0);
        EXPECT_EQ(Logged("foray-shortage " + Name(0) + " 0 0"), version >= 245);
        EXPECT_EQ(Queued(1, kChoice), 1);
        // Passing over seat 0 does not hand its choice to the third seat, and the info text still
        // names seat 0 among the two strongest.
        EXPECT_EQ(Queued(2, kChoice), 0);
        EXPECT_EQ(Info(), "2strongest " + Name(0) + " " + Name(1));
        Restart();
    }
}

TEST_F(AgeIRewards, BorderConflictPaysTheStrongestAndAsksTheWeakest) {
    StartGame(3);
    SetStrength(1, 4);
    SetStrength(0, 2);
    // Room for two of the three resources, so the log shows the full 3 followed by a shortage line
    // with the 2 that arrived, and the statistics hold both.
    Seat(1)->DoChangeBlueBank(2 - Image(1).blueBank);
    const int resources = Image(1).resources;
    Evaluate("BORDER_CONFLICT");
    EXPECT_EQ(Image(1).resources, resources + 2);
    EXPECT_EQ(NewLog(), (Lines{"gain-res " + Name(1) + " 3", "res-shortage 2"}));
    EXPECT_EQ(Stats("E1_BC_W"), Lines{"1: 0 3 2"});
    EXPECT_EQ(Queued(2, kChoice), 1) << "the weakest chooses its loss";
    EXPECT_EQ(Queued(0, kChoice) + Queued(1, kChoice), 0);
    EXPECT_EQ(Info(), "strongest " + Name(1) + "\nweakest " + Name(2));
}

TEST_F(AgeIRewards, ImmigrationGivesEveryHappiestPlayerAWorker) {
    StartGame(2);
    const int faces = Image(0).happyFaces;
    // The test needs a tie for happiest: both seats must then gain a worker, not just the first
    // one found.
    ASSERT_EQ(Image(1).happyFaces, faces);
    const int free0 = Image(0).freeWorkers, free1 = Image(1).freeWorkers;
    Evaluate("IMMIGRATION");
    EXPECT_EQ(Image(0).freeWorkers, free0 + 1);
    EXPECT_EQ(Image(1).freeWorkers, free1 + 1);
    EXPECT_EQ(Stats("E1_IMMI_W"), (Lines{"0: 0 " + N(faces) + " 2", "1: 0 " + N(faces) + " 2"}));
    EXPECT_EQ(Stats("E1_IMMI"), (Lines{"0: 0 1", "1: 0 1"}));
}

TEST_F(AgeIRewards, WisdomOfTheAncestorsRewardsWondersByTheRulesVersion) {
    struct Case {
        int version;
        bool wonders;
        int science, resources;
        const char* line; // null: nothing is logged
        const char* stat;
    };
    const Case cases[] = {
        // Before 286: 2 per age A wonder and 1 per age I wonder (the card's numbers).
        {285, true, 3, 0, "gain-science %s 3", "3 1 1 0"},
        {285, false, 0, 0, "gain-science %s 0", "0 0 0 -1"},
        // From 286: 2 or 1 science per finished wonder, resources for the one being built.
        {286, true, 3, 2, "koa-sci+res %s 3 2", "3 2 2"},
        {286, false, 0, 0, nullptr, "0 0 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "version " << c.version << (c.wonders ? " with wonders" : ""));
        StartGame(2, c.version);
        VURN::PlayerImage& image = Image(0);
        if (c.wonders) {
            image.finishedWonders = {VURNTest::CertainCivil(*loader, "PYRAMIDS"),
                                     VURNTest::CertainCivil(*loader, "GREAT_WALL")};
            // Only the rows from 286 on pay for this wonder; at 285 the same board gives no
            // resources.
            image.wonderUnderConstruction = VURNTest::CertainCivil(*loader, "ACROPOLIS");
        }
        const int science = image.sciencePoints, resources = image.resources;
        Evaluate("WISDOM_OF_THE_ANCESTORS");
        EXPECT_EQ(image.sciencePoints - science, c.science);
        EXPECT_EQ(image.resources - resources, c.resources);
        EXPECT_EQ(Stats("E1_WOA").front(), "0: " + std::string(c.stat)) << "no knowledge number";
        char line[128];
        // A row without a line still needs the "koa-nothing" text: the info must show it while the
        // log must not contain it.
        std::snprintf(line, sizeof line, c.line ? c.line : "koa-nothing %s", Name(0).c_str());
        EXPECT_EQ(Logged(line), c.line != nullptr);
        // Only the first info line is compared, which is the one for seat 0.
        EXPECT_EQ(Info().substr(0, Info().find('\n')), line);
        Restart();
    }
}

TEST_F(AgeIRewards, CallToArmsTurnsTheWeakestsActionsIntoMilitaryCards) {
    struct Case {
        const char* label;
        int seats, version;
        int actions;     // civil actions of the weakest
        bool pastLastAge;
        int spent, drawn; // by the weakest
        int secondDrawn;  // by the second weakest
        const char* line;
    };
    // A weakest seat with one action left spends just that one. At 289 it draws one card to match,
    // while at 288 it still draws two. With two players there is no second weakest, so seat 0
    // draws nothing.
    const Case cases[] = {
        {"three players", 3, 300, 4, false, 2, 2, 1, "call-to-arms %s 2"},
        {"two players", 2, 300, 4, false, 2, 2, 0, "call-to-arms %s 2"},
        {"one action left, 289", 3, 289, 1, false, 1, 1, 1, "call-to-arms %s 1"},
        {"one action left, 288", 3, 288, 1, false, 1, 2, 1, "call-to-arms %s 2"},
        {"past the last age", 3, 300, 4, true, 2, 0, 0, "call-to-arms-age4 %s 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        StartGame(c.seats, c.version);
        SetAge(1);
        // Seat 1 is the weakest, then seat 0.
        for (int seat = 0; seat < c.seats; ++seat)
            SetStrength(seat, seat == 1 ? 0 : seat == 0 ? 1 : 5);
        // With one age to play, age 2 is past the end: the two actions are still spent, but no
        // cards are drawn.
        if (c.pastLastAge) {
            config->agesToPlay = 1;
            session->SetCurrentAge(2);
        }
        for (int seat = 0; seat < c.seats; ++seat)
            Image(seat).civilActions = seat == 1 ? c.actions : 4;
        // Filled only for the seats in play, so the third entry may be read only in a game of
        // three.
        size_t hand[3];
        for (int seat = 0; seat < c.seats; ++seat)
            hand[seat] = Image(seat).militaryHand.size();
        Evaluate("CALL_TO_ARMS");
        EXPECT_EQ(Image(1).civilActions, c.actions - c.spent);
        EXPECT_EQ(Image(1).militaryHand.size(), hand[1] + (size_t)c.drawn);
        EXPECT_EQ(Image(0).militaryHand.size(), hand[0] + (size_t)c.secondDrawn);
        if (c.seats == 3) {
            EXPECT_EQ(Image(2).militaryHand.size(), hand[2]) << "the strongest draws nothing";
        }
        char line[128];
        std::snprintf(line, sizeof line, c.line, Name(1).c_str());
        EXPECT_TRUE(Logged(line)) << line;
        // The last number of the item is the one that ends the log line, cut out after its last
        // space: "call-to-arms P1 2" gives "1: 0 2 2". Past the last age it is still 2 although
        // nothing was drawn.
        EXPECT_EQ(Stats("E1_C2ARMS").front(), "1: 0 2 " + std::string(line).substr(std::string(line).rfind(' ') + 1));
        EXPECT_EQ(Info(), c.seats == 3 ? "weakest " + Name(1) + "\n2nd-weakest " + Name(0) : "weakest " + Name(1));
        Restart();
    }
}

} // namespace
