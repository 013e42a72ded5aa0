// The age I events that take something away, applied to games of the
// shipped catalogue: who is hit, what is taken, what waits for a choice.
#include "AgeIEventWorld.h"

using AgeIEventTest::AgeIEventWorld;
using AgeIEventTest::Lines;
using VURN::UnresolvedAction;

namespace {

constexpr UnresolvedAction::Type kThreatChoice = UnresolvedAction::MilitaryCardDecision;
constexpr UnresolvedAction::Type kLoss = UnresolvedAction::PopulationLoss;

class AgeIThreats : public AgeIEventWorld {};

// Two units are taken in all, and the card settles it alone when there is just one way to pay: 1
// food and 1 resource are both lost, 0 and 5 become 0 and 3. With 3 food and 2 resources several
// splits are possible, so nothing moves and one choice is queued.
TEST_F(AgeIThreats, RaidersTakeTwoFromTheTwoWeakestOrLetThemChoose) {
    struct Case {
        const char* label;
        int food, resources;
        int foodAfter, resourcesAfter;
        const char* line; // null: the player chooses
        // Null in the same row as line. The second and third figures are the food and the
        // resources taken.
        const char* stat;
    };
    const Case cases[] = {
        {"too little of both", 1, 1, 0, 0, "lose-food-res %s 1 1", " 0 1 1 1"},
        {"no food", 0, 5, 0, 3, "lose-res %s 2", " 0 0 2 1"},
        {"no resources", 4, 0, 2, 0, "lose-food %s 2", " 0 2 0 1"},
        {"enough of both", 3, 2, 3, 2, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        StartGame(3);
        // Seat 1 is the weakest, seat 2 the second weakest, seat 0 strongest.
        SetStrength(0, 5);
        SetStrength(2, 1);
        SetFoodAndResources(0, 2, 2);
        SetFoodAndResources(1, c.food, c.resources);
        SetFoodAndResources(2, 0, 0);
        Evaluate("RAIDERS");

        EXPECT_EQ(Image(1).food, c.foodAfter);
        EXPECT_EQ(Image(1).resources, c.resourcesAfter);
        EXPECT_EQ(Queued(1, kThreatChoice), c.line ? 0 : 1);
        if (c.line) {
            char line[128];
            // The row's line serves as the format, so it must keep exactly one %s for the name.
            std::snprintf(line, sizeof line, c.line, Name(1).c_str());
            EXPECT_TRUE(Logged(line)) << line;
            EXPECT_EQ(Stats("E1_RAID"), (Lines{"1:" + std::string(c.stat), "2: 0 0 0 1"}));
        }
        // The second weakest had nothing at all: it loses nothing and is not asked.
        EXPECT_TRUE(Logged("lose-food-res " + Name(2) + " 0 0"));
        EXPECT_EQ(Queued(2, kThreatChoice), 0);
        EXPECT_EQ(Image(0).food, 2) << "the strongest is spared";
        EXPECT_EQ(Queued(0, kThreatChoice), 0);
        EXPECT_EQ(Info(), "2weakest " + Name(1) + " " + Name(2));
        Restart();
    }
}

// With two seats only the weakest is hit: seat 1 pays 2 of its 5 resources at once. The second
// game turns postponement on.
TEST_F(AgeIThreats, RaidersHitOneSeatOfTwoAndWaitUnderPostponedResolution) {
    StartGame(2);
    SetStrength(0, 3);
    SetFoodAndResources(1, 0, 5);
    Evaluate("RAIDERS");
    EXPECT_EQ(Image(1).resources, 3);
    EXPECT_EQ(Info(), "weakest " + Name(1));

    Restart();
    StartGame(3, 300, true);
    SetStrength(0, 5);
    SetFoodAndResources(1, 1, 1);
    SetFoodAndResources(2, 0, 5);
    Evaluate("RAIDERS");
    // At once, both seats would have had only one way to pay, 1 and 1 or 2 resources. Postponed,
    // they are queued all the same.
    for (int seat : {1, 2}) {
        EXPECT_EQ(Queued(seat, kThreatChoice), 1) << seat;
        EXPECT_EQ(Image(seat).food + Image(seat).resources, seat == 1 ? 2 : 5) << "nothing taken yet";
    }
    EXPECT_EQ(Queued(0, kThreatChoice), 0);
    EXPECT_TRUE(Stats("E1_RAID").empty());
}

TEST_F(AgeIThreats, DarkAgesTakeHalfTheScienceAboveTheThreshold) {
    struct Case {
        int version, science, lost;
    };
    // The catalogue's threshold is 4; from 284 on the half is rounded up.
    const Case cases[] = {{283, 9, 2}, {284, 9, 3}, {284, 10, 3}, {283, 4, 0}, {284, 4, 0}, {284, 2, 0}};
    // With 9 science, 5 lie above the threshold and half is 2.5: version 283 takes 2, version 284
    // takes 3. With 10 the half is exactly 3. At 4 or below nothing is above the threshold, so the
    // loss is 0 and not negative.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "version " << c.version << ", science " << c.science);
        StartGame(2, c.version);
        Image(0).sciencePoints = c.science;
        Image(1).sciencePoints = 0;
        // Read before the event because only the difference matters; the starting total is
        // whatever the new game gave.
        const int total = Image(0).totalProducedScience;
        Evaluate("DARK_AGES");
        EXPECT_EQ(Image(0).sciencePoints, c.science - c.lost);
        EXPECT_EQ(Image(0).totalProducedScience, total - c.lost) << "counted in the science total";
        const std::string line = "lose-science " + Name(0) + " " + std::to_string(c.lost);
        EXPECT_TRUE(Logged(line));
        EXPECT_EQ(Stats("E1_DA"), (Lines{"0: 0 " + std::to_string(c.lost), "1: 0 0"}));
        // Seat 1 has no science but still gets its own entry with 0.
        EXPECT_EQ(Info(), line + "\nlose-science " + Name(1) + " 0");
        Restart();
    }
}

TEST_F(AgeIThreats, RatsEatEveryonesFood) {
    StartGame(3);
    SetFoodAndResources(0, 3, 1);
    SetFoodAndResources(1, 0, 1);
    SetFoodAndResources(2, 5, 0);
    Evaluate("RATS");
    for (int seat = 0; seat < 3; ++seat)
        EXPECT_EQ(Image(seat).food, 0) << seat;
    EXPECT_EQ(Image(0).resources, 1) << "resources are not food";
    // Compares the whole new log, so an extra line or another order fails. The seat without food
    // is logged with 0, while the info has a separate text for it.
    EXPECT_EQ(NewLog(), (Lines{"rats 3", "lose-food " + Name(0) + " 3", "lose-food " + Name(1) + " 0",
                               "lose-food " + Name(2) + " 5"}));
    EXPECT_EQ(Stats("E1_RATS"), (Lines{"0: 0 3", "1: 0 0", "2: 0 5"}));
    EXPECT_EQ(Info(), "rats-n " + Name(0) + " 3\nrats-0 " + Name(1) + "\nrats-n " + Name(2) + " 5");
}

TEST_F(AgeIThreats, PestilenceTakesAFreeWorkerOrQueuesTheLoss) {
    // At once, seat 0 pays with its free worker and only seat 1 gets a queued loss. Postponed,
    // seat 0 keeps the worker and both losses are queued.
    for (bool postponed : {false, true}) {
        SCOPED_TRACE(postponed ? "postponed" : "at once");
        StartGame(2, 300, postponed);
        SetFreeWorkers(0, 1);
        SetFreeWorkers(1, 0);
        Evaluate("PESTILENCE");
        EXPECT_EQ(Image(0).freeWorkers, postponed ? 1 : 0);
        EXPECT_EQ(Queued(0, kLoss), postponed ? 1 : 0);
        EXPECT_EQ(Queued(1, kLoss), 1) << "a player without a free worker chooses the worker later";
        if (postponed) {
            EXPECT_TRUE(Info().empty());
        } else {
            EXPECT_TRUE(Logged("pestilence 2"));
            EXPECT_TRUE(Logged("lose-free " + Name(0)));
            EXPECT_EQ(Info(), "has-free " + Name(0) + "\nno-free " + Name(1));
            // Only seat 0 has a line here, as seat 1's loss is still open.
            EXPECT_EQ(Stats("E1_PEST"), Lines{"0: 0 0"});
        }
        Restart();
    }
}

TEST_F(AgeIThreats, BarbariansHitTheMostCulturedOnlyAmongTheTwoWeakest) {
    for (bool amongWeakest : {true, false}) {
        SCOPED_TRACE(amongWeakest ? "among the weakest" : "not among the weakest");
        StartGame(3);
        // Seat 2 has the most culture; it is the weakest or the strongest.
        Image(2).culturePoints = 9;
        // Strengths by seat are 4, 2, 0 in the first round, so seats 2 and 1 are the two weakest;
        // in the second they are 4, 0, 9, and seat 2 is out of that pair.
        SetStrength(2, amongWeakest ? 0 : 9);
        SetStrength(0, 4);
        SetStrength(1, amongWeakest ? 2 : 0);
        SetFreeWorkers(2, 1);
        Evaluate("BARBARIANS");
        EXPECT_EQ(Image(2).freeWorkers, amongWeakest ? 0 : 1);
        if (amongWeakest) {
            EXPECT_TRUE(Logged("lose-free " + Name(2)));
            EXPECT_EQ(Stats("E1_BARB"), Lines{"2: 0 0"});
            EXPECT_EQ(Info(), "barbarians-weakest " + Name(2) + " 2");
        } else {
            EXPECT_TRUE(Logged("barbarians-spared " + Name(2) + " 2"));
            EXPECT_EQ(Stats("E1_BARB"), Lines{"2: 0"}) << "only the knowledge of the event";
            EXPECT_EQ(Info(), "barbarians-not-weakest " + Name(2) + " 2");
        }
        // Seat 1 is among the two weakest in both rounds, yet being weak without the most culture
        // costs it nothing.
        for (int seat : {0, 1})
            EXPECT_EQ(Queued(seat, kLoss), 0);
        Restart();
    }
}

TEST_F(AgeIThreats, ReignOfTerrorHitsTheWeakestLatestInTurnOrderOnATie) {
    StartGame(3);
    // Seats 1 and 2 tie for the weakest: seat 2 comes later after the turn player.
    SetStrength(0, 3);
    SetFreeWorkers(1, 1);
    SetFreeWorkers(2, 0);
    Evaluate("REIGN_OF_TERROR");
    // Seat 1 could have paid at once, so its untouched worker shows that the tie went to seat 2.
    EXPECT_EQ(Image(1).freeWorkers, 1);
    EXPECT_EQ(Queued(2, kLoss), 1);
    EXPECT_EQ(Info(), "terror-no-free " + Name(2));

    Restart();
    StartGame(3, 300, true);
    SetStrength(0, 3);
    // Breaks the tie, which leaves seat 1 alone as the weakest.
    SetStrength(2, 1);
    SetFreeWorkers(1, 2);
    Evaluate("REIGN_OF_TERROR");
    EXPECT_EQ(Image(1).freeWorkers, 2) << "the loss waits for the player's turn";
    EXPECT_EQ(Queued(1, kLoss), 1);
    EXPECT_TRUE(Logged("loss-waits " + Name(1)));
    EXPECT_EQ(Info(), "weakest " + Name(1));
}

TEST_F(AgeIThreats, RebellionCostsTwoActionsPerDiscontentWorkerAtMostAllLeft) {
    StartGame(2);
    MakeDiscontent(0, 3);
    Image(0).civilActions = 4;
    Image(1).civilActions = 4;
    // The untouched actions of seat 1 prove something only if it has no discontent worker to begin
    // with.
    ASSERT_EQ(Image(1).GetDiscontentWorkersCount(), 0);
    Evaluate("REBELLION");
    // Three discontent workers would cost 6 actions, but only 4 are left, so the loss stops at 4.
    // The log and the statistics show that 4 and not the 6.
    EXPECT_EQ(Image(0).civilActions, 0);
    EXPECT_EQ(Image(1).civilActions, 4);
    EXPECT_EQ(NewLog(), Lines{"rebellion " + Name(0) + " 4 3"});
    EXPECT_EQ(Stats("E1_REB"), (Lines{"0: 0 4 3", "1: 0 0 0"}));
    EXPECT_EQ(Info(), "discontent " + Name(0) + " 3\ncontent " + Name(1));

    Restart();
    StartGame(2);
    Evaluate("REBELLION");
    EXPECT_EQ(NewLog(), Lines{"noone-affected"});
}

} // namespace
