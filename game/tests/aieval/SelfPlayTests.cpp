// Positions of seeded games: scripted seats play legal actions chosen by a
// seeded generator, the turn flow deals the row and changes the ages, and
// at every turn's end the opponent searches a few quanta of its turn from
// there, so its evaluation scores the leaves the search reaches. Every
// value must be finite, and a second game from the same seed must score
// the very same values, bit for bit.
#include "EvalWorld.h"
#include "ScriptedGame.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace {

using AITest::EvalWorld;
using TreeNode = VURN::AI::TreeNode;

// Leaf values collected per game. The whole set of a run is 10,000 values
// (two runs per test); the searches are sampled at the end of each turn
// in quanta of 50 iterations.
constexpr size_t kPositions = 10000;
constexpr int kQuantaPerSearch = 4;
constexpr int kMaxTurns = 400;
constexpr int kActionsPerTurn = 4;

class SelfPlay : public EvalWorld {
protected:
    std::vector<float> Play(int seed, int seats) {
        std::vector<float> values;
        Restart({.seats = seats, .age = 0, .difficulty = 2, .seed = seed});
        if (HasFatalFailure())
            return values;
        ai->ReleaseRoot();
        ai->SetLeafEvaluation([&values](TreeNode& node, bool resolved, bool unfinished, bool refresh, bool resign) {
            const float value = node.Evaluate(resolved, unfinished, refresh, resign);
            values.push_back(value);
            return value;
        });
        std::mt19937 generator((uint32_t)seed);
        for (int turn = 0; turn < kMaxTurns && values.size() < kPositions; ++turn) {
            VURN::Player* seat = session->GetTurnPlayer();
            if (!seat || session->IsLastRound())
                break;
            playTurn(*seat, generator);
            search();
            perform(*seat, SeatReplayTest::BuildProduction);
            perform(*seat, SeatReplayTest::BuildRefresh);
            EndTurn();
            if (!RunUntil<PA>())
                break;
        }
        ai->ReleaseRoot();
        return values;
    }

private:
    void perform(VURN::Player& seat, const std::function<void(VURN::PlayerImage&, VURN::Transaction&)>& build) {
        Brask::Ptr<VURN::Transaction> transaction(new VURN::Transaction());
        build(*seat.GetPlayerImage(), *transaction);
        seat.PerformTransaction(transaction.get());
    }

    void playTurn(VURN::Player& seat, std::mt19937& generator) {
        for (int action = 0; action < kActionsPerTurn; ++action) {
            std::vector<SeatReplayTest::Choice> choices =
                SeatReplayTest::LegalChoices(*seat.GetPlayerImage(), *scene->GetCardRow());
            if (choices.empty())
                return;
            perform(seat, choices[generator() % choices.size()].build);
        }
    }

    // A few quanta of the opponent's search from the live position.
    void search() {
        if (!ai->CheckAndCreateRootNode())
            return;
        for (int quantum = 0; quantum < kQuantaPerSearch && ai->GetRoot(); ++quantum)
            if (ai->GetRoot()->SelectNextMove(false, false))
                break;
        ai->ReleaseRoot();
    }
};

TEST_F(SelfPlay, EveryValueIsFiniteAndASecondGameScoresTheSameBits) {
    const std::vector<float> first = Play(77, 3);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_GE(first.size(), kPositions / 2) << "the game reaches enough positions";
    size_t infinite = 0;
    for (float value : first)
        infinite += std::isfinite(value) ? 0 : 1;
    EXPECT_EQ(infinite, 0u) << "of " << first.size() << " values";

    const std::vector<float> second = Play(77, 3);
    ASSERT_EQ(second.size(), first.size());
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0)
        << "the second game scores other values";
}

} // namespace
