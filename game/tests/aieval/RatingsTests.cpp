// The civilisation record, the opponents' cache entries, the weights and
// scoring rule of one evaluation, and the small estimates the evaluation
// takes from them (rounds left in an age, redundancy, empty technologies,
// the "ROMAN_ROADS" conversion).
#include "EvalWorld.h"

#include <cmath>

namespace {

using AITest::EvalWorld;
using VURN::Civil;
using Ratings = VURN::AI::TreeNode::Ratings;
using Needs = VURN::AI::TreeNode::Needs;
using TreeNode = VURN::AI::TreeNode;

// ---- the record's arithmetic ----

TEST(RatingsRecord, AddCapsTheLossShareAndMultiplyLeavesIt) {
    // Field i starts at i in one record and at 1 in the other, so a sum of i + 1 shows which field
    // was read.
    Ratings a, b;
    for (int i = 0; i < Ratings::kCount; ++i) {
        a[i] = (float)i;
        b[i] = 1.0f;
    }
    // Set after the loop, which writes the index into this field as well.
    a.leaderOrWonderLoss() = 0.7f;
    b.leaderOrWonderLoss() = 0.6f;
    a.Add(b);
    EXPECT_EQ(a.leaderOrWonderLoss(), 1.0f) << "0.7 + 0.6 is capped at 1";
    // colonies() is field 57, so 57 + 1 = 58. Moving fields in the record changes this number.
    EXPECT_EQ(a.colonies(), 58.0f);

    a.Multiply(0.5f);
    for (int i = 0; i < Ratings::kCount; ++i) {
        if (i == Ratings::kLeaderOrWonderLoss)
            EXPECT_EQ(a[i], 1.0f) << "the loss share keeps its value";
        else
            EXPECT_EQ(a[i], ((float)i + 1.0f) * 0.5f) << "field " << i;
    }
}

// Each kind of token gets its own amount, and the sum is 3 + 2 + 1 + 2 + 1 + 1 = 10. The 40
// culture points would show at once if they were counted.
TEST(RatingsRecord, TotalYellowTokensCountBankFreeAndEveryWorker) {
    Ratings r;
    r.yellowTokens() = 3;
    r.freeWorkers() = 2;
    r.unitsByAge()[1] = 1;
    r.farmsByAge()[0] = 2;
    r.arenasByAge()[3] = 1;
    r.airForces() = 1;
    r.culturePoints() = 40; // not a token
    EXPECT_EQ(r.GetTotalYellowTokens(), 10.0f);
}

// ---- the scoring rule ----

TEST(ScoringRule, SquareRootForGainsLinearForLosses) {
    struct Case {
        float value, weight, score;
    };
    // The gains fit 2 x sqrt(value x weight): 2 x sqrt(9 x 4) = 12 and 2 x sqrt(4 x 1) = 4. A loss
    // is the plain product, -2 x 4 = -8. A weight of zero or less scores 0, where the root of a
    // negative product would be NaN.
    const Case cases[] = {
        {9, 4, 12},  {-2, 4, -8}, {0, 4, 0},   {4, 1, 4},
        {9, 0, 0},   {-5, 0, 0},  {9, -1, 0},  {1, 6.5f, 2.0f * 6.5f / std::sqrt(6.5f)},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Needs::RatingToScore(c.value, c.weight), c.score) << c.value << ", " << c.weight;
}

TEST(ScoringRule, RedundancyPenalty) {
    // The positive counts fit n x (n + 1) / 6: 1 gives 2 / 6, 3 gives 12 / 6 = 2 and 5 gives 30 /
    // 6 = 5. By the same formula -2 would give 2 / 6, so negative counts have to be held at 0.
    const std::pair<int, float> cases[] = {{-2, 0}, {0, 0}, {1, 2.0f / 6.0f}, {2, 1}, {3, 2}, {5, 5}};
    for (const auto& [count, penalty] : cases)
        EXPECT_FLOAT_EQ(TreeNode::GetRedundancyPenalty(count), penalty) << count;
}

TEST(ScoringRule, RomanRoadsConvertInAgesTwoAndThreeOnly) {
    for (int age = 0; age <= 4; ++age) {
        // The update changes the records in place, so each age starts from new ones. The second
        // record has the same ratings without the wonder.
        Ratings records[2];
        records[0].romanRoads() = 1;
        records[1].romanRoads() = 0;
        for (Ratings& r : records) {
            r.resourceProduction() = 5;
            r.scienceRating() = 5;
            r.cultureRating() = 5;
        }
        TreeNode::UpdateRomanRoadsRating(records, 2, age);
        // Age 2 turns one resource into one science (5 and 5 become 4 and 6). Age 3 turns one
        // science into two culture (5 and 5 become 4 and 7). In ages 0, 1 and 4 all three stay at
        // 5.
        const float resources = age == 2 ? 4 : 5;
        const float science = age == 2 ? 6 : age == 3 ? 4 : 5;
        const float culture = age == 3 ? 7 : 5;
        EXPECT_EQ(records[0].resourceProduction(), resources) << "age " << age;
        EXPECT_EQ(records[0].scienceRating(), science) << "age " << age;
        EXPECT_EQ(records[0].cultureRating(), culture) << "age " << age;
        EXPECT_EQ(records[1].scienceRating(), 5.0f) << "without the wonder nothing changes";
    }
}

// ---- on positions of a game ----

class RatingsWorld : public EvalWorld {};

TEST_F(RatingsWorld, RecordReadsTheModel) {
    StartEval({.seats = 2, .age = 2, .difficulty = 2});
    VURN::PlayerImage& im = Image(0);
    Develop(im, Civil::TT_INFANTRY, 0, 2);
    Develop(im, Civil::TT_CAVALRY, 1, 1);
    Develop(im, Civil::TT_ARTILLERY, 1, 1);
    Develop(im, Civil::TT_MINE, 1, 2);
    Develop(im, Civil::TT_THEATER, 2, 1);
    Develop(im, Civil::TT_AIR_FORCE, 3, 1);
    im.finishedWonders.push_back(CivilCard("ROMAN_ROADS"));
    im.colonies.push_back(MilitaryDefinition("FERTILE_TERRITORY_1"));
    Recount();
    // These three are written after Recount(), so that nothing it derives from the cards can
    // replace them.
    im.extraMilitaryActions = 1;
    im.culturePoints = 17;
    im.sciencePoints = 6;

    const Ratings r = RatingsOf(0);
    EXPECT_EQ(r.unitsByAge()[0], 2.0f);
    EXPECT_EQ(r.unitsByAge()[1], 2.0f) << "cavalry and artillery of age I together";
    EXPECT_EQ(r.minesByAge()[1], 2.0f);
    EXPECT_EQ(r.theatersByAge()[2], 1.0f);
    EXPECT_EQ(r.airForces(), 1.0f);
    EXPECT_EQ(r.romanRoads(), 1.0f);
    EXPECT_EQ(r.colonies(), 1.0f);
    EXPECT_EQ(r.culturePoints(), 17.0f);
    EXPECT_EQ(r.sciencePoints(), 6.0f);
    EXPECT_EQ(r.resourceProduction(), (float)im.resourceProduction);
    EXPECT_EQ(r.civilActions(), (float)im.GetCivilActionsTotal());
    EXPECT_EQ(r.militaryActions(), (float)(im.GetMilitaryActionsTotal() - 1)) << "this turn's extra action left out";
    EXPECT_EQ(r.GetStrength(), (float)im.strengthRating) << "the three strength fields add up to the rating";
    EXPECT_GT(r.unitStrength(), 0.0f);
    for (int i : {Ratings::kWonderInProgress, Ratings::kScienceCoverage, Ratings::kCivilActionCoverage,
                  Ratings::kCivilActionsSpent, Ratings::kMilitaryActionsSpent, Ratings::kLeaderOrWonderLoss})
        EXPECT_EQ(r[i], 0.0f) << "field " << i << " is left to the estimates";
}

TEST_F(RatingsWorld, UnpaidFoodCostsFourCulturePerFood) {
    StartEval({.seats = 2});
    VURN::PlayerImage& im = Image(0);
    im.cultureRating = 20;
    im.consumptionShortfall = 0;
    EXPECT_EQ(RatingsOf(0).cultureRating(), 20.0f);
    im.consumptionShortfall = 3; // 2 of 5 food paid
    // 20 - 3 x 4 = 8: the shortfall lowers the culture rating in the record, while the image keeps
    // its 20.
    EXPECT_EQ(RatingsOf(0).cultureRating(), 8.0f);
}

TEST_F(RatingsWorld, FreshCacheEntriesMatchOnlyAnEmptyRecord) {
    StartEval({.seats = 3});
    VURN::AI::EnemyCaches& caches = ai->GetEnemyCaches();
    VURN::PlayerImage& im = Image(1);
    // An entry compares the leader and the wonder as well as the record, so both must be null here
    // to match an entry that was never filled.
    im.leader = nullptr;
    im.wonderUnderConstruction = nullptr;
    EXPECT_TRUE(caches.entries[0].Check(Ratings(), &im));
    EXPECT_FALSE(caches.entries[0].Check(RatingsOf(1), &im)) << "a real record misses";

    const Ratings record = RatingsOf(1);
    caches.entries[1].Cache(record, &im, 7);
    EXPECT_TRUE(caches.entries[1].Check(record, &im));
    EXPECT_EQ(caches.entries[1].value, 7);
    im.leader = CivilCard("QUOSIMENES");
    EXPECT_FALSE(caches.entries[1].Check(record, &im)) << "a new leader misses";
    // Each change is undone before the next one, so that every miss below has a single cause.
    im.leader = nullptr;
    im.wonderUnderConstruction = CivilCard("PYRAMIDS");
    EXPECT_FALSE(caches.entries[1].Check(record, &im)) << "a wonder begun misses";
    im.wonderUnderConstruction = nullptr;
    Ratings changed = record;
    changed.food() += 1;
    EXPECT_FALSE(caches.entries[1].Check(changed, &im));
}

TEST_F(RatingsWorld, RoundsUntilTheEndOfAnAge) {
    StartEval({.seats = 3, .age = 1});
    // The estimate is the mean of two quotients, each cut to a whole number first: (2 + 1) / 2 =
    // 1.5. With the flag set, the next age's deck is added, 20 + 10 = 30, which gives (3 + 2) / 2
    // = 2.5.
    SetCivilDeckSize(1, 20);
    SetCivilDeckSize(2, 10);
    // 20 / 7.8 = 2.56 (2) and 20 / 12 = 1.
    EXPECT_FLOAT_EQ(TreeNode::EstimateRoundsUntilEndOfAge(false), 1.5f);
    // 30 cards: 30 / 7.8 = 3.8 (3) and 30 / 12 = 2.
    EXPECT_FLOAT_EQ(TreeNode::EstimateRoundsUntilEndOfAge(true), 2.5f);
    SetCivilDeckSize(1, 0);
    SetCivilDeckSize(2, 0);
    EXPECT_EQ(TreeNode::EstimateRoundsUntilEndOfAge(false), 0.0f) << "an empty deck";

    SetAge(0);
    EXPECT_EQ(TreeNode::EstimateRoundsUntilEndOfAge(false), 1.0f) << "age A";
    SetAge(3);
    SetLastRound(false);
    EXPECT_EQ(TreeNode::EstimateRoundsUntilEndOfAge(true), 1.0f) << "age III, with the next";
    SetLastRound(true);
    EXPECT_EQ(TreeNode::EstimateRoundsUntilEndOfAge(true), 0.0f) << "age III, the last round";
}

TEST_F(RatingsWorld, RoundsDivisorsByPlayerCount) {
    // 30 cards: 30 / 6.8 = 4.4 (4) with 2 and 4 players; 30 / 10 = 3, 30 / 12 = 2.
    const std::pair<int, float> cases[] = {{2, 3.5f}, {4, 3.0f}};
    // Both quotients are cut before the mean: (4 + 3) / 2 = 3.5 for two seats and (4 + 2) / 2 =
    // 3.0 for four. The seat count belongs to the setup of a game, so each row starts another one.
    for (const auto& [seats, rounds] : cases) {
        Restart({.seats = seats, .age = 2});
        SetCivilDeckSize(2, 30);
        EXPECT_FLOAT_EQ(TreeNode::EstimateRoundsUntilEndOfAge(false), rounds) << seats << " players";
    }
}

TEST_F(RatingsWorld, EmptyTechnologiesOfAgeOneAndLaterArePenalised) {
    StartEval({.seats = 2, .age = 2});
    VURN::PlayerImage& im = Image(0);
    for (int type = 0; type < VURN::PlayerImage::kTechTypes; ++type)
        for (int age = 1; age < 4; ++age)
            Undevelop(im, type, age);
    EXPECT_EQ(root->CalculatePenaltyForUnbuiltTechs(1, 10, 100), 0.0f) << "age-A slots are not looked at";
    Develop(im, Civil::TT_FARM, 1, 0);       // production, empty
    Develop(im, Civil::TT_LIBRARY, 1, 0);    // urban, empty
    Develop(im, Civil::TT_INFANTRY, 1, 0);   // unit, empty, but ...
    Develop(im, Civil::TT_INFANTRY, 2, 1);   // ... the best infantry is manned
    Develop(im, Civil::TT_CAVALRY, 1, 2);    // manned
    Develop(im, Civil::TT_ARTILLERY, 2, 0);  // unit, empty
    EXPECT_EQ(root->CalculatePenaltyForUnbuiltTechs(1, 10, 100), 111.0f);
}

TEST_F(RatingsWorld, OwnPlayerIsNoOpponentForResigning) {
    // The opponent sits on seat 1 instead of 0, so a test for the first seat in place of its own
    // seat would fail here.
    StartEval({.seats = 3, .aiSeat = 1});
    EXPECT_FALSE(root->IsOpponentToConsiderResign(Seat(1)));
    EXPECT_TRUE(root->IsOpponentToConsiderResign(Seat(0)));
    EXPECT_TRUE(root->IsOpponentToConsiderResign(Seat(2)));
}

// ---- the weights ----

TEST_F(RatingsWorld, WeightsByAgeAndDifficulty) {
    struct Case {
        int age, difficulty;
        bool fullCulture;
        float science, military, culture, yellow, exploration, happiness;
    };
    const Case cases[] = {
        {0, 0, false, 5.0f, 2.0f, 0.3f, 0.5f, 0.3f, 1.0f},
        {1, 1, false, 5.3f, 2.1f, 0.8f, 0.6f, 0.3f, 0.1f},
        {2, 2, false, 6.0f, 2.5f, 0.8f, 0.75f, 0.1f, 0.0f},
        {3, 2, true, 3.5f, 2.25f, 1.0f, 0.4f, 0.0f, 0.0f},
        {4, 1, false, -1.2f, 2.0f, 1.0f, 0.0f, 0.0f, 0.0f},
    };
    StartEval({.seats = 2, .age = 1});
    SetRound(5);
    for (const Case& c : cases) {
        SetDifficulty(c.difficulty);
        // The age comes from the first argument while the game itself stays in age I. The
        // difficulty is read from the AI during construction, so it must be set before this line.
        const Needs n(c.age, ai, c.fullCulture);
        EXPECT_FLOAT_EQ(n.scienceWeight, c.science) << "age " << c.age;
        EXPECT_FLOAT_EQ(n.militaryActionsWeight, c.military) << "age " << c.age;
        EXPECT_FLOAT_EQ(n.cultureWeight, c.culture) << "age " << c.age;
        EXPECT_FLOAT_EQ(n.yellowTokensWeight, c.yellow) << "age " << c.age;
        EXPECT_FLOAT_EQ(n.explorationWeight, c.exploration) << "age " << c.age;
        EXPECT_FLOAT_EQ(n.happinessWeight, c.happiness) << "age " << c.age;
    }
}

TEST_F(RatingsWorld, StrengthWeightGrowsOverTheFirstRounds) {
    StartEval({.seats = 2, .age = 2, .difficulty = 2});
    // Difficulty 2 takes the whole base weight: 4 in age II.
    const std::pair<int, float> rounds[] = {{1, 1.0f}, {2, 2.5f}, {3, 3.0f}, {4, 4.0f}, {9, 4.0f}};
    // Of the base weight 4 the rounds take 1/4, 5/8, 3/4 and then all of it; round 9 checks that
    // the weight stops growing.
    for (const auto& [round, weight] : rounds) {
        SetRound(round);
        EXPECT_FLOAT_EQ(Needs(2, ai, false).strengthWeight, weight) << "round " << round;
    }
    // Difficulty 0 takes a share: 0.35 x 2 / 3 of 4 in age II; difficulty 1
    // a fifth of the way from there to the whole.
    SetRound(9);
    SetDifficulty(1);
    // The share is about 0.233, so difficulty 1 takes 0.233 + 0.2 x 0.767 = 0.387 of the base, a
    // weight near 1.55, and difficulty 0 a weight near 0.93.
    const float share = 2.0f * 0.35f / 3.0f;
    EXPECT_FLOAT_EQ(Needs(2, ai, false).strengthWeight, (share + 0.2f * (1.0f - share)) * 4.0f);
    SetDifficulty(0);
    EXPECT_FLOAT_EQ(Needs(2, ai, false).strengthWeight, 2.0f * 0.35f / 3.0f * 4.0f);
    // Age A has a base of 4.5 and a smaller share, 0.35 / 6, a quarter of the one in age II.
    EXPECT_FLOAT_EQ(Needs(0, ai, false).strengthWeight, 0.058333334f * 4.5f);
}

// ---- rating a record ----

TEST_F(RatingsWorld, FewTurnsLeftScaleTheSumAndRaiseTheCultureWeight) {
    StartEval({.seats = 2, .age = 2, .difficulty = 2});
    SetRound(9);
    VURN::PlayerImage& im = Image(0);
    im.finishedWonders.clear();
    Ratings r = RatingsOf(0);
    // With no culture in the record the culture term is zero, so the weight that moves below
    // cannot disturb the comparison of the sums.
    r.cultureRating() = 0;
    r.culturePoints() = 0;

    Needs full(2, ai, false);
    const float w = full.cultureWeight;
    const float sum = full.Rate(r, &im, 3, 3);
    EXPECT_EQ(full.cultureWeight, w) << "three turns or more keep the weight";

    // Rate() writes the moved culture weight back into its object, so each comparison that needs
    // the original weight builds its own Needs.
    Needs needs(2, ai, false);
    EXPECT_NEAR(needs.Rate(r, &im, 1, 3), sum / 3.0f, 1e-4);
    // With one turn left, a third of the old weight and two thirds of 1.0 remain: 0.8 would become
    // 0.933, and 0.978 after a second call.
    EXPECT_FLOAT_EQ(needs.cultureWeight, (w + 2.0f) / 3.0f);
    const float moved = needs.cultureWeight;
    needs.Rate(r, &im, 1, 3);
    EXPECT_FLOAT_EQ(needs.cultureWeight, (moved + 2.0f) / 3.0f) << "a second call starts from the moved weight";

    // The culture term: weight x (turns x rating + points) / rounds.
    r.cultureRating() = 4;
    r.culturePoints() = 10;
    // The last argument lifts the culture weight to 1.0, so the term is (5 x 4 + 10) / 2 = 15.
    // Five turns are enough to leave weight and sum unscaled.
    Needs culture(2, ai, true);
    EXPECT_NEAR(culture.Rate(r, &im, 5, 2) - sum, 1.0f * (5 * 4 + 10) / 2.0f, 1e-4);
}

TEST_F(RatingsWorld, FourCivilActionsScoreNothingAndFewerCostLinearly) {
    StartEval({.seats = 2, .age = 1, .difficulty = 2});
    SetRound(9);
    VURN::PlayerImage& im = Image(0);
    Ratings r = RatingsOf(0);
    Needs needs(1, ai, false);
    r.civilActions() = 4;
    // Rate() adds up many terms, so the score at four actions is subtracted to leave the
    // civil-action term alone. One Needs can serve all three calls, because five turns left do not
    // move its weights.
    const float four = needs.Rate(r, &im, 5, 5);
    r.civilActions() = 3;
    // One action too few costs 2 x 3 / sqrt(3) = 3.46, exactly what one action above four earns.
    EXPECT_NEAR(four - needs.Rate(r, &im, 5, 5), 2.0f * 3.0f / std::sqrt(3.0f), 1e-4);
    r.civilActions() = 5;
    EXPECT_NEAR(needs.Rate(r, &im, 5, 5) - four, Needs::RatingToScore(1.0f, 3.0f), 1e-4);
}

TEST_F(RatingsWorld, OceanLinerCountsFourFood) {
    StartEval({.seats = 2, .age = 3, .difficulty = 2});
    SetRound(9);
    VURN::PlayerImage& im = Image(0);
    // Rate() reads the finished wonders from the image, not from the record, so any that were
    // already there would spoil the first score.
    im.finishedWonders.clear();
    Ratings r = RatingsOf(0);
    r.foodProduction() = 1;
    Needs needs(3, ai, false);
    const float without = needs.Rate(r, &im, 5, 5);
    im.finishedWonders.push_back(CivilCard("OCEAN_LINER_SERVICE"));
    // The record is unchanged and the wonder raises 1 food to 5 inside Rate(). Because of the
    // square root the difference of two scores is needed: for a weight w it is 2.47 x sqrt(w),
    // while 4 food scored alone would give 4 x sqrt(w).
    EXPECT_NEAR(needs.Rate(r, &im, 5, 5) - without,
                Needs::RatingToScore(5, needs.foodProductionWeight) - Needs::RatingToScore(1, needs.foodProductionWeight),
                1e-4);
}

} // namespace
