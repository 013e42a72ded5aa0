// The computer opponent's search on a four-player game in ages II and III
// at difficulty 2: one whole decision (its 1,500 iterations from a new
// root, moves generated and simulated on copies of the rules images),
// reported with the iterations per second (counted as the root's visits:
// the iterations that reached a leaf), beside 1,500 bare leaf evaluations
// of the same position.
//
// Each decision runs twice: with the opponent's real evaluation, what a
// person waits for at the table, and with a fixed scoring of the acting
// image installed through the opponent's evaluation seam, the floor that
// measures the tree, move generation and simulation alone. The real
// variant also reports its time as a multiple of the scripted one, and the
// share of the opponents' gains estimates its leaves found kept.
#include "AIMidGame.h"
#include "BenchDealtGame.h"
#include "VURNAI.h"
#include "VURNAIGainsCache.h"
#include "VURNAITreeNode.h"

#include <benchmark/benchmark.h>

#include <ctime>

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
// the second round, in the given age, with an opponent of difficulty 2 on
// that seat, scoring leaves with its real evaluation or the scripted one.
struct Table : BenchSupport::DealtGame {
    Table(int age, bool real) : DealtGame({"Ann", "Ben", "Cay", "Dov"}) {
        session->SetCurrentAge(age);
        session->SetRound(2);
        seat = session->GetVURNPlayer(0);
        seat->CreateAI(2);
        ai = seat->GetAI();
        UseRealEvaluation(real);
    }
    ~Table() { ai->ReleaseRoot(); }

    void UseRealEvaluation(bool real) { ai->SetLeafEvaluation(real ? VURN::AI::LeafEvaluation() : ScriptedScore); }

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

// Processor seconds of `count` decisions of the table as it stands (the
// machine may be shared, so not the wall clock).
double SecondsOfDecisions(Table& table, int count) {
    const std::clock_t start = std::clock();
    for (int i = 0; i < count; ++i)
        benchmark::DoNotOptimize(table.Decide());
    return (double)(std::clock() - start) / CLOCKS_PER_SEC;
}

// args: the age (2 or 3), 1 for the real evaluation, 0 for the scripted.
void BM_SearchDecision(benchmark::State& state) {
    Env();
    const bool real = state.range(1) != 0;
    Table table((int)state.range(0), real);
    int64_t iterations = 0;
    for (auto _ : state)
        iterations += table.Decide();
    state.counters["iterations_per_second"] = benchmark::Counter((double)iterations, benchmark::Counter::kIsRate);
    state.counters["iterations_per_decision"] = (double)iterations / (double)state.iterations();
    if (real) {
        // The share of the opponents' gains estimates found kept.
        const VURN::AI::GainsCache& kept = table.ai->GetGainsCache();
        state.counters["gains_kept_share"] =
            kept.hits + kept.stores > 0 ? (double)kept.hits / (double)(kept.hits + kept.stores) : 0.0;
        // The real decision's cost as a multiple of the scripted floor.
        const double realSeconds = SecondsOfDecisions(table, 3);
        table.UseRealEvaluation(false);
        state.counters["ratio_to_scripted"] = realSeconds / SecondsOfDecisions(table, 3);
    }
}
BENCHMARK(BM_SearchDecision)
    ->ArgNames({"age", "real"})
    ->Args({2, 1})
    ->Args({2, 0})
    ->Args({3, 1})
    ->Args({3, 0})
    ->Unit(benchmark::kMillisecond);

void BM_LeafEvaluations(benchmark::State& state) {
    Env();
    Table table(2, false);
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
