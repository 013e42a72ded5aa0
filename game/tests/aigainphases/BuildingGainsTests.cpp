// The building phase of the potential-gains estimate: room for more
// buildings, the weight of older technologies, the sharing of resources
// among the kinds of spending, and the culture of action cards.
#include <gtest/gtest.h>

#include "GainPhasesWorld.h"

namespace {

using GainPhasesTest::GainPhasesWorld;

class BuildingGains : public GainPhasesWorld {
protected:
    // Plenty of resources and workers and no corruption, so that every
    // demand is covered and a gain shows as it was rated.
    GainsState Ample(int seat) {
        GainsState state = State(seat, 1.0f);
        state.current.blueTokens() = 18.0f;
        state.resourcesAtHand = 1000.0f;
        state.workerSupply = 100.0f;
        return state;
    }
};

TEST_F(BuildingGains, FarmsHaveRoomForTwoWorkersMinesForFourAndOlderCardsWeighLess) {
    struct Case {
        const char* id;
        int workers;
        int age;
        // Buildings of age A the estimate expects to add.
        float expected;
    };
    const Case cases[] = {
        {"AGRICULTURE", 0, 0, 2.0f},  {"AGRICULTURE", 1, 0, 1.0f}, {"AGRICULTURE", 2, 0, 0.0f},
        {"AGRICULTURE", 3, 0, 0.0f},  {"BRONZE", 3, 0, 0.25f},     {"BRONZE", 4, 0, 0.0f},
        // A technology one age behind weighs 0.75, two ages behind 0.5.
        {"AGRICULTURE", 1, 1, 0.75f}, {"AGRICULTURE", 1, 2, 0.5f},
    };
    Start(2, 0, 2);
    VURN::PlayerImage& image = Image(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " with " << c.workers << " workers in age " << c.age);
        for (const char* id : {"AGRICULTURE", "BRONZE"})
            Develop(image, id, 0);
        Develop(image, c.id, c.workers);
        GainsState state = Ample(0);
        state.age = c.age;
        state.candidates[CivilCard(c.id)] = 1.0f;
        root->CalculateBuildingGains(state);
        const float* built = CivilCard(c.id)->IsMine() ? state.result.minesByAge() : state.result.farmsByAge();
        EXPECT_NEAR(built[0], c.expected, 1e-5f);
        EXPECT_TRUE(AllFinite(state.result));
    }
}

TEST_F(BuildingGains, CultureActionCardsCountInFullAndTheEndowmentPerPlayerAhead) {
    Start(3, 2, 2);
    Image(0).culturePoints = 10;
    Image(1).culturePoints = 12;
    Image(2).culturePoints = 10;
    VURN::Civil* workOfArt = CardOfAge("WORK_OF_ART", 2);
    VURN::Civil* endowment = CardOfAge("ENDOWMENT_FOR_THE_ARTS", 2);

    GainsState state = Ample(0);
    state.candidates[workOfArt] = 0.1f;
    root->CalculateBuildingGains(state);
    EXPECT_FLOAT_EQ(state.result.culturePoints(), (float)workOfArt->GetGenericEffect(0));

    // Only the seat strictly ahead counts, with the amount of this table size.
    GainsState endowed = Ample(0);
    endowed.candidates[endowment] = 0.1f;
    root->CalculateBuildingGains(endowed);
    EXPECT_FLOAT_EQ(endowed.result.culturePoints(), (float)endowment->GetGenericEffect(1));

    Image(1).culturePoints = 10;
    GainsState level = Ample(0);
    level.candidates[endowment] = 0.1f;
    root->CalculateBuildingGains(level);
    EXPECT_FLOAT_EQ(level.result.culturePoints(), 0.0f);
}

TEST_F(BuildingGains, NoResourcesToShareLeaveEveryDemandUncovered) {
    Start(2, 0, 2);
    GainsState state = Ample(0);
    state.resourcesAtHand = -5.0f;
    state.candidates[CivilCard("AGRICULTURE")] = 1.0f;
    root->CalculateBuildingGains(state);
    EXPECT_FLOAT_EQ(state.result.farmsByAge()[0], 0.0f);
    EXPECT_TRUE(AllFinite(state.result));
}

} // namespace
