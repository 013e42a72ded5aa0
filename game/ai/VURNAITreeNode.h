#pragma once
// One node of the computer opponent's search: one action of the searched
// turn (the root: the position before it), with its own view of the game
// (every seat's rules image, the card row, the belief about the event
// decks) and the statistics the upper-confidence-bound search backs up.
// A parent owns its children; children share the parent's objects until
// their own move changes one, which they copy first. Nothing here touches
// the live game.
#include "BraskRefCount.h"
#include "VURNAI.h"
#include "VURNAIPreparedEvents.h"
#include "VURNAITurnDescription.h"
#include "VURNCardRow.h"
#include "VURNPlayerImage.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace VURN {

class Atomic;
class Civil;
class Deck;
class Military;
class Player;
class Transaction;

class AI::TreeNode : public Brask::RefCount {
public:
    // Seats a node keeps an image for, indexed by the seat's creation index.
    static constexpr int kSeats = 4;
    using Images = std::array<Brask::Ptr<PlayerImage>, kSeats>;
    // The live-node count above which the root's weakest child is pruned.
    static constexpr int kMaxLiveNodes = 39999;
    // Iterations one call of the incremental search runs.
    static constexpr int kIterationsPerCall = 50;
    // Actions one descent follows at most: a line that never reaches the end
    // of the turn (a move that changes nothing, offered again) is scored
    // where it stands instead of being followed for ever.
    static constexpr int kMaxDescent = 64;
    // The best value of a node nothing was backed up through.
    static constexpr float kNoValue = -2147483648.0f;

    // ---- search tree and driver ----

    // A root: the owner's player, the given card row and belief, and a
    // fresh copy of every playing seat's live image from the session's pool.
    TreeNode(AI* owner, Brask::Ptr<CardRowImage> cardRow, Brask::Ptr<PreparedEvents> preparedEvents);
    // A child: a new description of the action after `previous`; nothing
    // simulated yet (no images, no card row).
    TreeNode(AI* owner, Brask::Ptr<TurnDescription> previous, int level, TurnDescription::Action action, int value1,
             int value2, bool flag);
    ~TreeNode() override;

    // Called on the root: runs search iterations (all of the budget with
    // `allAtOnce`, else one quantum) and answers the chosen child once the
    // search is complete, else null. `evaluationFlag` goes unchanged to
    // every leaf evaluation.
    Brask::Ptr<TreeNode> SelectNextMove(bool evaluationFlag, bool allAtOnce);
    // The child to descend into (greatest selection value, first of
    // equals; exhausted and out-of-order children skipped), or null.
    Brask::Ptr<TreeNode> Select(float rootEvaluation);
    // The selection value of this child under a parent with `parentVisits`.
    float CalculateUctValue(float rootEvaluation, int parentVisits);
    // The visited child with the highest weighted value for a root value
    // of 0 (first of equals); null when no child was visited.
    TreeNode* GetBestChild();
    int GetAllVisitsCount() const { return visitCount; }
    // Recounts the derived values of every image the node holds.
    void RecountAllStats();
    // Marks every child's action as in order: the node became the root, so
    // its children start a new chain.
    void ResetTurnOrder();
    // The opponent's own image, or the given seat's, in this position;
    // null when the node is not simulated yet or the seat has no image.
    const PlayerImage* GetPlayerImage() const;
    const PlayerImage* GetPlayerImage(const Player* seat) const;
    PlayerImage* GetActingImage() const;
    // The action cost of entering `child` from this node (the path cost
    // the search subtracts from a leaf's value); `rootRow` is the search
    // root's card row, where a taken card is looked up.
    float GetActionCost(const TreeNode& child, const CardRowImage* rootRow) const;
    // The node's trace line (action and cards); `checkOrder` judges the
    // order once more (diagnostics only).
    std::string Trace(const PlayerImage* image, const CardRowImage* cardRow, bool checkOrder) const;

    // Appends a child; removes one (its subtree goes with it unless held).
    void AddChild(Brask::Ptr<TreeNode> child) { children.push_back(std::move(child)); }
    void RemoveChild(const TreeNode* child);
    // Builds a child of this node after its description and appends it.
    TreeNode* AddChildAction(int level, TurnDescription::Action action, int value1, int value2, bool flag);

    AI* GetOwner() const { return owner; }
    Player* GetPlayer() const { return player; }
    TurnDescription* GetDescription() const { return description.get(); }
    const Brask::Ptr<TurnDescription>& GetDescriptionPtr() const { return description; }
    // The action code; -1 for a root.
    int GetActionCode() const { return description ? (int)description->GetAction() : -1; }
    int GetLevel() const { return level; }
    bool IsExhausted() const { return exhausted; }
    void SetExhausted(bool value) { exhausted = value; }
    void SetColonisation(bool value) { colonisation = value; }
    float GetBestValue() const { return bestValue; }
    int GetDeepestLevel() const { return deepestLevel; }
    // Adds one back-up through the node.
    void BackUp(float value, int leafLevel);
    // One more visit without a value (the root's once per driver call).
    void AddVisit() { ++visitCount; }
    bool HasSciencePrize() const { return sciencePrizeAvailable; }
    void SetSciencePrize(bool value) { sciencePrizeAvailable = value; }
    std::vector<Brask::Ptr<TreeNode>>& GetChildren() { return children; }
    const std::vector<Brask::Ptr<TreeNode>>& GetChildren() const { return children; }
    Images& GetImages() { return images; }
    const Images& GetImages() const { return images; }
    // The image at a seat index 0-3; null outside or when there is none.
    PlayerImage* GetImageAt(int seat) const;
    const Brask::Ptr<CardRowImage>& GetCardRow() const { return cardRow; }
    void SetCardRow(Brask::Ptr<CardRowImage> row) { cardRow = std::move(row); }
    const Brask::Ptr<PreparedEvents>& GetPreparedEvents() const { return preparedEvents; }
    void SetPreparedEvents(Brask::Ptr<PreparedEvents> events) { preparedEvents = std::move(events); }
    // Whether the node's view was filled (a root, or a simulated child).
    bool IsSimulated() const { return cardRow != nullptr; }
    std::map<int32_t, std::vector<int32_t>>& GetPerActionLists() { return perActionLists; }

    // The eleven virtual operations, in slot order (the destructor first).
    // The bodies of Expand, ResolveEventImmidiately and UpdateGameState
    // are move generation's and simulation's.
    // A child's value relative to the root: best value minus the root's
    // evaluation in the base class.
    virtual float GetWeightedValue(float rootEvaluation);
    // The order flag of the node's description (true for a root).
    virtual bool IsOrderCorrect();
    // Diagnostics of the chosen result; nothing in the base class.
    virtual void TraceResult(float) {}
    // Appends the node's children (the actions possible next); true but
    // after a rebuild that found nothing.
    virtual bool Expand();
    // Whether the next event counts as resolved for the leaf's evaluation.
    virtual bool ResolveEventImmidiately(Brask::Ptr<TreeNode> leaf);
    virtual bool IsColonisation() { return colonisation; }
    virtual bool IsWarEvaluation() { return false; }
    virtual bool IsDiscardPhase() { return false; }
    // Takes the parent's view over, copies what the action changes and
    // applies the action to the copies; `scratch` is empty on entry and exit.
    virtual void UpdateGameState(Brask::Ptr<PlayerImage>* parentImages, Brask::Ptr<CardRowImage> parentCardRow,
                                 Brask::Ptr<PreparedEvents> parentEvents, Transaction* scratch);

    // ---- move generation ----
    // Action cards played on their own (an instant effect) rather than with
    // the action they cheapen.
    static bool IsBoosterCard(const Civil* card);
    // The image's leader gives something up on leaving, so a new leader is
    // searched as an exchange.
    static bool ExchangingLeaderMatters(const PlayerImage* image);
    // The children that play a technology of the hand at `handIndex`, with
    // the breakthrough card at `booster` (-1 for none).
    void ExpandPlayingTech(Civil* card, int handIndex, int booster);
    void ExpandPlayLeaderOptions(int handIndex, PlayerImage* image);
    // `excludedSlot`: the slot whose kind of building is not built again (a
    // rebuild), -1 for none; `uskavel`: with the leader's free action.
    void ExpandBuilding(PlayerImage* image, bool tradeRoutes, int excludedSlot, bool uskavel);
    void ExpandUpgrading(PlayerImage* image, bool tradeRoutes, bool uskavel);
    void ExpandWonderBuilding(PlayerImage* image, bool tradeRoutes);
    void ExpandPopulationRaising(PlayerImage* image, bool tradeRoutes);
    void ExpandMolvedariRaising(PlayerImage* image, bool tradeRoutes);
    // The acting image may develop the card (with "USKAVEL"'s free action
    // for a lab or library when `withUskavel`), and a cooperation partner
    // has science to share.
    bool CanPlayTech(Civil* card, bool revolution, bool withUskavel);
    // A card in play or in hand makes the card pointless.
    bool BetterTechAvailable(const Civil* card);
    // Another card-row position holds the same card and is the one to take.
    bool CheckCardRowForDuplicates(int position);
    // The hand indices of the playable action cards of a booster kind.
    const std::vector<int32_t>& GetBoosters(int kind) const;

    // ---- simulation ----
    // The seat index of the opponent's own player; -1 without one.
    int GetActingSeat() const;
    // The node's own image of the seat: one it shares with its parent is
    // first replaced by a copy from the session's pool. Null when the seat has none.
    PlayerImage* GetOwnImage(int seat);
    // The node's own card row, copied first while it is shared (a root's is
    // the live row's image); null for a node not simulated yet.
    CardRowImage* GetOwnCardRow();
    // Whether the seat's image is the parent's (a root's images are its own).
    bool SharesImage(int seat) const { return seat >= 0 && seat < kSeats && (sharedSeats >> seat & 1u) != 0; }
    bool OwnsCardRow() const { return ownsCardRow; }
    // Takes the parent's view over, sharing every object (nothing copied yet).
    void ShareParentView(const Brask::Ptr<PlayerImage>* parentImages, Brask::Ptr<CardRowImage> parentCardRow,
                         Brask::Ptr<PreparedEvents> parentEvents);
    // Carries the transaction out on the node's images, the opponent's seat
    // acting; with `undo` gives back what the forward run of the same
    // transaction did (a trial payment).
    void PerformTransaction(Brask::Ptr<Transaction> transaction, bool undo);
    // Ends the pact the player played, on both sides' images of the node.
    void CancelOwnedPact(Player* seat);
    // Puts the pact into force on the offerer's and the partner's images;
    // a pact the offerer played before ends first.
    void MakePact(Military* pact, Player* offerer, Player* partner, bool offererIsSideA);

    // ---- politics and event choices ----
    // Children for every political move of the node (ending with
    // PASS_POLITIC, which is always there).
    void ExpandPoliticsChoices();
    // At most one OFFER_PACT child: the pact card at `handIndex` of the
    // acting hand offered to the seat `partnerSeat`, the offerer on side A
    // when `offererIsSideA`; `partnerAI` plays the partner's seat and judges
    // the offer.
    void ExpandPactOffer(AI* partnerAI, int partnerSeat, Military* pact, int handIndex, bool offererIsSideA);
    // Children for the acting image's pending event choices.
    void ExpandEventChoices();

    // ---- evaluation ----
    // The static value of the position (or, with `resignationCheck`, the
    // resignation value). Called on a simulated node.
    float Evaluate(bool nextEventResolved, bool turnUnfinished, bool refreshEnemyCache, bool resignationCheck);

    // ---- evaluation: ratings and needs ----
    // The civilisation record, an opponent's cached strength estimate and
    // the weights of one evaluation (VURNAIRatings.h).
    struct Ratings;
    struct EnemyCache;
    class Needs;
    // (k * k + k) / 6 for k >= 1, else 0: the growing cost of k more of a
    // thing than the position needs.
    static float GetRedundancyPenalty(int count);
    // For each technology kind whose best developed slot of age I or later
    // is empty, the penalty of its kind (unit, production or urban
    // building), on the acting seat's image.
    float CalculatePenaltyForUnbuiltTechs(float unitPenalty, float productionPenalty, float urbanPenalty);
    // The conversion of "ROMAN_ROADS" into the next age's value: in age II
    // a resource becomes a science point, in age III a science point two
    // culture; other ages change nothing.
    static void UpdateRomanRoadsRating(Ratings* records, int count, int age);
    // Rounds left in the current age (with `next`, also the next one),
    // from the civil decks and the player count.
    static float EstimateRoundsUntilEndOfAge(bool next);
    // The player counts as an opponent: it is not the one the node's
    // computer opponent plays for.
    bool IsOpponentToConsiderResign(const Player* candidate) const;
    // The share of an attacker's war threat that falls on the evaluated
    // seat: its margin over that seat against the sum of its margins over
    // the other opponents. All of it with fewer than three players.
    static float GetShareOfWarThreat(float margin, float otherMargins, int players);

    // ---- evaluation: military risk and event gains ----
    // Adds the weighted gains of the aggression to the attacker's record
    // and its losses to the defender's; nothing for a weight of 0 or less.
    static void GetRatingOfPlayingAggression(const PlayerImage* attacker, const PlayerImage* defender,
                                             const Military* card, Ratings& attackerRatings,
                                             Ratings& defenderRatings, float weight);
    // Adds the weighted outcome of the war at strengths `ours` against
    // `theirs` to both sides' records, each side's castle sacrifice first.
    static void GetRatingOfWar(const Military* card, int ours, int theirs, Ratings& oursRatings,
                               Ratings& theirsRatings, const PlayerImage* ourModel, const PlayerImage* theirModel,
                               bool weDeclared, float weight);
    // Applies the side's castle sacrifice (its best unit for strength, a
    // token back, culture for the attacker) to the record; answers the
    // castle's strength bonus, 0 when it has none.
    static int CheckAndSacrificeUnitInWar(Ratings& ratings, const PlayerImage* model, bool attacker, float weight);
    // The expected gains of the events within the horizon for the `n`
    // positions (records `R` and models in the same order, the acting
    // player first): answers the weighted gains per position and adds them
    // to `R`, converted into production with `convert`. At most `kSeats`
    // positions: more give all-zero gains and leave `R` as it is.
    std::vector<Ratings> CalculateAllEventsGain(const PreparedEvents::Weights& events, unsigned n, int age,
                                                Ratings* R, PlayerImage** models, float weight, float spread,
                                                float cultureRounds, bool convert, float oldCardWeight);
    // Each position's gain from one card into `gains` (zeroed by the
    // caller); `R` is read only. The shares are per position.
    void CalculateGainsByEvent(const Military* card, unsigned n, const Ratings* R, PlayerImage** models,
                               Ratings* gains, const float* strongShare, const float* strongShare2,
                               const float* weakShare, const float* weakShare2, const float* highCultureShare,
                               const float* lowCultureShare, const float* colonyShare);
    // The record of holding the colony.
    static Ratings GetRatingOfColony(const Military* colony);

    // ---- evaluation: potential gains and card ratings ----
    // Orders card definitions by identifier, so that walks of a card map
    // repeat across runs (the definitions' addresses do not).
    struct CardOrder {
        // Defined in VURNAICardWeights.h.
        inline bool operator()(const Civil* a, const Civil* b) const;
    };
    // Card -> the probability that the player gets it (for action cards
    // the expected number, which may exceed 1), in `CardOrder`
    // (VURNAICardWeights.h).
    class CardWeights;
    // The working state of one estimate (VURNAIPotentialGains.h).
    struct GainsState;

    // What the player can still expect from cards over `horizon` rounds:
    // expected increments, weighted by the chance to get and use each card
    // and limited by the actions, resources, workers and science it will
    // have. `future`: the turns after the current one. Reads the node and
    // the session; changes nothing (the temporary leader swaps are undone).
    Ratings CalculatePotentialGains(Ratings current, PlayerImage* player, Brask::Ptr<CardRowImage> cardRow,
                                    float horizon, int age, bool future, bool skipFirstProduction,
                                    bool strengthOnly);
    // The steps of CalculatePotentialGains before its phases, in order:
    // the inputs, lists and counts with the military action estimate; the
    // weights of the hand's cards and of the leader in play; the cards
    // others may leave to the player (row and deck), within the civil
    // actions the horizon allows for taking.
    void SetUpGains(GainsState& state, const Ratings& current, PlayerImage* player, CardRowImage* cardRow,
                    float horizon, int age, bool future, bool skipFirstProduction, bool strengthOnly);
    void WeighHandCards(GainsState& state);
    // The civil (military) cards of a deck in deck order, into `cards`.
    static void ReadDeck(const Deck* deck, std::vector<Civil*>& cards);
    static void ReadDeck(const Deck* deck, std::vector<Military*>& cards);
    void WeighCardsLeft(GainsState& state);
    // Adds a weight to a card's entry (none for p <= 0); the sum is capped
    // at 1 but for action cards.
    static void RegisterCardTakingProbability(CardWeights& candidates, Civil* card, float p);
    // What the taking chances read of the session for one player: the
    // other playing seats' live images in seat order and the card options.
    // An estimate reads it once instead of once per card.
    struct TakingOdds {
        std::array<const PlayerImage*, kSeats> others{};
        int otherCount = 0;
        bool mixedForMany = false;
        bool allWonders = false;
        bool allLeaders = false;
    };
    static TakingOdds ReadTakingOdds(const PlayerImage* player);
    // The chance that the player takes the wonder, or the leader, before
    // the other players do.
    float GetWonderTakingProbability(Civil* wonder, PlayerImage* player, float horizon, bool future,
                                     int wondersToCome) const;
    float GetLeaderTakingProbability(Civil* leader, PlayerImage* player, bool future, int leadersToCome) const;
    // The same with the session read beforehand.
    static float GetWonderTakingProbability(const TakingOdds& odds, Civil* wonder, PlayerImage* player,
                                            float horizon, bool future, int wondersToCome);
    static float GetLeaderTakingProbability(const TakingOdds& odds, Civil* leader, PlayerImage* player, bool future,
                                            int leadersToCome);
    // True when the technology is not worth evaluating for the player.
    static bool ExcludeTechFromEvaluation(bool future, PlayerImage* player, Civil* tech);
    static bool CanCivilIncreaseStrength(const Civil* card);
    static bool CanCivilIncreaseCulture(const Civil* card);
    // The gain of having `newTech` instead of `oldTech` (none: all zeros).
    static Ratings GetRatingOfUpgradingTech(Civil* newTech, Civil* oldTech, float uskavelWeight);
    // Adds the gains, resources and workers of building the technology
    // (weight p, `room` buildings), or of upgrading to it.
    static void UpdateRatingOfBuilding(PlayerImage* player, int age, Civil* tech, float p, float room, Ratings& gains,
                                       float& need, float& workers, float uskavelWeight);
    static void UpdateRatingOfUpgrade(PlayerImage* player, Ratings& current, Civil* tech, float p, Ratings& gains,
                                      float& need, float uskavelWeight);
    // The chance that the player has an urban building of the type of
    // `minAge` or later: 1 when developed, else the candidates' weights.
    static float GetPstOfUrbanTechOfMinLevel(PlayerImage* player, CardWeights& candidates, CivilConsts::TechType type,
                                             int minAge);
    // What the wonder adds to the player (`whenBuilt`: as it is finished).
    Ratings GetRatingOfWonder(PlayerImage* player, Civil* wonder, int age, const std::vector<Military*>& militaryList,
                              int militaryActions, float tossiverno2Weight, bool whenBuilt);
    // The expected colony that a colonising ability may bring.
    Ratings CalculatePotentialGainFromFarnwick(PlayerImage* player, const std::vector<Military*>& militaryList,
                                               int militaryActions);
    // The expected number of population increases over the horizon; the
    // culture of helping to build "RED_CROSS" goes to `result`.
    float EstimatePopulationIncrease(const Ratings& current, PlayerImage* player, Ratings& result, float food,
                                     float horizon, float costDiscount, float oneTimeFood, int age, bool future,
                                     bool strengthOnly);
    // The chance that the player has, or gets, each unit technology by unit
    // kind (infantry, cavalry, artillery) and age 0-2: 1 when developed,
    // else the candidates' weight. The same for every tactic one estimate
    // rates, so it reads them once.
    struct UnitOdds {
        std::array<std::array<float, 3>, 3> byKindAndAge{};
    };
    static UnitOdds ReadUnitOdds(PlayerImage* player, CardWeights& candidates);
    // The strength the tactic's armies are expected to give (0 for none).
    static float GetRatingOfTactic(PlayerImage* player, Military* tactic, bool shared, Ratings& reference,
                                   CardWeights& candidates, bool strengthOnly);
    static float GetRatingOfTactic(PlayerImage* player, Military* tactic, bool shared, Ratings& reference,
                                   const UnitOdds& units, bool strengthOnly);
    // Civil actions to build `stages` stages of a wonder.
    static int CalculateActionsToBuildWonder(PlayerImage* player, int stages);
    // Lowers needs i and j by `amount`, shared in proportion to them.
    static void SplitDiscount(float* needs, int i, int j, float amount);

    // ---- evaluation: potential gains of leaders, population, buildings, tactics ----
    // The phases of CalculatePotentialGains after the card weights, in the
    // order it runs them; each reads and writes the estimate's state.
    void CalculateLeaderGains(GainsState& state);
    void CalculatePopulationGains(GainsState& state);
    void CalculateScienceGains(GainsState& state);
    void CalculateBuildingGains(GainsState& state);
    void CalculateTacticGains(GainsState& state);
    void CalculatePactGains(GainsState& state);

protected:
    // ---- search tree and driver ----
    // One iteration; false when pruning left one child, which is then `move`.
    bool runIteration(float rootEvaluation, bool evaluationFlag, Transaction* scratch, Brask::Ptr<TreeNode>& move);
    // Removes the root's weakest visited child while the tree is too large;
    // true with `move` set when one child is left.
    bool pruneIfTooLarge(float rootEvaluation, Brask::Ptr<TreeNode>& move);
    // The move of the search: the child with the highest weighted value.
    Brask::Ptr<TreeNode> chooseMove(float rootEvaluation);

    AI* owner;
    float bestValue = kNoValue;
    int32_t visitCount = 0;
    int32_t deepestLevel = 0;
    Brask::Ptr<TurnDescription> description;
    int32_t level = 0;
    bool exhausted = false;
    bool colonisation = false;
    Images images;
    Player* player = nullptr;
    Brask::Ptr<CardRowImage> cardRow;
    Brask::Ptr<PreparedEvents> preparedEvents;
    std::vector<Brask::Ptr<TreeNode>> children;
    // Move generation's scratch lists, keyed by action kind.
    std::map<int32_t, std::vector<int32_t>> perActionLists;
    bool sciencePrizeAvailable = false;

    // ---- move generation ----
    // The steps of Expand, in its order.
    void addTurnEnd(const PlayerImage& image);
    void expandTakingOnly(const PlayerImage& image);
    void fillBoosterLists(PlayerImage& image);
    void expandCardRow(PlayerImage& image);
    // What may be done with the card of a row position once it is paid for.
    void expandTakenCard(PlayerImage& image, Civil* card, int position);
    void expandHand(PlayerImage& image);
    void expandBuildingAndRaising(PlayerImage& image);
    void expandFurtherActions(PlayerImage& image);
    void expandDestruction(PlayerImage& image);
    void expandTactics(PlayerImage& image);
    // Counts the expansion into the owner's branching factor.
    void countBranching(const PlayerImage& image);

    // ---- simulation ----
    // Bit per seat: the image is the parent's, copied before it is changed.
    uint8_t sharedSeats = 0;
    // The card row is the node's own copy.
    bool ownsCardRow = false;
    // The action of the node on its images: builds its changes into the
    // transaction or applies it at once; true when the transaction is to be
    // carried out.
    bool simulateAction(PlayerImage& image, Transaction& transaction);
    void simulateUpgrade(PlayerImage& image, Transaction& transaction, int value, Civil* actionCard, int actionIndex,
                         bool uskavel, bool tradeRoutes);
    bool simulateEndOfTurn(PlayerImage& image, Transaction& transaction, int variant);
    void addDefenderAnswer(PlayerImage& image, PlayerImage& defender, Transaction& transaction);
    void prepareEvent(PlayerImage& image, int index);
    void markSecondPolitics(PlayerImage& image);

    // ---- evaluation ----

    // ---- evaluation: ratings and needs ----

    // ---- evaluation: military risk and event gains ----

    // ---- evaluation: potential gains and card ratings ----

    // ---- evaluation: potential gains of leaders, population, buildings, tactics ----
    // The images of the node's other seats (every image but the player's),
    // in seat order; seats that left the game have none.
    struct OtherImages {
        std::array<const PlayerImage*, kSeats> images{};
        size_t count = 0;
        const PlayerImage* const* begin() const { return images.data(); }
        const PlayerImage* const* end() const { return images.data() + count; }
        size_t size() const { return count; }
        bool empty() const { return count == 0; }
    };
    OtherImages gainsOtherImages(const PlayerImage* player) const;
    // An entry of the opponent's random array; 0 without an opponent.
    float gainsRandomEntry(int index) const;
    // The science a "SCIENTIFIC_COOPERATION" partner is expected to take
    // from the player over the horizon; 0 without a partner.
    float gainsCooperationScience(const GainsState& state) const;
    // The science prize is still to be won in the age.
    bool gainsSciencePrizeCounts(int age) const;
};

// The value, or `max` above it, or 0 below 0.
float Clamp(float value, float max);
// Sorts the first min(count, 4) values ascending in place.
void SortCustomArray(unsigned count, float* values);

} // namespace VURN
