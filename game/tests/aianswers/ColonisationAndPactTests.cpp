// The opponent's bids in the colonisation auction, its sacrifice for a won
// colony, and its answers to pact offers.
#include "AnswersWorld.h"

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using AITest::AnswersWorld;

struct BidCase {
    const char* name;
    int highestBid;
    int strength;
    bool singleRound;
    int bidders;
    // The gains of bidding one more, call after call.
    std::vector<float> gains;
    // The calls that send nothing before the one that answers.
    int thinkingCalls;
    // The bid sent; 0 for a pass.
    int bid;
};

TEST_F(AnswersWorld, TheBidRisesOneStepPerCallWhileTheGainHolds) {
    StartPosition({.seats = 3, .aiSeat = 1});
    const std::vector<BidCase> cases = {
        {"not stronger than the highest bid", 2, 2, false, 3, {5.0f}, 0, 0},
        {"alone in the list", 0, 5, false, 1, {5.0f}, 0, 0},
        {"no gain in one more", 2, 9, false, 3, {0.0f}, 0, 0},
        {"the gain holds until it is gone", 2, 9, false, 3, {3.00f, 2.99f, 3.10f, 0.0f}, 3, 5},
        {"a falling gain stops the normal auction", 2, 9, false, 3, {3.00f, 2.90f}, 1, 3},
        {"the single round ignores the fall", 2, 9, true, 3, {3.00f, 2.90f, 0.0f}, 2, 4},
        {"up to the whole strength", 2, 4, false, 2, {5.0f, 5.0f, 5.0f}, 1, 4},
    };
    for (const BidCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetWarriors(1, c.strength);
        ASSERT_EQ(Image(1).GetStrengthForColonisation(true, false), c.strength);
        std::vector<int> asked;
        ai->SetBidGain([&](int bid) {
            asked.push_back(bid);
            return asked.size() <= c.gains.size() ? c.gains[asked.size() - 1] : 0.0f;
        });
        std::vector<VURN::Player*> bidders;
        for (int i = 0; i < c.bidders; ++i)
            bidders.push_back(Seat((1 + i) % 3));
        VURN::Military* territory = MilitaryDefinition("FERTILE_TERRITORY_1");

        int calls = 0;
        while (!ai->BidForAColony(territory, c.highestBid, c.singleRound, bidders)) {
            ASSERT_TRUE(TakeSent().empty()) << "a call that goes on thinking sends nothing";
            ASSERT_LT(++calls, 10);
            EXPECT_GT(scene->GetAIProgress(Seat(1)), 0) << "the progress shows";
        }
        EXPECT_EQ(calls, c.thinkingCalls);
        Brask::Ptr<VURN::EventColonisationBid> sent = TakeOne<VURN::EventColonisationBid>();
        ASSERT_NE(sent, nullptr);
        EXPECT_EQ(sent->GetBiddingPlayer(), Seat(1));
        EXPECT_EQ(sent->pass, c.bid == 0);
        EXPECT_EQ(sent->bid, c.bid);
        EXPECT_EQ(scene->GetAIProgress(Seat(1)), -1) << "the progress goes with the answer";
        EXPECT_EQ(ai->GetRoot(), nullptr) << "the decision's root is dropped";
        // Each step asks for the bid above the last accepted one.
        for (size_t i = 0; i < asked.size(); ++i)
            EXPECT_EQ(asked[i], c.highestBid + 1 + (int)i);
    }
}

TEST_F(AnswersWorld, TheFirstStepShowsHowFarTheBidHasGone) {
    StartPosition({.seats = 3, .aiSeat = 1});
    SetWarriors(1, 9);
    ai->SetBidGain([](int) { return 3.0f; });
    std::vector<VURN::Player*> bidders{Seat(1), Seat(2)};
    ASSERT_FALSE(ai->BidForAColony(MilitaryDefinition("FERTILE_TERRITORY_1"), 2, false, bidders));
    // Bid 3 of a target of min(2 x 3 + 3, 9) = 9, counted from 2: 1/7.
    EXPECT_EQ(scene->GetAIProgress(Seat(1)), (int)std::lround(100.0 / 7.0));
}

TEST_F(AnswersWorld, AColonyWorthHavingIsSearchedAndBidUpToTheStrength) {
    StartPosition({.seats = 2, .aiSeat = 1});
    SetWarriors(1, 3);
    // Each colony is worth 5 to the opponent.
    ScriptEvaluation([](TreeNode& node) { return 5.0f * (float)node.GetImageAt(1)->colonies.size(); });
    const std::string before = LiveSnapshot();
    std::vector<VURN::Player*> bidders{Seat(0), Seat(1)};
    int calls = 0;
    while (!ai->BidForAColony(MilitaryDefinition("FERTILE_TERRITORY_1"), 0, false, bidders))
        ASSERT_LT(++calls, 10);
    Brask::Ptr<VURN::EventColonisationBid> sent = TakeOne<VURN::EventColonisationBid>();
    ASSERT_NE(sent, nullptr);
    EXPECT_FALSE(sent->pass);
    EXPECT_EQ(sent->bid, 3);
    EXPECT_EQ(LiveSnapshot(), before) << "the searches leave the live game alone";

    // Worth nothing: the first step finds no gain and passes.
    ScriptEvaluation([](TreeNode&) { return 0.0f; });
    ASSERT_TRUE(ai->BidForAColony(MilitaryDefinition("FERTILE_TERRITORY_1"), 0, false, bidders));
    sent = TakeOne<VURN::EventColonisationBid>();
    ASSERT_NE(sent, nullptr);
    EXPECT_TRUE(sent->pass);
}

// A won colony paid with three of four warriors; `staleChoices` leaves the
// choices of an earlier decision in the live image, which the sacrifice must
// not answer instead of giving up strength.
class SacrificeWorld : public AnswersWorld {
protected:
    void ExpectThreeWarriorsGivenUp(bool staleChoices) {
        StartPosition({.seats = 2, .aiSeat = 1});
        SetWarriors(1, 4);
        if (staleChoices) {
            Image(1).AddEventChoice(VURN::EventChoice(true, true, "first"));
            Image(1).AddEventChoice(VURN::EventChoice(false, true, "second"));
        }
        ScriptEvaluation([](TreeNode&) { return 0.0f; });
        ASSERT_TRUE(ai->ResolveColonization(3, MilitaryDefinition("FERTILE_TERRITORY_1")));
        Brask::Ptr<VURN::EventSacrificeUnits> sent = TakeOne<VURN::EventSacrificeUnits>();
        ASSERT_NE(sent, nullptr);
        EXPECT_EQ(sent->GetPlayer(), Seat(1));
        const std::string warriors = Warriors(1)->GetIdentifier().c_str();
        std::vector<std::string> units;
        for (const Brask::String& id : sent->sacrificedCardIDs)
            units.push_back(id.c_str());
        EXPECT_EQ(units, (std::vector<std::string>{warriors, warriors, warriors})) << "three warriors pay a bid of 3";
        EXPECT_TRUE(sent->bonusCardIDs.empty());
    }
};

TEST_F(SacrificeWorld, TheSacrificeForAWonColonyNamesTheUnitsGivenUp) { ExpectThreeWarriorsGivenUp(false); }

TEST_F(SacrificeWorld, ChoicesLeftFromAnEarlierDecisionDoNotReplaceTheSacrifice) { ExpectThreeWarriorsGivenUp(true); }

TEST_F(AnswersWorld, APactIsAcceptedWhenItsSideIsWorthIt) {
    StartPosition({.seats = 3, .aiSeat = 1});
    VURN::Military* pact = MilitaryDefinition("OPEN_BORDERS_AGREEMENT");
    // The opponent likes the pact only as its side A.
    ScriptEvaluation([](TreeNode& node) {
        const VURN::PlayerImage* own = node.GetImageAt(1);
        const VURN::PlayerImage* offerer = node.GetImageAt(2);
        const bool bothSides = own->HasPact("OPEN_BORDERS_AGREEMENT") && offerer->HasPact("OPEN_BORDERS_AGREEMENT");
        if (!bothSides)
            return 0.0f;
        return own->HasPactAsA("OPEN_BORDERS_AGREEMENT") ? 1.0f : -1.0f;
    });
    for (bool aiIsSideA : {true, false}) {
        SCOPED_TRACE(aiIsSideA ? "as side A" : "as side B");
        ASSERT_TRUE(ai->RespondToPactOffer(pact, Seat(2), aiIsSideA));
        Brask::Ptr<VURN::EventRespondPact> sent = TakeOne<VURN::EventRespondPact>();
        ASSERT_NE(sent, nullptr);
        EXPECT_EQ(sent->accept, aiIsSideA);
        EXPECT_EQ(sent->GetPlayer(), Seat(1));
        EXPECT_EQ(ai->GetRoot(), nullptr) << "the next decision builds its own root";
        EXPECT_FALSE(Image(1).HasPact("OPEN_BORDERS_AGREEMENT")) << "only the estimate concluded it";
    }
}

TEST_F(AnswersWorld, ThePactNoiseIsOneDrawScaledByTheDifficulty) {
    StartPosition({.seats = 2, .aiSeat = 1});
    VURN::Military* pact = MilitaryDefinition("OPEN_BORDERS_AGREEMENT");
    // Without noise the pact is worth exactly nothing.
    float noise[3] = {};
    for (int difficulty = 0; difficulty <= 2; ++difficulty) {
        aiSeat->CreateAI(difficulty);
        ai = aiSeat->GetAI();
        ScriptEvaluation([](TreeNode&) { return 0.5f; });
        noise[difficulty] = ai->EvaluatePactOffer(pact, Seat(0), false);
    }
    EXPECT_LE(std::fabs(noise[0]), 0.3f);
    EXPECT_LE(std::fabs(noise[1]), 0.25f);
    EXPECT_LE(std::fabs(noise[2]), 0.05f);
    // The same position draws the same number at every difficulty.
    EXPECT_NEAR(noise[0], 6.0f * noise[2], 1e-5f);
    EXPECT_NEAR(noise[1], 5.0f * noise[2], 1e-5f);
}

// A root left from an earlier decision still matches the game, but only the
// process that built it has it: each of these decisions draws as a reloaded
// game, a new opponent without a root, draws.
TEST_F(AnswersWorld, ColonisationAndPactDecisionsDrawAsAfterAReload) {
    StartPosition({.seats = 2, .aiSeat = 1});
    ASSERT_GE(Image(1).GetStrengthForColonisation(true, false), 1);
    VURN::Military* territory = MilitaryDefinition("FERTILE_TERRITORY_1");
    VURN::Military* pact = MilitaryDefinition("OPEN_BORDERS_AGREEMENT");
    std::vector<VURN::Player*> bidders{Seat(0), Seat(1)};
    const int difficulty = ai->GetDifficulty();
    auto newOpponent = [&] {
        ai->ReleaseRoot();
        aiSeat->CreateAI(difficulty);
        ai = aiSeat->GetAI();
        ScriptEvaluation([](TreeNode& node) { return (float)node.GetImageAt(1)->colonies.size(); });
        ai->SetBidGain([](int) { return 0.0f; });
    };
    float pactValue = 0;
    const struct {
        const char* name;
        std::function<void()> decide;
    } decisions[] = {
        {"bid", [&] { ASSERT_TRUE(ai->BidForAColony(territory, 0, false, bidders)); }},
        {"sacrifice", [&] { ASSERT_TRUE(ai->ResolveColonization(1, territory)); }},
        {"pact", [&] { pactValue = ai->EvaluatePactOffer(pact, Seat(0), false); }},
    };
    for (const auto& d : decisions) {
        SCOPED_TRACE(d.name);
        // The uninterrupted game: a matching root whose generator and array
        // have moved on since it was built.
        newOpponent();
        ASSERT_TRUE(ai->CheckAndCreateRootNode());
        TreeNode* root = ai->GetRoot();
        ASSERT_TRUE(ai->CheckAndCreateRootNode());
        ASSERT_EQ(ai->GetRoot(), root) << "the root matches the game";
        for (int i = 0; i < 7; ++i)
            VURN::AI::DrawRandom();
        ai->FillRandomArray();
        d.decide();
        const std::array<float, VURN::AI::kRandomArraySize> uninterrupted = ai->GetRandomArray();
        const float uninterruptedPact = pactValue;
        TakeSent();
        // The reloaded game.
        newOpponent();
        d.decide();
        EXPECT_EQ(ai->GetRandomArray(), uninterrupted);
        EXPECT_EQ(pactValue, uninterruptedPact);
        TakeSent();
    }
}

TEST_F(AnswersWorld, ATournamentRefusesEveryPact) {
    StartPosition({.seats = 2, .aiSeat = 1});
    session->SetTournament(true);
    ScriptEvaluation([](TreeNode&) { return 100.0f; });
    VURN::Military* pact = MilitaryDefinition("OPEN_BORDERS_AGREEMENT");
    EXPECT_EQ(ai->EvaluatePactOffer(pact, Seat(0), true), -1.0f);
    ASSERT_TRUE(ai->RespondToPactOffer(pact, Seat(0), true));
    Brask::Ptr<VURN::EventRespondPact> sent = TakeOne<VURN::EventRespondPact>();
    ASSERT_NE(sent, nullptr);
    EXPECT_FALSE(sent->accept);
}

} // namespace
