// The computer opponent's search on a four-player game in age II at
// difficulty 2: one whole decision (its 1,500 iterations from a new root,
// moves generated and simulated on copies of the rules images), reported
// with the iterations per second (counted as the root's visits: the
// iterations that reached a leaf), beside 1,500 bare leaf evaluations of
// the same position, which are the search's floor.
//
// The leaf evaluation is a fixed scoring of the acting image installed
// through the opponent's evaluation seam, so the figures measure the tree,
// move generation and simulation.
#include "AIMidGame.h"
#include "BenchDealtGame.h"
#include "VURNAI.h"
#include "VURNAITreeNode.h"

#include <benchmark/benchmark.h>

using Brask::Ptr;
using TreeNode = VURN::AI::TreeNode;

namespace {

constexpr int kLeafEvaluations = 1500;

BenchSupport::GameFiles& Env() {
    static BenchSupport::GameFiles files("aisearch");
    return files;
}

// A leaf's score from the acting image alone: fixed, cheap, and different
// for different moves.
float ScriptedScore(TreeNode& node, bool, bool, bool, bool) {
    const VURN::PlayerImage* image = node.GetPlayerImage();
    if (!image)
        return 0;
    return (float)image->culturePoints + 0.5f * (float)image->sciencePoints + 0.3f * (float)image->CountResources() +
           0.2f * (float)image->CountFood() + 0.4f * (float)image->strengthRating +
           0.1f * (float)image->civilHand.size();
}

void MidGame(VURN::PlayerImage& image) { BenchSupport::MidGame(image, Env().catalogue); }

// Four seats dealt as the program deals them, at the first seat's turn of
// the second round, in age II, with an opponent of difficulty 2 on that seat.
struct Table : BenchSupport::DealtGame {
    Table() : DealtGame({"Ann", "Ben", "Cay", "Dov"}) {
        session->SetCurrentAge(2);
        session->SetRound(2);
        seat = session->GetVURNPlayer(0);
        seat->CreateAI(2);
        ai = seat->GetAI();
        ai->SetLeafEvaluation(ScriptedScore);
    }
    ~Table() { ai->ReleaseRoot(); }

    // A new root for the live position, searched with its whole budget.
    int Decide() {
        ai->ReleaseRoot();
        ai->CheckAndCreateRootNode();
        TreeNode* root = ai->GetRoot();
        if (root)
            MidGame(*root->GetActingImage());
        Ptr<TreeNode> move = root ? root->SelectNextMove(false, true) : nullptr;
        benchmark::DoNotOptimize(move);
        return root ? root->GetAllVisitsCount() : 0;
    }

    VURN::Player* seat = nullptr;
    VURN::AI* ai = nullptr;
};

void BM_SearchDecision(benchmark::State& state) {
    Env();
    Table table;
    int64_t iterations = 0;
    for (auto _ : state)
        iterations += table.Decide();
    state.counters["iterations_per_second"] = benchmark::Counter((double)iterations, benchmark::Counter::kIsRate);
    state.counters["iterations_per_decision"] = (double)iterations / (double)state.iterations();
}
BENCHMARK(BM_SearchDecision)->Unit(benchmark::kMillisecond);

void BM_LeafEvaluations(benchmark::State& state) {
    Env();
    Table table;
    table.ai->CheckAndCreateRootNode();
    TreeNode* root = table.ai->GetRoot();
    MidGame(*root->GetActingImage());
    for (auto _ : state) {
        float sum = 0;
        for (int i = 0; i < kLeafEvaluations; ++i)
            sum += table.ai->EvaluateLeaf(*root, false, false, false, false);
        benchmark::DoNotOptimize(sum);
    }
    state.counters["evaluations_per_second"] =
        benchmark::Counter((double)kLeafEvaluations * (double)state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LeafEvaluations)->Unit(benchmark::kMillisecond);

} // namespace
