// The computer opponent's leaf evaluation on a four-player game in age II
// at difficulty 2: 100 stored positions (the children of a search root and
// theirs, each simulated once), scored as leaves with the enemy caches
// filled by the root, and the same positions summarised as ratings records
// alone (one per seat), the floor under every evaluation; the evaluation's
// counter gives its cost as a multiple of that floor. Beside them the
// draw probability of the military estimates, remembered by its arguments,
// against the plain recursion, at 12 cards drawn.
#include "AIMidGame.h"
#include "BenchDealtGame.h"
#include "VURNAI.h"
#include "VURNAIRatings.h"
#include "VURNAITreeNode.h"
#include "VURNTransaction.h"

#include <benchmark/benchmark.h>

#include <ctime>
#include <vector>

using Brask::Ptr;
using TreeNode = VURN::AI::TreeNode;
using Ratings = TreeNode::Ratings;

namespace {

constexpr size_t kPositions = 100;

BenchSupport::GameFiles& Env() {
    static BenchSupport::GameFiles files("aievaluation");
    return files;
}

void MidGame(VURN::PlayerImage& image) { BenchSupport::MidGame(image, Env().catalogue); }

// Four seats in age II, round 5, the opponent of difficulty 2 on the
// first; its root and 100 positions below it.
struct Positions : BenchSupport::DealtGame {
    Positions() : DealtGame({"Ann", "Ben", "Cay", "Dov"}) {
        session->SetCurrentAge(2);
        session->SetRound(5);
        seat = session->GetVURNPlayer(0);
        seat->CreateAI(2);
        ai = seat->GetAI();
        ai->CheckAndCreateRootNode();
        root = ai->GetRoot();
        MidGame(*root->GetActingImage());
        Ptr<VURN::Transaction> scratch(new VURN::Transaction());
        std::vector<TreeNode*> frontier{root};
        for (size_t next = 0; next < frontier.size() && leaves.size() < kPositions; ++next) {
            TreeNode* parent = frontier[next];
            parent->Expand();
            for (const Ptr<TreeNode>& child : parent->GetChildren()) {
                if (leaves.size() == kPositions)
                    break;
                child->UpdateGameState(parent->GetImages().data(), parent->GetCardRow(), parent->GetPreparedEvents(),
                                       scratch.get());
                child->RecountAllStats();
                leaves.push_back(child.get());
                frontier.push_back(child.get());
            }
        }
        // The root fills the enemy caches that the leaves read.
        ai->EvaluateLeaf(*root, false, false, true, false);
    }
    ~Positions() { ai->ReleaseRoot(); }

    float EvaluateAll() {
        float sum = 0;
        for (TreeNode* leaf : leaves)
            sum += ai->EvaluateLeaf(*leaf, false, false, false, false);
        return sum;
    }
    float RateAll() {
        float sum = 0;
        for (TreeNode* leaf : leaves)
            for (int s = 0; s < TreeNode::kSeats; ++s)
                if (const VURN::PlayerImage* image = leaf->GetImageAt(s))
                    sum += Ratings(image).GetTotalYellowTokens();
        return sum;
    }

    VURN::Player* seat = nullptr;
    VURN::AI* ai = nullptr;
    TreeNode* root = nullptr;
    std::vector<TreeNode*> leaves;
};

Positions& Table() {
    Env();
    static Positions positions;
    return positions;
}

// Processor seconds (the machine may be shared, so not the wall clock).
double SecondsOf(float (Positions::*work)(), int repeats) {
    const std::clock_t start = std::clock();
    for (int i = 0; i < repeats; ++i)
        benchmark::DoNotOptimize((Table().*work)());
    return (double)(std::clock() - start) / CLOCKS_PER_SEC;
}

void BM_EvaluateStoredPositions(benchmark::State& state) {
    Positions& table = Table();
    for (auto _ : state)
        benchmark::DoNotOptimize(table.EvaluateAll());
    state.counters["positions"] = (double)table.leaves.size();
    state.counters["evaluations_per_second"] = benchmark::Counter(
        (double)table.leaves.size() * (double)state.iterations(), benchmark::Counter::kIsRate);
    // The cost of an evaluation as a multiple of building the records alone.
    state.counters["ratio_to_ratings"] = SecondsOf(&Positions::EvaluateAll, 20) / SecondsOf(&Positions::RateAll, 20);
}
BENCHMARK(BM_EvaluateStoredPositions)->Unit(benchmark::kMillisecond);

void BM_RatingsOfStoredPositions(benchmark::State& state) {
    Positions& table = Table();
    for (auto _ : state)
        benchmark::DoNotOptimize(table.RateAll());
}
BENCHMARK(BM_RatingsOfStoredPositions)->Unit(benchmark::kMicrosecond);

// Every split of 12 drawn cards between the two kinds, from pools of 15
// and 25: remembered answers, then the plain recursion.
void BM_DrawProbabilityRemembered(benchmark::State& state) {
    for (auto _ : state)
        for (int kA = 0; kA <= 12; ++kA)
            benchmark::DoNotOptimize(VURN::AI::GetPstOfDrawingExactCards(kA, 12 - kA, 15, 25));
}
BENCHMARK(BM_DrawProbabilityRemembered);

void BM_DrawProbabilityPlain(benchmark::State& state) {
    for (auto _ : state)
        for (int kA = 0; kA <= 12; ++kA)
            benchmark::DoNotOptimize(VURN::AI::GetPstOfDrawingExactCardsPlain(kA, 12 - kA, 15, 25));
}
BENCHMARK(BM_DrawProbabilityPlain)->Unit(benchmark::kMillisecond);

} // namespace
