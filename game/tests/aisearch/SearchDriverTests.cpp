// The search driver on fixed positions: the iteration budget, selection,
// back-up, pruning, the final choice, the path costs and the reuse of the
// played node as the next root. Move generation is scripted here: a test
// node expands into the children its script names, and takes its parent's
// view over unchanged.
#include "AIWorld.h"

#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "BraskBaseGame.h"
#include "VURNTransaction.h"

namespace {

using AITest::AIWorld;
using VURN::AI;
using Action = AI::TurnDescription::Action;
using TreeNode = AI::TreeNode;

// One scripted move. The second value and the flag are not part of a plan, because ScriptedNode
// passes -1 and false for them. In the scripts here END_TURN carries level 1 and the other moves
// level 0.
struct ChildPlan {
    Action action;
    int value1;
    int level;
};

// A node whose children come from a script (by default `buildsBelow`).
class ScriptedNode : public TreeNode {
public:
    using Script = std::function<std::vector<ChildPlan>(const ScriptedNode&)>;

    // Makes the root: it gets the row and events directly and has no description, which is how the
    // scripts recognise it (`!node.GetDescription()`).
    ScriptedNode(AI* owner, Brask::Ptr<VURN::CardRowImage> row, Brask::Ptr<AI::PreparedEvents> events, Script script)
        : TreeNode(owner, std::move(row), std::move(events)), script(std::move(script)) {}
    // Makes a child: its description is linked to the parent's, so a script can walk back through
    // GetPrevious to the first action of the turn. The script is copied down, so the whole tree
    // follows one rule.
    ScriptedNode(AI* owner, const ScriptedNode& parent, const ChildPlan& plan)
        : TreeNode(owner, parent.GetDescriptionPtr(), plan.level, plan.action, plan.value1, -1, false),
          script(parent.script) {}

    // The count lets a test prove that a node was expanded only once. True is returned even if the
    // script names no child, so a dead end shows as an empty child list and not as a failed
    // expansion.
    bool Expand() override {
        ++expansions;
        for (const ChildPlan& plan : script(*this))
            AddChild(new ScriptedNode(GetOwner(), *this, plan));
        return true;
    }
    // Applies no action: the child takes its parent's image pointers, so a scripted BUILD changes
    // no workers or resources. A node's value in these tests therefore comes only from
    // ScriptEvaluation and the path costs.
    void UpdateGameState(Brask::Ptr<VURN::PlayerImage>* parentImages, Brask::Ptr<VURN::CardRowImage> row,
                         Brask::Ptr<AI::PreparedEvents> events, VURN::Transaction*) override {
        for (int seat = 0; seat < kSeats; ++seat)
            images[(size_t)seat] = parentImages[seat];
        SetCardRow(std::move(row));
        SetPreparedEvents(std::move(events));
    }

    Script script;
    int expansions = 0;
};

// A turn of BUILDs on ever lower slots, ended at any point: the root offers
// slots 0-11 and END_TURN, a BUILD on slot v the slots below v and
// END_TURN; 4096 turns in all, so no budget exhausts the tree.
std::vector<ChildPlan> buildsBelow(const ScriptedNode& node) {
    // The root has no description and starts at 12. BUILD 2 offers BUILD 0, BUILD 1 and END_TURN;
    // BUILD 0 offers END_TURN alone. Slots strictly fall along a line, so each set of slots occurs
    // once, which gives 2^12 = 4096 turns.
    const int top = node.GetDescription() ? node.GetDescription()->GetValue1() : 12;
    std::vector<ChildPlan> children;
    for (int slot = 0; slot < top; ++slot)
        children.push_back({Action::BUILD, slot, 0});
    children.push_back({Action::END_TURN, 0, 1});
    return children;
}

// The tests drive SelectNextMove in two ways. With false as second argument it runs one slice and
// may answer null, meaning "call again"; with true it goes on until it has a move, so one call is
// enough.
class SearchDriver : public AIWorld {
protected:
    // A scripted root for the live position, installed as the opponent's
    // root after the generator was reseeded as for a new root.
    ScriptedNode* ScriptedRoot(ScriptedNode::Script script = buildsBelow) {
        // Reseeding must come before FillRandomArray: the slot costs are drawn from the generator,
        // so the same position gets the same costs however many numbers were drawn earlier.
        ai->ReseedRandom();
        Brask::Ptr<AI::PreparedEvents> events(new AI::PreparedEvents());
        ai->SetRoot(new ScriptedNode(ai, AI::GetCurrentCardRowImage(), events, std::move(script)));
        ai->FillRandomArray();
        // The cast holds because the root installed just above is a ScriptedNode.
        return static_cast<ScriptedNode*>(ai->GetRoot());
    }

    // Calls the incremental search until it answers; the number of calls.
    int CallsUntilMove(TreeNode* root, Brask::Ptr<TreeNode>& move, int maxCalls = 100) {
        // Calls are counted from 1, and -1 means no move within maxCalls. The default of 100
        // leaves room for the largest budget used here, which needs about 30 calls.
        for (int call = 1; call <= maxCalls; ++call) {
            const int before = root->GetAllVisitsCount();
            move = root->SelectNextMove(false, false);
            if (move) {
                // If the visits had already reached the budget before this call, the previous call
                // should have answered.
                EXPECT_LT(before, ai->GetIterationsCount()) << "the move came one call late";
                return call;
            }
        }
        return -1;
    }
};

TEST_F(SearchDriver, TheBudgetFollowsTheAgeAndTheDifficulty) {
    // Difficulty 2 is listed for all four ages and shows where the step lies: 1000 for ages 0 and
    // 1, 1500 for ages 2 and 3. The other two difficulties have one age on each side of it, and
    // their budget doubles: 60 to 120 and 225 to 450.
    struct BudgetCase {
        int age, difficulty, budget;
    } cases[] = {{0, 0, 60},  {1, 1, 225},  {1, 2, 1000}, {2, 0, 120},
                 {3, 1, 450}, {3, 2, 1500}, {0, 2, 1000}, {2, 2, 1500}};
    StartPosition();
    for (const BudgetCase& c : cases) {
        // The age is set before the AI is created, so the case holds whether the budget is fixed
        // at creation or worked out when asked for.
        session->SetCurrentAge(c.age);
        aiSeat->CreateAI(c.difficulty);
        EXPECT_EQ(aiSeat->GetAI()->GetIterationsCount(), c.budget) << "age " << c.age << " difficulty " << c.difficulty;
    }
    // CreateAI gave the seat a new AI in each pass, so the fixture's pointer is taken again from
    // the seat.
    ai = aiSeat->GetAI();
}

TEST_F(SearchDriver, AMoveComesOnTheCallWhoseVisitsReachTheBudget) {
    // With 51 visits a call, 60 is passed in the second call (102) and 1500 in the thirtieth (30 *
    // 51 = 1530).
    struct Case {
        int age, difficulty, calls;
    } cases[] = {
        // 50 iterations and one visit of the root per call: 51 visits a call.
        {0, 0, 2},  // 51 < 60
        {3, 2, 30}, // 1479 < 1500 after 29 calls
    };
    for (const Case& c : cases) {
        StartPosition({.age = c.age, .difficulty = c.difficulty});
        ScriptedNode* root = ScriptedRoot();
        ScriptEvaluation([](TreeNode&) { return 1.0f; });
        Brask::Ptr<TreeNode> move;
        // Iterations that end on a node found exhausted back nothing up, so
        // a call adds at most 51 visits: at least this many calls.
        EXPECT_GE(CallsUntilMove(root, move), c.calls) << "difficulty " << c.difficulty;
        // Together with the check in CallsUntilMove this pins the crossing to the answering call:
        // below the budget before it, at or above it afterwards.
        EXPECT_GE(root->GetAllVisitsCount(), ai->GetIterationsCount());
        ASSERT_TRUE(move);
        // An exhausted root answers early, whatever its visits, so this shows that the budget
        // ended the search.
        EXPECT_FALSE(root->IsExhausted());
        move = nullptr; // the move holds its tree, which holds the seat's search
        // Rebuilds the fixture by hand for the next case. The closing SetUp is needed after the
        // last case too, because the framework runs its own TearDown when the test body ends.
        TearDown();
        SetUp();
    }
}

TEST_F(SearchDriver, AnUnvisitedChildIsValuedByExplorationAndCodeAlone) {
    StartPosition();
    ScriptedNode* root = ScriptedRoot([](const ScriptedNode& node) {
        return node.GetDescription() ? std::vector<ChildPlan>{}
                                     : std::vector<ChildPlan>{{Action::BUILD, 0, 0}, {Action::PLAY_TECH, 0, 0},
                                                              {Action::END_TURN, 0, 1}};
    });
    // Expands the root directly, without a search, so all three children are still unvisited.
    root->Expand();
    TreeNode* build = root->GetChildren()[0].get();
    for (int parentVisits : {0, 7, 1499}) {
        Brask::Random& generator = Brask::GetGame()->GetRandom2();
        // Drawing from a copy foretells the number CalculateUctValue will draw, while the game's
        // own generator stays where it is. Another draw between here and that call would break the
        // match.
        const Brask::Random copy = generator;
        const float r = copy.GetRand();
        // Dividing by 0.01 keeps the term finite for a child with no visits; the term comes to 250
        // * sqrt(ln(n + 1)). For 0 parent visits it is 0, for 7 about 360 and for 1499 about 676.
        const float expected =
            25.0f * std::sqrt(std::log((float)parentVisits + 1.0f) / 0.01f) + 0.01f * r - (float)Action::BUILD;
        // The 123 does not appear in the expected value: the first argument must have no influence
        // on a child that was never visited.
        EXPECT_FLOAT_EQ(build->CalculateUctValue(123.0f, parentVisits), expected) << parentVisits;
    }
    // Among unvisited children the lowest action code goes first.
    ASSERT_EQ(root->Select(0.0f)->GetActionCode(), Action::PLAY_TECH);
}

TEST_F(SearchDriver, EqualValuesGoToTheEarlierChild) {
    // The root's two children in both orders: the move is the first listed.
    for (int first : {2, 1}) {
        StartPosition();
        // Maps 2 to 1 and 1 to 2. Running both orders shows that the position in the list breaks
        // the tie, not the slot number.
        const int second = 3 - first;
        ScriptedNode* root = ScriptedRoot([first, second](const ScriptedNode& node) {
            if (!node.GetDescription())
                return std::vector<ChildPlan>{{Action::BUILD, first, 0}, {Action::BUILD, second, 0}};
            return buildsBelow(node);
        });
        // Equal evaluations make a real tie, since a BUILD has no path cost (see
        // PathCostsOfEnteringAChild).
        ScriptEvaluation([](TreeNode&) { return 5.0f; });
        Brask::Ptr<TreeNode> move = root->SelectNextMove(false, true);
        ASSERT_TRUE(move);
        ASSERT_GE(root->GetChildren()[1]->GetAllVisitsCount(), 1) << "both children were tried";
        EXPECT_EQ(move->GetDescription()->GetValue1(), first);
        EXPECT_EQ(root->GetBestChild(), root->GetChildren()[0].get());
        move = nullptr; // the move holds its tree, which holds the seat's search
        TearDown();
        SetUp();
    }
}

TEST_F(SearchDriver, PruningAboveTheCapRemovesTheWeakerAndReturnsTheSurvivor) {
    // Ties go the other way here than in the final choice: the move picked among equals is the
    // earlier child, but pruning removes the earlier one and leaves the later, 11.
    struct PruneCase {
        const char* name;
        float firstValue, secondValue;
        int survivor; // value 1 of the surviving child
    } cases[] = {
        {"equal values: the earlier is pruned", 3.0f, 3.0f, 11},
        {"the weaker first", 1.0f, 3.0f, 11},
        {"the weaker second", 3.0f, 1.0f, 10},
    };
    for (const PruneCase& c : cases) {
        StartPosition();
        // Only two children and no END_TURN at the root, so a single removal leaves one survivor,
        // which then has to be the answer.
        ScriptedNode* root = ScriptedRoot([](const ScriptedNode& node) {
            if (!node.GetDescription())
                return std::vector<ChildPlan>{{Action::BUILD, 10, 0}, {Action::BUILD, 11, 0}};
            return buildsBelow(node);
        });
        // Every position below a child is worth what its first action says.
        ScriptEvaluation([&c](TreeNode& node) {
            const AI::TurnDescription* d = node.GetDescription();
            // Walks back to the first action of the turn, so all leaves below one root child get
            // the same value, however deep they lie. The root itself has no description and is
            // worth 0.
            while (d && d->GetPrevious())
                d = d->GetPrevious();
            return !d ? 0.0f : (d->GetValue1() == 10 ? c.firstValue : c.secondValue);
        });
        // The first slice must end without a move: at most 51 visits are below the budget of 60.
        // It gives both children the values that the pruning compares.
        ASSERT_FALSE(root->SelectNextMove(false, false)) << c.name;
        ASSERT_EQ(root->GetChildren().size(), 2u);
        ASSERT_LE(ai->GetLiveNodeCount(), TreeNode::kMaxLiveNodes);

        // Pretend the tree outgrew the cap.
        const int extra = TreeNode::kMaxLiveNodes + 1 - ai->GetLiveNodeCount();
        for (int i = 0; i < extra; ++i)
            ai->NodeCreated();
        const int visits = root->GetAllVisitsCount();
        Brask::Ptr<TreeNode> move = root->SelectNextMove(false, false);
        // The counter is put back before the next ASSERT, which may leave the test early, and
        // before the real nodes are destroyed and counted down.
        for (int i = 0; i < extra; ++i)
            ai->NodeDestroyed();
        ASSERT_TRUE(move) << c.name;
        EXPECT_EQ(move->GetDescription()->GetValue1(), c.survivor) << c.name;
        ASSERT_EQ(root->GetChildren().size(), 1u);
        // The one added visit is the call's own visit of the root. That makes at most 52, still
        // below 60, so the move came from the pruning and not from the budget.
        EXPECT_EQ(root->GetAllVisitsCount(), visits + 1) << "no iteration ran after the pruning";
        move = nullptr; // the move holds its tree, which holds the seat's search
        TearDown();
        SetUp();
    }
}

TEST_F(SearchDriver, TurnEndingLeavesAreEvaluatedOnceAndExhaustTheRoot) {
    StartPosition();
    ScriptedNode* root = ScriptedRoot([](const ScriptedNode& node) {
        return node.GetDescription() ? std::vector<ChildPlan>{}
                                     : std::vector<ChildPlan>{{Action::END_TURN, 1, 1}, {Action::END_TURN, 2, 1}};
    });
    // Counts start at 0 on first access, so a node that was never evaluated has no entry and the
    // comparison of whole maps below also catches unexpected nodes.
    std::map<int, int> evaluations; // by END_TURN's value 1; -1 the root
    ScriptEvaluation([&evaluations](TreeNode& node) {
        ++evaluations[node.GetDescription() ? node.GetDescription()->GetValue1() : -1];
        return node.GetDescription() ? (float)node.GetDescription()->GetValue1() : 0.0f;
    });
    // Far below the budget of 60: the exhausted root answers at once.
    Brask::Ptr<TreeNode> move = root->SelectNextMove(false, false);
    ASSERT_TRUE(move);
    // Once both leaves are exhausted nothing is left to try below the root, and that state passes
    // up to it. This is what ends the search before the budget.
    EXPECT_TRUE(root->IsExhausted());
    EXPECT_LT(root->GetAllVisitsCount(), ai->GetIterationsCount());
    EXPECT_EQ(move->GetDescription()->GetValue1(), 2) << "the better of the two";
    EXPECT_EQ(evaluations, (std::map<int, int>{{-1, 1}, {1, 1}, {2, 1}}));
    for (const auto& child : root->GetChildren()) {
        EXPECT_TRUE(child->IsExhausted());
        EXPECT_EQ(child->GetAllVisitsCount(), 1);
    }
}

TEST_F(SearchDriver, ARootWithoutMovesIsExhaustedAtOnce) {
    StartPosition();
    ScriptedNode* root = ScriptedRoot([](const ScriptedNode&) { return std::vector<ChildPlan>{}; });
    ScriptEvaluation([](TreeNode&) { return 0.0f; });
    // A null move here does not mean "call again". A caller can tell the two apart by IsExhausted,
    // which is true only when there is nothing left to search.
    EXPECT_FALSE(root->SelectNextMove(false, false));
    EXPECT_TRUE(root->IsExhausted());
    EXPECT_EQ(root->expansions, 1) << "one expansion, no loop";
    // The single visit is the call's own; no iteration added another.
    EXPECT_EQ(root->GetAllVisitsCount(), 1);
}

TEST_F(SearchDriver, ALineThatNeverEndsTheTurnIsScoredAtTheDescentCap) {
    StartPosition();
    // Every node offers the same move again and never the end of the turn.
    ScriptedNode* root = ScriptedRoot([](const ScriptedNode&) { return std::vector<ChildPlan>{{Action::BUILD, 0, 0}}; });
    std::vector<int> depths;
    ScriptEvaluation([&depths](TreeNode& node) {
        int depth = 0;
        // The depth is the number of actions on the path: 0 for the root, which has no
        // description, then one more for each link.
        for (const AI::TurnDescription* d = node.GetDescription(); d; d = d->GetPrevious())
            ++depth;
        depths.push_back(depth);
        return 0.0f;
    });
    root->SelectNextMove(false, false);
    ASSERT_GE(depths.size(), 2u) << "the root and at least one leaf were scored";
    EXPECT_EQ(depths.front(), 0);
    // The line has no natural end, so each evaluation after the root's has to come from the cap on
    // the descent, at the same depth every time.
    for (size_t i = 1; i < depths.size(); ++i)
        EXPECT_EQ(depths[i], TreeNode::kMaxDescent);
    // One node for each step of the descent, plus the root.
    EXPECT_LE(ai->GetLiveNodeCount(), TreeNode::kMaxDescent + 1) << "one line, no endless growth";
}

TEST_F(SearchDriver, AfterADeadEndTheLeafPaysOnlyForTheActionsStillOnItsPath) {
    StartPosition();
    // DESTROY 5 (which costs) leads to REBUILD 7 and then nothing: both
    // leave the tree. BUILD 11 then ends the turn at no cost.
    ScriptedNode* root = ScriptedRoot([](const ScriptedNode& node) {
        // Trace: REBUILD 7 has no children and is removed, which leaves DESTROY 5 without any, so
        // it goes too. The same search then continues with BUILD 11 and its END_TURN.
        const AI::TurnDescription* d = node.GetDescription();
        if (!d)
            return std::vector<ChildPlan>{{Action::DESTROY, 5, 0}, {Action::BUILD, 11, 0}};
        if (d->GetAction() == Action::DESTROY)
            return std::vector<ChildPlan>{{Action::REBUILD, 7, 0}};
        if (d->GetAction() == Action::REBUILD)
            return std::vector<ChildPlan>{};
        return std::vector<ChildPlan>{{Action::END_TURN, 0, 1}};
    });
    ScriptEvaluation([](TreeNode&) { return 1.0f; });
    root->SelectNextMove(false, false);
    ASSERT_EQ(root->GetChildren().size(), 1u);
    const TreeNode* build = root->GetChildren()[0].get();
    EXPECT_EQ(build->GetDescription()->GetValue1(), 11);
    // A DESTROY costs 1.0 at difficulty 0 (see CostsByDifficulty), so a charge left over from the
    // dead end would pull this value from 1 down to 0 or lower.
    EXPECT_FLOAT_EQ(build->GetBestValue(), 1.0f) << "the removed DESTROY is not charged";
}

TEST_F(SearchDriver, DeadEndsLeaveTheTreeUpToTheNodeThatStillHasChildren) {
    StartPosition();
    // BUILD 2 leads into a dead end two levels deep; BUILD 11 goes on.
    ScriptedNode* root = ScriptedRoot([](const ScriptedNode& node) {
        const AI::TurnDescription* d = node.GetDescription();
        if (!d)
            return std::vector<ChildPlan>{{Action::BUILD, 2, 0}, {Action::BUILD, 11, 0}};
        // The first action decides, not the node's own: below BUILD 11 the script also offers a
        // BUILD 2, and that one must live on.
        const AI::TurnDescription* first = d;
        while (first->GetPrevious())
            first = first->GetPrevious();
        // `d == first` is the first level, which gets one more BUILD 2; the second level gets
        // nothing. The removal must climb through both and stop at the root, which still has BUILD
        // 11.
        if (first->GetValue1() == 2)
            return d == first ? std::vector<ChildPlan>{{Action::BUILD, 2, 0}} : std::vector<ChildPlan>{};
        return buildsBelow(node);
    });
    ScriptEvaluation([](TreeNode&) { return 1.0f; });
    root->SelectNextMove(false, true);
    ASSERT_EQ(root->GetChildren().size(), 1u);
    EXPECT_EQ(root->GetChildren()[0]->GetDescription()->GetValue1(), 11);
    // Losing a child to a dead end must not mark the root as exhausted while another child is
    // still open.
    EXPECT_FALSE(root->IsExhausted());
}

TEST_F(SearchDriver, PathCostsOfEnteringAChild) {
    StartPosition({.difficulty = 1});
    ScriptedNode* root = ScriptedRoot();
    // The costs depend on the acting player's leader, so the tests below change it on this image.
    VURN::PlayerImage* image = root->GetActingImage();
    ASSERT_NE(image, nullptr);
    auto cost = [&](Action action, int value1, int value2) {
        // The node is only priced, never added to the root. Its second value is fixed at -1, which
        // is why the argument is ignored; costWith serves the cases that need another one.
        ScriptedNode child(ai, *root, {action, value1, 0});
        (void)value2;
        return root->GetActionCost(child, root->GetCardRow().get());
    };
    auto costWith = [&](Action action, int value1, int value2) {
        Brask::Ptr<TreeNode> child(new TreeNode(ai, nullptr, 0, action, value1, value2, false));
        return root->GetActionCost(*child, root->GetCardRow().get());
    };
    // Round 3 keeps the extra cost of round 2 out of the basic figures.
    session->SetRound(3);
    EXPECT_FLOAT_EQ(cost(Action::TAKE_CARD, 10, -1), 1.74f);
    // A low slot costs its own entry of the random array, whereas slot 10 above has a flat cost.
    EXPECT_FLOAT_EQ(cost(Action::TAKE_CARD, 3, -1), ai->GetRandomArrayEntry(3));
    EXPECT_FLOAT_EQ(cost(Action::DESTROY, 3, -1), 1.2f);
    EXPECT_FLOAT_EQ(cost(Action::REBUILD, 3, -1), 1.2f);
    EXPECT_FLOAT_EQ(cost(Action::CANCEL_PACT, 0, -1), 0.9f);
    EXPECT_FLOAT_EQ(cost(Action::BUILD, 3, -1), 0.0f);
    EXPECT_FLOAT_EQ(costWith(Action::EXCHANGE_LEADER, 0, 0), 0.0f);
    // In round 2 slot 10 rises by 0.5 to 2.24, while slot 4 keeps its plain entry and so marks the
    // edge of the rule.
    session->SetRound(2);
    EXPECT_FLOAT_EQ(cost(Action::TAKE_CARD, 10, -1), 1.74f + 0.5f) << "slots above 4 cost more in round 2";
    EXPECT_FLOAT_EQ(cost(Action::TAKE_CARD, 4, -1), ai->GetRandomArrayEntry(4));

    session->SetRound(3);
    // With this leader slot 10 loses its flat cost and is priced by its random entry, like a low
    // slot. Each assignment below replaces the leader before it, so the checks must stay next to
    // their leader.
    image->leader = CivilCard("PELLUCK");
    EXPECT_FLOAT_EQ(cost(Action::TAKE_CARD, 10, -1), ai->GetRandomArrayEntry(10));
    image->leader = CivilCard("PANDRO");
    // The second value matters here: the same exchange costs 2 with -1 and nothing with 0.
    EXPECT_FLOAT_EQ(costWith(Action::EXCHANGE_LEADER, 0, -1), 2.0f);
    EXPECT_FLOAT_EQ(costWith(Action::EXCHANGE_LEADER, 0, 0), 0.0f);
    image->leader = CivilCard("DEMARION_THE_GREAT");
    EXPECT_FLOAT_EQ(cost(Action::PLAY_LEADER, 0, -1), 2.0f);
}

TEST_F(SearchDriver, CostsByDifficulty) {
    // The costs are indexed by difficulty. They do not all move in one direction: taking a late
    // slot falls from 2.0 to 0.7, while DESTROY rises from 1.0 to 2.0.
    struct Case {
        Action action;
        int value1;
        float cost[3];
    } cases[] = {
        {Action::TAKE_CARD, 11, {2.0f, 1.74f, 0.7f}},
        {Action::TAKE_CARD_3, 9, {2.0f, 1.74f, 0.7f}},
        {Action::DESTROY, 1, {1.0f, 1.2f, 2.0f}},
        {Action::CANCEL_PACT, 0, {1.0f, 0.9f, 0.5f}},
    };
    for (int d = 0; d < 3; ++d) {
        StartPosition({.difficulty = d});
        session->SetRound(3);
        ScriptedNode* root = ScriptedRoot();
        // An empty row: the taken card adds nothing of its own.
        Brask::Ptr<VURN::CardRowImage> empty(new VURN::CardRowImage());
        for (const Case& c : cases) {
            ScriptedNode child(ai, *root, {c.action, c.value1, 0});
            EXPECT_FLOAT_EQ(root->GetActionCost(child, empty.get()), c.cost[d])
                << "code " << int(c.action) << " difficulty " << d;
        }
        TearDown();
        SetUp();
    }
}

TEST_F(SearchDriver, TheRandomArrayByDifficulty) {
    for (int d = 0; d < 3; ++d) {
        StartPosition({.difficulty = d});
        // Bounds by difficulty: `spread` for entries 9 to 11, `low` and `high` for entry 12. At
        // difficulty 2 nothing is left to chance in these: 9 to 11 must be exactly 0 and entry 12
        // must be 1.
        const float spread[3] = {1.5f, 1.2f, 0.0f};
        const float low[3] = {0.0f, 0.2f, 1.0f}, high[3] = {1.25f, 1.2f, 1.0f};
        // The entries are random, so one fill could stay within the bounds by luck; twenty fills
        // make that less likely.
        for (int round = 0; round < 20; ++round) {
            ai->FillRandomArray();
            for (int i = 0; i < 9; ++i) {
                EXPECT_GE(ai->GetRandomArrayEntry(i), -0.5f);
                EXPECT_LT(ai->GetRandomArrayEntry(i), 1.5f);
            }
            for (int i = 9; i < 12; ++i)
                EXPECT_LE(std::fabs(ai->GetRandomArrayEntry(i)), spread[d]);
            const float e = ai->GetRandomArrayEntry(12);
            // The small tolerance is for values such as 0.2 and 1.2, which a float cannot hold
            // exactly.
            EXPECT_GE(e, low[d] - 1e-6f);
            EXPECT_LE(e, high[d] + 1e-6f);
            EXPECT_FLOAT_EQ(e * 100.0f, std::round(e * 100.0f)) << "whole hundredths";
        }
        TearDown();
        SetUp();
    }
}

TEST_F(SearchDriver, TwoSearchesOfOnePositionWithOneSeedChooseTheSameMove) {
    StartPosition({.difficulty = 2});
    // Every taking is open: the choice rests on the random costs of the slots.
    auto takings = [](const ScriptedNode& node) {
        if (node.GetDescription())
            return std::vector<ChildPlan>{{Action::END_TURN, 0, 1}};
        std::vector<ChildPlan> children;
        // Stops at slot 8, because the later slots have flat costs and would not test the random
        // ones.
        for (int slot = 0; slot < 9; ++slot)
            children.push_back({Action::TAKE_CARD, slot, 0});
        return children;
    };
    // Every taking is worth the same 10, so only the path cost can separate them.
    ScriptEvaluation([](TreeNode& node) { return node.GetDescription() ? 10.0f : 0.0f; });
    std::vector<int> moves;
    for (int search = 0; search < 3; ++search) {
        // Draws between the searches must not matter: each reseeds.
        for (int i = 0; i < search * 17; ++i)
            AI::DrawRandom();
        ScriptedNode* root = ScriptedRoot(takings);
        // Declared inside the loop so that the move, and the tree it holds, is released before the
        // next root is installed.
        Brask::Ptr<TreeNode> move = root->SelectNextMove(false, true);
        ASSERT_TRUE(move);
        moves.push_back(move->GetDescription()->GetValue1());
        int cheapest = 0;
        // The strict comparison keeps the lowest slot on a tie, as the search keeps the earlier
        // child.
        for (int slot = 1; slot < 9; ++slot)
            if (ai->GetRandomArrayEntry(slot) < ai->GetRandomArrayEntry(cheapest))
                cheapest = slot;
        EXPECT_EQ(moves.back(), cheapest) << "the cheapest taking wins";
    }
    EXPECT_EQ(moves[0], moves[1]);
    EXPECT_EQ(moves[0], moves[2]);
}

TEST_F(SearchDriver, TheGeneratorIsReseededFromTheGameSeatAndEvents) {
    StartPosition({.seats = 3});
    auto draws = [this](VURN::Player* seat) {
        seat->CreateAI(0);
        seat->GetAI()->ReseedRandom();
        std::vector<float> values;
        for (int i = 0; i < 5; ++i)
            values.push_back(AI::DrawRandom());
        return values;
    };
    const std::vector<float> first = draws(Seat(1));
    // Shifts the shared generator, so that equal draws below can only come from the reseeding.
    AI::DrawRandom();
    EXPECT_EQ(draws(Seat(1)), first) << "the same seat and events draw alike";
    EXPECT_NE(draws(Seat(2)), first) << "another seat draws otherwise";
    // `draws` gave its seats new AIs, so the fixture's pointer is taken again.
    ai = aiSeat->GetAI();
}

TEST_F(SearchDriver, TheRootIsBuiltFromCopiesOfTheLiveImagesAndKeptWhileTheyMatch) {
    StartPosition({.seats = 3, .aiSeat = 1});
    const int nodesBefore = ai->GetLiveNodeCount();
    TreeNode* root = BuildRoot();
    ASSERT_NE(root, nullptr);
    // Building a root makes one node; its children come only with a search.
    EXPECT_EQ(ai->GetLiveNodeCount(), nodesBefore + 1);
    for (int i = 0; i < 3; ++i) {
        VURN::Player* seat = Seat(i);
        const VURN::PlayerImage* copy = root->GetPlayerImage(seat);
        ASSERT_NE(copy, nullptr);
        EXPECT_NE(copy, seat->GetPlayerImage()) << "a copy, never the live image";
        EXPECT_EQ(VURNTest::Describe(*copy), VURNTest::Describe(*seat->GetPlayerImage()));
    }
    EXPECT_EQ(root->GetPlayerImage(), root->GetPlayerImage(aiSeat));
    EXPECT_EQ(root->GetCardRow(), session->GetCardRow()->GetCardRowImage()) << "the live row itself";
    EXPECT_EQ(root->GetLevel(), 0);
    EXPECT_EQ(root->GetBestValue(), TreeNode::kNoValue);

    // A mark on the root tells it from a new one (which may reuse its memory).
    root->AddVisit();
    EXPECT_EQ(BuildRoot()->GetAllVisitsCount(), 1) << "nothing changed: the tree is kept";
    // The change is made on the root's copy, not on the live image, and is enough to break the
    // match. The next BuildRoot replaces the tree, so `root` must not be used from there on.
    ai->GetRoot()->GetActingImage()->freeWorkers += 1;
    EXPECT_EQ(BuildRoot()->GetAllVisitsCount(), 0) << "the position no longer matches";
    EXPECT_EQ(ai->GetLiveNodeCount(), nodesBefore + 1) << "the old tree is gone";
}

TEST_F(SearchDriver, ThePlayedNodeBecomesTheRootInANewTurnOrder) {
    StartPosition();
    ScriptedNode* root = ScriptedRoot([](const ScriptedNode& node) {
        if (!node.GetDescription())
            return std::vector<ChildPlan>{{Action::BUILD, 5, 0}};
        // Below BUILD 5: a BUILD on a higher slot, out of order in that chain.
        return std::vector<ChildPlan>{{Action::BUILD, 7, 0}, {Action::END_TURN, 0, 1}};
    });
    ScriptEvaluation([](TreeNode&) { return 1.0f; });
    Brask::Ptr<TreeNode> move = root->SelectNextMove(false, true);
    ASSERT_TRUE(move);
    ASSERT_EQ(move->GetChildren().size(), 2u);
    // Both are BUILDs and the slot rises from 5 to 7, which is out of order. The child stays in
    // the list and is only marked.
    EXPECT_FALSE(move->GetChildren()[0]->IsOrderCorrect());
    const int liveBefore = ai->GetLiveNodeCount();

    ai->SetMoveBeingPlayed(move.get());
    ai->UpdateRoot(move.get());
    EXPECT_EQ(ai->GetRoot(), move.get());
    // BUILD 5 was the old root's only child, so exactly one node goes. `move` keeps its own
    // subtree alive through the change.
    EXPECT_EQ(ai->GetLiveNodeCount(), liveBefore - 1) << "only the old root went";
    for (const auto& child : move->GetChildren())
        EXPECT_TRUE(child->IsOrderCorrect()) << "the new root's children start a new chain";
}

TEST_F(SearchDriver, ASearchLeavesTheLiveGameUnchanged) {
    StartPosition({.seats = 3, .age = 2, .difficulty = 2});
    // Taken before the root is built, so the comparison covers reseeding and building as well as
    // the search.
    const std::string before = LiveSnapshot();
    ScriptedNode* root = ScriptedRoot();
    ScriptEvaluation([](TreeNode& node) { return (float)node.GetLevel(); });
    ASSERT_TRUE(root->SelectNextMove(false, true));
    EXPECT_GT(ai->GetLiveNodeCount(), 1000) << "a large tree was searched";
    EXPECT_EQ(LiveSnapshot(), before);
}

TEST(SearchHelpers, ClampAndSort) {
    // The lower bound is always 0: -1 becomes 0. A value equal to the maximum stays as it is.
    struct ClampCase {
        float value, max, expected;
    } clamps[] = {{5, 3, 3}, {-1, 3, 0}, {2, 3, 2}, {3, 3, 3}, {0, 0, 0}};
    for (const ClampCase& c : clamps)
        EXPECT_EQ(VURN::Clamp(c.value, c.max), c.expected) << c.value << " " << c.max;

    // Only the first four are sorted: -5 and -6 stay at the end although they are the smallest.
    float values[6] = {4, 3, 2, 1, -5, -6};
    VURN::SortCustomArray(6, values);
    EXPECT_EQ(std::vector<float>(values, values + 6), (std::vector<float>{1, 2, 3, 4, -5, -6})) << "four at most";
    float three[3] = {3, 1, 2};
    VURN::SortCustomArray(3, three);
    EXPECT_EQ(std::vector<float>(three, three + 3), (std::vector<float>{1, 2, 3}));
    // The count sets the limit, not the array: with a count of 1 the smaller second element is not
    // moved forward.
    float one[2] = {2, 1};
    VURN::SortCustomArray(1, one);
    EXPECT_EQ(one[0], 2);
    // With a count of 0 the pointer must not be read.
    VURN::SortCustomArray(0, nullptr);
}

} // namespace

namespace {

TEST_F(SearchDriver, TraceLinesNameTheCardsOfThePosition) {
    StartPosition();
    ScriptedNode* root = ScriptedRoot();
    VURN::PlayerImage* image = root->GetActingImage();
    const VURN::CardRowImage* row = root->GetCardRow().get();
    // Slot 6 is dereferenced below, so an empty slot has to stop the test here.
    ASSERT_NE(row->GetCivil(6), nullptr);
    image->AddMilToHand(MilitaryDefinition("RAID_1"), -1);
    // The index relies on the new card standing last in the hand.
    const int raid = (int)image->militaryHand.size() - 1;
    const VURN::Civil* farm = image->techSlots[0].civil; // farm of age A

    auto line = [&](Action action, int value1, int value2, bool flag) {
        const AI::TurnDescription d(nullptr, action, value1, value2, flag);
        return d.ToTraceLine(image, row);
    };
    const std::string taken = row->GetCivil(6)->GetIdentifier().c_str();
    const int cost = image->GetCivilTakingCost(row->GetCivil(6), VURN::CardRow::GetSlotCostbyIndex(6));
    // TAKE_CARD_3 is printed as plain TAKE_CARD; the price in brackets comes from the card and its
    // slot, not from the action's code.
    EXPECT_EQ(line(Action::TAKE_CARD_3, 6, -1, false), "TAKE_CARD " + taken + " [" + std::to_string(cost) + "]");
    EXPECT_EQ(line(Action::DISCARD, raid, -1, false), "DISCARD RAID_1 (" + std::to_string(raid) + ")");
    EXPECT_EQ(line(Action::BUILD, 0, -1, true), "BUILD " + std::string(farm->GetIdentifier().c_str()) +
                                                    " using TRADE ROUTES");
    // The second value is a seat here and is printed as that player's name.
    EXPECT_EQ(line(Action::TRY_AGGRESION, raid, 1, false),
              "TRY_AGGRESION RAID_1 to " + std::string(Seat(1)->GetName().c_str()));
    EXPECT_EQ(root->Trace(image, row, true), "ROOT");
}

// A second operand adds " with " alone: the card it may name is not
// looked up, so a booster's card is not named twice.
TEST_F(SearchDriver, TraceLinesMarkASecondOperandWithoutNamingIt) {
    StartPosition();
    ScriptedNode* root = ScriptedRoot();
    VURN::PlayerImage* image = root->GetActingImage();
    image->AddCivilToHand(CivilCard("CARTOGRAPHY"), false, -1);
    image->AddCivilToHand(CivilCard("WARFARE"), false, -1);
    // The two cards were added last, so they hold the last two indices: with five cards in hand, 3
    // and 4.
    const int first = (int)image->civilHand.size() - 2, second = first + 1;
    image->finishedWonders.push_back(CivilCard("COLOSSUS_2"));
    const int wonder = (int)image->finishedWonders.size() - 1;
    // Any second value other than -1 adds the " with ", whose trailing space belongs to the
    // expected text. PLAY_BOOSTER_CARD takes its named card from the second value, and
    // RAISE_POPULATION names none.
    struct WithCase {
        Action action;
        int value1, value2;
        const char* line;
    } cases[] = {
        {Action::PLAY_TECH, first, second, "PLAY_TECH CARTOGRAPHY with "},
        {Action::DO_REVOLUTION, second, first, "DO_REVOLUTION WARFARE with "},
        {Action::PLAY_BOOSTER_CARD, 2, second, "PLAY_BOOSTER_CARD WARFARE with "},
        {Action::PLAY_LEADER, first, wonder, "PLAY_LEADER CARTOGRAPHY with "},
        {Action::RAISE_POPULATION, 0, first, "RAISE_POPULATION with "},
        {Action::PLAY_TECH, first, -1, "PLAY_TECH CARTOGRAPHY"},
    };
    for (const WithCase& c : cases) {
        const AI::TurnDescription d(nullptr, c.action, c.value1, c.value2, false);
        EXPECT_EQ(d.ToTraceLine(image, root->GetCardRow().get()), c.line) << (int)c.action;
    }
}

} // namespace
