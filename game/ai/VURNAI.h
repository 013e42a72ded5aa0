#pragma once
// The computer opponent of one seat. Here: its seat and strength, and the
// way it sends the events of its decisions — straight into the session in
// its seat's name, never through the session's batch queue.
#include "BraskBaseEvent.h"
#include "BraskRefCount.h"
#include "BraskSoftLink.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace VURN {

class CardRowImage;
class Civil;
class CivilCard;
class Military;
class MilitaryCard;
class Player;
class PlayerImage;

class AI : public Brask::RefCount {
public:
    // Where the opponents' thinking time goes (VURNAITimer.h).
    class Timer;
    // The search: its node, one action of a searched turn and the belief
    // about the event decks (VURNAITreeNode.h, VURNAITurnDescription.h,
    // VURNAIPreparedEvents.h).
    class TreeNode;
    class TurnDescription;
    class PreparedEvents;
    // The decision nodes (VURNAISpecialNodes.h).
    class WeightedTreeNode;
    class AggressionTreeNode;
    class StealBlueTechTreeNode;
    class ColonizationTreeNode;
    class MilDiscardTreeNode;

    // Entries of the random array: the random taking costs of card-row
    // slots 0-12; 9-11 and 12 are read by other estimates too.
    static constexpr int kRandomArraySize = 13;

    // `difficulty` 0, 1 or 2 (2 strongest); the seat owns the opponent.
    AI(Player* player, int difficulty);
    ~AI() override;

    // Null once the seat is gone.
    Player* GetPlayer() const { return player.get(); }
    int GetDifficulty() const { return difficulty; }
    // Difficulty 0 answers `easy`, 2 answers `hard`, 1 a fifth of the way.
    float GetValueBasedOnDifficulty(float easy, float hard) const;
    // Sends the event through the running event session with the seat's id
    // as its sender; nothing without a running session.
    void SendEvent(Brask::BaseEvent* event);

    // ---- controller and turn decisions ----
    // One step of the action phase and of the politics phase: advances the
    // search by one quantum (showing the progress on the scene) or sends
    // the chosen move's game event; each answers whether it sent one.
    virtual bool PlayPoliticAction();
    virtual bool PlayCivilOrMilitaryAction();
    // Scores the live position for resignation (100 times the resignation
    // value), shows it on the seat's avatar and drops the tree.
    void EvalResignation();
    // The seat's position as a strong opponent sees it: the leaf value of a
    // fresh root of a temporary difficulty-2 opponent; 0 without a game.
    static float EvaluateMyState(Player* player);
    // Online, a seat a person plays (not one configured as a computer
    // opponent of the online session) gives up a lost game.
    bool IsEagerToResign() const;
    // No pacts in a tournament session.
    bool HasPactsAllowed() const;
    // The board widgets of the seat's technology in a tech slot and of the
    // cards at a hand index; null when there is none. Owned by the board.
    Brask::Ptr<CivilCard> GetPhysicalTechCard(int techSlot) const;
    MilitaryCard* GetPhysicalMilCardOnHand(int index) const;
    CivilCard* GetPhysicalCivCardOnHand(int index) const;
    // The opponents' console lines (resignation value and parameters,
    // branching factor) go to the standard output unless a caller installs
    // another sink; null puts the standard output back. Names only ever
    // fill a "%s".
    using ConsoleSink = void (*)(const char* line);
    static void SetConsoleSink(ConsoleSink sink);
    static ConsoleSink GetConsoleSink();
    static void ConsoleLine(const char* format, ...) __attribute__((format(printf, 1, 2)));

    // ---- answers to decisions ----
    // The answers to the decisions the rules put to the seat; each answers
    // whether it has sent a game event.
    virtual bool ResolveWarHimejiSacrifice();
    virtual bool ResolveWarChoice();
    virtual bool ResolveEventChoice();
    virtual bool DiscardCards(int count);
    // The two answers an unresolved action at the head of the queue asks
    // for: the defence against an aggression and the leader's choice of a
    // player.
    void ResolveAggresionDefense();
    void ResolveZorrickDecision();
    // The value of the position after the next war, with `unit` (or none)
    // sacrificed to the castle's bonus; uses and then drops the root.
    float EvaluateWarResult(Civil* unit);
    // Walks a decision search's chosen line from `move` down to its
    // END_TURN, handing each node and its first value to `visit`; a node
    // without a visited child ends the walk (the best line known).
    static void WalkChosenLine(TreeNode* move, const std::function<void(TreeNode& node, int value)>& visit);

    // ---- colonisation and pacts ----
    // The colonisation auction's bid or pass, the sacrifice for a won
    // colony, and the answer to a pact offer.
    virtual bool BidForAColony(Military* territory, int highestBid, bool singleRound, std::vector<Player*> players);
    virtual bool ResolveColonization(int bid, Military* territory);
    virtual bool RespondToPactOffer(Military* pact, Player* offerer, bool aiIsSideA);
    // The state of one bidding decision, kept between the auction's calls.
    class BiddingParams : public Brask::RefCount {
    public:
        // The root's evaluation before any bid.
        float baseline = 0.0f;
        // The gain of the last accepted step; -1 while there is none.
        float lastGain = -1.0f;
        // The bid the opponent is prepared to make so far.
        int32_t candidateBid = 0;
    };
    // A colonisation search node for `player` with `territory` already
    // gained and `bid` the strength to sacrifice.
    Brask::Ptr<TreeNode> PrepareColonizationRoot(int bid, Military* territory, Player* player);
    // The value of accepting the pact; -1 when the session allows no pacts.
    float EvaluatePactOffer(Military* pact, Player* offerer, bool aiIsSideA);
    // Replaces the searched gain of bidding `bid` in the auction by a
    // function's (a test's fixed answers); an empty one restores the search.
    using BidGain = std::function<float(int bid)>;
    void SetBidGain(BidGain gain) { bidGain = std::move(gain); }

    // ---- military risk ----
    // The chance of drawing exactly `kA` cards of the first kind and `kB` of
    // the second when kA + kB cards are drawn without replacement from a
    // pool of `nA` and `nB` of them. Remembered by its four arguments, so a
    // repeated question costs a look-up and a new one kA * kB steps; the
    // value is the plain recursion's, to the bit.
    static float GetPstOfDrawingExactCards(int kA, int kB, int nA, int nB);
    // The same by the plain recursion, exponential in kA + kB (kept to
    // measure the remembered form against).
    static float GetPstOfDrawingExactCardsPlain(int kA, int kB, int nA, int nB);
    // The chance of at least `k` special cards among `drawn` drawn from a
    // pool of `pool` cards holding `special` special ones.
    static float GetPstOfDrawingCards(int drawn, int k, int special, int pool);
    // Military cards of the age this opponent's player cannot see: in the
    // current age the deck and the other players' hands, else the unseen ones.
    int CountSignificantUnknownMilCards(int age) const;
    // Unseen military cards and unseen defence cards of the age (1-3) and
    // of the age below it (from age 2); 0 where the age does not apply.
    void CountUnseenTotalAndDefCards(int& total, int& defence, int& totalPrev, int& defencePrev, int age) const;
    // The defence the model's military hand (and `extraCards` more cards
    // it will draw) can add against an aggression.
    static int CalculateDefenseFromAggression(const PlayerImage* model, int extraCards);
    // The chance (0-1) that an aggression of strength `attack` against the
    // defence `defence` succeeds, as far as this opponent can tell.
    float GetProbabilityOfSuccesfulAggression(int attack, int defence, const PlayerImage* attacker,
                                              const PlayerImage* defender, int extraCards) const;

    // ---- evaluation ----
    // The cached strength estimates of the opponents at positions 1-3 of
    // the evaluation's seat order (`entries` 0-2, VURNAIRatings.h); all
    // zero at first.
    struct EnemyCaches;
    EnemyCaches& GetEnemyCaches();
    // The potential gains of the seats a search's leaves do not evaluate,
    // kept while the root lives (VURNAIGainsCache.h); in use only while a
    // search runs (`SetSearching`), emptied whenever the root changes.
    struct GainsCache;
    GainsCache& GetGainsCache();
    bool IsSearching() const { return searching; }
    // The working states of potential-gains estimates, kept and lent again
    // so that their lists keep their capacity (VURNAIPotentialGains.h).
    struct GainsStatePool;
    GainsStatePool& GetGainsStatePool();
    void SetSearching(bool on) { searching = on; }

    // ---- search ----
    // Keeps the root while its image of this player and its card row still
    // match the live game; otherwise builds a new root from the live images
    // (and a new belief), reseeds the generator and fills the random array.
    // False when no root can be built (no running game or seat).
    bool CheckAndCreateRootNode();
    // The node being played becomes the root; the rest of the tree goes.
    void UpdateRoot(TreeNode* node);
    // Drops the tree (the end of the turn).
    void ReleaseRoot();
    TreeNode* GetRoot() const;
    // Installs a root built elsewhere (a decision search).
    void SetRoot(TreeNode* node);
    // The move chosen and being sent; kept until the next root update.
    TreeNode* GetMoveBeingPlayed() const;
    void SetMoveBeingPlayed(TreeNode* node);
    // The live card row's image itself, not a copy; null without a game.
    static Brask::Ptr<CardRowImage> GetCurrentCardRowImage();
    // The visits the root must reach, by the current age and the difficulty.
    int GetIterationsCount() const;
    // Fresh draws for the random array.
    void FillRandomArray();
    float GetRandomArrayEntry(int index) const;
    const std::array<float, kRandomArraySize>& GetRandomArray() const { return randomArray; }
    // One draw in [0, 1) of the opponent's generator (the game object's
    // second one); 0 without a game.
    static float DrawRandom();
    // Reseeds the opponent's generator from the game seed, this seat's
    // creation index and the number of events applied, so that a reloaded
    // game searches as the uninterrupted one did.
    void ReseedRandom();
    // Nodes alive of this opponent's searches.
    int GetLiveNodeCount() const { return liveNodes; }
    void NodeCreated() { ++liveNodes; }
    void NodeDestroyed() { --liveNodes; }
    // The branching of the searches: children created and nodes expanded,
    // this turn and in total. An expansion adds its children and one node.
    void AddBranching(int childrenAdded) {
        childrenThisTurn += childrenAdded;
        childrenTotal += childrenAdded;
        ++expandedThisTurn;
        ++expandedTotal;
    }
    int GetChildrenThisTurn() const { return childrenThisTurn; }
    int GetExpandedThisTurn() const { return expandedThisTurn; }
    int64_t GetChildrenTotal() const { return childrenTotal; }
    int64_t GetExpandedTotal() const { return expandedTotal; }
    // A new turn starts its own counts.
    void ResetTurnBranching() { childrenThisTurn = expandedThisTurn = 0; }

    // The one place the search scores a position. Without an installed
    // evaluation the node's own Evaluate answers; tests install a scripted one.
    using LeafEvaluation = std::function<float(TreeNode& node, bool nextEventResolved, bool turnUnfinished,
                                               bool refreshEnemyCache, bool resignationCheck)>;
    void SetLeafEvaluation(LeafEvaluation evaluation) { leafEvaluation = std::move(evaluation); }
    float EvaluateLeaf(TreeNode& node, bool nextEventResolved, bool turnUnfinished, bool refreshEnemyCache,
                       bool resignationCheck);

private:
    // The seat owns the opponent; the opponent only links back.
    Brask::SoftLinkPtr<Player> player;
    int32_t difficulty;

    // The search tree and the move being sent. Only the opponent's own
    // source file, which knows the node type, copies or releases them.
    Brask::Ptr<TreeNode> root;
    Brask::Ptr<TreeNode> moveBeingPlayed;
    int32_t liveNodes = 0;
    int32_t childrenThisTurn = 0;
    int32_t expandedThisTurn = 0;
    int64_t childrenTotal = 0;
    int64_t expandedTotal = 0;
    std::array<float, kRandomArraySize> randomArray{};
    LeafEvaluation leafEvaluation;

    // ---- controller and turn decisions ----
    // Sends the event that ends the turn and closes the turn: the tree goes,
    // the branching line is written and the turn's counts and timer round end.
    void endTurn(Brask::BaseEvent* event);

    // ---- answers to decisions ----
    // The progress mark of the seat's search on the scene; negative hides it.
    void showDecisionProgress(float progress) const;

    // ---- colonisation and pacts ----
    // The bidding decision under way; none outside one.
    Brask::Ptr<BiddingParams> biddingParams;
    BidGain bidGain;
    // The searched gain of raising the candidate bid to `bid`.
    float searchBidGain(int bid, Military* territory, bool nextEventResolved);

    // ---- evaluation ----
    // Allocated at the first use; a shared pointer, so that the type may
    // stay incomplete here.
    std::shared_ptr<EnemyCaches> enemyCaches;
    std::shared_ptr<GainsCache> gainsCache;
    bool searching = false;
    void dropGainsCache();
    std::shared_ptr<GainsStatePool> gainsStatePool;
};

} // namespace VURN
