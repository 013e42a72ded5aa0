// The search driver: upper-confidence-bound descent with a per-action path
// cost, lazy simulation of new nodes, evaluation of the leaf, back-up, and
// pruning when the tree grows too large.
#include "VURNAITimer.h"
#include "VURNAITreeNode.h"
#include "VURNGameSession.h"
#include "VURNPlayer.h"
#include "VURNTransaction.h"
#include "VURNUnresolvedAction.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace VURN {

namespace {

// Marks the opponent as searching for the life of one call.
class SearchingScope {
public:
    // Remembers the earlier flag, so a nested scope ends by restoring the outer one's state rather
    // than clearing it.
    explicit SearchingScope(AI& ai) : ai(ai), was(ai.IsSearching()) { ai.SetSearching(true); }
    ~SearchingScope() { ai.SetSearching(was); }
    // A copy would restore the flag a second time, possibly while the search is still running.
    SearchingScope(const SearchingScope&) = delete;
    SearchingScope& operator=(const SearchingScope&) = delete;

private:
    AI& ai;
    const bool was;
};

using SearchAction = AI::TurnDescription::Action;

// A value by difficulty 0, 1, 2.
float byDifficulty(int difficulty, float easy, float medium, float hard) {
    // Values below 0 count as easy and values above 1 as hard.
    return difficulty <= 0 ? easy : (difficulty == 1 ? medium : hard);
}

bool isCardTaking(int code) {
    return code == SearchAction::TAKE_AND_PLAY_LEADER || code == SearchAction::TAKE_CARD || code == SearchAction::TAKE_CARD_2 ||
           code == SearchAction::TAKE_AND_PLAY_TECH || code == SearchAction::TAKE_AND_EXCHANGE_LEADER ||
           code == SearchAction::TAKE_WONDER || code == SearchAction::TAKE_CARD_3;
}

// The taking codes that also weigh the card against what the player has.
bool weighsTakenCard(int code) {
    // USKAVEL_TAKE_CARD appears here but not in isCardTaking, so it pays for a poor fit yet
    // nothing for the card's place in the row.
    return code == SearchAction::TAKE_CARD_2 || code == SearchAction::TAKE_AND_PLAY_TECH || code == SearchAction::USKAVEL_TAKE_CARD ||
           code == SearchAction::TAKE_CARD_3;
}

bool leaderIs(const PlayerImage* image, const char* identifier) {
    return image && image->leader && image->leader->GetIdentifier() == identifier;
}

// The extra cost of taking `card` when it adds little to what the player
// has: the next age of a line already developed, a special technology one
// step up, a government no better than one held.
float takenCardCost(const Civil* card, PlayerImage* image, int d) {
    if (!card || !image)
        return 0.0f;
    float cost = 0.0f;
    const int age = card->GetAge();
    if (card->IsTech() && age >= 2) {
        if (card->IsBuildable()) {
            const TechSlot* line = image->GetCorrespondingSlots(card);
            // The line is indexed by age, so this looks at the technology one age below the card.
            // The age check above keeps the index at 1 or more.
            if (line && line[age - 1].developed)
                cost += byDifficulty(d, 0.25f, 0.35f, 0.75f);
        }
        if (card->IsSpecTech()) {
            const int type = (int)card->GetSpecTechType();
            const Civil* current =
                type >= 0 && type < (int)image->specialTechs.size() ? image->specialTechs[(size_t)type] : nullptr;
            // Only a step of exactly one age is charged; replacing a special technology two ages
            // older costs nothing extra.
            if (current && current->GetAge() == age - 1)
                cost += byDifficulty(d, 0.5f, 0.7f, 1.5f);
        }
    }
    if (card->IsGovernment()) {
        // The best government is sought both in play and in hand, so a better one already waiting
        // in hand also makes this card less useful.
        int best = image->government ? image->government->GetAge() : 0;
        for (const Brask::Ptr<CivInHand>& entry : image->civilHand)
            if (entry->civil && entry->civil->IsGovernment())
                best = std::max(best, entry->civil->GetAge());
        // With a best age of 1, a government of age 2 costs 0.5, one of age 1 costs 2.0 as both
        // conditions hold, and one of age 3 costs nothing. A best age of 0 adds no cost.
        if (best > 0) {
            if (age <= best + 1)
                cost += 0.5f;
            if (age <= best)
                cost += 1.5f;
        }
    }
    // The deduction can make the whole result negative, which favours taking the card.
    if (age == 1 && card->GetIdentifier() == "IRON")
        cost -= 0.1f;
    return cost;
}

// An aggression's loot or a terrorism that is over ends the politics.
bool politicsEndedByDecision(const PlayerImage* image) {
    const UnresolvedAction* action = image ? image->GetCurrentUnresolvedAction() : nullptr;
    // A decision with steps left is not over yet, so politics stays open.
    if (!action || action->HasMoreSteps())
        return false;
    const Brask::String identifier = action->GetMilitaryIdentifier();
    // Compares only the first five characters, so each identifier starting with RAID_ matches.
    // TERRORISM below counts whatever the action's type.
    if (action->GetType() == UnresolvedAction::AggressionLoot && std::strncmp(identifier.c_str(), "RAID_", 5) == 0)
        return true;
    return identifier == "TERRORISM";
}

} // namespace

// Called on the parent, whose acting image shows the state before the child's action. The result
// is in the units of the evaluation, since runIteration subtracts the summed costs of a path from
// the leaf's value.
float AI::TreeNode::GetActionCost(const TreeNode& child, const CardRowImage* rootRow) const {
    const TurnDescription* action = child.description.get();
    if (!action || !owner)
        return 0.0f;
    const int d = owner->GetDifficulty();
    const int code = action->GetAction(), value1 = action->GetValue1(), value2 = action->GetValue2();
    PlayerImage* image = GetActingImage();
    float cost = 0.0f;

    if (isCardTaking(code)) {
        // Positions below 9 are priced from the owner's array. Later ones have a fixed price by
        // difficulty, except under PELLUCK, where the array serves every position.
        if (value1 < 9 || leaderIs(image, "PELLUCK"))
            cost += owner->GetRandomArrayEntry(value1);
        else
            cost += byDifficulty(d, 2.0f, 1.74f, 0.7f);
        GameSession* session = GetVURNGameSession();
        if (session && session->GetRound() == 2 && value1 > 4)
            cost += 0.5f;
    }
    // value1 is a position in the row the search started from, and the check keeps it inside that
    // row.
    if (weighsTakenCard(code) && rootRow && value1 >= 0 && value1 < CardRowImage::kSlotCount)
        cost += takenCardCost(rootRow->GetCivil(value1), image, d);

    switch (code) {
    case SearchAction::DESTROY:
    case SearchAction::REBUILD:
        cost += byDifficulty(d, 1.0f, 1.2f, 2.0f);
        break;
    case SearchAction::PLAY_LEADER:
        if (leaderIs(image, "DEMARION_THE_GREAT"))
            cost += 2.0f;
        break;
    case SearchAction::EXCHANGE_LEADER:
        // value2 below 0 is the case charged for PANDRO; with another value neither branch applies
        // to that leader.
        if (leaderIs(image, "PANDRO") && value2 < 0)
            cost += 2.0f;
        else if (leaderIs(image, "PELO_RUVO") && image && !image->tactic)
            cost += 1.0f;
        break;
    case SearchAction::BUILD_WONDER:
    case SearchAction::BUILD_WONDER_2:
        if (value2 < 0 && image) {
            // Charges for each stage left unbuilt that one action could have covered: building 1
            // where 3 are possible costs 0.8.
            const int most = image->MaxStagesOfWonderToBuildPerAction(true);
            if (value1 < most)
                cost += 0.4f * (float)(most - value1);
        }
        break;
    case SearchAction::OFFER_PACT:
        cost += DrawRandom() * byDifficulty(d, 0.1f, 0.084f, 0.02f);
        break;
    case SearchAction::CANCEL_PACT:
        cost += byDifficulty(d, 1.0f, 0.9f, 0.5f);
        break;
    default:
        break;
    }
    return cost;
}

// Mean worth plus an exploration bonus that shrinks with the child's own visits. After one parent
// visit an unvisited child gets about 208 and a child visited once about 21. The 0.01 avoids a
// division by zero. Subtracting the action code makes lower codes go first among otherwise equal
// children, and the small random part separates children with the same code.
float AI::TreeNode::CalculateUctValue(float rootEvaluation, int parentVisits) {
    const float weighted = visitCount >= 1 ? GetWeightedValue(rootEvaluation) : 0.0f;
    const float exploration =
        25.0f * std::sqrt(std::log((float)parentVisits + 1.0f) / ((float)visitCount + 0.01f));
    return weighted + exploration + 0.01f * DrawRandom() - (float)GetActionCode();
}

// Returns null when each child is exhausted or out of order; the caller then marks this node
// exhausted.
Brask::Ptr<AI::TreeNode> AI::TreeNode::Select(float rootEvaluation) {
    Timer::Start(Timer::SELECT);
    Brask::Ptr<TreeNode> chosen;
    float chosenValue = 0.0f;
    for (const Brask::Ptr<TreeNode>& child : children) {
        if (child->exhausted || !child->IsOrderCorrect())
            continue;
        const float value = child->CalculateUctValue(rootEvaluation, visitCount);
        if (!chosen || value > chosenValue) {
            chosen = child;
            chosenValue = value;
        }
    }
    Timer::Stop(Timer::SELECT);
    return chosen;
}

// Unless `allAtOnce` is set, the work is spread over several calls on the same root: each runs a
// limited batch and returns null until the budget is reached or the tree is exhausted. The
// children and visit counts must therefore be kept between calls.
Brask::Ptr<AI::TreeNode> AI::TreeNode::SelectNextMove(bool evaluationFlag, bool allAtOnce) {
    if (!owner)
        return nullptr;
    // The tree's images stay as simulated while the search runs, so the
    // evaluation may keep the opponents' gains (VURNAIGainsCache.h).
    SearchingScope searching(*owner);
    const int budget = owner->GetIterationsCount();
    RecountAllStats();
    // The root's own evaluation is the reference that GetWeightedValue receives for every child in
    // this call.
    const float rootEvaluation = owner->EvaluateLeaf(*this, false, evaluationFlag, true, false);
    Brask::Ptr<Transaction> scratch(new Transaction());
    // Counts the root's evaluation as a visit. Without it the logarithm in the first selection
    // would be 0 and the exploration bonus would vanish.
    ++visitCount;

    const int iterations = allAtOnce ? budget : kIterationsPerCall;
    for (int i = 0; i < iterations && !exhausted; ++i) {
        Brask::Ptr<TreeNode> survivor;
        // False means that pruning left a single move, so there is nothing more to compare.
        if (!runIteration(rootEvaluation, evaluationFlag, scratch.get(), survivor))
            return survivor;
    }
    if (visitCount >= budget || exhausted || allAtOnce)
        return chooseMove(rootEvaluation);
    return nullptr;
}

Brask::Ptr<AI::TreeNode> AI::TreeNode::chooseMove(float rootEvaluation) {
    Brask::Ptr<TreeNode> move;
    float moveValue = 0.0f;
    for (const Brask::Ptr<TreeNode>& child : children) {
        // Uses the weighted value alone, without the exploration bonus or the random part that
        // guide the descent. The first of equal children wins, and without children the result is
        // null.
        const float value = child->GetWeightedValue(rootEvaluation);
        child->TraceResult(value);
        if (!move || value > moveValue) {
            move = child;
            moveValue = value;
        }
    }
    return move;
}

// Removes at most one root move per call, together with the tree's hold on its subtree. Returns
// true and sets `move` only when a single child is left afterwards.
bool AI::TreeNode::pruneIfTooLarge(float rootEvaluation, Brask::Ptr<TreeNode>& move) {
    if (!owner || owner->GetLiveNodeCount() <= kMaxLiveNodes || children.size() <= 1)
        return false;
    size_t weakest = children.size();
    float weakestValue = 0.0f;
    for (size_t i = 0; i < children.size(); ++i) {
        // A child never visited has no value to judge it by, so it is not a candidate for removal.
        if (children[i]->visitCount < 1)
            continue;
        const float value = children[i]->GetWeightedValue(rootEvaluation);
        if (weakest == children.size() || value < weakestValue) {
            weakest = i;
            weakestValue = value;
        }
    }
    if (weakest < children.size()) {
        children[weakest]->TraceResult(weakestValue);
        children.erase(children.begin() + (std::ptrdiff_t)weakest);
    }
    if (children.size() != 1)
        return false;
    move = children.front();
    return true;
}

// One descent from the root to a leaf, its evaluation and the back-up. Returns false only when
// pruning has settled the move; an iteration that ends on an exhausted node returns true without
// counting a visit.
bool AI::TreeNode::runIteration(float rootEvaluation, bool evaluationFlag, Transaction* scratch,
                                Brask::Ptr<TreeNode>& move) {
    if (pruneIfTooLarge(rootEvaluation, move))
        return false;

    // The path below the root, with the path cost of reaching each entry.
    std::vector<Brask::Ptr<TreeNode>> path;
    std::vector<float> costs;
    TreeNode* current = this;
    float cost = 0.0f;
    bool politicsDone = false, agreementDone = false;
    Player* self = player;
    const PlayerImage* selfImage = GetActingImage();
    // These leaders keep full expansion available after a political action, though not after an
    // agreement decision.
    const bool politicsLeader =
        leaderIs(selfImage, "DEMARION_THE_GREAT") || leaderIs(selfImage, "BALTHEMAR_FARNWICK");
    GameSession* session = GetVURNGameSession();
    const bool ownTurn = (session && self && session->GetTurnPlayer() == self) || IsColonisation() ||
                         IsWarEvaluation() || IsDiscardPhase();

    for (;;) {
        // A turn end is evaluated as a leaf on its first visit and descended through only later.
        // Nodes with a level above 0 are never expanded here.
        if ((current->GetActionCode() == SearchAction::END_TURN && current->visitCount == 0) || current->level > 0)
            break;
        if ((int)path.size() >= kMaxDescent)
            break;
        // Children are created only when the descent reaches the node. Open event choices come
        // first; when none of the conditions for a full expansion holds, ending the turn is the
        // only child.
        if (current->children.empty()) {
            PlayerImage* image = current->GetActingImage();
            if (image && !image->GetEventChoices().empty())
                current->ExpandEventChoices();
            else if ((!politicsDone || politicsLeader) && !agreementDone && ownTurn)
                current->Expand();
            else if ((image && image->useEventCivilActions) || current->GetActionCode() == SearchAction::TRY_AGGRESION)
                current->Expand();
            else
                current->AddChildAction(1, SearchAction::END_TURN, -999, -1, false);

            // A dead end leaves the tree, and so does every ancestor it
            // leaves without children; a root without children is done.
            while (current->children.empty() && current != this) {
                // Path and costs shrink together, so that entry i of one always belongs to entry i
                // of the other. `current` survives the pop because its parent's child list still
                // holds it until RemoveChild.
                path.pop_back();
                costs.pop_back();
                TreeNode* parent = path.empty() ? this : path.back().get();
                parent->RemoveChild(current);
                current = parent;
            }
            // Only the root can still be empty here. Marking it exhausted also ends the loop in
            // SelectNextMove.
            if (current->children.empty()) {
                exhausted = true;
                break;
            }
            // The cost of the path as it now stands. Setting it back to the
            // cost one entry above the dead end would, when the dead end took
            // its parent along, charge the next leaf for actions no longer
            // on its path.
            cost = costs.empty() ? 0.0f : costs.back();
        }

        Brask::Ptr<TreeNode> child = current->Select(rootEvaluation);
        if (!child) {
            // No child can be followed any more, so later descents skip this node; if it is the
            // root, the search ends.
            current->exhausted = true;
            break;
        }
        const int code = child->GetActionCode();
        // Relies on the order of the action codes: everything from the agreement decision to
        // PREPARE_EVENT counts as politics. TRY_AGGRESION lies outside the rule so that its
        // follow-up can still be expanded.
        if (code >= SearchAction::RESOLVE_INTERNATIONAL_AGREEMENT_DECISION && code <= SearchAction::PREPARE_EVENT &&
            code != SearchAction::TRY_AGGRESION)
            politicsDone = true;
        if (code == SearchAction::RESOLVE_INTERNATIONAL_AGREEMENT_DECISION)
            agreementDone = true;
        if (politicsEndedByDecision(current->GetActingImage()))
            politicsDone = true;

        // The price uses the parent's state and the root's card row, then joins the cost of the
        // path so far.
        const float childCost = cost + current->GetActionCost(*child, cardRow.get());
        // A node is simulated on its first descent only; later ones reuse its images. The parent
        // must be simulated first, since the child starts from its images, card row and events.
        if (!child->IsSimulated()) {
            child->UpdateGameState(current->images.data(), current->cardRow, current->preparedEvents, scratch);
            if (current->sciencePrizeAvailable)
                child->sciencePrizeAvailable = true;
        }
        path.push_back(child);
        costs.push_back(childCost);
        current = child.get();
        cost = childCost;
    }

    TreeNode* leaf = current;
    if (leaf->exhausted)
        return true;
    const bool resolved = ResolveEventImmidiately(Brask::Ptr<TreeNode>(leaf));
    // Path costs are taken off the value before the back-up, so every node on the path receives
    // the reduced value. An evaluation of 50 after actions costing 1.5 is passed up as 48.5.
    const float value = owner->EvaluateLeaf(*leaf, resolved, evaluationFlag, false, false) - cost;
    // A level 1 leaf needs no second evaluation; Select passes over it from now on.
    if (leaf->level == 1)
        leaf->exhausted = true;
    // The root is not part of the path, so its visit is counted separately below.
    for (const Brask::Ptr<TreeNode>& node : path)
        node->BackUp(value, leaf->level);
    ++visitCount;
    return true;
}

} // namespace VURN
