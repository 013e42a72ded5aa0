/*
 * Plays one action of the search on a node's own view of the game. UpdateGameState borrows the
 * parent's images, card row and prepared events, copies those the action will write to, and lets
 * simulateAction either fill the scratch transaction or change the copies directly. A filled
 * transaction goes through the atomic executor, after which the acting image recounts its derived
 * values. The order matters: a copy has to exist before anything is written, because sibling nodes
 * start from the same parent objects. Failed lookups (a bad index, an empty slot, a missing card)
 * mostly leave the transaction empty rather than raise an error.
 */
#include "VURNAITreeNode.h"

#include "VURNAIAtomicExecutor.h"
#include "VURNAITimer.h"
#include "VURNGameSession.h"
#include "VURNMilitary.h"
#include "VURNPlayer.h"
#include "VURNPlayerImagePool.h"
#include "VURNTableCards.h"
#include "VURNTransaction.h"

#include <algorithm>
#include <vector>

namespace VURN {

namespace {

using Action = AI::TurnDescription;
using A = Atomic::AtomicType;

// End-of-turn variants, carried in the first value of END_TURN.
constexpr int kEndWithoutProduction = -999;
// Removes the marked workers and the marked cards but skips production and upkeep. The
// colonisation nodes end their lines with this value.
constexpr int kEndDisbandAndDiscard = -888;
// Removes the marked cards and, unlike the disbanding variant, still lets a happy civilisation
// produce.
constexpr int kEndDiscard = -777;

// The actions that take a card from the row, so the node needs a row of its own.
bool changesCardRow(int code) {
    // The answer depends on the code alone, before it is known whether the action's value names a
    // card, so a node may own a row that it never changes.
    switch (code) {
    case Action::TAKE_AND_PLAY_LEADER:
    case Action::TAKE_CARD:
    case Action::TAKE_CARD_2:
    case Action::TAKE_AND_PLAY_TECH:
    case Action::TAKE_AND_EXCHANGE_LEADER:
    case Action::TAKE_WONDER:
    case Action::USKAVEL_TAKE_CARD:
    case Action::TAKE_CARD_3:
    case Action::END_TURN:
        return true;
    default:
        return false;
    }
}

// The actions that change another seat's image; a technology changes every
// seat's only through the pact that shares science.
bool changesOtherSeats(int code, bool scientificCooperation) {
    // A true answer makes UpdateGameState copy every seat, not just the one the action names. An
    // action that writes to an opponent's image fetched with GetImageAt has to be listed here, or
    // it would write into the image shared with the parent.
    switch (code) {
    case Action::PLAY_AGGRESSION:
    case Action::FAIL_AGGRESSION:
    case Action::CONQUER_WITH_NOLVENNE:
    case Action::OFFER_PACT:
    case Action::CANCEL_PACT:
    case Action::RESOLVE_EVENT:
    case Action::BUILD_OPPONENTS_WONDER:
        return true;
    case Action::DO_REVOLUTION:
    case Action::WENNICK_DO_REVOLUTION:
    case Action::USKAVEL_PLAY_TECH:
    case Action::WENNICK_PLAY_TECH:
    case Action::PLAY_TECH:
        return scientificCooperation;
    default:
        return false;
    }
}

// Whether a decision still waiting after the action is turned into choices for the search. The
// range test takes in each code whose value lies between PLAY_AGGRESSION and RESOLVE_EVENT, so the
// order of that enumeration counts: an action inserted between the two joins the group.
bool leavesDecisionsPending(int code) {
    return code == Action::RESOLVE_INTERNATIONAL_AGREEMENT_DECISION || code == Action::PASS_POLITIC ||
           (code >= Action::PLAY_AGGRESSION && code <= Action::RESOLVE_EVENT);
}

// Takes the copy from the session's image pool when there is one and allocates it otherwise. The
// source must not be null, since the fallback dereferences it; GetOwnImage checks that before it
// calls.
Brask::Ptr<PlayerImage> copyOf(const PlayerImage* source) {
    GameSession* session = GetVURNGameSession();
    PlayerImagePool* pool = session ? session->GetPlayerImagePool() : nullptr;
    if (pool)
        return pool->GetPlayerImageCopy(source);
    return Brask::Ptr<PlayerImage>(new PlayerImage(*source));
}

// Adds an amount but stops at zero, so a loss cannot push a total below it: 3 and -5 give 0, 3 and
// 2 give 5.
int addFloored(int value, int amount) { return std::max(0, value + amount); }

// The types that addDefenderAnswer accepts as a unit to sacrifice.
bool isUnitType(int type) {
    return type == CivilConsts::TT_INFANTRY || type == CivilConsts::TT_CAVALRY || type == CivilConsts::TT_ARTILLERY ||
           type == CivilConsts::TT_AIR_FORCE;
}

} // namespace

// ---- the node's view ---------------------------------------------------------------

int AI::TreeNode::GetActingSeat() const { return player ? player->GetSeatIndex() : -1; }

// Copies on the first write: while the seat's bit is set in sharedSeats the image is the parent's,
// so it is replaced with a copy and the bit is cleared, and later calls return that same copy. A
// pointer into the image taken before the first call still refers to the old object and must be
// fetched again. Null for a seat out of range or without an image.
PlayerImage* AI::TreeNode::GetOwnImage(int seat) {
    if (seat < 0 || seat >= kSeats || !images[(size_t)seat])
        return nullptr;
    if (SharesImage(seat)) {
        AI::Timer::Start(AI::Timer::COPY_PLAYER_IMAGE);
        images[(size_t)seat] = copyOf(images[(size_t)seat].get());
        AI::Timer::Stop(AI::Timer::COPY_PLAYER_IMAGE);
        // Clears this seat's bit and leaves the others shared: mask 7 with seat 1 becomes 5.
        sharedSeats = (uint8_t)(sharedSeats & ~(1u << seat));
    }
    return images[(size_t)seat].get();
}

// The same copy on first write as for the images, with a plain flag because there is one row. Null
// when the node has no row.
CardRowImage* AI::TreeNode::GetOwnCardRow() {
    if (!cardRow)
        return nullptr;
    if (!ownsCardRow) {
        cardRow = new CardRowImage(cardRow);
        ownsCardRow = true;
    }
    return cardRow.get();
}

// Has to run before any GetOwnImage or GetOwnCardRow of the same update: it overwrites the images
// and the row and marks them as shared again, which would drop copies made earlier. Without parent
// images all seats are left empty.
void AI::TreeNode::ShareParentView(const Brask::Ptr<PlayerImage>* parentImages, Brask::Ptr<CardRowImage> parentCardRow,
                                   Brask::Ptr<PreparedEvents> parentEvents) {
    sharedSeats = 0;
    for (int seat = 0; seat < kSeats; ++seat) {
        images[(size_t)seat] = parentImages ? parentImages[seat] : nullptr;
        if (images[(size_t)seat])
            sharedSeats = (uint8_t)(sharedSeats | 1u << seat);
    }
    cardRow = std::move(parentCardRow);
    ownsCardRow = false;
    // No flag tells whether the events are shared, so whoever changes them must replace them
    // first, as UpdateGameState does for PREPARE_EVENT.
    preparedEvents = std::move(parentEvents);
}

// Runs the transaction against this node's view and leaves its atomics in place; a caller that
// reuses the transaction clears them itself. Null is ignored.
void AI::TreeNode::PerformTransaction(Brask::Ptr<Transaction> transaction, bool undo) {
    if (transaction)
        AIAtomicExecutor(*this).Perform(*transaction, undo);
}

// ---- pacts ---------------------------------------------------------------------------

void AI::TreeNode::CancelOwnedPact(Player* seat) {
    // Both sides are fetched with GetOwnImage because each of them loses its entry.
    PlayerImage* own = seat ? GetOwnImage(seat->GetSeatIndex()) : nullptr;
    ConcludedPact* pact = own ? own->GetOwnedPact() : nullptr;
    if (!pact)
        return;
    // The pact entry is shared by both sides: hold it while it leaves them.
    Brask::Ptr<ConcludedPact> held(pact);
    // The card and the other side are read before the removals, as both are reached through the
    // entry that is being taken out.
    Military* card = pact->military;
    Player* other = pact->GetOtherPlayer(seat);
    if (PlayerImage* otherImage = other ? GetOwnImage(other->GetSeatIndex()) : nullptr)
        otherImage->RemovePact(card);
    own->RemovePact(card);
}

// Enters the pact in both images with the same sides and the same owner. The checks come before
// the earlier pact is cancelled, so an offer that cannot be made costs the offerer nothing.
void AI::TreeNode::MakePact(Military* pact, Player* offerer, Player* partner, bool offererIsSideA) {
    PlayerImage* offererImage = offerer ? GetOwnImage(offerer->GetSeatIndex()) : nullptr;
    PlayerImage* partnerImage = partner ? GetOwnImage(partner->GetSeatIndex()) : nullptr;
    if (!pact || !offererImage || !partnerImage)
        return;
    // A player keeps one pact of his own: the earlier one ends.
    if (offererImage->OwnsAPact())
        CancelOwnedPact(offerer);
    // Side and ownership are separate: with offererIsSideA false the partner becomes side A, while
    // the offerer still owns the pact.
    Player* sideA = offererIsSideA ? offerer : partner;
    Player* sideB = offererIsSideA ? partner : offerer;
    offererImage->AddPact(pact, sideA, sideB, offerer);
    partnerImage->AddPact(pact, sideA, sideB, offerer);
}

// ---- simulation ----------------------------------------------------------------------

bool AI::TreeNode::ResolveEventImmidiately(Brask::Ptr<TreeNode> /*leaf*/) { return false; }

// A node without an acting image, a scratch transaction or a description stops after the view is
// set up and simulates nothing.
void AI::TreeNode::UpdateGameState(Brask::Ptr<PlayerImage>* parentImages, Brask::Ptr<CardRowImage> parentCardRow,
                                   Brask::Ptr<PreparedEvents> parentEvents, Transaction* scratch) {
    const int code = GetActionCode();
    const int seat = GetActingSeat();
    ShareParentView(parentImages, std::move(parentCardRow), std::move(parentEvents));
    if (changesCardRow(code))
        GetOwnCardRow();
    // Preparing an event writes to the future events, so the node gets its own, built from the
    // parent's or empty when the parent has none.
    if (code == TurnDescription::PREPARE_EVENT)
        preparedEvents = preparedEvents ? new PreparedEvents(preparedEvents) : new PreparedEvents();

    // Read from the shared image before any copying, because the answer decides which seats need a
    // copy.
    const PlayerImage* parentActing = GetImageAt(seat);
    const bool cooperation = parentActing && parentActing->HasPact("SCIENTIFIC_COOPERATION");
    const bool everySeat = changesOtherSeats(code, cooperation);
    for (int other = 0; other < kSeats; ++other)
        if (other == seat || everySeat)
            GetOwnImage(other);
    PlayerImage* acting = GetImageAt(seat);
    if (!acting || !scratch || !description)
        return;

    AI::Timer::Start(AI::Timer::CREATE_TRANSACTION);
    // False means that there is nothing left for the executor: the action has already been applied
    // to the copies, and the recount below is skipped too.
    const bool carryOut = simulateAction(*acting, *scratch);
    AI::Timer::Stop(AI::Timer::CREATE_TRANSACTION);
    if (carryOut) {
        AIAtomicExecutor(*this).Perform(*scratch, false);
        acting->RecountStats(false, false);
    }
    // The scratch transaction is the caller's, reused for every node.
    scratch->atomics.clear();
    // END_TURN is excluded by name, whatever its place in the enumeration.
    if (code == TurnDescription::END_TURN || !leavesDecisionsPending(code))
        return;
    // A decision the move left pending offers its choices to the search.
    if (!children.empty() || !acting->HasUnresolvedActions())
        return;
    // Asked after the changes were carried out, so it is the decision current now, not the one
    // that was current when the action began.
    UnresolvedAction* decision = acting->GetCurrentUnresolvedAction();
    if (!decision)
        return;
    // A decision without a target player falls back to its terrorism target; with neither, the
    // choices are created without an opponent's image.
    Player* target = decision->GetTargetPlayer() ? decision->GetTargetPlayer() : decision->GetCurrentTerrorismTarget();
    acting->CreateEventChoices(target ? GetImageAt(target->GetSeatIndex()) : nullptr, false);
}

// Builds the action's changes into the transaction, or applies the action
// to the copies at once; true when the transaction is to be carried out.
bool AI::TreeNode::simulateAction(PlayerImage& im, Transaction& t) {
    const int code = GetActionCode();
    const int a = description->GetValue1();
    const int b = description->GetValue2();
    const bool f = description->GetFlag();
    // Looked up for every action, although the two values mean something different to each. A case
    // either tests the pointer before it uses it or passes a null card on together with the index
    // -1.
    Civil* handA = im.GetCivilInHandAtIndex(a);
    Civil* handB = im.GetCivilInHandAtIndex(b);
    Military* militaryA = im.GetMilitaryInHandAtIndex(a);
    Civil* slotA = a >= 0 && a < PlayerImage::kSlotCount ? im.techSlots[(size_t)a].civil : nullptr;
    GameSession* session = GetVURNGameSession();

    switch (code) {
    case TurnDescription::RESOLVE_INTERNATIONAL_AGREEMENT_DECISION: {
        t.AddSimpleAction(A::AResolveUnresolvedAction);
        ++im.nextUnresolvedIndex;
        std::vector<EventChoice>& choices = im.GetEventChoices();
        // Value 1 picks the answer. An index outside the list counts as a refusal, just like a
        // choice that is not positive.
        if (a >= 0 && a < (int)choices.size() && choices[(size_t)a].IsPositive()) {
            im.useEventCivilActions = true;
            im.eventCivilActions = 5;
        } else if (session && session->AreEventsResolvedBeforePlayerTurn()) {
            // Declined before the turn: the politics of the turn follow at once.
            ExpandPoliticsChoices();
        }
        return true;
    }
    // Nothing is built for these, yet true still brings the recount of the acting image.
    // STEAL_BLUE_TECH does its work in a node type with an UpdateGameState of its own.
    case TurnDescription::PASS_POLITIC:
    case TurnDescription::TRY_AGGRESION:
    case TurnDescription::STEAL_BLUE_TECH:
        return true;
    // Both outcomes play the card against the seat in value 2. A success also resolves the
    // aggression, if the card is one; a failure may add what the defender spends on holding out.
    case TurnDescription::PLAY_AGGRESSION:
    case TurnDescription::FAIL_AGGRESSION: {
        PlayerImage* defender = GetImageAt(b);
        if (!militaryA || !defender || defender == &im)
            return true;
        im.AggressionOrWarPlayingTransactionPI(&t, militaryA, a, defender->GetPlayer(), nullptr, false);
        if (code == TurnDescription::PLAY_AGGRESSION && militaryA->IsAggression())
            im.ResolveAggressionTransaction(&t, militaryA, defender, false,
                                            im.GetStrengthForAttackOnPlayer(defender, nullptr), false);
        markSecondPolitics(im);
        // At difficulty 0, or without an owner, the attack fails without costing the defender
        // anything.
        if (code == TurnDescription::FAIL_AGGRESSION && owner && owner->GetDifficulty() >= 1)
            addDefenderAnswer(im, *defender, t);
        return true;
    }
    case TurnDescription::SACRIFICE_DEMARION:
        im.UseDemarionTransactionPI(&t, false);
        return true;
    case TurnDescription::COLONIZE:
        if (militaryA)
            im.ColonizeWithFarnwickOrSuezTransactionPI(&t, militaryA, a, true, false);
        return true;
    case TurnDescription::CONQUER_WITH_NOLVENNE:
        im.UseNolvenneTransactionPI(&t, false);
        return true;
    case TurnDescription::VITRAMOND_OLYMPICS:
        im.UseVitramondTransactionPI(&t, false);
        return true;
    // Treats the offer as accepted at once. Value 2 is the partner's seat and the flag makes the
    // acting player side A. MakePact changes the copies itself, hence false.
    case TurnDescription::OFFER_PACT: {
        PlayerImage* partner = GetImageAt(b);
        if (partner)
            MakePact(militaryA, player, partner->GetPlayer(), f);
        return false;
    }
    // Value 1 is an index into the acting image's own list, but the pact is cancelled through its
    // owner, who may be the other side.
    case TurnDescription::CANCEL_PACT:
        if (a >= 0 && a < (int)im.pacts.size() && im.pacts[(size_t)a])
            CancelOwnedPact(im.pacts[(size_t)a]->owner.get());
        return false;
    case TurnDescription::PREPARE_EVENT:
        prepareEvent(im, a);
        return false;
    case TurnDescription::RESOLVE_EVENT: {
        UnresolvedAction* decision = im.GetCurrentUnresolvedAction();
        if (!decision) {
            // Choices nobody waits for: answered, they are gone.
            im.GetEventChoices().clear();
            return true;
        }
        // Held: the decision leaves the queue when the changes are carried out.
        Brask::Ptr<UnresolvedAction> held(decision);
        im.ResolveEventChoiceTransaction(&t, decision, a, false);
        // Asked after the choice was turned into changes. A decision with further steps stays
        // current and moves on by one; otherwise it is resolved and the index goes past it.
        if (decision->HasMoreSteps()) {
            t.AddSimpleAction(A::ANextStepUnresolvedAction);
        } else {
            t.AddSimpleAction(A::AResolveUnresolvedAction);
            ++im.nextUnresolvedIndex;
        }
        return true;
    }
    case TurnDescription::TAKE_AND_PLAY_LEADER:
    case TurnDescription::TAKE_CARD:
    case TurnDescription::TAKE_CARD_2:
    case TurnDescription::TAKE_AND_PLAY_TECH:
    case TurnDescription::TAKE_AND_EXCHANGE_LEADER:
    case TurnDescription::TAKE_WONDER:
    case TurnDescription::TAKE_CARD_3:
    case TurnDescription::USKAVEL_TAKE_CARD:
        // Value 1 is a place in the card row. A place that is not valid or holds no card adds
        // nothing to the transaction.
        if (Civil* card = cardRow && CardRow::validIndex(a) ? cardRow->GetCivil(a) : nullptr)
            im.CardTakingTransactionPI(&t, card, a, code == TurnDescription::USKAVEL_TAKE_CARD, false);
        return true;
    case TurnDescription::PLAY_LEADER:
    case TurnDescription::EXCHANGE_LEADER: {
        Civil* wonder = nullptr;
        // Value 2 names a finished wonder only while this leader is in play; otherwise the new
        // leader is played without one.
        if (b >= 0 && b < (int)im.finishedWonders.size() && im.HasALeader("PANDRO"))
            wonder = im.finishedWonders[(size_t)b];
        if (handA)
            im.LeaderPlayingTransactionPI(&t, handA, wonder, false, false);
        return true;
    }
    case TurnDescription::DO_REVOLUTION:
    case TurnDescription::USKAVEL_PLAY_TECH:
    case TurnDescription::PLAY_TECH:
        // Value 2 may name a second card from the hand. Without it the index is passed as -1, so
        // that card and index agree.
        if (handA)
            im.TechPlayingTransactionPI(&t, handA, code == TurnDescription::DO_REVOLUTION, handB, handB ? b : -1,
                                        code == TurnDescription::USKAVEL_PLAY_TECH, false);
        return true;
    case TurnDescription::WENNICK_DO_REVOLUTION:
    case TurnDescription::WENNICK_PLAY_TECH:
        if (handA)
            im.TechPlayWennickTransactionPI(&t, handA, code == TurnDescription::WENNICK_DO_REVOLUTION, handB,
                                            handB ? b : -1, false);
        return true;
    case TurnDescription::USE_HALDECK:
        im.HaldeckTransactionPI(&t, a, false);
        return true;
    // The values change roles here: value 2 is the card in the hand and value 1 is handed on as
    // its last argument.
    case TurnDescription::PLAY_BOOSTER_CARD:
        if (handB)
            im.InstantActionCardTransactionPI(&t, handB, b, false, a);
        return true;
    case TurnDescription::BUILD_WONDER:
    case TurnDescription::BUILD_WONDER_2:
        if (im.wonderUnderConstruction && a > 0)
            im.WonderBuildingTransactionPI(&t, a, handB, handB ? b : -1, false, f, nullptr);
        return true;
    case TurnDescription::SPEND_LOUVRE_TOKEN:
        im.UseLouvreTransaction(&t, false);
        return true;
    // Value 1 is the seat whose wonder is built. The acting seat itself, or a seat with no wonder
    // under construction, adds nothing. Inside this block owner is that seat's image and hides the
    // member of the same name.
    case TurnDescription::BUILD_OPPONENTS_WONDER: {
        PlayerImage* owner = GetImageAt(a);
        if (owner && owner != &im && owner->wonderUnderConstruction)
            im.WonderBuildingTransactionPI(&t, 1, nullptr, -1, false, false, owner->GetPlayer());
        return true;
    }
    case TurnDescription::MOLVEDARI_BUILD:
        if (slotA)
            im.MolvedariTransactionPI(&t, slotA, false, f);
        return true;
    case TurnDescription::RAISE_POPULATION:
        im.PopulationIncreasingTransactionPI(&t, handB, handB ? b : -1, false, f);
        return true;
    case TurnDescription::RAISE_POPULATION_LINER:
        im.LinerTransactionPI(&t, false);
        return true;
    case TurnDescription::DESTROY:
    case TurnDescription::REBUILD:
        if (slotA)
            im.DestroyingTransactionPI(&t, slotA, false);
        return true;
    case TurnDescription::USKAVEL_UPGRADE:
    case TurnDescription::UPGRADE:
        simulateUpgrade(im, t, a, handB, b, code == TurnDescription::USKAVEL_UPGRADE, f);
        return true;
    case TurnDescription::USKAVEL_BUILD:
    case TurnDescription::BUILD:
        if (slotA) {
            im.BuildingTransactionPI(&t, slotA, handB, handB ? b : -1, code == TurnDescription::USKAVEL_BUILD, false,
                                     f);
            // Written straight to the copy rather than added to the transaction as an atomic.
            im.techSlots[(size_t)a].secondFlag = true;
        }
        return true;
    case TurnDescription::PLAY_TACTIC:
        if (militaryA)
            im.TacticPlayingTransactionPI(&t, militaryA, a, false);
        return true;
    case TurnDescription::ADOPT_TACTIC: {
        // The tactics on the table are not part of the node's view; they are read from TableCards,
        // and only while there is a session.
        Military* tactic = session ? TableCards::CommonTactic(a).military : nullptr;
        if (tactic)
            im.TacticChangingTransactionPI(&t, tactic, b == 1, false);
        return true;
    }
    // Value 1 is the strength lent, 1 to 3 as the colonisation nodes offer it. Only the price is
    // paid here; the colonisation node lowers the strength it needs by itself.
    case TurnDescription::USE_KORDANNE:
        im.AddPayingRes(&t, PlayerImage::GetKordaneColonisationBonusCost(a), false);
        return true;
    // Only marks one more worker. The disbanding end of turn reads the marks: two of these on an
    // unmarked slot leave 2 there and later take 2 workers away.
    case TurnDescription::DESTROY_2:
        if (a >= 0 && a < PlayerImage::kSlotCount)
            ++im.techSlots[(size_t)a].markedWorkers;
        return true;
    // Marks the card and leaves it in the hand, so the indices held by later discards of the same
    // line stay valid.
    case TurnDescription::DISCARD:
        if (a >= 0 && a < (int)im.militaryHand.size())
            im.militaryHand[(size_t)a].used = true;
        return true;
    case TurnDescription::END_TURN:
        return simulateEndOfTurn(im, t, a);
    default:
        return true;
    }
}

void AI::TreeNode::simulateUpgrade(PlayerImage& im, Transaction& t, int a, Civil* actionCard, int actionIndex,
                                   bool uskavel, bool tradeRoutes) {
    // Value 1 packs the target slot and the age of the source: target * 3 + age.
    const int targetSlot = a / 3;
    // The sign is tested on the packed value itself, because division rounds towards zero: -1 / 3
    // is 0, which would pass as a slot, while -1 % 3 is -1, an index before the array.
    if (a < 0 || targetSlot >= PlayerImage::kSlotCount)
        return;
    // Packed value 14 gives slot 4 and age 2: the card in slot 4 is the target, and the age 2 card
    // among its corresponding slots is the source.
    Civil* target = im.techSlots[(size_t)targetSlot].civil;
    TechSlot* lines = target ? im.GetCorrespondingSlots(target) : nullptr;
    Civil* source = lines ? lines[a % 3].civil : nullptr;
    if (!source)
        return;
    im.UpgradingTransactionPI(&t, source, target, actionCard, actionCard ? actionIndex : -1, uskavel, false,
                              tradeRoutes);
    im.techSlots[(size_t)targetSlot].secondFlag = true;
}

// Playing an aggression or a politics card in the second politics phase
// uses up the ability that allows that phase.
void AI::TreeNode::markSecondPolitics(PlayerImage& im) {
    GameSession* session = GetVURNGameSession();
    if (session && session->IsSecondPoliticsPhase())
        im.quarvinUsed = true;
}

// Changes the copies directly, so its case returns false and no recount follows. It relies on
// UpdateGameState having given the node its own prepared events.
void AI::TreeNode::prepareEvent(PlayerImage& im, int index) {
    Military* card = im.GetMilitaryInHandAtIndex(index);
    if (!card || !preparedEvents)
        return;
    preparedEvents->GetFutureEvents()[card] = 1.0f;
    preparedEvents->SetFutureCount(preparedEvents->GetFutureCount() + 1);
    // The same floor as addFloored, applied before the addition: from -4 the larger of -4 and -1
    // is -1, and adding 1 gives 0.
    if (im.HasALeader("VORPELIUS"))
        im.sciencePoints = std::max(im.sciencePoints, -1) + 1;
    if (im.HasALeader("KALVIRANDUS"))
        im.culturePoints = addFloored(im.culturePoints, im.leader->GetGenericEffect(0));
    if (im.HasALeader("BRISANDE"))
        im.culturePoints = std::max(im.culturePoints, -2) + 2;
    GameSession* session = GetVURNGameSession();
    // The reward is the card's age, multiplied when the session sets the flag: age 2 with a
    // multiplier of 3 gives 6 culture.
    int reward = card->GetAge();
    if (session && session->HasFlag("eventRewardMultiplier"))
        reward *= session->GetFlagIntValue("eventRewardMultiplier");
    im.culturePoints = addFloored(im.culturePoints, reward);
    // The card leaves the hand after its age has been read for the reward.
    im.RemoveMilFromHand(index);
    markSecondPolitics(im);
}

// The defender's cheapest answer to a failed aggression: the defence cards
// that close the gap (all of them when its hand was seen, else the first
// cards it holds) and, when the gap stays, the unit its castle sacrifices.
void AI::TreeNode::addDefenderAnswer(PlayerImage& im, PlayerImage& defender, Transaction& t) {
    // What the defence still lacks: an attack of 12 against a defence of 9 leaves 3, and the
    // answer is complete at zero or below.
    int gap = im.GetStrengthForAttackOnPlayer(&defender, nullptr) -
              defender.GetStrengthForDefenseAgainstPlayer(&im, false);
    // What is added from here on concerns the defender, until ResetTargetPlayer at the end. An
    // early return in between would leave the target set.
    t.SetTargetPlayer(defender.GetPlayer());
    int limit = defender.GetDefenseCardLimit();
    const int held = (int)defender.militaryHand.size();
    bool sacrifice = true;
    if (defender.GetPlayer() && im.GetLastPlViewedWithZorrick() == defender.GetPlayer()) {
        std::vector<int> chosen;
        // Bonus cards go first because each closes twice its age: a gap of 5 falls to 1 with a
        // card of age 2 and to -1 with one of age 1.
        for (int i = held - 1; i >= 0 && gap >= 1 && limit > 0; --i) {
            Military* card = defender.militaryHand[(size_t)i].military;
            if (card && card->GetType() == Military::MCT_BONUS) {
                chosen.push_back(i);
                gap -= 2 * card->GetAge();
                --limit;
            }
        }
        // The remaining cards close one point each and share the same limit, so they only fill
        // what the bonus cards left open.
        for (int i = held - 1; i >= 0 && gap >= 1 && limit > 0; --i) {
            Military* card = defender.militaryHand[(size_t)i].military;
            if (card && card->GetType() != Military::MCT_BONUS) {
                chosen.push_back(i);
                gap -= 1;
                --limit;
            }
        }
        // Discarded from the highest index down, so that removing one card does not move those
        // still to go: 4, 1 and 3 leave as 4, 3, 1.
        std::sort(chosen.begin(), chosen.end());
        for (auto it = chosen.rbegin(); it != chosen.rend(); ++it)
            t.AddDiscardMilitaryCard(defender.militaryHand[(size_t)*it].military, *it, false);
    } else {
        // With the hand unseen, the cards are not picked by quality: a limit of 2 and 5 cards held
        // gives indices 1 and 0. Each counts for its age here, not for twice its age.
        for (int i = std::min(limit, held) - 1; i >= 0; --i) {
            Military* card = defender.militaryHand[(size_t)i].military;
            t.AddDiscardMilitaryCard(card, i, false);
            gap -= card ? card->GetAge() : 0;
            if (gap <= 0) {
                sacrifice = false;
                break;
            }
        }
    }
    if (sacrifice && gap >= 1 && defender.GetMaxStrengthBonusForHimejiCastle(false) >= 1) {
        const int bonus = defender.GetHimejiBonusStrengthForSacrificing(false);
        Civil* unit = nullptr;
        int best = 1000;
        for (const TechSlot& slot : defender.techSlots) {
            if (!slot.civil || !slot.developed || slot.workers < 1 || !isUnitType(slot.civil->GetTechType()))
                continue;
            // How far unit and bonus overshoot the gap. A shortfall becomes 100 plus the amount
            // missing, so a close fit beats a unit that is too weak. With bonus 2 and gap 4,
            // strength 3 gives 1, strength 5 gives 3 and strength 1 gives 101, so the first is
            // taken. On a tie the earlier slot stays.
            int d = slot.civil->GetStrength() + bonus - gap;
            if (d < 0)
                d = 100 - d;
            if (d < best) {
                best = d;
                unit = slot.civil;
            }
        }
        if (unit)
            defender.SacrificeUnitInAggressionTransactionPI(&t, unit, false, false);
    }
    // Pairs with SetTargetPlayer above; the caller's transaction goes on for the acting player.
    t.ResetTargetPlayer();
}

// The end of the turn: marked workers disbanded and marked cards discarded
// when the variant asks, the end-of-turn leader's choice, production and
// upkeep when the civilisation is happy, then every image recounts.
bool AI::TreeNode::simulateEndOfTurn(PlayerImage& im, Transaction& t, int variant) {
    if (variant == kEndDisbandAndDiscard) {
        for (const TechSlot& slot : im.techSlots) {
            // Read as a signed byte, so a stored 255 counts as -1 and is skipped.
            const int marked = (int8_t)slot.markedWorkers;
            if (marked >= 1 && slot.civil) {
                // The workers leave both the card and the population, by the same number.
                t.AddChangeCardYellowTokens(slot.civil, -marked);
                t.AddChangePopulation(-marked);
            }
        }
    }
    if (variant == kEndDiscard || variant == kEndDisbandAndDiscard) {
        std::vector<int> marked;
        for (int i = 0; i < (int)im.militaryHand.size(); ++i)
            if (im.militaryHand[(size_t)i].used)
                marked.push_back(i);
        if (!marked.empty())
            im.DiscardMilitaryTransactionPI(&t, marked, false, false);
    }
    if (im.HasALeader("ULMARID") && variant >= 0 && variant <= 2) {
        im.UlmaridTransactionPI(&t, variant, false);
        // Carried out at once so that production below already sees the leader's effect, then
        // cleared so that it is not applied a second time. Variants 0 to 2 are the leader's
        // choices; the special endings are negative and never reach this.
        AIAtomicExecutor(*this).Perform(t, false);
        t.atomics.clear();
    }
    if (im.IsHappy() && variant != kEndWithoutProduction && variant != kEndDisbandAndDiscard) {
        im.sciencePoints = addFloored(im.sciencePoints, im.scienceRating);
        im.culturePoints = addFloored(im.culturePoints, im.cultureRating);
        im.DoCorruption();
        im.DoHarvest();
        im.DoConsumption();
        im.DoProduction();
    }
    im.ResetExtraMilitaryActions();
    // Unspent military resources end with the turn, even when production was skipped.
    im.militaryResources = 0;
    // Shared images included: a recount changes no rule, only derived values.
    for (const Brask::Ptr<PlayerImage>& image : images)
        if (image)
            image->RecountStats(true, false);
    // True for the variants whose removals wait in the transaction. UpdateGameState then carries
    // them out and recounts the acting image once more, without the removed workers and cards.
    return variant == kEndDiscard || variant == kEndDisbandAndDiscard;
}

} // namespace VURN
