/*
 * Builds search nodes, links them into the tree and keeps the values backed up through them. A
 * root copies the seats' images from the session's pool, while a child starts with just a
 * description and gets its view when it is simulated. BackUp then raises a node's best value, and
 * GetBestChild compares the children by their weighted values. Each node reports its creation and
 * destruction to its owner, which therefore has to outlive the tree.
 */
#include "VURNAITreeNode.h"
#include "VURNAISeats.h"

#include "VURNGameSession.h"
#include "VURNPlayer.h"
#include "VURNPlayerImagePool.h"

#include <algorithm>

namespace VURN {

namespace {

// The science prize is open while the board still shows its medal.
bool sciencePrizeOnBoard() {
    GameSession* session = GetVURNGameSession();
    return session && session->IsVorneskPrizeAvailable();
}

bool validSeat(int seat) { return seat >= 0 && seat < AI::TreeNode::kSeats; }

} // namespace

AI::TreeNode::TreeNode(AI* owner, Brask::Ptr<CardRowImage> cardRow, Brask::Ptr<PreparedEvents> preparedEvents)
    : owner(owner), player(owner ? owner->GetPlayer() : nullptr), cardRow(std::move(cardRow)),
      preparedEvents(std::move(preparedEvents)), sciencePrizeAvailable(sciencePrizeOnBoard()) {
    // Counted before the early return below, so that the destructor's report is matched even for a
    // root without images.
    if (owner)
        owner->NodeCreated();
    GameSession* session = GetVURNGameSession();
    PlayerImagePool* pool = session ? session->GetPlayerImagePool() : nullptr;
    if (!pool)
        return;
    for (int index = 0; index < session->GetPlayersCount(); ++index) {
        Player* seat = SeatAt(*session, index);
        // Stored under the seat's own index rather than the loop's, because GetImageAt looks
        // images up by that index.
        if (seat && validSeat(seat->GetSeatIndex()))
            images[(size_t)seat->GetSeatIndex()] = pool->GetPlayerImageCopy(seat->GetPlayerImage());
    }
}

// Until simulation fills it, the node has no card row, the science prize flag is false and the
// best value is kNoValue.
AI::TreeNode::TreeNode(AI* owner, Brask::Ptr<TurnDescription> previous, int level, TurnDescription::Action action,
                       int value1, int value2, bool flag)
    : owner(owner), description(new TurnDescription(std::move(previous), action, value1, value2, flag)),
      level(level), player(owner ? owner->GetPlayer() : nullptr) {
    if (owner)
        owner->NodeCreated();
}

AI::TreeNode::~TreeNode() {
    // The subtree goes first, so the count never lags behind the nodes alive.
    children.clear();
    if (owner)
        owner->NodeDestroyed();
}

PlayerImage* AI::TreeNode::GetImageAt(int seat) const {
    return validSeat(seat) ? images[(size_t)seat].get() : nullptr;
}

PlayerImage* AI::TreeNode::GetActingImage() const { return player ? GetImageAt(player->GetSeatIndex()) : nullptr; }

const PlayerImage* AI::TreeNode::GetPlayerImage() const { return GetActingImage(); }

const PlayerImage* AI::TreeNode::GetPlayerImage(const Player* seat) const {
    return seat ? GetImageAt(seat->GetSeatIndex()) : nullptr;
}

void AI::TreeNode::RemoveChild(const TreeNode* child) {
    auto found = std::find_if(children.begin(), children.end(),
                              [child](const Brask::Ptr<TreeNode>& entry) { return entry.get() == child; });
    // An unknown child changes nothing. Erasing keeps the order of the rest, on which the
    // first-of-equals choice depends; the pointer may dangle afterwards.
    if (found != children.end())
        children.erase(found);
}

// Makes a plain node; the specialised kinds are appended through AddChild. The returned pointer is
// borrowed, the child belongs to this node.
AI::TreeNode* AI::TreeNode::AddChildAction(int childLevel, TurnDescription::Action action, int value1, int value2,
                                           bool flag) {
    children.push_back(new TreeNode(owner, description, childLevel, action, value1, value2, flag));
    return children.back().get();
}

// Keeps the maximum, not the mean: back-ups of 3, 7 and 5 leave 3 visits and a best value of 7. A
// leaf at level 5 records depth 4.
void AI::TreeNode::BackUp(float value, int leafLevel) {
    ++visitCount;
    if (value > bestValue)
        bestValue = value;
    deepestLevel = std::max(deepestLevel, leafLevel - 1);
}

float AI::TreeNode::GetWeightedValue(float rootEvaluation) { return bestValue - rootEvaluation; }

bool AI::TreeNode::IsOrderCorrect() { return !description || description->GetOrderCorrect(); }

AI::TreeNode* AI::TreeNode::GetBestChild() {
    TreeNode* best = nullptr;
    float bestWeighted = 0.0f;
    for (const Brask::Ptr<TreeNode>& child : children) {
        if (child->visitCount < 1)
            continue;
        const float value = child->GetWeightedValue(0.0f);
        // The first visited child is taken whatever its value, so negative values can win: of -5
        // and -2 the choice is -2, not the initial 0.
        if (!best || value > bestWeighted) {
            best = child.get();
            bestWeighted = value;
        }
    }
    return best;
}

// Images still shared with the parent are recounted in place, so the parent sees the new values
// too.
void AI::TreeNode::RecountAllStats() {
    for (const Brask::Ptr<PlayerImage>& image : images)
        if (image)
            image->RecountStats(true, false);
}

void AI::TreeNode::ResetTurnOrder() {
    // Only direct children are marked; deeper descriptions keep their flags.
    for (const Brask::Ptr<TreeNode>& child : children)
        if (child->description)
            child->description->SetOrderCorrect(true);
}

std::string AI::TreeNode::Trace(const PlayerImage* image, const CardRowImage* row, bool checkOrder) const {
    if (!description)
        return "ROOT";
    if (checkOrder)
        (void)description->IsOrderCorrect();
    return description->ToTraceLine(image, row);
}

// With a max of 10, 12 gives 10 and -3 gives 0. A NaN fails both tests and comes back unchanged.
float Clamp(float value, float max) {
    if (value > max)
        return max;
    return value < 0.0f ? 0.0f : value;
}

void SortCustomArray(unsigned count, float* values) {
    if (!values || count < 2)
        return;
    // Values past the fourth stay where they are: 5, 2, 9, 1, 0 becomes 1, 2, 5, 9, 0.
    std::sort(values, values + std::min(count, 4u));
}

} // namespace VURN
