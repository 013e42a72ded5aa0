#pragma once
// The complete rules state of one player's civilisation: technologies with
// their workers and blue tokens, government, leader, wonders, hands,
// colonies, pacts, tactic, actions, banks, the turn marks of leader and
// wonder abilities, and the decisions the player still owes the game. The
// live game keeps one image per seat; the computer opponent works on
// copies handed out by the session's PlayerImagePool, thousands per
// decision, so a copy is a few block moves: the plain values sit in one
// trivially copyable base, the slots are plain records, the hands hold
// entries by value, and only pacts (immutable) are shared.
#include "BraskRefCount.h"
#include "BraskSoftLink.h"
#include "BraskString.h"
#include "BraskPlayerI.h"
#include "VURNCivInHand.h"
#include "VURNCivil.h"
#include "VURNConcludedPact.h"
#include "VURNEventChoice.h"
#include "VURNRatingDetails.h"
#include "VURNTechSlot.h"
#include "VURNUnresolvedAction.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace VURN {

class Military;
class Player;
class SeatBoard;
class Transaction;

// The values an image copy takes over as they stand. Trivially copyable, so
// that copying them is one block move.
struct PlayerImageValues {
    // Amounts reserved for one kind of spending.
    int32_t militaryResources = 0;
    int32_t militaryScience = 0;
    int32_t urbanResources = 0;
    // Military actions granted for this turn only.
    int32_t extraMilitaryActions = 0;
    // The seat that owns this image; seats outlive every image of their session.
    Brask::WeakPtr<Player> player;
    // Index = special technology type.
    std::array<Civil*, 4> specialTechs{};
    Civil* government = nullptr;
    Civil* leader = nullptr;
    Civil* wonderUnderConstruction = nullptr;
    // The finished wonder given one more happy face by the leader "PANDRO".
    Civil* pandroizedWonder = nullptr;
    Military* tactic = nullptr;
    // Each army of the tactic counts 1 more strength.
    bool tacticImproved = false;
    int32_t civilActions = 4;
    int32_t militaryActions = 2;
    int32_t civilActionsSpent = 0;
    int32_t militaryActionsSpent = 0;
    // Counted instead of `civilActions` while `useEventCivilActions` is set.
    int32_t eventCivilActions = 0;
    bool useEventCivilActions = false;
    int32_t blueBank = 0;
    int32_t yellowBank = 0;
    int32_t freeWorkers = 0;
    int32_t wonderStagesBuilt = 0;
    int32_t storedBlueBank = 0;
    int32_t scienceRating = 1;
    int32_t cultureRating = 0;
    int32_t strengthRating = 0;
    // Kept within 0..8.
    int32_t happyFaces = 0;
    int32_t resources = 0;
    int32_t food = 0;
    int32_t foodProduction = 2;
    int32_t resourceProduction = 2;
    int32_t sciencePoints = 0;
    int32_t culturePoints = 0;
    int32_t recountCount = 0;
    // One bit per age (bits 4 to 7 for the expansion's leaders under
    // "leadersMixRule"): a leader of that age has been taken.
    uint8_t leadersTakenBits = 0;
    // The number of bits in use: 4, or 8 under "leadersMixRule".
    uint8_t leadersTakenCount = 0;
    int32_t resourcesLostToCorruption = 0;
    int32_t foodLostToCorruption = 0;
    int32_t consumptionShortfall = 0;
    int32_t explorationBonus = 0;
    bool tradeRoutesUsed = false;
    bool tradeRoutesAllowed = true;
    bool selivorusUsed = false;
    bool quarvinUsed = false;
    bool tulmerUsed = false;
    bool nolvenneUsed = false;
    bool vitramondUsed = false;
    bool vitramondActive = false;
    bool linerUsed = false;
    int32_t haldeckUsed = 0;
    bool savetteEventKnown = false;
    bool silkRoadUsed = false;
    bool uskavelUsed = false;
    bool newActionCardPlayed = false;
    // Civil actions the action being priced need not pay (set around one computation).
    int8_t civilActionDiscount = 0;
    int32_t ulmaridMode = 0;
    int32_t techsPlayedThisTurn = 0;
    bool leaderDiscarded = false;
    // A tactic was adopted this turn.
    bool tacticAdopted = false;
    bool louvreUsed = false;
    // A stage of another player's wonder was built this turn.
    bool opponentWonderBuilt = false;
    // Stages this player has built on other players' wonders.
    int32_t opponentWonderStages = 0;
    // Tokens on "LOUVRE" that may be spent as resources.
    int32_t louvreTokens = 0;
    // The player last viewed with the ability of "ULVEN_ZORRICK".
    Brask::WeakPtr<Player> zorrickPlayer;
    // The start-of-turn resources of "ROVENA_GALINDE" this turn (read by
    // the statistics), and whether "TAIRWEN" gave its bonus this turn.
    int32_t leaderBonusThisTurn = 0;
    bool tairwenBonusGiven = false;
};

// The values a copy does not take over: a new copy starts them at these
// values, an image copied onto keeps its own.
struct PlayerImageOwnValues {
    int32_t superStoredBlueBank = 0;
    // Generic effect 1 of "KALVIRANDUS" while that leader is in play.
    int32_t kalvirandusValue = 0;
    bool pandroApplicable = false;
    bool mirantheApplicable = false;
    // A shortage was queued while an aggression or event choice was resolved.
    bool shortageCreated = false;
    // Index in `unresolvedActions` of the next action to resolve.
    int32_t nextUnresolvedIndex = 0;
    // Written and read back by the army count of the strength rating.
    int32_t armyCountScratch = 0;
    // The card taken by the aggression "KIDNAPPING".
    Civil* kidnappedCivil = nullptr;
    int32_t totalProducedResources = 0;
    int32_t totalProducedScience = 0;
};

class PlayerImage : public Brask::RefCount, public CivilConsts, public PlayerImageValues, public PlayerImageOwnValues {
public:
    static constexpr int kSlotCount = 44;
    static constexpr int kTechTypes = 11;
    static constexpr int kAges = 4;
    static int SlotIndex(int type, int age) { return age + kAges * type; }

    // A new image with the starting values, slots bound, InitData run.
    PlayerImage();
    // A copy of the source: the starting values, the source's slot cards,
    // then CopyFromPlayerImage (InitData is not run).
    explicit PlayerImage(const PlayerImage& source);
    PlayerImage& operator=(const PlayerImage&) = delete;
    ~PlayerImage() override;

    // ---- state and copies ------------------------------------------------

    void InitData();
    // Binds the 44 slots to the cards of their type and age; the card bound last.
    Civil* InitTechSlots();
    // Makes this image a copy of the source: every value the source holds,
    // its own entries of the hands and the decisions, the same pacts. The
    // values of PlayerImageOwnValues and each slot's card and second save
    // level stay as this image had them. Copying an image onto itself
    // changes nothing.
    void CopyFromPlayerImage(const PlayerImage& source);
    // The slot of the card's type and age; null for a type above 10 or an age above 3.
    TechSlot* GetTechSlotForTech(const Civil* civil);
    // From the board's place of the slot: a card lies there or not, with its tokens.
    static void CopySlot(TechSlot& slot, bool cardPresent, int workers, int blueTokens);
    // The start-of-turn reset.
    void InitActionPhase();
    // Rebuilds the image from the seat's board.
    void CopyState(const SeatBoard& board);
    Player* GetPlayer() const { return player.get(); }
    void SetPlayer(Player* seat) { player = seat; }

    // Save levels of the blue tokens. A store overwrites what the level
    // held; a restore puts back the values of the last store.
    // ScopedTokenSave stores a level for a scope.
    void StoreFood();
    void RestoreFood();
    void StoreResources();
    void RestoreResources();
    void StoreResourcesAndFood();
    void RestoreResourcesAndFood();
    void SuperStoreResourcesAndFood();
    void SuperRestoreResourcesAndFood();

    // ---- slots and technologies -----------------------------------------

    TechSlot& GetSlot(int type, int age) { return techSlots[(size_t)SlotIndex(type, age)]; }
    const TechSlot& GetSlot(int type, int age) const { return techSlots[(size_t)SlotIndex(type, age)]; }
    // The slot of the card's type and age when a card is bound to it; else null.
    TechSlot* GetCorrespondingSlot(const Civil* civil);
    // The age-A slot of the card's type (its four slots follow); null for type 11.
    TechSlot* GetCorrespondingSlots(const Civil* civil);
    // Workers of `count` consecutive slots from `first` (an index).
    int GetPeopleInTechSlotsCount(int first, int count) const;
    int GetPeopleInTech(int type) const;
    int GetBuildingsCount(int type) const { return GetPeopleInTech(type); }
    int GetTotalBuildingsLevelByType(int type) const;
    int GetTotalUrbanBuildingsLevel() const;
    int GetTotalLevelOfUnits() const;
    int GetAllProdBuildingsCount() const;
    int GetAllUrbanBuildingsCount() const;
    int GetAllUnitsCount() const;
    // The highest manned age of the type (tested from III down); 0 otherwise.
    int GetBestTechLevel(int type) const;
    // The highest developed age, manned or not; -1 when none is developed.
    int GetBestTechLevelIncludingEmpty(int type) const;
    int GetTotalLevelOfSpecTechs() const;
    int CountAllBlueTokens() const;

    // ---- hand, leader and wonders ---------------------------------------

    bool HasCivilInHand(const Civil* civil) const;
    bool HasCivilInHand(const char* identifier) const;
    bool HasALeader(const char* identifier) const;
    bool HasAWonder(const char* identifier) const;
    bool HasSelivorus() const;
    bool HasThisFinishedWonder(const Civil* civil) const;
    int GetTotalWondersCount() const;
    bool HasUnfinishedWonder() const { return wonderUnderConstruction != nullptr; }
    // The first finished wonder whose base identifier is the text.
    Civil* GetWonder(const char* identifier) const;
    bool HasBasilica() const;
    bool HasTossiverno() const;
    bool HasOrvandell() const;
    bool HasTulmer() const;
    bool HasQuarvin() const;
    bool HasRostavel() const;
    bool HasBelcaro() const;
    bool CanUseUskavelFor(const Civil* card) const;

    // ---- military hand ---------------------------------------------------

    std::array<int, 4> GetNumOfMilCardsByAges() const;
    int GetNumOfMilCardsByAge(int age) const;
    int GetDefenseCardLimit() const;
    int GetMaximumDefenseFromCards(bool anyCardCounts) const;

    // ---- pacts -----------------------------------------------------------

    ConcludedPact* GetPact(const char* identifier) const;
    bool HasPact(const char* identifier) const { return GetPact(identifier) != nullptr; }
    bool HasPactAsA(const char* identifier) const;
    bool HasPactAsB(const char* identifier) const;
    void AddPact(Military* card, Player* sideA, Player* sideB, Player* owner);
    // Puts a pact entry in force at a position (clamped to the list).
    void InsertPact(const Brask::Ptr<ConcludedPact>& pact, int index);
    bool RemovePact(Military* card);
    // The first pact this player played; null when none.
    ConcludedPact* GetOwnedPact() const;
    int GetPactIndex(const Military* card) const;
    bool OwnsAPact() const { return GetOwnedPact() != nullptr; }
    bool HasOpenBordersAgainst(const Player* other) const;
    bool CanUseTradeRoutes() const;
    void SetActiveVitramond(bool active) { vitramondActive = active; }
    bool CanUseOrvandellForLibraries() const;
    bool CanUseOrvandellForTheaters() const;
    void ReplaceWonder(Civil* old, Civil* replacement);
    TechSlot* GetMostExpensiveUrbanBuilding(int maxAge);
    void ResetUnitsMarkedToSacrificeAndUsedCards();
    bool CanSacrificeCardForColonisation(const Military* card) const;
    bool CanBuildOpponentsWonder(const Civil* wonder) const;
    int CountTechnologiesByAge(int age) const;
    int CountUnitTypes() const;
    int CountSpecTechTypes() const;

    // ---- per-seat rule flags ---------------------------------------------

    bool HasFlag(const char* name) const;
    int GetFlagIntValue(const char* name) const;
    Brask::String GetFlagStringValue(const char* name) const;

    // ---- food and resource payment ---------------------------------------

    int PayFood(int amount);
    int PayResources(int amount);
    int GainFood(int amount);
    int GainResources(int amount);
    void AddFoodPaymentToTransaction(Transaction* transaction, int amount);
    void AddResourcePaymentToTransaction(Transaction* transaction, int amount, bool keepProducedTotal);
    int AddFoodGainToTransaction(Transaction* transaction, int amount);
    int AddResourceGainToTransaction(Transaction* transaction, int amount);
    // (food gained, resources gained).
    std::pair<int, int> AddFoodAndResourceGainToTransaction(Transaction* transaction, int foodAmount,
                                                            int resourceAmount);
    int GetCivilCardColors() const;
    int AddBlueTokenShortageSolution(Transaction* transaction, int missing, int& foodLost, int& resourcesLost);
    void ReleaseMissingBlueTokens(int count) { ReleaseMissingBlueTokens(count, nullptr); }
    // The same, writing the tokens taken off each slot of the release order into `taken`.
    void ReleaseMissingBlueTokens(int count, std::array<int8_t, 11>* taken);
    // The slots blue tokens are taken off when the bank runs short, in order:
    // for each age the farm, the lab of the next age, then the mine.
    static const std::array<int, 11> kBlueTokenReleaseSlots;

    // ---- unresolved actions and event choices ----------------------------

    int AddUnresolvedAction(UnresolvedAction* action);
    void AddUnresolvedActionToFront(UnresolvedAction* action);
    int AddUnresolvedActionAfterCurrentlyResolved(UnresolvedAction* action);
    void RemoveUnresolvedAction(UnresolvedAction* action);
    bool HasUnresolvedAction(const UnresolvedAction* action) const;
    bool HasUnresolvedActions() const { return nextUnresolvedIndex < (int)unresolvedActions.size(); }
    bool HasUnresolvedActionsOtherThan(const UnresolvedAction* action) const;
    UnresolvedAction* GetCurrentUnresolvedAction() const;
    UnresolvedAction* GetNextUnresolvedAction() const;
    UnresolvedAction* FindUnresolvedAction(int type, const Military* card) const;
    UnresolvedAction* FindUnresolvedAction(int type, const char* identifier) const;
    bool IsInWar() const { return !wars.empty(); }
    bool IsInSpecificWar(const UnresolvedAction* action) const;
    // The first war of the queue, or null.
    UnresolvedAction* GetNextWarToBeResolved() const;
    // The first war this player declared, or null.
    UnresolvedAction* GetWarDeclaredByMe() const;
    void AddEventChoice(const EventChoice& choice) { eventChoices.push_back(choice); }
    void ClearEventChoices() { eventChoices.clear(); }
    std::vector<EventChoice>& GetEventChoices() { return eventChoices; }
    bool IsLowerLevelBuilt(const Civil* civil) const;

    // Replaces the choice list with the options of the current decision, in
    // their fixed order. `other`: the victim of the spoils or the target of
    // a terrorism; `texts` false leaves the labels empty (but those that
    // carry a rule). Without a current decision the list stays empty and
    // the fault is reported.
    void CreateEventChoices(PlayerImage* other, bool texts);
    // Appends the choices of taking a gain that the blue tokens cannot hold in full.
    void PrepareShortageEventChoices(bool texts, UnresolvedAction* action);
    // Appends the choice of building on the slot, when it can hold a building.
    void CreateCivilLifeEventChoice(TechSlot* slot);
    // Appends one choice per manned building of `owner` that may be lost (one
    // choice without target when none may).
    void CreateDestroyBuildingEventChoices(PlayerImage* owner, bool units, bool production, bool urban, int maxAge);
    // The transaction of answering the decision with the choice at `index`
    // of the list; an index outside the list is reported and adds nothing.
    Transaction* ResolveEventChoiceTransaction(Transaction* transaction, UnresolvedAction* action, int index,
                                               bool log);

    // ---- ratings ---------------------------------------------------------
    // Every count takes `details`: with it set and a collector in `_details`
    // the count appends its lines there; the result never depends on it.
    // The Get...Details operations hold their own collector for one count
    // (RatingDetailsScope) and return its text. No count changes the image.

    static Brask::Ptr<RatingDetails> _details;
    RatingDetails* DetailsFor(bool details) const { return details ? _details.get() : nullptr; }
    // The highest manned age of the type, -1 when no slot of it is manned.
    int GetHighestMannedAge(int type) const;

    int CountScienceRating(bool details);
    int CountCultureRating(bool details);
    Brask::String GetScienceRatingDetails();
    Brask::String GetCultureRatingDetails();
    Brask::String GetEndTurnCultureString();
    int CountScienceFromUrbanBuildings(bool details);
    int CountCultureFromUrbanBuildings(bool details);
    int CountCultureFromTemples(bool details);
    int CountCultureFromLibraries(bool details);
    int CountCultureFromTheatres(bool details);
    int CountCultureFromArenas(bool details);
    int CountCultureFromLabs(bool details);
    int CountCultureFromOrvandell(bool details);
    int CountCultureFromGovernments(bool details);
    int CountCultureFromWonders(bool details);
    int CountCultureFromLeaders(bool details);
    int CountCultureFromPacts(bool details);
    int CountTheatreCultureBonusFromPentrosa();
    int CountCultureFormVosker() const;
    int GetCountCultureFromWestrum();
    int GetCountBonusCultureFromDumaresk();
    int GetCultureFromLudran() const;
    int GetScienceLeaderBoost() const;
    int CountCultureFromTossiverno();
    bool HasGorvadel() const;
    bool HasKestram() const;
    bool HasOlbriant() const;

    // ---- happiness -------------------------------------------------------

    static int GetSmilesNeededByPopulation(int yellow);
    int GetSmilesNeededByPopulation() const;
    float GetSmilesNeededByPopulationAsFloat(float yellow) const;
    int CountHappines(bool details);
    int CountHappinesUntrimmed(bool details);
    int CountHappinessFromTemples(bool basilica, bool details);
    int CountHappinessFromTheatres(bool basilica, bool details);
    int CountHappinessFromArenas(bool basilica, bool details);
    int CountHappinessFromWonders(bool basilica, bool details);
    int CountHappinessFromLabs(bool basilica, bool details);
    int CountHappyFacesFromBasilica() const;
    Brask::String GetHappyFacesDetails();
    int GetDiscontentWorkersCount() const;
    int CountAllContentWorkers() const;

    // ---- military strength and armies ------------------------------------

    int CountStrengthRating(bool details, int mode);
    Brask::String GetStrengthRatingDetails();
    int CountStrengthFromUnits(int mode) const;
    int CountStrengthFromUrbanBuildings(bool details);
    int CountStrengthForSavetteOfVellor(bool details);
    void CountNumberOfModernAndAntiquateUnits(Military* tactic, int mode, int table[4][4], int& air) const;
    void CountNumberOfArmiesFromTactics(Military* tactic, bool bonus, int table[4][4], int air, int armies[4],
                                        int airArmies[4]);
    int CountStrengthFromTactics(Military* tactic, bool bonus, int table[4][4], int air, bool details);
    int CountStrengthFromTactics(Military* tactic, bool bonus, int mode, bool details);
    int CountStrengthFromCurrentTactics(int mode, bool details);
    int CountStrengthFromCurrentTacticsWithoutLeader(int mode);
    std::vector<int> GetListOfArmiesFromTactic(int mode);
    std::vector<int> CountUnitsMissingToFormExtraArmy(Military* tactic, int table[4][4], int armies[4]) const;
    int GetStrengthForAttackOnPlayer(PlayerImage* defender, Civil* card) const;
    int GetStrengthForDefenseAgainstPlayer(PlayerImage* attacker, bool war) const;
    int GetHimejiBonusStrengthForSacrificing(bool attacker) const;
    int GetStrengthForColonisation(bool all, bool anyCard);
    int GetMilHandExplorationBonus(bool all, bool anyCard) const;
    static int GetKordaneColonisationBonusCost(int level);
    int CountExplorationBonus() const;

    // ---- production, consumption and corruption ---------------------------

    int CountFoodProduction(bool details) const;
    int CountMineResourceProduction(bool details) const;
    int CountLabsResourceProduction(bool details) const;
    int CountResourceProduction(bool details) const;
    int GetCurrentConsumption() const;
    Brask::String GetFoodProductionDetails();
    Brask::String GetResourcesProductionDetails();
    bool HasRailroad() const;
    int DoHarvest();
    int DoConsumption();
    int DoProduction();
    int DoCorruption();
    int CountResources() const;
    int CountFood() const;
    void RecountResources() { resources = CountResources(); }
    void RecountFood() { food = CountFood(); }
    void RecountStats(bool, bool);
    bool CanPayFood(int n) const;
    bool CanPayResources(int n, Civil* card) const;
    bool CanPayFoodAndResources(int f, int r, Civil* card, bool tradeRouteOnly) const;
    bool CanPayForWonder(Civil* wonder, int n, Civil* actionCard) const;
    int GetWonderBuildingCost(int n, Civil* actionCard) const;
    bool CanUseTradeRoutesAsFood() const;
    bool CanUseTradeRoutesAsRes() const;
    int GetFoodShortage(int n) const;
    int GetResourcesShortage(int n, Civil* card) const;
    int ExtraResourcesFor(Civil* card) const;
    // Tries the gains between a store and a restore of the first save level,
    // which it overwrites.
    bool CanProduceFoodAndRes(int f, int r);
    // The number of general civil card kinds among the civil hand.
    int GetHandVariety() const;

    // ---- actions and hands -------------------------------------------------

    bool HasFreeWorker() const { return freeWorkers > 0; }
    int GetCivilActions() const { return useEventCivilActions ? eventCivilActions : civilActions; }
    int GetCivilActionsTotal() const { return civilActions + civilActionsSpent; }
    bool CanPayCivilActions(int n) const;
    bool CanUseSelivorus() const;
    int GetMilitaryActions() const { return militaryActions; }
    int GetMilitaryActionsTotal() const { return militaryActions + militaryActionsSpent; }
    bool CanPayMilitaryActions(int n) const { return militaryActions >= n; }
    void ResetExtraMilitaryActions();
    int GetCivilHandLimit() const;
    bool CanHaveMoreCivilCards() const { return (int)civilHand.size() < GetCivilHandLimit(); }
    int GetMilitaryHandLimit() const;
    int GetMilCardsCountToDraw() const;
    int GetWonderBuildingLimit() const;
    bool HasThisTechInPlayOrHand(const Civil* card) const;
    bool HasDevelopedTech(const Civil* card) const;
    bool HadLeaderFromAnyAge() const;
    bool LeaderTakenAtAge(int age) const;
    bool CanTakeCivil(const Civil* card) const;
    int GetCivilTakingCost(const Civil* card, int slotCost) const;
    bool CanTakeCivilFromCardRow(const Civil* card, int slotCost) const;
    void SafeRemoveCivilFromHand(int index, const Civil* card);
    int GetIndexOfCivInHand(const Civil* card) const { return GetCivilInHandIndex(card); }
    int GetIndexOfMilInHand(const Military* card) const;
    bool IsCivInHandAtIndex(const Civil* card, int index) const;
    Civil* GetCivilInHandAtIndex(int index) const;
    Military* GetMilitaryInHandAtIndex(int index) const;
    bool IsCivInHandAvailable(const CivInHand* entry) const;
    Civil* GetAvailableActionFromHand(ActionType type, int age) const;
    int GetAvailableActionIndexFromHand(const Civil* card) const;
    bool HasNonNewCivilInHand(const Civil* card) const;
    bool CanUseHarvard() const;
    bool HasAWonderInHand() const { return FindAWonderInHand() != nullptr; }
    Civil* FindAWonderInHand() const;
    int GetNumOfColoniesInHand() const;
    bool HasMilInHand(const Military* card) const { return GetIndexOfMilInHand(card) >= 0; }

    // ---- costs -------------------------------------------------------------

    int GetTechCost(Civil* card, bool revolution, bool ignoreCooperation) const;
    int GetDiscountForTelmaro(const Civil* card) const;
    int GetDiscountForTolvery(const Civil* card) const;
    int GetAcropolisDiscount() const;
    bool CanUseOrvandellForTech(const Civil* card) const;
    int ExtraScienceFor(const Civil* card) const;
    int GetScienceShortage(int n, const Civil* card) const;
    bool CanPayTechCost(Civil* card, bool revolution) const;
    int GetTechCostShortage(Civil* card, bool revolution) const;
    bool IsScientificCooperationDeadlock() const;
    int GetBuildingCost(const Civil* card) const;
    int GetBuildingCost(const Civil* card, const Civil* actionCard) const;
    int GetUpgradeTechCost(const Civil* from, const Civil* to, const Civil* actionCard) const;
    int ActionCardBonus() const { return HasWorkingSilkRoad() ? 1 : 0; }
    int GetActionCardEffect(const Civil* action) const { return GetActionCardEffect(action, 0); }
    int GetActionCardEffect(const Civil* action, int index) const;
    int GetUrbanBuildingsLimit() const;
    bool CanHaveMoreOfThese(const Civil* card) const;
    bool CanHaveMoreOfUrbanBuildings(int type) const;
    int GetPopulationIncreasingCost() const;
    int GetRevolutionCostDravnholt() const;
    bool HasDravenholt() const { return HasALeader("FELANDRE_DRAVENHOLT"); }

    // ---- legality of civil actions ------------------------------------------
    // `ignoreCost` skips only the payment test. No predicate leaves a change:
    // the temporary raises they make are undone before they answer.

    bool CanPlayCivil(Civil* card, int handIndex, bool ignoreCost);
    bool CanPlayTech(Civil* card, bool revolution, bool ignoreCost, bool ignoreCooperation) const;
    bool CanPayRevolutionActions() const;
    bool CanPlayAnyRevolutionWithDravenholt(bool ignoreCost) const;
    bool CanPlayLeader(Civil* card) const;
    bool CanDoPopulationIncreasingAction(bool ignoreFood) const;
    // handIndex -1: any usable copy in hand.
    bool CanPlayAction(Civil* action, int handIndex, bool ignoreCost);
    bool HasCivilActionAvailable() const { return CanPayCivilActions(1); }

    // ---- legality of building, upgrading and wonder stages ------------------

    bool HasActionForTechManipulation(const Civil* card) const;
    bool CanBuildTech(Civil* card, bool ignoreCost) const;
    bool CanBuildTech(Civil* card, Civil* action, bool ignoreCost) const;
    bool CanBuildTechWithAnyAction(Civil* card, bool ignoreCost);
    bool CanBuildAnyTechWithAnyAction(bool ignoreCost);
    bool CanUpgradeTech(Civil* from, Civil* to, Civil* action, bool ignoreCost) const;
    bool CanUpgradeTech(Civil* from, Civil* to, bool ignoreCost) const { return CanUpgradeTech(from, to, nullptr, ignoreCost); }
    bool CanUpgradeTech(Civil* from, bool ignoreCost) const { return CanUpgradeTechWithAction(from, nullptr, ignoreCost); }
    bool CanUpgradeTechWithAction(Civil* from, Civil* action, bool ignoreCost) const;
    bool CanUpgradeTechWithAnyAction(Civil* from, Civil* to, bool ignoreCost);
    bool CanUpgradeTechWithAnyAction(Civil* from, bool ignoreCost);
    bool CanUpgradeAnyTechWithAnyAction(bool ignoreCost);
    bool CanUpgradeToTech(Civil* to, bool ignoreCost) const;
    bool CanDestroyTech(Civil* card) const;
    bool CanUseTulmer() const { return HasTulmer() && !tulmerUsed; }
    bool CanBuildUnitWithMolvedari(Civil* unit, bool ignoreCost, bool tradeRouteOnly) const;
    bool CanBuildAnyUnitWithMolvedari(bool ignoreCost) const;
    bool CanBuildStageOfWonder(Civil* action, bool ignoreCost) const;
    bool CanBuildNStagesOfWonder(int n, bool ignoreCost) const;
    int GetWonderBuildingCost(int n) const { return GetWonderBuildingCost(n, nullptr); }
    int MaxStagesOfWonderToBuildPerAction(bool ignoreCost) const;
    int GetMissingStagesOfWonder() const;
    void StopBuildingWonder() { wonderUnderConstruction = nullptr; }

    // ---- developing technologies -------------------------------------------

    // A technology, special technology or government from the hand, with
    // BREAKTHROUGH (`actionCard` at `index` of the hand, or null and -1).
    Transaction* TechPlayingTransactionPI(Transaction* transaction, Civil* card, bool revolution, Civil* actionCard,
                                          int index, bool useUskavel, bool log);
    // The same with DALMO_WENNICK's culture bought for one resource.
    Transaction* TechPlayWennickTransactionPI(Transaction* transaction, Civil* card, bool revolution,
                                              Civil* actionCard, int index, bool log);

    // ---- building, upgrading and destroying ----------------------------------

    Transaction* BuildingTransactionPI(Transaction* transaction, Civil* card, Civil* actionCard, int index,
                                       bool useUskavel, bool log, bool useTradeRoutes);
    Transaction* MolvedariTransactionPI(Transaction* transaction, Civil* card, bool log, bool useTradeRoutes);
    Transaction* UpgradingTransactionPI(Transaction* transaction, Civil* source, Civil* target, Civil* actionCard,
                                        int index, bool useUskavel, bool log, bool useTradeRoutes);
    Transaction* DestroyingTransactionPI(Transaction* transaction, Civil* card, bool log);
    // What changes when `newCard` takes the place of `replaced` (either may be
    // null): action totals and the yellow and blue tokens the cards grant.
    // `spend` marks new actions as already spent (a revolution).
    void AddChangeOfTokens(Transaction* transaction, Civil* newCard, Civil* replaced, bool spend, bool log);
    // The finished COLOSSEUM lowers the science price of the card.
    bool ColosseumApplies(const Civil* card) const;
    void AddCultureForColosseum(Transaction* transaction, Civil* card, bool log);

    // ---- legality of political actions ----------------------------------------
    // `ignoreActions` skips only the military-action cost.

    bool CanPlayAggressionTo(Military* card, PlayerImage* target, bool ignoreActions);
    bool CanDeclareWarTo(Military* card, PlayerImage* target, bool ignoreActions) const;
    bool CanPlayAggressionOrWarTo(Military* card, PlayerImage* target, bool ignoreActions);
    bool HasAValidOpponentForAggression(Military* card, bool ignoreActions);
    bool CanPlayPolitics(Military* card, bool ignoreActions);
    int GetWarOrAggressionMilitaryCost(const Military* card, const PlayerImage* target) const;
    int GetMaxStrengthBonusForHimejiCastle(bool attacker) const;
    bool CanPlayAggressionWithFullMilActions(Military* card, PlayerImage* target);
    bool CanDeclareWarWithFullMilActions(Military* card, PlayerImage* target) const;
    bool CanSurviveAggressionByPlayer(PlayerImage* attacker, Civil* card, bool anyCardCounts);
    bool CanSurviveAggressionByPlayerWithStrength(PlayerImage* attacker, int strength, bool anyCardCounts);
    bool CanDoColonisation() const;
    void RemoveColony(Military* card);

    // ---- taking cards and raising population ----------------------------------

    Transaction* CardTakingTransactionPI(Transaction* transaction, Civil* card, int slot, bool useUskavel, bool log);
    Transaction* PopulationIncreasingTransactionPI(Transaction* transaction, Civil* actionCard, int index, bool log,
                                                   bool useTradeRoutes);
    // `reserves`: for RESERVES 0 the resources half, else the food half; -1 otherwise.
    void AddActionCardPlaying(Transaction* transaction, Civil* card, int index, bool log, int reserves);
    void CheckAndAddKidnappingBonus(Transaction* transaction, Civil* card, bool log);
    void CheckRovenaGalindeRaisingBonus(Transaction* transaction, bool log);

    // ---- leaders ------------------------------------------------------------
    // `targetWonder`: the finished wonder a leaving "PANDRO" moves onto (else
    // null); `military`: paid with a military action under "SELIVORUS".

    Transaction* LeaderPlayingTransactionPI(Transaction* transaction, Civil* leader, Civil* targetWonder,
                                            bool military, bool log);
    // The leader in play leaves without a successor; nothing without one.
    void AddLeaderRemovalToTransaction(Transaction* transaction, bool log);
    // The culture "TOLVERY" grants on leaving; added when a transaction is given.
    int AddTolveryCultureBonus(Transaction* transaction, bool log);

    // ---- wonders --------------------------------------------------------------
    // `owner`: the seat whose wonder a stage is built on, null for one's own.

    Transaction* WonderBuildingTransactionPI(Transaction* transaction, int stages, Civil* actionCard, int index,
                                             bool log, bool useTradeRoutes, Player* owner);
    void AddWonderBuildingEffectsToTransaction(Transaction* transaction, Civil* wonder, int stages, bool log,
                                               Player* owner);
    void WonderFinishingTransation(Transaction* transaction, bool log);
    // The culture a finished wonder gives at once; added when a transaction is given.
    int AddFinishedWonderInstantEffects(Transaction* transaction, Civil* wonder, bool log);
    // Urban building types (lab to arena) with a manned developed slot.
    int CountUrbanBuildingTypes() const;
    int GetExtraCultureRatingForFinishingOtherPlayersWonder(const Player* other) const;

    // ---- abilities a dedicated action triggers -----------------------------------

    Transaction* LinerTransactionPI(Transaction* transaction, bool log);
    bool CanUseLiner() const;
    Transaction* HaldeckTransactionPI(Transaction* transaction, int option, bool log);
    Transaction* UlmaridTransactionPI(Transaction* transaction, int mode, bool log);
    // `byLeader`: through "BALTHEMAR_FARNWICK", else through "SUEZ".
    Transaction* ColonizeWithFarnwickOrSuezTransactionPI(Transaction* transaction, Military* colony, int index,
                                                         bool byLeader, bool log);
    Transaction* UseVitramondTransactionPI(Transaction* transaction, bool log);
    bool CanUseLouvre() const;
    int CountAvailableResourcesFromLouvre();
    Transaction* UseLouvreTransaction(Transaction* transaction, bool log);
    Player* GetLastPlViewedWithZorrick() const;
    Transaction* UseDemarionTransactionPI(Transaction* transaction, bool log);
    Transaction* UseNolvenneTransactionPI(Transaction* transaction, bool log);

    // ---- the political phase -----------------------------------------------------

    Transaction* PassPoliticPhaseTransactionPI(Transaction* transaction, bool log);
    Transaction* PactCancelingTransactionPI(Transaction* transaction, bool log);
    // Positions in the military hand, discarded from the last entry to the first.
    Transaction* DiscardMilitaryTransactionPI(Transaction* transaction, std::vector<int>& positions, bool defence,
                                              bool log);
    Transaction* PlayEventTransactionPI(Transaction* transaction, Military* card, int index, bool log);
    Transaction* TacticPlayingTransactionPI(Transaction* transaction, Military* tactic, int index, bool log);
    // Adopting a tactic of the common area; `improved` is that entry's mark.
    Transaction* TacticChangingTransactionPI(Transaction* transaction, Military* tactic, bool improved, bool log);
    bool CanUseQuarvin() const { return HasQuarvin() && !quarvinUsed; }
    int GetIndexOfTechSlot(const TechSlot* slot) const;

    // ---- aggressions, wars and colonies ----------------------------------------------

    Transaction* AggressionOrWarPlayingTransactionPI(Transaction* transaction, Military* card, int index,
                                                     Player* target, Civil* unit, bool log);
    Transaction* AggresionDefenseTransactionPI(Transaction* transaction, Military* aggression,
                                               std::vector<int>& positions, Civil* unit, bool log);
    Transaction* SacrificeUnitInAggressionTransactionPI(Transaction* transaction, Civil* unit, bool attacker, bool log);
    // `way`: 0 colonisation, 1 through "BALTHEMAR_FARNWICK", 2 through "SUEZ".
    Transaction* ColonyInstantEffectsTransactionPI(Transaction* transaction, Military* territory, int way, bool log);
    Transaction* DestroyBuildingByAggressionPI(Transaction* transaction, Civil* building, int number, bool log);
    Transaction* RavageWonderTransaction(Transaction* transaction, Civil* wonder, bool log,
                                         const Brask::String& prefix);
    Transaction* DestroyColonyTransaction(Transaction* transaction, int index, bool log);
    int GainFoodFromEventTransaction(Transaction* transaction, const Brask::String& prefix, int food, bool log);
    int GainResFromEventTransaction(Transaction* transaction, const Brask::String& prefix, int resources, bool log);

    // ---- resolving aggressions and wars -------------------------------------------------

    // On the attacker's image; true when a choice (the spoils or a shortage) is left pending.
    bool ResolveAggressionTransaction(Transaction* transaction, Military* card, PlayerImage* defender, bool forced,
                                      int strength, bool log);
    int GetWarStrengthRatingAttacker(const Player* defender) const;
    int GetWarStrengthRatingDefender(const Player* attacker) const;
    // The attacker's gain (positive) or loss (negative) by the war card's margin.
    static int CalculateWarGainsOrLosses(const Military* war, int attackerRating, int defenderRating);
    static int CalculateWarGainsOrLosses(const UnresolvedAction* war);
    // On the winner's image; `choice`: one entry per special technology type.
    Transaction* ResolveWarOverTechnologyTransaction(Transaction* transaction, UnresolvedAction* war,
                                                     PlayerImage* loser, const bool choice[4], bool log);
    Transaction* SacrificeUnitInWarTransactionPI(Transaction* transaction, Civil* unit, bool log);
    // The highest age with a manned unit technology; -1 when none.
    int GetBestUnitLevel() const;

    // ---- action cards played on their own ------------------------------------

    // Plays an action card of immediate effect for one civil action.
    // `variant`: for RESERVES 0 takes the resources, any other value the food.
    Transaction* InstantActionCardTransactionPI(Transaction* transaction, Civil* card, int handIndex, bool log,
                                                int variant);

    // ---- predictions and end-of-turn warnings ----------------------------------

    bool IsHappy() const;
    // Happy faces missing at the end of the turn that cause an uprising; 0 for none.
    int PredictUprising() const;
    // Food missing at the end of the turn; 0 for none.
    int PredictFamine() const;
    // The total lost to corruption at the end of the turn, split into its parts.
    int PredictCorruption(int& resourcesLost, int& foodLost) const;
    // The strength the best tactic within reach adds over the current one;
    // `best` and `fromHand` name it (null and false when none is stronger).
    int PredictBetterTactic(Military*& best, bool& fromHand);
    // Another player builds RED_CROSS and this player could still help this turn.
    bool ForgotBuildRedCross() const;
    bool HasLiner() const;
    bool HasEndTurnWarnings();
    // Rich text of why population cannot be raised; empty when nothing stands against it.
    Brask::String GetDisabledReasonsRaisePopulation() const;

    // ---- action payment and the action log -------------------------------

    void AddPayingCivilActions(Transaction* transaction, int count, bool log);
    Brask::String LogCivilActionsPaying(int count) const;
    static Brask::String LogMilitaryActionsPaying(int count) { return LogActionsPaying(0, count); }
    // The row of action pictures that starts the main line of an action.
    static Brask::String LogActionsPaying(int civil, int military);
    void AddPayingFood(Transaction* transaction, int amount, bool useTradeRoutes);
    void AddPayingRes(Transaction* transaction, int amount, bool useTradeRoutes);
    void AddPayingFoodAndRes(Transaction* transaction, int foodAmount, int resourceAmount, bool useTradeRoutes);
    Brask::String LogFoodPaying(int amount, bool useTradeRoutes) const;
    Brask::String LogResPaying(int amount, bool useTradeRoutes) const;
    Brask::String LogFoodAndResPaying(int foodAmount, int resourceAmount, bool useTradeRoutes) const;
    Brask::String LogFoodAndOrResPaying(int foodAmount, int resourceAmount, bool useTradeRoutes) const;
    // Spend the reserves kept for one kind of card; `cost` is lowered by
    // what they cover and the answer is the amount of the reserve used.
    int CheckMilitaryResources(Transaction* transaction, Civil* civil, int& cost, bool useTradeRoutes);
    int CheckUrbanResources(Transaction* transaction, Civil* civil, int& cost, bool useTradeRoutes);
    int CheckMilitaryScience(Transaction* transaction, Civil* civil, int& cost);
    void LogMilitaryResources(Transaction* transaction, int ignored, int cost) const;
    void LogUrbanResources(Transaction* transaction, int ignored, int cost) const;
    void AddBlueTokensChange(Transaction* transaction, int delta, bool log);
    void AddYellowTokensChange(Transaction* transaction, int delta, bool log);
    void AddChangeOfTokensByGainingColony(Transaction* transaction, Military* colony, bool log);
    void AddChangeOfTokensByLosingColony(Transaction* transaction, Military* colony, bool log);
    static void ActionLogMain(Transaction* transaction, const Brask::String& payment, const Brask::String& message);
    static void ActionLogDetail(Transaction* transaction, const Brask::String& text);
    // The seat as a message argument (the texts escape its name).
    const Brask::BraskPlayerI* Who() const;

    // ---- changes carried out by the atomic changes of transactions --------

    // index < 0 appends, else inserts before index (clamped to the hand).
    void AddCivilToHand(Civil* civil, bool newlyTaken, int index);
    void RemoveCivilFromHand(int index);
    // The first index holding that very card; -1 when none.
    int GetCivilInHandIndex(const Civil* civil) const;
    void AddMilToHand(Military* military, int index);
    void RemoveMilFromHand(int index);
    void DevelopTech(Civil* card);
    void RemoveTech(Civil* card);
    void PlayLeader(Civil* card);
    void RemoveLeader();
    void SpendCivilAction();
    void UnspendCivilAction();
    void SpendMilitaryAction();
    void UnspendMilitaryAction();
    void ChangeCivilActionsTotal(int n);
    void ChangeMilitaryActionsTotal(int n);
    // The bit of `leadersTakenByAge` that stands for the leader's age.
    int LeaderBitOf(const Civil* leader) const;
    bool HadLeaderFromSameAge(const Civil* leader) const;
    void SetLeaderTakenAtAge(const Civil* leader, bool taken);
    bool GetLeaderTakenBit(int bit) const { return bit >= 0 && bit < leadersTakenCount && (leadersTakenBits >> bit) & 1; }
    void SetLeaderTakenBit(int bit, bool taken);
    void StartBuildingWonder(Civil* wonder);
    void BuildWonderPhases(int n);
    void UnbuildWonderPhases(int n);
    void FinishWonder();
    void UnfinishWonder();
    void PlayTactic(Military* card, bool improved);
    void AddColony(Military* card, int index);
    void RemoveColony(int index);
    void DoUseLouvre();
    void UndoUseLouvre();
    bool HasWorkingSilkRoad() const;

    // ---- consistency with the board -------------------------------------------

    // The slot matches the board's card of its place with its tokens (no card: the slot is undeveloped).
    static bool CheckSlot(const TechSlot& slot, const Civil* card, int workers, int blueTokens);
    // Both absent, or the same card definition.
    static bool CheckCard(const Civil* civil, const Civil* card, const char* label);
    static bool CheckNumbers(int a, int b, const char* /*label*/) { return a == b; }
    // Whether the image matches the board; the special technologies are taken over from the board.
    bool CheckState(const SeatBoard& board);
    // The first difference between the image and the board, named with the
    // cards' identifiers ("leader: board X, rules Y"); empty when the board
    // shows what the image holds: technologies with their tokens, government,
    // leader, wonders finished and unfinished, pacts, tactic, both hands
    // in order, and the three banks.
    Brask::String FirstDifference(const SeatBoard& board) const;
    // A leader (unless `immortalLeader`), unfinished wonder or pact still in
    // play though it is two or more ages older than `age`; empty when none.
    Brask::String OutdatedInPlay(int age, bool immortalLeader) const;
    // Appends a readable line to `report` for every difference between the hands.
    void CheckHands(const SeatBoard& board, Brask::String& report) const;
    // Reads the two hand sizes of the board and reports nothing.
    void CheckHands(const SeatBoard& board) const;

    // Shared with copies; the military entries are each image's own.
    std::vector<Brask::Ptr<CivInHand>> civilHand;
    std::vector<MilInHand> militaryHand;
    std::array<TechSlot, kSlotCount> techSlots;
    // In the order of finishing.
    std::vector<Civil*> finishedWonders;
    std::vector<Military*> colonies;
    // Pacts in force in which this player is a side; shared with copies.
    std::vector<Brask::Ptr<ConcludedPact>> pacts;
    // Decisions owed, answered in priority order; wars wait in their own queue.
    std::vector<Brask::Ptr<UnresolvedAction>> unresolvedActions;
    std::vector<Brask::Ptr<UnresolvedAction>> wars;
    // The answers offered for the current decision, in their fixed order.
    std::vector<EventChoice> eventChoices;

private:
    // The choices of the spoils of an aggression and of an event card.
    void createLootChoices(UnresolvedAction& action, PlayerImage* victim, bool texts);
    void createEventCardChoices(UnresolvedAction& action, PlayerImage* other, bool texts);
    void createCivilLifeChoices();
    void createFreedomOfMovementChoices(UnresolvedAction& action, bool texts);
    void createNegotiationChoices(const Military& card, bool texts);
    // The answers to event cards, and to every other decision.
    void resolveEventCardChoice(Transaction* transaction, UnresolvedAction& action, const EventChoice& choice,
                                int index, bool log);
    void resolveOtherChoice(Transaction* transaction, UnresolvedAction& action, const EventChoice& choice, int index,
                            bool log);
    void resolveCivilLife(Transaction* transaction, const EventChoice& choice, const Brask::String& prefix, int know,
                          bool log);
    void resolveAppeasement(Transaction* transaction, UnresolvedAction& action, const EventChoice& choice,
                            const Brask::String& prefix, int know, bool log);
    void resolveNegotiations(Transaction* transaction, UnresolvedAction& action, const EventChoice& choice,
                             const Brask::String& prefix, bool log);
    void resolveLoot(Transaction* transaction, UnresolvedAction& action, const EventChoice& choice, int index,
                     bool log);
    void resolveUnitedNations(Transaction* transaction, const EventChoice& choice, bool log);
    void storeLevel(int first, int last, bool second);
    void restoreLevel(int first, int last, bool second);
    static void copyActions(std::vector<Brask::Ptr<UnresolvedAction>>& target,
                            const std::vector<Brask::Ptr<UnresolvedAction>>& source);
};

// Stores one save level of the blue tokens for a scope and restores it at
// the end.
class ScopedTokenSave {
public:
    enum Range { Food, Resources, ResourcesAndFood, SuperResourcesAndFood };
    ScopedTokenSave(PlayerImage& image, Range range);
    ~ScopedTokenSave();
    ScopedTokenSave(const ScopedTokenSave&) = delete;
    ScopedTokenSave& operator=(const ScopedTokenSave&) = delete;

private:
    PlayerImage& image;
    Range range;
};

// Makes a new collector for the image's seat the class-wide `_details` for
// one request and puts the previous one back at the end, so no request
// leaves a stale collector behind or clobbers another's.
class RatingDetailsScope {
public:
    explicit RatingDetailsScope(const PlayerImage& image);
    ~RatingDetailsScope();
    RatingDetailsScope(const RatingDetailsScope&) = delete;
    RatingDetailsScope& operator=(const RatingDetailsScope&) = delete;
    RatingDetails& Get() { return *own; }

private:
    Brask::Ptr<RatingDetails> own;
    Brask::Ptr<RatingDetails> previous;
};

// Takes the leader out of play for a scope and puts it back at the end.
class ScopedLeaderRemoval {
public:
    explicit ScopedLeaderRemoval(PlayerImage& image) : image(image), leader(image.leader) { image.leader = nullptr; }
    ~ScopedLeaderRemoval() { image.leader = leader; }
    ScopedLeaderRemoval(const ScopedLeaderRemoval&) = delete;
    ScopedLeaderRemoval& operator=(const ScopedLeaderRemoval&) = delete;

private:
    PlayerImage& image;
    Civil* leader;
};

// Reports a broken rule of the game to the running session (which counts
// it and keeps the message); without a session it is traced.
void ReportInconsistency(const char* message);

// A builder's precondition: a failure is reported with the message and the
// caller goes on building.
void ConsistencyCheck(bool ok, const char* message);

} // namespace VURN
