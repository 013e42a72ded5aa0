// The value of a position: the enemy caches, the penalties of the end of a
// turn and of the last round, the event agreement's counter, the
// resignation value, and finite values on degenerate positions.
#include "EvalWorld.h"

#include <cmath>
#include <string>

namespace {

using AITest::EvalWorld;
using VURN::Civil;
using Ratings = VURN::AI::TreeNode::Ratings;
using TreeNode = VURN::AI::TreeNode;

// The share is the margin divided by the sum of all margins: 2 against 6 gives 2 / 8 = 0.25. With
// two players the others' margin is ignored, so 3 against 9 still gives 1. A margin of 0 gives 0.
TEST(ThreatShare, TwoPlayersTakeAllAndMoreSplitByMargins) {
    struct Case {
        float margin, others;
        int players;
        float share;
    };
    const Case cases[] = {
        {3, 0, 2, 1}, {3, 9, 2, 1}, {3, 0, 3, 1}, {3, 3, 3, 0.5f}, {2, 6, 4, 0.25f}, {0, 5, 3, 0},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(TreeNode::GetShareOfWarThreat(c.margin, c.others, c.players), c.share)
            << c.margin << " of " << c.others << ", " << c.players << " players";
}

// The opponents' console lines of one test.
std::string consoleLines;
// Appends, so several lines in one evaluation would all be kept. A free function can't reach the
// fixture's members, which is why the string lives outside the class.
void CollectLine(const char* line) { consoleLines += line; }

class Evaluation : public EvalWorld {
protected:
    void SetUp() override {
        EvalWorld::SetUp();
        // The string outlives each test, so it is emptied before the sink can write to it again.
        consoleLines.clear();
        VURN::AI::SetConsoleSink(CollectLine);
    }
    void TearDown() override {
        // The sink is set for the whole AI class, so it is taken back or later tests would go on
        // writing into this string.
        VURN::AI::SetConsoleSink(nullptr);
        EvalWorld::TearDown();
    }

    // Age III with its civil deck gone, round 12: the horizon lies past the
    // last age, where happiness weighs nothing and the rounds left are 1
    // (0 in the last round).
    void LateGame(int seats, int difficulty, bool lastRound) {
        // Starts the position first and adjusts it afterwards. Recount comes last, so that it sees
        // the changed deck, round and flag.
        StartEval({.seats = seats, .age = 3, .difficulty = difficulty});
        SetCivilDeckSize(3, 0);
        SetRound(12);
        SetLastRound(lastRound);
        Recount();
    }
    // Late in the game against a far stronger and richer opponent.
    void HopelessLateGame() {
        LateGame(2, 2, false);
        VURN::PlayerImage& us = Image(0);
        VURN::PlayerImage& them = Image(1);
        // Covers all four ages, A to III, so no unit or library line of ours is left to soften the
        // gap.
        for (int age = 0; age < 4; ++age) {
            Develop(them, Civil::TT_INFANTRY, age, 3);
            Develop(them, Civil::TT_CAVALRY, age, 3);
            Develop(them, Civil::TT_ARTILLERY, age, 3);
            Develop(them, Civil::TT_LIBRARY, age, 2);
            Undevelop(us, Civil::TT_INFANTRY, age);
            Undevelop(us, Civil::TT_LIBRARY, age);
        }
        Recount();
        // Written after Recount, so the evaluation meets exactly 300 against 5.
        them.culturePoints = 300;
        us.culturePoints = 5;
    }
};

// The third argument of Evaluate marks a root, which fills the enemy caches, while a leaf only
// reads them. An entry must miss as soon as its seat changes, and it stays stale until the next
// root evaluation.
TEST_F(Evaluation, UnchangedOpponentsHitTheirCacheEntries) {
    StartEval({.seats = 3, .age = 1, .difficulty = 2});
    SetRound(4);
    const float fresh = Evaluate(false, false, true, false);
    EXPECT_TRUE(std::isfinite(fresh));
    // Compared exactly and not within a tolerance: a value taken through the cache must equal the
    // freshly computed one.
    EXPECT_EQ(Evaluate(false, false, false, false), fresh);
    EXPECT_EQ(Evaluate(false, false, false, false), fresh) << "the same leaf twice";

    VURN::AI::EnemyCaches& caches = ai->GetEnemyCaches();
    EXPECT_TRUE(caches.entries[0].Check(RatingsOf(1), &Image(1))) << "seat 1 is cached at position 1";
    EXPECT_TRUE(caches.entries[1].Check(RatingsOf(2), &Image(2)));
    Image(2).leader = CivilCard("QUOSIMENES");
    EXPECT_FALSE(caches.entries[1].Check(RatingsOf(2), &Image(2))) << "a new leader misses";
    Evaluate(false, false, false, false);
    EXPECT_FALSE(caches.entries[1].Check(RatingsOf(2), &Image(2))) << "a leaf does not overwrite the cache";
    Evaluate(false, false, true, false);
    EXPECT_TRUE(caches.entries[1].Check(RatingsOf(2), &Image(2))) << "a root does";
}

// The steps are measured from one unspent action: going to 3 adds two and costs 0.2, going to 0
// saves one and gains 0.1.
TEST_F(Evaluation, LastRoundCostsATenthPerUnspentCivilAction) {
    LateGame(2, 2, true);
    VURN::PlayerImage& im = Image(0);
    auto valueWithUnspent = [&](int unspent) {
        im.civilActions = unspent;
        // Spent and unspent always add up to 4, so the total stays the same and only the unspent
        // part moves the value.
        im.civilActionsSpent = 4 - unspent;
        return Evaluate();
    };
    const float one = valueWithUnspent(1);
    EXPECT_NEAR(valueWithUnspent(3) - one, -0.2f, 1e-3);
    EXPECT_NEAR(valueWithUnspent(0) - one, 0.1f, 1e-3);
}

TEST_F(Evaluation, TheLastRoundWeighsNoAggressionOpportunity) {
    StartEval({.seats = 2, .age = 2, .difficulty = 2});
    SetRound(8);
    VURN::PlayerImage& us = Image(0);
    for (int age = 0; age < 3; ++age) {
        Develop(us, Civil::TT_INFANTRY, age, 3);
        Develop(us, Civil::TT_CAVALRY, age, 2);
    }
    Recount();
    us.militaryActions = 3;
    us.militaryActionsSpent = 0;
    Image(1).food = 4; // something to plunder
    Image(1).resources = 4;
    // Measures the card alone: both evaluations use the same last-round flag, so whatever else
    // that flag changes cancels out in the difference.
    auto gainOfTheCard = [&](bool lastRound) {
        SetLastRound(lastRound);
        us.militaryHand.clear();
        const float without = Evaluate();
        us.militaryHand.push_back(VURN::MilInHand(MilitaryDefinition("PLUNDER_2")));
        return Evaluate() - without;
    };
    EXPECT_GT(gainOfTheCard(false), 1e-3f) << "a plunder of a much weaker seat is worth something";
    EXPECT_NEAR(gainOfTheCard(true), 0.0f, 1e-4) << "but not in the last round";
}

// LateGame makes happiness weigh nothing in the ratings, so the difference between 0 and 8 faces
// is the flat charge alone. The charge falls only when the turn is finished.
TEST_F(Evaluation, UnhappyAtTheEndOfTheTurnCostsTen) {
    LateGame(2, 2, false);
    VURN::PlayerImage& im = Image(0);
    im.yellowBank = 0; // every worker out: many faces needed
    im.freeWorkers = 0;
    im.GetSlot(Civil::TT_TEMPLE, 0).workers = 0;
    // Without a need for faces, 0 would already be enough and the test would compare two happy
    // positions.
    ASSERT_GT(im.GetSmilesNeededByPopulation(), 0);
    auto value = [&](int faces, bool turnUnfinished) {
        im.happyFaces = faces;
        return Evaluate(false, turnUnfinished);
    };
    EXPECT_NEAR(value(0, false) - value(8, false), -10.0f, 1e-3);
    EXPECT_NEAR(value(0, true) - value(8, true), 0.0f, 1e-3) << "within the turn nothing is charged";
}

// The charge applies to the value 5 alone: 4 and 6 score the same, and 5 scores 2 less. A check
// for 5 or more would fail on the last line.
TEST_F(Evaluation, EventAgreementCounterOfExactlyFiveCostsTwo) {
    LateGame(2, 2, false);
    VURN::PlayerImage& im = Image(0);
    im.useEventCivilActions = true;
    auto value = [&](int counter) {
        im.eventCivilActions = counter;
        // The turn is passed as unfinished, which keeps the charge for unhappiness out of the
        // comparison.
        return Evaluate(false, true);
    };
    const float four = value(4);
    EXPECT_NEAR(value(5) - four, -2.0f, 1e-3);
    EXPECT_NEAR(value(6) - four, 0.0f, 1e-3);
}

// With the fourth argument set, the result is the resignation value. Exactly 0 means no wish to
// resign, and a positive one goes with a printed line.
TEST_F(Evaluation, EvenPositionsDoNotResignAndPrintNothing) {
    StartEval({.seats = 3, .age = 2, .difficulty = 2});
    SetRound(10);
    const float value = Evaluate(false, true, true, true);
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(consoleLines, "");
}

TEST_F(Evaluation, AHopelessSeatLateInTheGameConsidersResigning) {
    for (const bool ownSink : {true, false}) {
        SCOPED_TRACE(ownSink ? "a sink of the caller's" : "the standard output");
        // The second pass needs a new world and an empty string. SetUp installs the collecting
        // sink again, so the null sink must be set after it.
        if (!ownSink) {
            TearDown();
            SetUp();
            VURN::AI::SetConsoleSink(nullptr);
        }
        HopelessLateGame();
        // Capturing starts only once the position is built, so the text holds nothing but the
        // evaluation's own output.
        testing::internal::CaptureStdout();
        const float value = Evaluate(false, true, true, true);
        const std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_GT(value, 0.0f);
        const std::string& line = ownSink ? consoleLines : printed;
        // Searching backwards from position 0 can match only at the start, so a result of 0 means
        // that the line begins with this text. The figures after it are left open.
        EXPECT_EQ(line.rfind("\nAI RESIGNATION PARAMS - baseShort:", 0), 0u) << line;
        EXPECT_EQ((ownSink ? printed : consoleLines), "") << "the line goes to one place only";
    }
}

TEST_F(Evaluation, DegeneratePositionsScoreFiniteUnderEveryFlag) {
    struct Case {
        const char* name;
        int seats, age, round;
        bool lastRound, emptyDecks;
    };
    const Case cases[] = {
        {"first round of age A", 2, 0, 1, false, false},
        {"empty decks in age I", 3, 1, 6, false, true},
        {"last round", 4, 3, 20, true, true},
        {"age III, decks gone", 2, 3, 15, false, true},
    };
    for (const Case& c : cases) {
        // The loop reuses one fixture, so each position replaces the former one.
        Restart({.seats = c.seats, .age = c.age, .difficulty = 1});
        SetRound(c.round);
        SetLastRound(c.lastRound);
        if (c.emptyDecks)
            for (int age = 0; age < 4; ++age)
                SetCivilDeckSize(age, 0);
        ClearEvents(0, 0);
        // Counts through all 16 combinations of the four arguments, one bit each: 5 is binary 0101
        // and sets the first and the third.
        for (int flags = 0; flags < 16; ++flags) {
            const float value = Evaluate(flags & 1, flags & 2, flags & 4, flags & 8);
            EXPECT_TRUE(std::isfinite(value)) << c.name << ", flags " << flags;
        }
    }
}

} // namespace
