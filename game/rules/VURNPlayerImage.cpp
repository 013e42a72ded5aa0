/*
 * Holds, copies and changes one player's rules state through small operations, many of them paired
 * as do and undo. A fresh image looks up a card for each of its 44 slots, while a copy takes the
 * source's cards first and then its values, hands and queues. Store and restore calls save blue
 * tokens per slot together with the blue bank, so a trial payment can be rolled back. The card,
 * action and wonder changes check little beyond indices and nulls, so legality must be settled
 * before the call. An undo expects the state its forward step left, so changes are undone in
 * reverse order.
 */
#include "VURNPlayerImage.h"

#include "VURNDataLoader.h"
#include "VURNGameSession.h"
#include "VURNMilitary.h"
#include "VURNPlayer.h"
#include "s3eDebug.h"

#include <algorithm>
#include <type_traits>

namespace VURN {

// CopyFromPlayerImage assigns these values as a unit, so a member with its own copy logic, such as
// a string or a vector, stops the build here instead of slowing every copy.
static_assert(std::is_trivially_copyable_v<PlayerImageValues>, "image values must copy as one block");
static_assert(std::is_trivially_copyable_v<TechSlot>, "slots must copy as one block");
static_assert(std::is_trivially_copyable_v<MilInHand>, "military hand entries must copy as blocks");

void ReportInconsistency(const char* message) {
    if (GameSession* session = GetVURNGameSession())
        session->ConsistencyCheck(false, message);
    else
        IwTrace(GAME, ("Inconsistent game: %s", message));
}

PlayerImage::PlayerImage() { InitData(); }

PlayerImage::PlayerImage(const PlayerImage& source)
    : Brask::RefCount(), CivilConsts(), PlayerImageValues(), PlayerImageOwnValues() {
    // The slots take the source's cards rather than being bound again: the
    // 44 card-list searches of InitTechSlots at every node the computer
    // opponent creates made its search take twice as long. The result is the
    // same cards InitTechSlots would bind: the source was bound by it in this
    // session, and a technology put into play (DevelopTech) is the card list's
    // one card of its slot's type and age.
    for (size_t i = 0; i < techSlots.size(); ++i)
        techSlots[i].civil = source.techSlots[i].civil;
    // The cards had to be taken over separately, because this call leaves the card of each slot as
    // it finds it.
    CopyFromPlayerImage(source);
}

// Members go in reverse order of declaration, each list from its back.
PlayerImage::~PlayerImage() = default;

// ---- state and copies ---------------------------------------------------

Civil* PlayerImage::InitTechSlots() {
    // Without a loader every slot is bound to null. Callers that read a slot's card must allow for
    // that.
    DataLoader* loader = DataLoader::GetInstance();
    Civil* last = nullptr;
    for (int age = 0; age < kAges; ++age) {
        for (int type = 0; type < kTechTypes; ++type) {
            Civil* card = loader ? loader->TouchCertainCivil((TechType)type, age) : nullptr;
            // The four ages of a type lie side by side: type 2 at age 3 goes to 3 + 4 * 2 = 11,
            // and type 3 at age 0 follows at 12.
            techSlots[(size_t)SlotIndex(type, age)].civil = card;
            last = card;
        }
    }
    return last;
}

// Resets only the slot cards, the two point totals and the recount counter. Workers, tokens, hands
// and actions keep their values, so running this on a used image does not make it a new one.
void PlayerImage::InitData() {
    InitTechSlots();
    sciencePoints = 0;
    culturePoints = 0;
    GameSession* session = GetVURNGameSession();
    // The count starts at 0, so a new image gets 4 or 8. Taking the larger value means an image
    // that already has 8 bits never loses the upper four.
    const uint8_t bits = session && session->HasFlag("leadersMixRule") ? 8 : 4;
    // A longer list stays as it is.
    leadersTakenCount = std::max(leadersTakenCount, bits);
    recountCount = 0;
}

void PlayerImage::copyActions(std::vector<Brask::Ptr<UnresolvedAction>>& target,
                              const std::vector<Brask::Ptr<UnresolvedAction>>& source) {
    // Every entry of the target must be its own: an entry that only this
    // image holds is overwritten in place, any other is replaced by a new one.
    target.resize(source.size());
    // After the resize, surplus entries are gone and added ones are null. A null entry fails the
    // first test below and gets a new object.
    for (size_t i = 0; i < source.size(); ++i) {
        Brask::Ptr<UnresolvedAction>& entry = target[i];
        // A count of 1 proves that no other image or caller sees the object, so overwriting it
        // cannot change a decision elsewhere, and the allocation is saved.
        if (entry && entry->GetRefCount() == 1 && entry != source[i])
            entry->CopyFrom(*source[i]);
        else
            entry = new UnresolvedAction(source[i].get());
    }
}

void PlayerImage::CopyFromPlayerImage(const PlayerImage& source) {
    // Without this exit copyActions would find each entry equal to its source and replace it with
    // a new object, leaving pointers to the old decisions stale.
    if (&source == this)
        return;
    // The target keeps its own values of PlayerImageOwnValues, and per slot
    // its card and second save level.
    // The civil entries are shared, the military ones copied.
    civilHand = source.civilHand;
    militaryHand = source.militaryHand;
    // The cast picks the assignment of the values base alone, so PlayerImageOwnValues stays
    // untouched. The first save level of the bank travels along, the second does not.
    static_cast<PlayerImageValues&>(*this) = source;
    for (size_t i = 0; i < techSlots.size(); ++i)
        techSlots[i].CopyData(source.techSlots[i]);
    finishedWonders = source.finishedWonders;
    colonies = source.colonies;
    pacts = source.pacts;
    eventChoices = source.eventChoices;
    copyActions(unresolvedActions, source.unresolvedActions);
    copyActions(wars, source.wars);
}

TechSlot* PlayerImage::GetTechSlotForTech(const Civil* civil) {
    if (!civil)
        return nullptr;
    const int type = civil->GetTechType(), age = civil->GetAge();
    // Cards such as governments have no slot, and this test keeps their type from indexing past
    // the array: type 10 at age 3 is the last slot, 43, while type 11 yields null.
    if (type < 0 || type >= kTechTypes || age < 0 || age >= kAges)
        return nullptr;
    return &techSlots[(size_t)SlotIndex(type, age)];
}

void PlayerImage::CopySlot(TechSlot& slot, bool cardPresent, int workers, int blueTokens) {
    slot.developed = cardPresent;
    // A slot without a card is forced to zero tokens and workers, whatever counts the caller
    // passes.
    slot.blueTokens = (int8_t)(cardPresent ? blueTokens : 0);
    slot.workers = (int8_t)(cardPresent ? workers : 0);
}

void PlayerImage::InitActionPhase() {
    for (const Brask::Ptr<CivInHand>& entry : civilHand)
        entry->newlyTaken = false;
    militaryScience = 0;
    // Both marks are fixed here from the leader in play at the start of the turn; a leader played
    // later in the turn does not set them through this method.
    pandroApplicable = HasALeader("PANDRO");
    mirantheApplicable = HasALeader("MIRANTHE");
    extraMilitaryActions = 0;
    tradeRoutesUsed = selivorusUsed = tulmerUsed = linerUsed = louvreUsed = false;
    opponentWonderBuilt = newActionCardPlayed = false;
    haldeckUsed = 0;
    silkRoadUsed = uskavelUsed = false;
    GameSession* session = GetVURNGameSession();
    // Sessions above version 265 carry the mode over into the next turn.
    if (!session || session->GetVersion() <= 265)
        ulmaridMode = 0;
    techsPlayedThisTurn = 0;
    leaderDiscarded = tacticAdopted = false;
}

// ---- save levels of the blue tokens -------------------------------------

void PlayerImage::storeLevel(int first, int last, bool second) {
    // A store always overwrites the level, held or not.
    for (int i = first; i <= last; ++i) {
        // Both ends of the range are included. The bank is saved with the slots because a payment
        // moves tokens between the two, and restoring only one side would create or lose tokens.
        if (second)
            techSlots[(size_t)i].SuperStoreState();
        else
            techSlots[(size_t)i].StoreState();
    }
    (second ? superStoredBlueBank : storedBlueBank) = blueBank;
}

// A level holds one state, not a stack, and restoring does not empty it. Without an earlier store
// this writes whatever the level happens to hold, so each restore needs its store first.
void PlayerImage::restoreLevel(int first, int last, bool second) {
    for (int i = first; i <= last; ++i) {
        if (second)
            techSlots[(size_t)i].SuperRestoreState();
        else
            techSlots[(size_t)i].RestoreState();
    }
    blueBank = second ? superStoredBlueBank : storedBlueBank;
}

// Slots 0 to 3 are the four ages of type 0, and 4 to 11 those of types 1 and 2. All the plain
// variants share one saved bank, so a StoreFood between StoreResources and RestoreResources
// replaces the bank value the latter puts back. Only the Super pair can be nested around them.
void PlayerImage::StoreFood() { storeLevel(0, 3, false); }
void PlayerImage::RestoreFood() { restoreLevel(0, 3, false); }
void PlayerImage::StoreResources() { storeLevel(4, 11, false); }
void PlayerImage::RestoreResources() { restoreLevel(4, 11, false); }
void PlayerImage::StoreResourcesAndFood() { storeLevel(0, 11, false); }
void PlayerImage::RestoreResourcesAndFood() { restoreLevel(0, 11, false); }
void PlayerImage::SuperStoreResourcesAndFood() { storeLevel(0, 11, true); }
void PlayerImage::SuperRestoreResourcesAndFood() { restoreLevel(0, 11, true); }

ScopedTokenSave::ScopedTokenSave(PlayerImage& target, Range what) : image(target), range(what) {
    switch (range) {
    case Food:
        image.StoreFood();
        break;
    case Resources:
        image.StoreResources();
        break;
    case ResourcesAndFood:
        image.StoreResourcesAndFood();
        break;
    case SuperResourcesAndFood:
        image.SuperStoreResourcesAndFood();
        break;
    }
}

// Runs on every way out of the scope, early returns included, so token changes made inside are
// always dropped. The image must outlive this object, which holds only a reference.
ScopedTokenSave::~ScopedTokenSave() {
    switch (range) {
    case Food:
        image.RestoreFood();
        break;
    case Resources:
        image.RestoreResources();
        break;
    case ResourcesAndFood:
        image.RestoreResourcesAndFood();
        break;
    case SuperResourcesAndFood:
        image.SuperRestoreResourcesAndFood();
        break;
    }
}

// ---- changes carried out by atomic changes ------------------------------

void PlayerImage::AddCivilToHand(Civil* civil, bool newlyTaken, int index) {
    // Reinserting at the index a card was removed from restores the hand's order: with cards X, Y,
    // Z, removing 1 and adding Y at 1 gives X, Y, Z again.
    if (index < 0 || index >= (int)civilHand.size())
        civilHand.push_back(Brask::Ptr<CivInHand>::Adopt(new CivInHand(civil, newlyTaken)));
    else
        civilHand.insert(civilHand.begin() + index, Brask::Ptr<CivInHand>::Adopt(new CivInHand(civil, newlyTaken)));
}

void PlayerImage::RemoveCivilFromHand(int index) {
    if (index >= 0 && index < (int)civilHand.size())
        civilHand.erase(civilHand.begin() + index);
}

int PlayerImage::GetCivilInHandIndex(const Civil* civil) const {
    for (size_t i = 0; i < civilHand.size(); ++i) {
        if (civilHand[i]->civil == civil)
            return (int)i;
    }
    return -1;
}

void PlayerImage::AddMilToHand(Military* military, int index) {
    if (index < 0 || index >= (int)militaryHand.size())
        militaryHand.emplace_back(military);
    else
        militaryHand.emplace(militaryHand.begin() + index, military);
}

void PlayerImage::RemoveMilFromHand(int index) {
    if (index >= 0 && index < (int)militaryHand.size())
        militaryHand.erase(militaryHand.begin() + index);
}

void PlayerImage::DevelopTech(Civil* card) {
    if (!card)
        return;
    // A card replaced here is not remembered; a caller that wants to undo the change must keep the
    // earlier government or special technology itself.
    if (card->IsGovernment()) {
        government = card;
    } else if (card->IsSpecTech()) {
        if (card->GetSpecTechType() >= 0 && card->GetSpecTechType() < 4)
            specialTechs[(size_t)card->GetSpecTechType()] = card;
    } else if (TechSlot* slot = GetTechSlotForTech(card)) {
        slot->civil = card;
        slot->developed = true;
        // Tokens and workers still on the slot are cleared without going back to a bank.
        slot->workers = 0;
        slot->blueTokens = 0;
    }
}

void PlayerImage::RemoveTech(Civil* card) {
    if (!card)
        return;
    if (card->IsGovernment()) {
        if (government == card)
            government = nullptr;
    } else if (card->IsSpecTech()) {
        if (card->GetSpecTechType() >= 0 && card->GetSpecTechType() < 4)
            specialTechs[(size_t)card->GetSpecTechType()] = nullptr;
    } else if (TechSlot* slot = GetTechSlotForTech(card)) {
        // Only the mark falls. The card stays bound to the slot, and its workers and tokens stay
        // as they are.
        slot->developed = false;
    }
}

void PlayerImage::PlayLeader(Civil* card) {
    leader = card;
    if (card && card->GetIdentifier() == "KALVIRANDUS")
        kalvirandusValue = card->GetGenericEffect(1);
}

void PlayerImage::RemoveLeader() {
    leader = nullptr;
    kalvirandusValue = 0;
}

void PlayerImage::SpendCivilAction() {
    // Event actions are counted without a floor and without a spent total, so the flag must have
    // the same value when the action is given back.
    if (useEventCivilActions) {
        --eventCivilActions;
    } else if (civilActions >= 1) {
        --civilActions;
        ++civilActionsSpent;
    }
}

// Reverses a spend that really took an action, as from 4 left and 0 spent to 3 and 1. A spend with
// none left changes nothing, so it must not be paired with this call.
void PlayerImage::UnspendCivilAction() {
    if (useEventCivilActions) {
        ++eventCivilActions;
    } else if (civilActionsSpent >= 1) {
        --civilActionsSpent;
        ++civilActions;
    }
}

void PlayerImage::SpendMilitaryAction() {
    if (militaryActions > 0) {
        --militaryActions;
        ++militaryActionsSpent;
    }
}

void PlayerImage::UnspendMilitaryAction() {
    if (militaryActionsSpent > 0) {
        --militaryActionsSpent;
        ++militaryActions;
    }
}

namespace {

// Removes n actions one by one, from the spent ones while there are any.
void removeActions(int32_t& unspent, int32_t& spent, int n) {
    // With 3 unspent, 1 spent and n = 2, the spent one goes first and then an unspent one, leaving
    // 2 and 0. Once the spent ones are used up, the unspent count can fall below zero.
    for (; n > 0; --n) {
        if (spent > 0)
            --spent;
        else
            --unspent;
    }
}

} // namespace

// New actions arrive unspent, but removal prefers spent ones, so -n does not exactly reverse +n: 4
// unspent and 1 spent become 5 and 1, then 5 and 0.
void PlayerImage::ChangeCivilActionsTotal(int n) {
    if (n > 0)
        civilActions += n;
    else
        removeActions(civilActions, civilActionsSpent, -n);
}

void PlayerImage::ChangeMilitaryActionsTotal(int n) {
    if (n > 0)
        militaryActions += n;
    else
        removeActions(militaryActions, militaryActionsSpent, -n);
}

int PlayerImage::LeaderBitOf(const Civil* leader) const {
    if (!leader)
        return -1;
    int bit = leader->GetAge();
    // An expansion leader of age 2 gets bit 6 when 8 bits are in use, but shares bit 2 with the
    // other leaders when there are 4. The -1 for no leader is ignored by the setter and reads as
    // not taken.
    if (leadersTakenCount > 4 && leader->IsFromExpansion())
        bit += 4;
    return bit;
}

bool PlayerImage::HadLeaderFromSameAge(const Civil* leader) const { return GetLeaderTakenBit(LeaderBitOf(leader)); }

void PlayerImage::SetLeaderTakenBit(int bit, bool taken) {
    if (bit < 0 || bit >= leadersTakenCount)
        return;
    if (taken)
        leadersTakenBits |= (uint8_t)(1u << bit);
    else
        leadersTakenBits &= (uint8_t)~(1u << bit);
}

void PlayerImage::SetLeaderTakenAtAge(const Civil* leader, bool taken) { SetLeaderTakenBit(LeaderBitOf(leader), taken); }

void PlayerImage::StartBuildingWonder(Civil* wonder) {
    wonderUnderConstruction = wonder;
    wonderStagesBuilt = 0;
}

// Each stage holds one blue token from the bank until the wonder is finished. Neither the bank nor
// the number of stages is checked.
void PlayerImage::BuildWonderPhases(int n) {
    wonderStagesBuilt += n;
    blueBank -= n;
}

void PlayerImage::UnbuildWonderPhases(int n) {
    wonderStagesBuilt -= n;
    blueBank += n;
}

void PlayerImage::FinishWonder() {
    if (!wonderUnderConstruction)
        return;
    // With 5 tokens in the bank, three stages leave 2, and finishing brings the bank back to 5.
    // For LOUVRE the bank stays at 2 and the 3 tokens wait on the wonder.
    if (wonderUnderConstruction->GetIdentifier() == "LOUVRE")
        louvreTokens = wonderStagesBuilt;
    else
        blueBank += wonderStagesBuilt;
    finishedWonders.push_back(wonderUnderConstruction);
    wonderUnderConstruction = nullptr;
    wonderStagesBuilt = 0;
}

void PlayerImage::UnfinishWonder() {
    if (finishedWonders.empty())
        return;
    // Takes the wonder finished last and overwrites any under construction, so later wonder
    // changes must be undone before this one.
    wonderUnderConstruction = finishedWonders.back();
    finishedWonders.pop_back();
    // The stage count was cleared on finishing, so it is rebuilt from the card. This matches only
    // if the wonder was finished with all its stages built.
    wonderStagesBuilt = wonderUnderConstruction->GetNumOfPhases();
    if (wonderUnderConstruction->GetIdentifier() == "LOUVRE")
        louvreTokens = 0;
    else
        blueBank -= wonderStagesBuilt;
}

void PlayerImage::PlayTactic(Military* card, bool improved) {
    tactic = card;
    tacticImproved = improved;
}

void PlayerImage::AddColony(Military* card, int index) {
    if (index < 0 || index >= (int)colonies.size())
        colonies.push_back(card);
    else
        colonies.insert(colonies.begin() + index, card);
}

void PlayerImage::RemoveColony(int index) {
    if (index < 0 || index >= (int)colonies.size())
        return;
    // The first entry holding the same card goes: copies of a card are alike.
    auto first = std::find(colonies.begin(), colonies.end(), colonies[(size_t)index]);
    // With X, Y, X and index 2, the entry at 0 goes and Y, X remain.
    colonies.erase(first);
}

// Moves one token from the wonder to the bank without testing the mark or the token count, so the
// caller must have checked both.
void PlayerImage::DoUseLouvre() {
    louvreUsed = true;
    --louvreTokens;
    ++blueBank;
}

void PlayerImage::UndoUseLouvre() {
    louvreUsed = false;
    ++louvreTokens;
    --blueBank;
}

bool PlayerImage::HasWorkingSilkRoad() const {
    if (silkRoadUsed)
        return false;
    if (HasAWonder("SILK_ROAD"))
        return true;
    // The ability already works during construction, from the first built stage on.
    return wonderUnderConstruction && wonderUnderConstruction->GetIdentifier() == "SILK_ROAD" && wonderStagesBuilt > 0;
}

// ---- per-seat rule flags ------------------------------------------------

bool PlayerImage::HasFlag(const char* name) const { return player && player->HasFlag(name); }

// An image without a seat answers 0.
int PlayerImage::GetFlagIntValue(const char* name) const { return player ? player->GetFlagIntValue(name) : 0; }

Brask::String PlayerImage::GetFlagStringValue(const char* name) const {
    return player ? player->GetFlagStringValue(name) : Brask::String();
}

} // namespace VURN
