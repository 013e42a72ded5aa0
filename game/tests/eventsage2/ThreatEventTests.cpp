// Age II threats on a game of the shipped catalogue: who is hit, what is
// taken, what waits as a decision, and what the log and the statistics say.
#include "AgeIIWorld.h"

#include "VURNPlayerArea.h"
#include "VURNTransaction.h"

using namespace AgeIITest;
using VURN::UnresolvedAction;

namespace {

// Applies age II cards that take something away and checks the loss, the seat it falls on and
// whether it waits as a decision. Each test shapes the civilisations after BeginAgeII, with
// leaders, wonders, colonies, population or strengths, and then lets Apply reveal and evaluate the
// card. Amounts that the game itself deals, such as blue tokens and free workers, are read just
// before Apply and compared as differences. Several tables vary the rules version and
// postponement, because the same holdings can then lead to a loss at once or to a queued choice.
class AgeIIThreats : public AgeIIWorld {};

// The statistics name cards by number, so expected items are built from the card and not written
// out.
std::string StatNo(VURN::Civil* card) { return std::to_string(card->GetStatId()); }

TEST_F(AgeIIThreats, IconoclasmRemovesOnlyLeadersOfEarlierAgesForGood) {
    BeginAgeII({.seats = 3});
    PlayLeader(0, "SAVETTE_OF_VELLOR"); // age I
    PlayLeader(1, "MERRIK_KESTRAM");    // age II
    // Gives seat 0 something to undo; without it the later check that undo is gone would pass for
    // a seat that never had any.
    Brask::Ptr<VURN::Transaction> earlier(new VURN::Transaction());
    Seat(0)->PerformTransaction(earlier.get());
    ASSERT_TRUE(Seat(0)->CanUndo());

    Apply("ICONOCLASM");

    // The leader has to leave both the rules image and the player's area on the board.
    EXPECT_EQ(Image(0).leader, nullptr);
    EXPECT_EQ(Seat(0)->GetPlayerArea()->GetLeader(), nullptr);
    EXPECT_FALSE(Seat(0)->CanUndo()) << "what the leader helped to do stays done";
    EXPECT_EQ(Image(1).leader, Civ("MERRIK_KESTRAM"));
    const std::string old = StatNo(Civ("SAVETTE_OF_VELLOR")), current = StatNo(Civ("MERRIK_KESTRAM"));
    // The second figure is the leader removed, the third the leader held when the card came: seat
    // 0 has the same number twice, seat 1 has 0 and its current leader, and seat 2 without a
    // leader has zeros.
    EXPECT_EQ(Stats("E2_ICO"), (Ids{"0 " + old + " " + old, "0 0 " + current, "0 0 0"}));
    EXPECT_EQ(effects->info.c_str(), std::string("einfo-iconoclasm"));
    EXPECT_EQ(session->GetConsistencyFailureCount(), 0) << session->GetConsistencyMessageText().c_str();
}

struct RavageCase {
    const char* name;
    int version;
    bool postponed;
    // Also checked when false: the wonder of seat 0 must then still be intact.
    bool ravagedAtOnce;
    int actionsOfSeat0;
    // Null skips the log check for that row.
    const char* closingLine; // its start, then the seats it names
    Ids named;
};

// Seat 0 has one intact old wonder, so there is nothing to choose and it is ravaged at once unless
// resolution is postponed. Seat 1 has two intact ones next to a ravaged one and has to choose in
// every row. Seat 2 has only a ravaged one and is left alone.
TEST_F(AgeIIThreats, RavagesOfTimeRavagesTheOnlyOldWonderOrLetsThePlayerChoose) {
    const RavageCase cases[] = {
        {"by transaction", 300, false, true, 0, nullptr, {}},
        {"directly before 228", 227, false, true, 0, "ravage ", {"P0"}},
        {"postponed", 300, true, false, 1, "more ", {"P0", "P1"}},
    };
    for (const RavageCase& c : cases) {
        SCOPED_TRACE(c.name);
        BeginAgeII({.seats = 3, .version = c.version}, c.postponed);
        ShowArgs("log-event-ravage", "ravage [p]");
        ShowArgs("log-event-postponed-more", "more [vecP(,)]");
        FinishWonder(0, "PYRAMIDS");
        FinishWonder(1, "PYRAMIDS_RAVAGED");
        FinishWonder(1, "LIBRARY_OF_ALEXANDRIA");
        FinishWonder(1, "GREAT_WALL");
        FinishWonder(2, "PYRAMIDS_RAVAGED");

        Apply("RAVAGES_OF_TIME");

        // The ravaged card takes the same place in the list as the wonder it replaces.
        EXPECT_EQ(Image(0).finishedWonders[0] == Civ("PYRAMIDS_RAVAGED"), c.ravagedAtOnce);
        EXPECT_EQ((int)EventActions(0, "RAVAGES_OF_TIME").size(), c.actionsOfSeat0);
        EXPECT_EQ(EventActions(1, "RAVAGES_OF_TIME").size(), 1u) << "two old wonders: the player chooses";
        EXPECT_EQ(Image(1).finishedWonders.size(), 3u);
        EXPECT_TRUE(EventActions(2, "RAVAGES_OF_TIME").empty());
        EXPECT_EQ(Stats("E2_RAV").back(), "0 0 0") << "a wonder ravaged already is spared";
        EXPECT_EQ(session->GetConsistencyFailureCount(), 0) << session->GetConsistencyMessageText().c_str();
        if (c.closingLine) {
            // Names also fails on an empty line, so a missing log line cannot pass.
            EXPECT_TRUE(Names(Line(c.closingLine), c.named));
        }
        TearDown();
        SetUp();
    }
}

TEST_F(AgeIIThreats, RavagesOfTimeWithoutOldWondersAffectsNobody) {
    BeginAgeII({.seats = 2});
    FinishWonder(0, "EIFFEL_TOWER");
    Apply("RAVAGES_OF_TIME");
    EXPECT_TRUE(LogHas("log-event-noone-affected"));
    // A seat that loses nothing still writes an item of zeros.
    EXPECT_EQ(Stats("E2_RAV"), (Ids{"0 0 0", "0 0 0"}));
}

TEST_F(AgeIIThreats, TerrorismTargetsEveryOtherPlayerInSeatOrderAfterTheLeastCultured) {
    BeginAgeII({.seats = 4});
    for (int seat : {0, 1, 3})
        Image(seat).culturePoints = 10;
    Image(2).culturePoints = 4;

    const std::string info = Apply("TERRORISM");

    // Must stop the test on failure, because the loop below reads the first element.
    ASSERT_EQ(EventActions(2, "TERRORISM").size(), 1u);
    std::vector<VURN::Player*> targets;
    for (const auto& target : EventActions(2, "TERRORISM")[0]->GetTerrorismTargets())
        targets.push_back(target.get());
    // The order starts after seat 2, the least cultured, and wraps round the table: 3, then 0,
    // then 1.
    EXPECT_EQ(targets, (std::vector<VURN::Player*>{Seat(3), Seat(0), Seat(1)}));
    for (int seat : {0, 1, 3})
        EXPECT_TRUE(EventActions(seat, "TERRORISM").empty());
    EXPECT_EQ(Stats("E2_TER_W"), Ids{"0"});
    EXPECT_EQ(info, "einfo-least-culture");
}

TEST_F(AgeIIThreats, CivilUnrestCostsCulturePerDiscontentWorkerAndTheMostDiscontentABlueToken) {
    BeginAgeII({.seats = 3});
    ShowArgs("log-event-civil-unrest-max", "max [n] [n1] [vecP(,)]");
    // Fewer yellow tokens in the bank need more happy faces; nobody has any.
    const int moved[] = {6, 6, 2}; // 12 left: 2 discontent; 16 left: 1
    int blue[3];
    for (int seat = 0; seat < 3; ++seat) {
        Seat(seat)->DoChangePopulation(moved[seat]);
        Image(seat).happyFaces = 0;
        // Seat 1 gets less culture than its loss will be, to reach the floor at 0.
        Image(seat).culturePoints = seat == 1 ? 5 : 20;
        blue[seat] = Image(seat).blueBank;
    }
    // The expected losses rest on these counts, so the test stops here if the population setup
    // gives others.
    ASSERT_EQ(Image(0).GetDiscontentWorkersCount(), 2);
    ASSERT_EQ(Image(2).GetDiscontentWorkersCount(), 1);

    Apply("CIVIL_UNREST");

    // Each discontent worker costs 4 culture: two take 8 from 20 and leave 12, one takes 4 and
    // leaves 16.
    EXPECT_EQ(Image(0).culturePoints, 12);
    EXPECT_EQ(Image(1).culturePoints, 0) << "never below 0";
    EXPECT_EQ(Image(2).culturePoints, 16);
    // Seats 0 and 1 tie with two discontent workers each, and both lose a blue token; seat 2 with
    // one keeps its own.
    EXPECT_EQ(Image(0).blueBank, blue[0] - 1);
    EXPECT_EQ(Image(1).blueBank, blue[1] - 1);
    EXPECT_EQ(Image(2).blueBank, blue[2]);
    // After the discontent workers comes the culture really lost, 5 and not 8 for seat 1, then the
    // blue tokens.
    EXPECT_EQ(Stats("E2_UNR"), (Ids{"0 2 8 1", "0 2 5 1", "0 1 4 0"}));
    // Seats 0 and 1 share one line, which shows the full 8 although seat 1 could pay only 5.
    const std::string max = Line("max 8 2 ");
    EXPECT_TRUE(Names(max, {"P0", "P1"}));
    EXPECT_FALSE(Names(max, {"P2"}));
}

// Event strengths are 3, 4 and 5. By plain strength seat 2 with 2 would have been the weakest, so
// its untouched blue tokens show that the added value counts.
TEST_F(AgeIIThreats, CrimeWaveHitsTheTwoWeakestCountingTheEventStrength) {
    BeginAgeII({.seats = 3});
    Image(0).strengthRating = 3;
    Image(1).strengthRating = 4;
    Image(2).strengthRating = 2;
    Image(2).kalvirandusValue = 3; // 5 with the event strength: seat 2 escapes
    Image(0).culturePoints = 2;
    Image(1).culturePoints = 9;
    const int blue0 = Image(0).blueBank, blue2 = Image(2).blueBank;

    const std::string info = Apply("CRIME_WAVE");

    // The card costs 3 culture, but seat 0 has only 2; its item records 2, that of seat 1 the full
    // 3.
    EXPECT_EQ(Image(0).culturePoints, 0);
    EXPECT_EQ(Image(1).culturePoints, 6);
    EXPECT_EQ(Image(0).blueBank, blue0 - 1);
    EXPECT_EQ(Image(2).blueBank, blue2);
    EXPECT_EQ(Stats("E2_CRIME"), (Ids{"0 2", "0 3"}));
    EXPECT_EQ(info, "einfo-2weakest");
}

struct IndependenceCase {
    const char* name;
    int version;
    bool postponed;
    int colonies;
    int coloniesLeft;
    // Whether the weakest is left with a choice; its colonies must then all still be there.
    bool decision;
};

// A single colony goes at once in version 230, or in 220 when postponed; the two opposite pairings
// queue a decision even for that one colony. Two colonies always need a choice here, and none
// means no loss and no decision.
TEST_F(AgeIIThreats, IndependenceDeclarationTakesTheWeakestsColonyByVersionAndPostponement) {
    const IndependenceCase cases[] = {
        {"one colony, 230", 230, false, 1, 0, false},
        {"one colony, 220", 220, false, 1, 1, true},
        {"one colony, 230 postponed", 230, true, 1, 1, true},
        {"one colony, 220 postponed", 220, true, 1, 0, false},
        {"two colonies", 300, false, 2, 2, true},
        {"none", 300, false, 0, 0, false},
    };
    for (const IndependenceCase& c : cases) {
        SCOPED_TRACE(c.name);
        BeginAgeII({.seats = 2, .version = c.version}, c.postponed);
        Image(0).strengthRating = 5;
        const char* ids[] = {"FERTILE_TERRITORY_1", "WEALTHY_TERRITORY_1"};
        for (int i = 0; i < c.colonies; ++i)
            AddColony(1, ids[i]);

        Apply("INDEPENDENCE_DECLARATION");

        EXPECT_EQ((int)Image(1).colonies.size(), c.coloniesLeft);
        EXPECT_EQ(EventActions(1, "INDEPENDENCE_DECLARATION").size(), c.decision ? 1u : 0u);
        EXPECT_EQ(session->GetConsistencyFailureCount(), 0) << session->GetConsistencyMessageText().c_str();
        if (c.colonies == 0) {
            EXPECT_EQ(Stats("E2_IND"), Ids{"0 0 0"});
        } else if (c.colonies == 1 && c.coloniesLeft == 0) {
            // The item holds the number of the colony taken, here the first one in the list.
            EXPECT_EQ(Stats("E2_IND"), Ids{"0 " + std::to_string(Mil(ids[0])->GetStatId()) + " 1"});
        }
        TearDown();
        SetUp();
    }
}

TEST_F(AgeIIThreats, EmigrationLosesOneWorkerPerTwoMissingHappyFacesRoundedUp) {
    BeginAgeII({.seats = 3});
    // 12 tokens left need 2 faces, 10 need 3.
    const int moved[] = {8, 6, 0};
    // Seat 0 needs 3 faces and has 0, so 3 are missing and 2 workers go; seat 1 needs 2 and has 1,
    // so 1 is missing and 1 worker goes.
    const int faces[] = {0, 1, 0};
    for (int seat = 0; seat < 3; ++seat) {
        Seat(seat)->DoChangePopulation(moved[seat]);
        Image(seat).happyFaces = faces[seat];
    }
    // Taken after the population change, so that only what the event removes is counted. A loss
    // shows either as a free worker gone or as a queued entry, which is why the checks add the
    // two.
    const int free0 = Image(0).freeWorkers, free1 = Image(1).freeWorkers;

    Apply("EMIGRATION");

    // Missing 3 faces: 2 workers; missing 1: 1 worker; free workers go first.
    EXPECT_EQ(free0 - Image(0).freeWorkers + Queued(0, UnresolvedAction::PopulationLoss), 2);
    EXPECT_EQ(free1 - Image(1).freeWorkers + Queued(1, UnresolvedAction::PopulationLoss), 1);
    EXPECT_EQ(Queued(2, UnresolvedAction::PopulationLoss), 0);
    EXPECT_EQ(Stats("E2_EMI"), (Ids{"0 3", "0 1", "0 0"}));
    EXPECT_EQ(Stats("E2_EMI_L").size(), 3u);
}

TEST_F(AgeIIThreats, RefugeesMoveCultureAndAWorkerFromTheWeakestToTheStrongest) {
    for (bool postponed : {false, true}) {
        SCOPED_TRACE(postponed ? "postponed" : "at once");
        BeginAgeII({.seats = 3}, postponed);
        Image(0).strengthRating = 3;
        Image(1).strengthRating = 6;
        Image(2).strengthRating = 1;
        Image(1).culturePoints = 1;
        Image(2).culturePoints = 2;
        const int yellow1 = Image(1).yellowBank, free2 = Image(2).freeWorkers;

        Apply("REFUGEES");

        // The strongest gains the full 3 culture, from 1 to 4, although the weakest can give up
        // only 2. Culture moves at once even when postponed; only the workers wait.
        EXPECT_EQ(Image(1).culturePoints, 4);
        EXPECT_EQ(Image(2).culturePoints, 0);
        EXPECT_EQ(Stats("E2_REFU_LC"), Ids{"0 2"});
        if (postponed) {
            EXPECT_EQ(Queued(1, UnresolvedAction::PopulationGain), 1);
            EXPECT_EQ(Queued(2, UnresolvedAction::PopulationLoss), 1);
            EXPECT_TRUE(LogHas("log-event-refugees-1-postponed"));
        } else {
            // The new worker comes out of the strongest seat's own yellow bank, not from the
            // weakest seat's tokens.
            EXPECT_EQ(Image(1).yellowBank, yellow1 - 1);
            EXPECT_EQ(free2 - Image(2).freeWorkers + Queued(2, UnresolvedAction::PopulationLoss), 1);
            EXPECT_TRUE(LogHas("log-event-refugees-1"));
        }
        TearDown();
        SetUp();
    }
}

} // namespace
