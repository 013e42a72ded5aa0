// The tactic and pact phases of the potential-gains estimate: better
// tactics within reach, hands the opponent has not seen, and what lapsing
// pacts give back.
#include <gtest/gtest.h>

#include "GainPhasesWorld.h"
#include "VURNMilitary.h"

#include <vector>

namespace {

using GainPhasesTest::GainPhasesWorld;

class TacticGains : public GainPhasesWorld {
protected:
    // Three warriors and no tactic: "LEGION" would form an army of them.
    void ArmyWithoutTactic(VURN::PlayerImage& image) {
        // Everything the tactic phase could draw on is set here, since the tests run several cases
        // on one image: a tactic or hand left behind would add strength of its own.
        Develop(image, "WARRIORS", 3);
        image.tactic = nullptr;
        image.militaryHand.clear();
    }

    // The legion among other cards still to be drawn.
    std::vector<VURN::Military*> ListWithLegion() {
        // One tactic among five cards makes drawing it possible but not certain, so the estimate
        // has to weigh the chance.
        std::vector<VURN::Military*> list{MilitaryDefinition("LEGION")};
        for (const char* id : {"OPEN_BORDERS_AGREEMENT", "ACCEPTANCE_OF_SUPREMACY", "PROMISE_OF_MILITARY_PROTECTION",
                               "INTERNATIONAL_TRADE_AGREEMENT"})
            list.push_back(MilitaryDefinition(id));
        return list;
    }
};

// The flag covers both phases: below the harder levels neither a tactic still to be drawn nor a
// lapsing pact may change the result.
struct DifficultyCase {
    int difficulty;
    bool looksAhead;
};

class TacticsByDifficulty : public TacticGains, public testing::WithParamInterface<DifficultyCase> {};

TEST_P(TacticsByDifficulty, OnlyHarderOpponentsCountTacticsToDrawAndLapsingPacts) {
    Start(2, 2, GetParam().difficulty);
    VURN::PlayerImage& image = Image(0);
    ArmyWithoutTactic(image);
    // The second and third arguments are the sides A and B of the pact, so seat 0 is side A here.
    // The pact is one age behind the position, which makes it due to lapse.
    image.AddPact(MilitaryDefinition("OPEN_BORDERS_AGREEMENT"), Seat(0), Seat(1), Seat(0));
    GainsState state = State(0, 2.0f);
    state.militaryList = ListWithLegion();
    state.militaryActionEstimate = 2;

    // Both phases add to the same result but to different fields: the strength and the action
    // spent come from the tactic, the lost military action from the pact. That keeps the checks
    // below independent of each other.
    root->CalculateTacticGains(state);
    root->CalculatePactGains(state);
    if (GetParam().looksAhead) {
        EXPECT_GT(state.result.tacticStrength(), 0.0f);
        EXPECT_GT(state.result.militaryActionsSpent(), 0.0f);
        // Playing a tactic takes one action, and the draw is only a chance, so the expected
        // spending lies above 0 and at most at 1.
        EXPECT_LE(state.result.militaryActionsSpent(), 1.0f);
        EXPECT_FLOAT_EQ(state.result.militaryActions(), -1.0f);
    } else {
        EXPECT_EQ(state.result.tacticStrength(), 0.0f);
        EXPECT_EQ(state.result.militaryActionsSpent(), 0.0f);
        EXPECT_EQ(state.result.militaryActions(), 0.0f);
    }
    EXPECT_TRUE(AllFinite(state.result));
}

INSTANTIATE_TEST_SUITE_P(Difficulties, TacticsByDifficulty,
                         testing::Values(DifficultyCase{0, false}, DifficultyCase{1, true}, DifficultyCase{2, true}));

TEST_F(TacticGains, ATacticInAKnownHandIsTakenForOneActionAnUnseenHandCountsAsActions) {
    struct Case {
        const char* name;
        int seat;
        bool viewedWithZorrick;
        float strengthFromHand;
        int estimateRaise;
    };
    // A hand the estimate may look into yields the tactic itself, for one action. An unseen hand
    // of two cards raises the estimate by 2 instead, from 1 to 3, as if those cards were still to
    // be drawn.
    const Case cases[] = {
        {"own hand", 0, false, 1.0f, 0},
        {"unseen hand", 1, false, 0.0f, 2},
        {"hand viewed with the leader", 1, true, 1.0f, 0},
    };
    Start(2, 1, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VURN::PlayerImage& image = Image(c.seat);
        ArmyWithoutTactic(image);
        image.AddMilToHand(MilitaryDefinition("LEGION"), -1);
        image.AddMilToHand(MilitaryDefinition("OPEN_BORDERS_AGREEMENT"), -1);
        // The leader shows the opponent the last hand it viewed.
        Image(0).leader = c.viewedWithZorrick ? CivilCard("ULVEN_ZORRICK") : nullptr;
        // The viewed seat is reset together with the leader, as the image of seat 0 carries over
        // from one row to the next.
        Image(0).zorrickPlayer = c.viewedWithZorrick ? Seat(1) : nullptr;
        GainsState state = State(c.seat, 1.0f);
        state.militaryActionEstimate = 1;
        root->CalculateTacticGains(state);
        EXPECT_EQ(state.result.tacticStrength() > 0.0f, c.strengthFromHand > 0.0f);
        // The expected strength field is read twice: above 0 it asks for tactic strength, and its
        // value is also the exact number of military actions spent.
        EXPECT_FLOAT_EQ(state.result.militaryActionsSpent(), c.strengthFromHand);
        EXPECT_EQ(state.militaryActionEstimate, 1 + c.estimateRaise);
    }
}

TEST_F(TacticGains, LapsingPactsGiveBackWhatTheyCost) {
    using R = Ratings;
    struct Case {
        const char* pact;
        int age;
        bool strengthOnly;
        bool sideA;
        std::vector<std::pair<int, float>> changes;
    };
    // Each change is what the side loses or regains when the pact ends. For
    // "ACCEPTANCE_OF_SUPREMACY" side A gives up one resource production and side B gets one back,
    // so the signs swap with the side.
    const Case cases[] = {
        {"OPEN_BORDERS_AGREEMENT", 2, false, true, {{R::kMilitaryActions, -1.0f}}},
        {"OPEN_BORDERS_AGREEMENT", 2, false, false, {{R::kMilitaryActions, -1.0f}}},
        {"ACCEPTANCE_OF_SUPREMACY", 2, false, true, {{R::kResourceProduction, -1.0f}}},
        {"ACCEPTANCE_OF_SUPREMACY", 2, false, false, {{R::kResourceProduction, 1.0f}}},
        {"INTERNATIONAL_TRADE_AGREEMENT", 3, false, true, {{R::kResourceProduction, -1.0f}}},
        {"INTERNATIONAL_TRADE_AGREEMENT", 3, false, false, {{R::kFoodProduction, -1.0f}}},
        {"PROMISE_OF_MILITARY_PROTECTION", 3, false, true, {{R::kCultureRating, -1.0f}}},
        {"PROMISE_OF_MILITARY_PROTECTION", 3, false, false, {{R::kCultureRating, 1.0f}, {R::kOtherStrength, -4.0f}}},
        // At war the pacts of two ages back lapse.
        {"PROMISE_OF_MILITARY_PROTECTION", 4, true, true, {{R::kCultureRating, -1.0f}}},
        // A pact of the age before the previous one is left alone.
        {"OPEN_BORDERS_AGREEMENT", 3, false, true, {}},
    };
    // The position stays in age II for all rows, and the age written into the state below is what
    // decides which pacts lapse.
    Start(2, 2, 1);
    VURN::PlayerImage& image = Image(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pact << " in age " << c.age << (c.sideA ? " as A" : " as B"));
        // Without this the pacts of earlier rows would pile up and lapse along with the one under
        // test.
        image.pacts.clear();
        if (c.sideA)
            image.AddPact(MilitaryDefinition(c.pact), Seat(0), Seat(1), Seat(0));
        else
            image.AddPact(MilitaryDefinition(c.pact), Seat(1), Seat(0), Seat(1));
        GainsState state = State(0, 1.0f, false, c.strengthOnly);
        state.age = c.age;
        root->CalculatePactGains(state);
        Ratings expected;
        for (const auto& [field, change] : c.changes)
            expected[field] = change;
        // The whole set of ratings is compared, so a change in a field the row does not list fails
        // too. The row without changes requires the phase to leave the result untouched.
        EXPECT_TRUE(state.result.Equals(expected));
    }
}

} // namespace
