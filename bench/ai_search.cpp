// The computer opponent's decision as the game makes it, on a four-player
// game in ages II and III at difficulty 2: a new root searched call after
// call, 50 iterations a call as the action step runs it once a frame, until
// the root has the hardest budget's 1,500 visits (or the search is complete
// earlier) and a move comes back. Reported with the root's visits per
// processor second, the game's count of iterations (goal: 20,000 a second,
// 100 ms a decision on one core; run it under `taskset -c N`), and the calls
// (frames) a decision takes.
//
// Each decision runs twice: with the opponent's real evaluation, what a
// person waits for at the table, and with a fixed scoring of the acting
// image installed through the opponent's evaluation seam, the floor that
// measures the tree, move generation and simulation alone. The real
// variant also reports its time as a multiple of the scripted one, and the
// share of the opponents' gains estimates its leaves found kept.
// BM_LeafEvaluations scores the leaves of a searched tree with the real
// evaluation, as the search does.
#include "AIMidGame.h"
#include "BenchDealtGame.h"
#include "VURNAI.h"
#include "VURNAIGainsCache.h"
#include "VURNAITreeNode.h"

#include <benchmark/benchmark.h>

#include <ctime>
#include <vector>

using Brask::Ptr;
using TreeNode = VURN::AI::TreeNode;

namespace {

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

// What one decision took.
struct Decision {
    int visits = 0;
    int calls = 0;
};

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

    // A new root for the live position in mid game.
    TreeNode* NewRoot() {
        ai->ReleaseRoot();
        ai->CheckAndCreateRootNode();
        TreeNode* root = ai->GetRoot();
        if (root)
            MidGame(*root->GetActingImage());
        return root;
    }

    // The action step's search, call by call, as the controller runs it:
    // a move once the root has the budget's visits, none before; a complete
    // search without a move ends the decision too.
    Decision Decide() {
        Decision decision;
        TreeNode* root = NewRoot();
        if (!root)
            return decision;
        const int budget = ai->GetIterationsCount();
        for (;;) {
            ++decision.calls;
            Ptr<TreeNode> move = root->SelectNextMove(false, false);
            benchmark::DoNotOptimize(move);
            if (move || root->IsExhausted() || root->GetAllVisitsCount() >= budget)
                break;
        }
        decision.visits = root->GetAllVisitsCount();
        return decision;
    }

    VURN::Player* seat = nullptr;
    VURN::AI* ai = nullptr;
};

// Processor seconds of `count` decisions of the table as it stands (the
// machine may be shared, so not the wall clock).
double SecondsOfDecisions(Table& table, int count) {
    const std::clock_t start = std::clock();
    for (int i = 0; i < count; ++i)
        benchmark::DoNotOptimize(table.Decide().visits);
    return (double)(std::clock() - start) / CLOCKS_PER_SEC;
}

// args: the age (2 or 3), 1 for the real evaluation, 0 for the scripted.
void BM_SearchDecision(benchmark::State& state) {
    Env();
    const bool real = state.range(1) != 0;
    Table table((int)state.range(0), real);
    int64_t visits = 0, calls = 0;
    for (auto _ : state) {
        const Decision decision = table.Decide();
        visits += decision.visits;
        calls += decision.calls;
    }
    state.counters["iterations_per_second"] = benchmark::Counter((double)visits, benchmark::Counter::kIsRate);
    state.counters["iterations_per_decision"] = (double)visits / (double)state.iterations();
    state.counters["calls_per_decision"] = (double)calls / (double)state.iterations();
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

// The real evaluation of every leaf a decision's search simulated, in age
// II, with the opponents' gains kept as during a search.
void BM_LeafEvaluations(benchmark::State& state) {
    Env();
    Table table(2, false);
    TreeNode* root = table.NewRoot();
    root->SelectNextMove(false, true);
    std::vector<TreeNode*> leaves, open = {root};
    while (!open.empty()) {
        TreeNode* node = open.back();
        open.pop_back();
        for (const Ptr<TreeNode>& child : node->GetChildren())
            if (child->IsSimulated()) {
                leaves.push_back(child.get());
                open.push_back(child.get());
            }
    }
    table.UseRealEvaluation(true);
    table.ai->SetSearching(true);
    for (auto _ : state) {
        float sum = 0;
        for (TreeNode* leaf : leaves)
            sum += table.ai->EvaluateLeaf(*leaf, false, false, false, false);
        benchmark::DoNotOptimize(sum);
    }
    table.ai->SetSearching(false);
    state.counters["leaves"] = (double)leaves.size();
    state.counters["evaluations_per_second"] =
        benchmark::Counter((double)leaves.size() * (double)state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LeafEvaluations)->Unit(benchmark::kMillisecond);

} // namespace
