/*
 * Keeps one opponent's search tree in step with the live game and supplies what the search draws
 * on: random numbers, a visit budget and leaf scores. CheckAndCreateRootNode keeps or rebuilds the
 * root, UpdateRoot moves it to the node being played and ReleaseRoot drops the tree. Each of them
 * empties the gains cache before the root changes. Draws come from a generator held by the game
 * object, so a rebuild reseeds it before filling the random array.
 */
#include "VURNAI.h"

#include "BraskBaseGame.h"
#include "QOREventSession.h"
#include "VURNAIPreparedEvents.h"
#include "VURNAITimer.h"
#include "VURNAITreeNode.h"
#include "VURNGameSession.h"
#include "VURNPlayer.h"
#include "VURNSessionConfig.h"
#include "VURNTableCards.h"

namespace VURN {

// The profiling tables live while at least one opponent does.
AI::AI(Player* player, int difficulty) : player(player), difficulty(difficulty) { Timer::Init(); }

AI::~AI() {
    // The tree goes before the opponent its nodes count themselves with.
    ReleaseRoot();
    Timer::Destroy();
}

// With easy 10 and hard 20, difficulty 1 gives 12. Any value other than 0 and 1 counts as hard,
// even a negative one, which GetIterationsCount treats as 0.
float AI::GetValueBasedOnDifficulty(float easy, float hard) const {
    switch (difficulty) {
    case 0: return easy;
    case 1: return easy + (hard - easy) * 0.2f;
    default: return hard;
    }
}

void AI::SendEvent(Brask::BaseEvent* event) {
    // Taken before the checks, so that an event handed over straight from new is released even
    // when nothing is sent.
    Brask::Ptr<Brask::BaseEvent> held(event);
    Brask::Ptr<QOR::EventSession> session = QOR::GetEventSession();
    if (!session || !player || !event)
        return;
    session->SendEvent(held, player->GetID());
}

// ---- search ----------------------------------------------------------------

namespace {

// The session's current age, 0 (A) to 3 (III); 0 without a game.
int aiCurrentAge() {
    GameSession* session = GetVURNGameSession();
    return session ? session->GetCurrentAge() : 0;
}

// One 32-bit mix step (a finaliser of a well-known integer hash).
uint32_t mix(uint32_t value) {
    // Every step can be undone (the multipliers are odd), so different inputs give different
    // results. Zero stays zero.
    value ^= value >> 16;
    value *= 0x7feb352dU;
    value ^= value >> 15;
    value *= 0x846ca68bU;
    value ^= value >> 16;
    return value;
}

} // namespace

AI::TreeNode* AI::GetRoot() const { return root.get(); }

void AI::SetRoot(TreeNode* node) {
    dropGainsCache();
    root = node;
}

AI::TreeNode* AI::GetMoveBeingPlayed() const { return moveBeingPlayed.get(); }

void AI::SetMoveBeingPlayed(TreeNode* node) { moveBeingPlayed = node; }

void AI::ReleaseRoot() {
    dropGainsCache();
    root = nullptr;
    moveBeingPlayed = nullptr;
}

Brask::Ptr<CardRowImage> AI::GetCurrentCardRowImage() {
    return TableCards::CardRow();
}

int AI::GetIterationsCount() const {
    static constexpr int kBudget[2][3] = {{60, 225, 1000}, {120, 450, 1500}};
    // Age 2 and later use the second row: difficulty 1 gets 225 visits before that and 450 from
    // then on. Without a game the age is 0, hence the first row.
    const int late = aiCurrentAge() >= 2 ? 1 : 0;
    const int d = difficulty < 0 ? 0 : (difficulty > 2 ? 2 : difficulty);
    return kBudget[late][d];
}

float AI::DrawRandom() {
    Brask::BaseGame* game = Brask::GetGame();
    return game ? game->GetRandom2().GetRand() : 0.0f;
}

void AI::FillRandomArray() {
    const int d = difficulty < 0 ? 0 : (difficulty > 2 ? 2 : difficulty);
    static constexpr float kSpread[3] = {1.5f, 1.2f, 0.0f};
    static constexpr int kLow[3] = {0, 20, 100};
    static constexpr int kHigh[3] = {126, 121, 101};
    // Entries 0-8 lie from -0.5 up to 1.5 at every difficulty.
    for (int i = 0; i < 9; ++i)
        randomArray[(size_t)i] = 2.0f * DrawRandom() - 1.0f + 0.5f;
    // At difficulty 2 the spread makes these zero, yet the three draws are still made, so the
    // later draw keeps its place in the sequence.
    for (int i = 9; i < 12; ++i)
        randomArray[(size_t)i] = (2.0f * DrawRandom() - 1.0f) * kSpread[d];
    const float r = DrawRandom();
    // A factor in hundredths, the upper bound excluded: 0 to 1.25 at difficulty 0, 0.20 to 1.20 at
    // 1, and exactly 1 at 2.
    randomArray[12] = (float)(kLow[d] + (int)(r * (float)(kHigh[d] - kLow[d]))) / 100.0f;
}

float AI::GetRandomArrayEntry(int index) const {
    return index >= 0 && index < kRandomArraySize ? randomArray[(size_t)index] : 0.0f;
}

void AI::ReseedRandom() {
    Brask::BaseGame* game = Brask::GetGame();
    GameSession* session = GetVURNGameSession();
    if (!game || !session)
        return;
    const SessionConfig* config = session->GetSessionConfig();
    const uint32_t seed = config ? (uint32_t)config->seed : 0U;
    const uint32_t seat = player ? (uint32_t)player->GetSeatIndex() : 0U;
    const uint32_t applied = (uint32_t)session->GetProcessedEventCount();
    // The values are chained, so seat and event count each alter the whole result; seat + 1 lets
    // seat 0 contribute too. Reseeding again before another event is processed restarts the same
    // sequence.
    uint32_t value = mix(seed ^ 0x9e3779b9U);
    value = mix(value ^ (seat + 1U) * 0x85ebca6bU);
    value = mix(value ^ applied * 0xc2b2ae35U);
    // The generator's state is 31 bits wide.
    game->GetRandom2().SetSeed(value & 0x7fffffffU);
}

float AI::EvaluateLeaf(TreeNode& node, bool nextEventResolved, bool turnUnfinished, bool refreshEnemyCache,
                       bool resignationCheck) {
    // The evaluation times itself.
    if (leafEvaluation)
        return leafEvaluation(node, nextEventResolved, turnUnfinished, refreshEnemyCache, resignationCheck);
    return node.Evaluate(nextEventResolved, turnUnfinished, refreshEnemyCache, resignationCheck);
}

bool AI::CheckAndCreateRootNode() {
    Timer::Section timed(Timer::CHECK_CONSISTENCY);
    Player* seat = player.get();
    const SeatBoard* board = seat ? seat->GetSeatBoard() : nullptr;
    // A kept root returns before the reseeding, so its random array stays unchanged for as long as
    // it matches.
    if (root && board) {
        PlayerImage* image = root->GetActingImage();
        const bool same = image && image->CheckState(*board) && root->GetCardRow() && root->GetCardRow()->CheckState();
        if (same)
            return true;
    }
    GameSession* session = GetVURNGameSession();
    if (!seat || !session)
        return false;
    seat->CheckState();
    // A new root draws afresh from the game seed, so a reloaded game
    // searches exactly as the uninterrupted one did.
    ReseedRandom();
    Brask::Ptr<PreparedEvents> events(new PreparedEvents(Brask::WeakPtr<Player>(seat), difficulty));
    // The move can hold a node of the old tree, so it is let go as well. Clearing the root before
    // the new one is built avoids keeping both trees at once.
    moveBeingPlayed = nullptr;
    dropGainsCache();
    root = nullptr;
    root = new TreeNode(this, GetCurrentCardRowImage(), events);
    FillRandomArray();
    return true;
}

void AI::UpdateRoot(TreeNode* node) {
    Timer::Section timed(Timer::CLEANUP);
    // Hold the node while the old tree, its owner, goes.
    Brask::Ptr<TreeNode> next(node);
    dropGainsCache();
    // A null node leaves no root, and the next CheckAndCreateRootNode then builds one.
    root = next;
    if (root)
        root->ResetTurnOrder();
}

} // namespace VURN
