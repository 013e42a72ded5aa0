/*
 * Replays a transaction's changes on the player images of a search node, so that the search can
 * look at the resulting position. Perform walks the list, keeps track of the image that target
 * switches select, and hands the other changes to DoAtomicAction. Civil cards played or discarded
 * from the acting hand are first noted in marks and addedAndPlayed, then leave together at the
 * end, which keeps the transaction's hand indices meaningful throughout. A change that does not
 * fit the position goes to fault and is skipped, while the rest of the transaction goes on.
 */
#include "VURNAIAtomicExecutor.h"

#include "VURNAITimer.h"
#include "VURNAITreeNode.h"
#include "VURNCardRow.h"
#include "VURNImageAtomicExecutor.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNTransaction.h"
#include "s3eDebug.h"

#include <algorithm>
#include <functional>

namespace VURN {

namespace {

using A = Atomic::AtomicType;

// Building costs at or above this mean "cannot be built" and never count as cheapest.
constexpr int kNoCost = 999;
// Faults traced per process; the rest are only counted.
constexpr int kTracedFaults = 20;

// Science and culture cannot fall below zero here: 3 points and a change of -5 leave 0, not -2.
int32_t addFloored(int32_t value, int32_t amount) { return std::max<int32_t>(0, value + amount); }

bool validMilitaryIndex(const PlayerImage& im, int index) {
    return index >= 0 && index < (int)im.militaryHand.size();
}

bool validCivilIndex(const PlayerImage& im, int index) { return index >= 0 && index < (int)im.civilHand.size(); }

} // namespace

// ---- walking a transaction -----------------------------------------------------------

void AIAtomicExecutor::Perform(Transaction& transaction, bool undo) {
    // Asks for the node's own copy before anything is changed, because the marks and the later
    // removals work on this image. Leaving before the timer starts keeps Start and Stop paired.
    acting = node.GetOwnImage(node.GetActingSeat());
    if (!acting)
        return;
    AI::Timer::Start(AI::Timer::PERFORM_TRANSACTION);
    // Sized from the hand before the first change, so an index at or beyond this size must belong
    // to a card the transaction itself added.
    marks.assign(acting->civilHand.size(), false);
    addedAndPlayed.clear();
    PlayerImage* target = acting;
    for (const Brask::Ptr<Atomic>& atomic : transaction.atomics) {
        if (atomic->type == A::AResetTargetPlayer) {
            target = acting;
        } else if (atomic->type == A::ASetTargetPlayer) {
            // A failed lookup leaves target null, and the changes that follow are passed over
            // until another switch finds an image.
            target = ownImageOfPlayer(atomic->value1);
            // The changes aimed at a seat the node has no image of are left out.
            if (!target)
                fault(*atomic, "the target player is not in the game");
        } else if (target) {
            DoAtomicAction(*atomic, *target, undo);
        }
    }
    // Has to wait until the loop is over: removing a card earlier would shift the indices that
    // later changes still use.
    removeMarked();
    AI::Timer::Stop(AI::Timer::PERFORM_TRANSACTION);
}

// Validity is tested against the hand as it is now, which may have grown. With 5 cards at the
// start, index 2 sets a flag, while index 5, a card taken a moment ago, goes into addedAndPlayed.
// Marking a card twice still removes it once.
bool AIAtomicExecutor::markForRemoval(PlayerImage& target, int index) {
    // The marks stand for the acting hand; a card of another seat's hand is never played here.
    if (&target != acting || !validCivilIndex(target, index))
        return false;
    if (index < (int)marks.size())
        marks[(size_t)index] = true;
    else if (std::find(addedAndPlayed.begin(), addedAndPlayed.end(), index) == addedAndPlayed.end())
        addedAndPlayed.push_back(index);
    return true;
}

void AIAtomicExecutor::removeMarked() {
    // Highest index first, so the lower ones keep pointing at their cards;
    // the cards added by the transaction lie above the marked ones.
    std::sort(addedAndPlayed.begin(), addedAndPlayed.end(), std::greater<int>());
    // With flags on 1 and 3 and added cards 5 and 6, the cards leave in the order 6, 5, 3, 1.
    for (const int index : addedAndPlayed)
        acting->RemoveCivilFromHand(index);
    // The test comes before the decrement, so the unsigned counter visits size - 1 down to 0 and
    // an empty list is never entered.
    for (size_t i = marks.size(); i-- > 0;)
        if (marks[i])
            acting->RemoveCivilFromHand((int)i);
    marks.clear();
    addedAndPlayed.clear();
}

// The worker returns to freeWorkers, so the player's number of people stays the same; only the
// place of work is lost.
bool AIAtomicExecutor::TakeWorkerFromCheapestBuilding(PlayerImage& image) {
    TechSlot* cheapest = nullptr;
    int lowest = kNoCost;
    for (TechSlot& slot : image.techSlots) {
        if (!slot.civil || !slot.developed || slot.workers < 1)
            continue;
        const int cost = image.GetBuildingCost(slot.civil);
        // Starting from kNoCost with a strict comparison rules out slots costing 999 or more and
        // keeps the earlier slot on a tie.
        if (cost < lowest) {
            lowest = cost;
            cheapest = &slot;
        }
    }
    if (!cheapest)
        return false;
    cheapest->workers = (int8_t)(cheapest->workers - 1);
    ++image.freeWorkers;
    return true;
}

// ---- the node's images -----------------------------------------------------------------

int AIAtomicExecutor::seatOfPlayer(int32_t playerId) const {
    for (int seat = 0; seat < AI::TreeNode::kSeats; ++seat) {
        const PlayerImage* image = node.GetImageAt(seat);
        if (image && image->GetPlayer() && (int32_t)image->GetPlayer()->GetID() == playerId)
            return seat;
    }
    return -1;
}

// Use this one whenever the image will be written, since writing to an image shared with the
// parent node would change the parent's position too.
PlayerImage* AIAtomicExecutor::ownImageOfPlayer(int32_t playerId) {
    const int seat = seatOfPlayer(playerId);
    return seat >= 0 ? node.GetOwnImage(seat) : nullptr;
}

// The result may still be shared with the parent node, so callers must not change it.
PlayerImage* AIAtomicExecutor::readImageOfPlayer(int32_t playerId) const {
    const int seat = seatOfPlayer(playerId);
    return seat >= 0 ? node.GetImageAt(seat) : nullptr;
}

// Compares addresses, not players: an image counts as acting only if it is the very object the
// node now holds at the acting seat.
bool AIAtomicExecutor::isActing(const PlayerImage& image) const {
    return &image == node.GetImageAt(node.GetActingSeat());
}

// Call it after the action has been queued. An action waiting behind another gets no choices yet,
// because they would belong to a decision that is not due.
void AIAtomicExecutor::offerChoicesWhenCurrent(PlayerImage& image, UnresolvedAction* action, PlayerImage* other) {
    if (action && image.GetCurrentUnresolvedAction() == action)
        image.CreateEventChoices(other, false);
}

// A search tries moves on positions the live game never reaches: a change
// that does not fit them is no fault of the game, so it is only traced.
void AIAtomicExecutor::fault(const Atomic& atomic, const char* message) {
    // The trace limit is shared by all executors in the process, whereas faults counts for this
    // executor alone.
    static int traced = 0;
    ++faults;
    if (traced < kTracedFaults) {
        ++traced;
        IwTrace(GAME, ("AI simulation left change %d out: %s", (int)atomic.type, message));
    }
}

// ---- one change ------------------------------------------------------------------------

// Decisions (63, 64, 65): queued with their choices at the opponent's own
// seat; at another seat a worker leaves the cheapest occupied building.
void AIAtomicExecutor::createDecision(Atomic& a, PlayerImage& target) {
    // Returns before the decision type is checked, so any decision aimed at another seat costs
    // that seat a worker, whatever its type.
    if (!isActing(target)) {
        TakeWorkerFromCheapestBuilding(target);
        return;
    }
    // The range is checked before the cast, so no value outside the enumeration reaches the
    // action.
    if (a.value1 < 0 || a.value1 >= UnresolvedAction::kTypeCount)
        return fault(a, "bad decision type");
    const auto kind = (UnresolvedAction::Type)a.value1;
    const bool asNext = a.type == A::ACreateUnresolvedActionAsNext;
    // The second number of an as-next decision is always 0, never a player
    // id (its builder has no other party): read as an id it would make the
    // first seat a party to the opponent's own decision.
    Brask::Ptr<UnresolvedAction> action;
    PlayerImage* other = nullptr;
    if (asNext) {
        action = new UnresolvedAction(kind, a.military, node.GetPlayer(), nullptr, 0);
    } else if (a.value2 < 0) {
        action = new UnresolvedAction(kind, a.military);
    } else {
        // A decision for both parties is also queued on the other image, which therefore must be
        // the node's own; otherwise the other player is only looked up.
        other = a.type == A::ACreateUnresolvedActionBoth ? ownImageOfPlayer(a.value2) : readImageOfPlayer(a.value2);
        if (!other)
            return fault(a, "bad player");
        action = new UnresolvedAction(kind, a.military, node.GetPlayer(), other->GetPlayer(), 0);
        // When the other party is the target itself, the queueing below already covers it, and a
        // second entry would ask the same decision twice.
        if (a.type == A::ACreateUnresolvedActionBoth && other != &target)
            other->AddUnresolvedAction(action.get());
    }
    if (asNext)
        target.AddUnresolvedActionAfterCurrentlyResolved(action.get());
    else
        target.AddUnresolvedAction(action.get());
    offerChoicesWhenCurrent(target, action.get(), other);
}

// value1 is an amount, a hand index, an age or a player id depending on the type, so each case
// checks it in its own way before use.
void AIAtomicExecutor::DoAtomicAction(Atomic& a, PlayerImage& im, bool undo) {
    const int32_t n = a.value1;
    switch (a.type) {
    case A::ATakeCard:
    case A::AStartWonder:
        if (!CardRow::validIndex(n) || !a.civil)
            return fault(a, "no card or no card-row slot");
        // The card row is copied only after the checks have passed, so a rejected change costs no
        // copy.
        if (CardRowImage* row = node.GetOwnCardRow())
            row->TakeCivil(n);
        if (a.type == A::ATakeCard)
            im.AddCivilToHand(a.civil, true, -1);
        else
            im.StartBuildingWonder(a.civil);
        return;
    case A::APlayActionCard: {
        const bool newlyTaken = validCivilIndex(im, n) && im.civilHand[(size_t)n]->newlyTaken;
        if (!markForRemoval(im, n))
            return fault(a, "bad hand index");
        if (im.HasWorkingSilkRoad())
            im.silkRoadUsed = true;
        if (newlyTaken)
            im.newActionCardPlayed = true;
        return;
    }
    case A::APlayLeader: {
        Civil* card = im.GetCivilInHandAtIndex(n);
        if (!card || !markForRemoval(im, n))
            return fault(a, "bad hand index");
        im.PlayLeader(card);
        return;
    }
    case A::ARemoveLeaderFromPlay:
        im.RemoveLeader();
        return;
    case A::APlayTech:
        // The result is ignored on purpose of the flow: a technology that is not in the hand is
        // still developed, and there is simply no card to remove.
        markForRemoval(im, im.GetCivilInHandIndex(a.civil));
        im.DevelopTech(a.civil);
        return;
    case A::AStealTech: {
        PlayerImage* victim = ownImageOfPlayer(n);
        if (!victim || victim == &im)
            return fault(a, "bad player");
        // Both images change, so the victim's was fetched through ownImageOfPlayer; stealing from
        // oneself was turned away above.
        victim->RemoveTech(a.civil);
        im.DevelopTech(a.civil);
        return;
    }
    case A::APlayTactic:
    case A::APlaySharedTactic:
    case A::ADiscardMilitaryCard:
    case A::APlayWar:
        if (!validMilitaryIndex(im, n))
            return fault(a, "bad military hand index");
        // Military cards leave at once, unlike civil ones, so a later military index in the same
        // transaction refers to the hand already shortened.
        im.RemoveMilFromHand(n);
        return;
    case A::AChangePopulation:
        // People move between two pools: n = 1 takes one from the yellow bank and adds a free
        // worker, and a negative n moves them back.
        im.yellowBank -= n;
        im.freeWorkers += n;
        return;
    case A::AWonderBuild:
        im.BuildWonderPhases(n);
        return;
    case A::AFinishWonder:
        im.FinishWonder();
        return;
    case A::ADestroyUnfinishedWonder:
        // The tokens lying on the built stages go back to the bank first, as the count is cleared
        // two lines below.
        im.blueBank += im.wonderStagesBuilt;
        im.wonderUnderConstruction = nullptr;
        im.wonderStagesBuilt = 0;
        return;
    case A::AChangeBlueTokensFarm:
    case A::AChangeBlueTokensMine:
    case A::AChangeBlueTokensLab:
        if (n < 0 || n >= PlayerImage::kAges)
            return fault(a, "bad age");
        // value1 is the age and value2 the number of tokens. A value2 of 2 puts two tokens on the
        // card and takes two from the bank.
        im.GetSlot(ImageAtomicExecutor::BlueTokenSlotType(a.type), n).blueTokens += (int8_t)a.value2;
        im.blueBank -= a.value2;
        return;
    case A::AChangeCardYellowTokens: {
        TechSlot* slot = im.GetCorrespondingSlot(a.civil);
        if (!slot)
            return fault(a, "the card has no slot");
        // With n = 1 a free worker moves onto the card, and with n = -1 one comes back.
        slot->workers = (int8_t)(slot->GetNPeople(UCM_ALL) + n);
        im.freeWorkers -= n;
        return;
    }
    case A::AChangeScience:
        im.sciencePoints = addFloored(im.sciencePoints, n);
        return;
    case A::AChangeCulture:
        im.culturePoints = addFloored(im.culturePoints, n);
        return;
    case A::ASpendCivilActions:
        // Undo turns the sign round, so a trial payment of 2 actions becomes -2 and is given back.
        ImageAtomicExecutor::SpendActions(im, undo ? -n : n, false);
        return;
    case A::ASpendMilitaryActions:
        ImageAtomicExecutor::SpendActions(im, undo ? -n : n, true);
        return;
    case A::AChangeCivilActionsTotal:
        im.ChangeCivilActionsTotal(n);
        return;
    case A::AChangeMilitaryActionsTotal:
        im.ChangeMilitaryActionsTotal(n);
        return;
    case A::AChangeBlueTokensTotal:
        im.blueBank += n;
        return;
    case A::ADiscardCivilCard:
        if (!markForRemoval(im, n))
            fault(a, "bad hand index");
        return;
    case A::ALeaderTaken:
        im.SetLeaderTakenAtAge(a.civil, true);
        return;
    case A::AUsedSelivorus:
        im.selivorusUsed = !undo;
        return;
    case A::AUsedHaldeck:
        im.haldeckUsed = n;
        return;
    case A::AUsedLouvreTokens:
        im.DoUseLouvre();
        return;
    case A::AAdoptTactic:
        im.PlayTactic(a.military, a.value2 == 1);
        im.tacticAdopted = true;
        return;
    case A::ASetUlmaridMode:
        im.ulmaridMode = n;
        return;
    case A::ACountPlayedTech:
        ++im.techsPlayedThisTurn;
        return;
    case A::APandroizeWonder:
        im.pandroizedWonder = a.civil;
        return;
    case A::AImproveTactic:
        im.tacticImproved = true;
        return;
    case A::APlayColonyFromHand:
        if (!validMilitaryIndex(im, n))
            return fault(a, "bad military hand index");
        im.RemoveMilFromHand(n);
        im.AddColony(a.military, -1);
        return;
    case A::ADestroyColony:
        if (n < 0 || n >= (int)im.colonies.size())
            return fault(a, "bad colony index");
        im.RemoveColony(n);
        return;
    case A::AAnnexColony: {
        PlayerImage* victim = ownImageOfPlayer(a.value2);
        if (!victim || victim == &im || n < 0 || n >= (int)victim->colonies.size())
            return fault(a, "bad player or colony index");
        // The colony is added before it is removed from the victim, because its entry at index n
        // is gone afterwards.
        im.AddColony(victim->colonies[(size_t)n], -1);
        victim->RemoveColony(n);
        return;
    }
    case A::ARavageWonder:
        // Without a ravaged counterpart for this wonder, the original stays in place.
        if (Civil* ravaged = ImageAtomicExecutor::RavagedWonder(a.civil))
            im.ReplaceWonder(a.civil, ravaged);
        return;
    case A::ACreateUnresolvedAction:
    case A::ACreateUnresolvedActionBoth:
    case A::ACreateUnresolvedActionAsNext:
        createDecision(a, im);
        return;
    case A::ACreateAggressionLootUnresolvedAction: {
        PlayerImage* defender = readImageOfPlayer(n);
        if (!defender)
            return fault(a, "bad player");
        Brask::Ptr<UnresolvedAction> action(new UnresolvedAction(UnresolvedAction::AggressionLoot, a.military,
                                                                 node.GetPlayer(), defender->GetPlayer(), a.value2));
        im.AddUnresolvedAction(action.get());
        offerChoicesWhenCurrent(im, action.get(), defender);
        return;
    }
    case A::ACreateShortageUnresolvedAction: {
        Brask::Ptr<UnresolvedAction> action(new UnresolvedAction(a.military, n, a.value2));
        im.AddUnresolvedAction(action.get());
        offerChoicesWhenCurrent(im, action.get(), nullptr);
        return;
    }
    case A::AResolveUnresolvedAction:
        im.RemoveUnresolvedAction(im.GetCurrentUnresolvedAction());
        // The index moves back together with the shortened queue but stops at zero; the choices of
        // the resolved decision are then cleared.
        if (im.nextUnresolvedIndex >= 1)
            --im.nextUnresolvedIndex;
        im.ClearEventChoices();
        return;
    case A::AResolveWar:
        im.RemoveUnresolvedAction(im.GetNextWarToBeResolved());
        return;
    case A::ANextStepUnresolvedAction:
        if (UnresolvedAction* current = im.GetCurrentUnresolvedAction())
            current->NextStep();
        return;
    case A::ACancelPact:
        node.CancelOwnedPact(im.GetPlayer());
        return;
    case A::AVorneskLeaves:
        // The prize is recorded on the node rather than on a player's image.
        node.SetSciencePrize(true);
        im.RemoveLeader();
        return;
    case A::AUsedVitramond:
        im.vitramondUsed = true;
        im.SetActiveVitramond(true);
        return;
    case A::ABuiltOpponentWonderStage:
        im.opponentWonderBuilt = true;
        ++im.opponentWonderStages;
        return;
    case A::AStealCivFromHand: {
        PlayerImage* victim = ownImageOfPlayer(a.value2);
        if (!victim || victim == &im || !validCivilIndex(*victim, n))
            return fault(a, "bad player or hand index");
        // The card pointer is read before the removal, which drops the hand entry that holds it.
        Civil* card = victim->civilHand[(size_t)n]->civil;
        victim->RemoveCivilFromHand(n);
        im.AddCivilToHand(card, false, -1);
        return;
    }
    case A::ASetKidnappedCivil:
        im.kidnappedCivil = a.civil;
        return;
    case A::AAppliedPandro:
    case A::AChangeTotalProducedResources:
    case A::AChangeTotalProducedScience:
        // A mark and two statistics the evaluation never reads.
        return;
    // MarkOf is asked first and CounterOf only if it finds nothing. A type unknown to both changes
    // nothing and is not counted as a fault.
    default:
        // The named leaders' abilities used, trade routes and the ocean
        // liner used, the leader discarded; the reserves and the yellow bank.
        if (bool* flag = ImageAtomicExecutor::MarkOf(im, a.type))
            *flag = true;
        else if (int32_t* counter = ImageAtomicExecutor::CounterOf(im, a.type))
            *counter += n;
        // Every other change is skipped: drawn cards, a technology leaving
        // play, the played political card, the phase, the named leaders'
        // unit building and spy target, the strength in a war, reveals,
        // achievements, feats, statistics, the skipped politics, the reveal
        // log, a wonder started from the hand and the KIDNAPPING card: the
        // board's, the log's and the records', not searched.
        return;
    }
}

} // namespace VURN
