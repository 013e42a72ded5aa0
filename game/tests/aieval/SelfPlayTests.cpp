// Positions of seeded games: scripted seats play legal actions chosen by a
// seeded generator, the turn flow deals the row and changes the ages, and
// at the start of each of its turns the opponent searches a few quanta
// from there, so its evaluation scores the leaves the search reaches. Every
// value must be finite, a second game from the same seed must score the
// very same values, bit for bit, and so must the recorded values of that
// game: a faster evaluation may not move one bit of one leaf.
#include "EvalWorld.h"
#include "ScriptedGame.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

using AITest::EvalWorld;
using TreeNode = VURN::AI::TreeNode;

// Leaf values collected per game: a run stops at 10,000 (two runs per
// test). The opponent searches at the start of each of its turns, before
// the scripted actions, for a few quanta of 50 iterations.
constexpr size_t kPositions = 10000;
constexpr int kQuantaPerSearch = 16;
constexpr int kMaxTurns = 400;
constexpr int kActionsPerTurn = 4;

// The recorded leaf values of game 77 with four seats, as little-endian
// 32-bit floats in the order the search scored them. A change that is meant
// to move values records them anew: run the test with
// VURN_RECORD_LEAF_VALUES=1 and review the change of the fixture.
const std::string kRecordedValues = std::string(TEST_DATA_DIR) + "/ai/SelfPlayLeafValues.bin";

std::vector<float> ReadRecordedValues() {
    std::ifstream in(kRecordedValues, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<float> values(bytes.size() / sizeof(float));
    std::memcpy(values.data(), bytes.data(), values.size() * sizeof(float));
    return values;
}

bool RecordValues(const std::vector<float>& values) {
    std::ofstream out(kRecordedValues, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(values.data()), (std::streamsize)(values.size() * sizeof(float)));
    return (bool)out;
}

// The index of the first value whose bits differ, or the shorter length.
size_t FirstDifference(const std::vector<float>& a, const std::vector<float>& b) {
    size_t i = 0;
    while (i < a.size() && i < b.size() && std::memcmp(&a[i], &b[i], sizeof(float)) == 0)
        ++i;
    return i;
}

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
            if (values.size() < kPositions)
                values.push_back(value);
            return value;
        });
        std::mt19937 generator((uint32_t)seed);
        for (int turn = 0; turn < kMaxTurns && values.size() < kPositions; ++turn) {
            VURN::Player* seat = session->GetTurnPlayer();
            if (!seat || session->IsLastRound())
                break;
            if (seat == aiSeat)
                search();
            playTurn(*seat, generator);
            perform(*seat, SeatReplayTest::BuildProduction);
            perform(*seat, SeatReplayTest::BuildRefresh);
            EndTurn();
            if (!nextTurn()) {
                ADD_FAILURE() << "turn " << turn << " did not start";
                break;
            }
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

    // The turn flow's start of the next turn, in long frames: its pauses
    // are presentation only.
    bool nextTurn() {
        for (int frame = 0; frame < 2000 && !Current<PA>(); ++frame)
            Frame(250.0f);
        return Current<PA>() != nullptr;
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

TEST_F(SelfPlay, EveryValueIsFiniteAndTheRecordedAndASecondGameScoreTheSameBits) {
    const std::vector<float> first = Play(77, 4);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(first.size(), kPositions) << "the game reaches enough positions";
    size_t infinite = 0;
    for (float value : first)
        infinite += std::isfinite(value) ? 0 : 1;
    EXPECT_EQ(infinite, 0u) << "of " << first.size() << " values";

    if (std::getenv("VURN_RECORD_LEAF_VALUES")) {
        ASSERT_TRUE(RecordValues(first)) << kRecordedValues;
    }
    const std::vector<float> recorded = ReadRecordedValues();
    ASSERT_EQ(recorded.size(), kPositions) << kRecordedValues;
    const size_t differs = FirstDifference(first, recorded);
    EXPECT_EQ(differs, kPositions) << "leaf " << differs << " scores " << first[differs] << ", recorded "
                                   << recorded[differs];

    const std::vector<float> second = Play(77, 4);
    ASSERT_EQ(second.size(), first.size());
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0)
        << "the second game scores other values";
}

} // namespace
