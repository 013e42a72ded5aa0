// The leader phase of the potential-gains estimate: leaders in play and
// leaders to come, the terms they hand to the later phases, and the
// temporary leader swaps that must leave the civilisation as it was.
#include <gtest/gtest.h>

#include "GainPhasesWorld.h"
#include "VURNRulesTestWorld.h"

#include <cmath>

namespace {

using GainPhasesTest::GainPhasesWorld;

class LeaderGains : public GainPhasesWorld {};

TEST_F(LeaderGains, LeaderInPlayCountsWhatItWouldLoseAndANewOneCostsAnAction) {
    struct Case {
        bool inPlay;
        float weight;
        float production;
        float actionsSpent;
    };
    // "KORDANNE" gives one resource production of its own.
    const Case cases[] = {
        {true, 1.0f, 0.0f, 0.0f},   // kept for sure: nothing changes
        {true, 0.0f, -1.0f, 0.0f},  // surely replaced: its production is lost
        {true, 0.25f, -0.75f, 0.0f},
        {false, 0.5f, 0.5f, 0.5f},  // a new leader costs one civil action
    };
    Start(2, 1, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "in play " << c.inPlay << ", weight " << c.weight);
        VURN::Civil* kordanne = CivilCard("KORDANNE");
        Image(0).leader = c.inPlay ? kordanne : nullptr;
        GainsState state = State(0, 2.0f);
        state.candidates[kordanne] = c.weight;
        root->CalculateLeaderGains(state);
        EXPECT_FLOAT_EQ(state.result.resourceProduction(), c.production);
        EXPECT_FLOAT_EQ(state.result.civilActionsSpent(), c.actionsSpent);
    }
}

TEST_F(LeaderGains, TemporaryLeaderSwapsLeaveTheCivilisationAsItWas) {
    Start(2, 1, 2);
    VURN::PlayerImage& image = Image(0);
    Develop(image, "WARRIORS", 3);
    image.tactic = MilitaryDefinition("LEGION");
    image.PlayLeader(CivilCard("KALVIRANDUS"));
    image.armyCountScratch = 7;
    const std::string before = VURNTest::Describe(image);
    const int kalvirandus = image.kalvirandusValue;

    GainsState state = State(0, 2.0f);
    state.candidates[CivilCard("WELMAR_TEMRIC")] = 0.5f;
    state.candidates[CivilCard("KELDORN")] = 0.5f;
    state.candidates[CivilCard("KALVIRANDUS")] = 1.0f;
    root->CalculateLeaderGains(state);

    EXPECT_EQ(VURNTest::Describe(image), before);
    EXPECT_EQ(image.leader, CivilCard("KALVIRANDUS"));
    EXPECT_EQ(image.kalvirandusValue, kalvirandus);
    EXPECT_EQ(image.armyCountScratch, 7);
    // Three warriors form one army of the legion, so "KELDORN" counts it.
    EXPECT_GT(state.result.cultureRating(), 0.0f);
    EXPECT_TRUE(AllFinite(state.result));
}

TEST_F(LeaderGains, LeadersHandTheirTermsToTheLaterPhases) {
    Start(2, 1, 2);
    GainsState state = State(0, 2.5f);
    const float p = 0.4f;
    for (const char* id : {"ELDOVAN", "FELANDRE_DRAVENHOLT", "USKAVEL", "RODWIN_OLBRIANT", "DALMO_WENNICK",
                           "BRANNOC_MOLVEDARI", "ROVENA_GALINDE", "TOSSIVERNO_2", "MIRANTHE", "PANDRO"})
        state.candidates[CivilCard(id)] = p;
    root->CalculateLeaderGains(state);
    EXPECT_FLOAT_EQ(state.eldovanWeight, p);
    EXPECT_FLOAT_EQ(state.felandreWeight, p);
    EXPECT_FLOAT_EQ(state.uskavelWeight, p);
    EXPECT_FLOAT_EQ(state.rodwinWeight, p);
    EXPECT_FLOAT_EQ(state.dalmoWeight, p);
    EXPECT_FLOAT_EQ(state.brannocWeight, p);
    EXPECT_FLOAT_EQ(state.rovenaWeight, p);
    EXPECT_FLOAT_EQ(state.tossivernoWeight, p);
    EXPECT_FLOAT_EQ(state.tossiverno2Weight, p);
    EXPECT_FLOAT_EQ(state.mirantheStages, 2.5f * p);
    // "PANDRO" and "BRANNOC_MOLVEDARI" once each, "ROVENA_GALINDE" twice.
    EXPECT_FLOAT_EQ(state.unitDiscountPerRound, 4.0f * p);
}

TEST_F(LeaderGains, PeloRuvoRaisesTheMilitaryActionEstimateOverTheLaterRoundsOnly) {
    struct Case {
        float horizon;
        int raise;
    };
    // rem = h - min(h, 1); the raise is the integer part of 2 x rem.
    const Case cases[] = {{1.0f, 0}, {0.5f, 0}, {1.75f, 1}, {3.0f, 4}};
    Start(2, 1, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.horizon);
        GainsState state = State(0, c.horizon);
        state.militaryActionEstimate = 2;
        state.candidates[CivilCard("PELO_RUVO")] = 0.3f;
        root->CalculateLeaderGains(state);
        EXPECT_EQ(state.militaryActionEstimate, 2 + c.raise);
    }
}

struct BelcaroCase {
    int difficulty;
    float k;
};

class BelcaroGains : public GainPhasesWorld, public testing::WithParamInterface<BelcaroCase> {};

TEST_P(BelcaroGains, TheOwnLeadWeighsByDifficulty) {
    const BelcaroCase c = GetParam();
    Start(3, 3, c.difficulty);
    Image(0).strengthRating = 10;
    Image(1).strengthRating = 4;
    Image(2).strengthRating = 8;
    GainsState state = State(0, 2.0f);
    state.candidates[CivilCard("SOLVARI_BELCARO")] = 0.5f;
    root->CalculateLeaderGains(state);
    // A lead of 6 + 2 over two opponents, weighed by the leader's chance 0.5.
    const float expected = 0.5f * -0.25f * std::pow(3.0f - c.k, 3.0f) * std::sqrt(8.0f / 2.0f);
    EXPECT_NEAR(state.result.cultureRating(), expected, 1e-4f);

    // An opponent's civilisation is not judged by it.
    GainsState other = State(1, 2.0f);
    other.candidates[CivilCard("SOLVARI_BELCARO")] = 0.5f;
    root->CalculateLeaderGains(other);
    EXPECT_EQ(other.result.cultureRating(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Difficulties, BelcaroGains,
                         testing::Values(BelcaroCase{0, 0.0f}, BelcaroCase{1, 0.4f}, BelcaroCase{2, 2.0f}));

TEST_F(LeaderGains, WithEveryOtherSeatGoneLeadersComparingPlayersStayFinite) {
    Start(2, 3, 2);
    Image(0).strengthRating = 6;
    root->GetImages()[1] = nullptr;
    GainsState alone = State(0, 2.0f);
    for (const char* id : {"SOLVARI_BELCARO", "TAIRWEN", "NOLVENNE"})
        alone.candidates[CivilCard(id)] = 0.5f;
    root->CalculateLeaderGains(alone);
    EXPECT_TRUE(AllFinite(alone.result));
    // No lead over nobody; "TAIRWEN" and "NOLVENNE" compare with 0.
    EXPECT_FLOAT_EQ(alone.result.cultureRating(), 0.0f);
    EXPECT_FLOAT_EQ(alone.result.scienceRating(), 0.5f / 3.0f);
    EXPECT_FLOAT_EQ(alone.result.yellowTokens(), 0.5f);
}

struct UlmaridCase {
    int version;
    float civilActions;
};

class UlmaridGains : public GainPhasesWorld, public testing::WithParamInterface<UlmaridCase> {};

TEST_P(UlmaridGains, OlderRulesGiveOnlyWhatTheCardShows) {
    Start(2, 2, 2, GetParam().version);
    GainsState state = State(0, 2.0f);
    state.candidates[CivilCard("ULMARID")] = 1.0f;
    root->CalculateLeaderGains(state);
    EXPECT_FLOAT_EQ(state.result.civilActions(), GetParam().civilActions);
    EXPECT_FLOAT_EQ(state.result.civilActionsSpent(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Versions, UlmaridGains, testing::Values(UlmaridCase{265, 0.0f}, UlmaridCase{266, 0.75f}));

} // namespace
