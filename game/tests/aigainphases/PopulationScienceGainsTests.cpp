// The population and science phases of the potential-gains estimate: the
// workers the player can count on, and which technologies its science pays
// for within the horizon.
#include <gtest/gtest.h>

#include "GainPhasesWorld.h"
#include "VURNUnresolvedAction.h"

#include <cmath>

namespace {

using GainPhasesTest::GainPhasesWorld;

class PopulationGains : public GainPhasesWorld {};

TEST_F(PopulationGains, WorkersAreWhatIsFreeLessTheFirstRoundsAndWhatDecisionsTakeOrGive) {
    struct Case {
        const char* name;
        int seat;
        int round;
        float freeWorkers;
        bool strengthOnly;
        std::vector<VURN::UnresolvedAction::Type> queued;
        float supply;
        float culture;
    };
    using UA = VURN::UnresolvedAction;
    // The expected supply is the free workers, less one in the first round, less each queued loss,
    // plus each queued gain: the third row gives 2 - 2 + 1 = 1. A shortfall is held at 0 and
    // charged as culture instead, so no free worker in round 1 gives 0 - 1 = -1 culture point. In
    // the two rows that look at strength only, an empty pool costs no culture.
    const Case cases[] = {
        {"first round", 0, 1, 2.0f, false, {}, 1.0f, 0.0f},
        {"later round", 0, 2, 2.0f, false, {}, 2.0f, 0.0f},
        {"a worker owed and one to come", 0, 2, 2.0f, false, {UA::PopulationLoss, UA::PopulationLoss, UA::PopulationGain}, 1.0f, 0.0f},
        {"missing workers cost culture", 0, 1, 0.0f, false, {}, 0.0f, -1.0f},
        {"an opponent at war finds one worker", 1, 1, 0.0f, true, {}, 1.0f, 0.0f},
        {"the own civilisation does not", 0, 2, 0.0f, true, {}, 0.0f, 0.0f},
    };
    Start(2, 1, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        session->SetRound(c.round);
        VURN::PlayerImage& image = Image(c.seat);
        // Rows of one seat share the image, so the queue of the third row would otherwise still
        // weigh on the fourth.
        image.unresolvedActions.clear();
        for (UA::Type type : c.queued)
            image.unresolvedActions.push_back(Brask::Ptr<UA>(new UA(type, nullptr)));
        GainsState state = State(c.seat, 1.0f, false, c.strengthOnly);
        // No yellow tokens left and food to spare: the population neither
        // grows nor starves.
        state.current.yellowTokens() = 0.0f;
        state.current.foodProduction() = 10.0f;
        state.current.freeWorkers() = c.freeWorkers;
        root->CalculatePopulationGains(state);
        EXPECT_FLOAT_EQ(state.populationIncreases, 0.0f);
        EXPECT_FLOAT_EQ(state.workerSupply, c.supply);
        EXPECT_FLOAT_EQ(state.result.culturePoints(), c.culture);
    }
}

TEST_F(PopulationGains, ReservesFeedThePeopleOnlyWhenResourcesAreTheAmplerReserve) {
    Start(2, 1, 2);
    VURN::Civil* reserves = CardOfAge("RESERVES", 1);
    struct Case {
        float resourceProduction;
        bool foodFromReserves;
    };
    // Food production is held at 10 in both rows, so the resource production alone decides which
    // of the two reserves is the ampler one.
    for (const Case c : {Case{10.0f, true}, Case{0.0f, false}}) {
        SCOPED_TRACE(c.resourceProduction);
        GainsState state = State(0, 1.0f);
        state.current.resourceProduction() = c.resourceProduction;
        state.current.foodProduction() = 10.0f;
        state.candidates[reserves] = 1.0f;
        root->CalculatePopulationGains(state);
        EXPECT_EQ(state.resourceReserve > state.foodReserve, c.foodFromReserves);

        // The building phase takes the resource half in the other case.
        GainsState building = state;
        // The building phase runs on a copy with nothing at hand, which leaves the population
        // phase's state unchanged for the sum below. Adding the current resources back to the
        // income isolates what the card brings: 3 when its food half was not used, 0 when it was,
        // so the card is never counted twice.
        building.resourcesAtHand = 0.0f;
        root->CalculateBuildingGains(building);
        const float resourcesGained = building.income + state.current.resources();
        EXPECT_FLOAT_EQ(resourcesGained, c.foodFromReserves ? 0.0f : 3.0f);
    }
}

class ScienceGains : public GainPhasesWorld {
protected:
    // A technology of age I the player has no science for yet, at one
    // science a round.
    GainsState Unaffordable(float horizon) {
        GainsState state = State(0, horizon);
        state.current.sciencePoints() = 0.0f;
        state.current.scienceRating() = 1.0f;
        irrigation = CivilCard("IRRIGATION");
        state.candidates[irrigation] = 1.0f;
        // The cost is read from the position, so the expected spendings follow the card's data.
        // Both members are filled here, and a test has to call this before it uses them.
        cost = (float)Image(0).GetTechCost(irrigation, false, false);
        return state;
    }

    VURN::Civil* irrigation = nullptr;
    float cost = 0.0f;
};

TEST_F(ScienceGains, ATechnologyWaitedForLosesWeightOncePerRoundUpToTheHorizon) {
    struct Case {
        float horizon;
        int discounts;
    };
    Start(2, 1, 2);
    // Each horizon loses one factor of 0.85 for its started round and one more for every full
    // round: 0.5 gives 0.85 of the cost, 2.0 gives 0.85 x 0.85 x 0.85, about 0.614 of it.
    for (const Case c : {Case{0.5f, 1}, Case{1.0f, 2}, Case{2.0f, 3}}) {
        SCOPED_TRACE(c.horizon);
        GainsState state = Unaffordable(c.horizon);
        // At one science a round a cheaper technology could be paid within the longest horizon,
        // and the number of discounts would then stop at the payment rather than at the horizon.
        ASSERT_GT(cost, 3.0f);
        root->CalculateScienceGains(state);
        EXPECT_NEAR(state.scienceSpending, cost * std::pow(0.85f, (float)c.discounts), 1e-4f);
    }
}

TEST_F(ScienceGains, BreakthroughPaysOverTheHorizonButNotNow) {
    struct Case {
        const char* id;
        bool discounted;
    };
    Start(2, 1, 2);
    for (const Case c : {Case{"BREAKTHROUGH", true}, Case{"REVOLUTIONARY_IDEA", false}}) {
        SCOPED_TRACE(c.id);
        // Enough science in hand but for the action card's 2 points.
        GainsState state = Unaffordable(0.5f);
        // This has to follow the helper, which sets the points to 0 and works out the cost. The
        // player is now exactly 2 points short.
        state.current.sciencePoints() = cost - 2.0f;
        state.candidates[CardOfAge(c.id, 1)] = 1.0f;
        root->CalculateScienceGains(state);
        EXPECT_FLOAT_EQ(state.scienceGain, 2.0f);
        // Both cards report the same gain of 2, and only the spending tells them apart: the one
        // that pays at once leaves the technology at full cost, the other makes it wait and lose
        // one factor of 0.85.
        EXPECT_NEAR(state.scienceSpending, c.discounted ? cost * 0.85f : cost, 1e-4f);
    }
}

struct OutdatedCase {
    int difficulty;
    bool kept;
};

class OutdatedScience : public ScienceGains, public testing::WithParamInterface<OutdatedCase> {};

TEST_P(OutdatedScience, AnOlderTechnologyBeyondTheHorizonsScienceIsDroppedAboveTheEasiestLevel) {
    Start(2, 2, GetParam().difficulty);
    GainsState state = Unaffordable(1.0f);
    // The helper's one science a round is taken away, so no horizon could ever pay the cost.
    state.current.scienceRating() = 0.0f;
    root->CalculateScienceGains(state);
    // The phase drops a technology by erasing it from the candidates, so the map itself is checked
    // and not a weight of 0.
    EXPECT_EQ(state.candidates.count(irrigation) == 1, GetParam().kept);
    EXPECT_TRUE(AllFinite(state.result));
}

INSTANTIATE_TEST_SUITE_P(Difficulties, OutdatedScience,
                         testing::Values(OutdatedCase{0, true}, OutdatedCase{1, false}, OutdatedCase{2, false}));

} // namespace
