#include "VURNAIAtomicExecutor.h"

#include "VURNAITimer.h"
#include "VURNAITreeNode.h"
#include "VURNCardRow.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNTransaction.h"
#include "s3eDebug.h"

namespace VURN {

namespace {

using A = Atomic::AtomicType;

// Building costs at or above this mean "cannot be built" and never count as cheapest.
constexpr int kNoCost = 999;
// Faults traced per process; the rest are only counted.
constexpr int kTracedFaults = 20;

bool createsDecision(int type) {
    return type == A::ACreateUnresolvedAction || type == A::ACreateUnresolvedActionBoth ||
           type == A::ACreateUnresolvedActionAsNext;
}

} // namespace

void AIAtomicExecutor::Perform(Transaction& transaction, bool undo) {
    PlayerImage* acting = node.GetOwnImage(node.GetActingSeat());
    if (!acting)
        return;
    AI::Timer::Start(AI::Timer::PERFORM_TRANSACTION);
    ImageAtomicExecutor(this, this).Perform(transaction, *acting, !undo, false);
    AI::Timer::Stop(AI::Timer::PERFORM_TRANSACTION);
}

bool AIAtomicExecutor::TakeWorkerFromCheapestBuilding(PlayerImage& image) {
    TechSlot* cheapest = nullptr;
    int lowest = kNoCost;
    for (TechSlot& slot : image.techSlots) {
        if (!slot.civil || !slot.developed || slot.workers < 1)
            continue;
        const int cost = image.GetBuildingCost(slot.civil);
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

// ---- the world of the rules executor ---------------------------------------------

int AIAtomicExecutor::seatOfPlayer(int32_t playerId) const {
    for (int seat = 0; seat < AI::TreeNode::kSeats; ++seat) {
        const PlayerImage* image = node.GetImageAt(seat);
        if (image && image->GetPlayer() && (int32_t)image->GetPlayer()->GetID() == playerId)
            return seat;
    }
    return -1;
}

PlayerImage* AIAtomicExecutor::readImageOfPlayer(int32_t playerId) const {
    const int seat = seatOfPlayer(playerId);
    return seat >= 0 ? node.GetImageAt(seat) : nullptr;
}

// The executor asks for another seat's image only to change it (or to
// change the acting image by it): the node takes its own copy first.
PlayerImage* AIAtomicExecutor::GetImageOfPlayer(int32_t playerId) {
    const int seat = seatOfPlayer(playerId);
    return seat >= 0 ? node.GetOwnImage(seat) : nullptr;
}

int AIAtomicExecutor::GetImageCount() { return AI::TreeNode::kSeats; }

PlayerImage* AIAtomicExecutor::GetImageAt(int index) { return node.GetOwnImage(index); }

bool AIAtomicExecutor::CarriesOutItself(Atomic& atomic, PlayerImage& image) {
    if (!createsDecision(atomic.type) || &image == node.GetImageAt(node.GetActingSeat()))
        return false;
    TakeWorkerFromCheapestBuilding(image);
    return true;
}

void AIAtomicExecutor::createChoicesWhenCurrent(Atomic& atomic, PlayerImage& image, PlayerImage* other) {
    auto* action = static_cast<UnresolvedAction*>(atomic.savedObject.get());
    if (action && image.GetCurrentUnresolvedAction() == action)
        image.CreateEventChoices(other, false);
}

void AIAtomicExecutor::CarryOutOutside(Atomic& atomic, PlayerImage& image, bool forward, bool) {
    // The backward run serves trial payments only, which touch nothing outside the images.
    if (!forward)
        return;
    switch (atomic.type) {
    case A::ATakeCard:
    case A::AStartWonder:
        if (CardRow::validIndex(atomic.value1))
            if (CardRowImage* row = node.GetOwnCardRow())
                row->TakeCivil(atomic.value1);
        break;
    case A::ACreateUnresolvedAction:
    case A::ACreateUnresolvedActionBoth:
    case A::ACreateUnresolvedActionAsNext: {
        auto* action = static_cast<UnresolvedAction*>(atomic.savedObject.get());
        Player* target = action ? action->GetTargetPlayer() : nullptr;
        createChoicesWhenCurrent(atomic, image, target ? readImageOfPlayer((int32_t)target->GetID()) : nullptr);
        break;
    }
    case A::ACreateAggressionLootUnresolvedAction:
        createChoicesWhenCurrent(atomic, image, readImageOfPlayer(atomic.value1));
        break;
    case A::ACreateShortageUnresolvedAction:
        createChoicesWhenCurrent(atomic, image, nullptr);
        break;
    case A::AResolveUnresolvedAction:
        image.ClearEventChoices();
        break;
    case A::AVorneskLeaves:
        node.SetSciencePrize(true);
        break;
    default:
        // The board, the log, statistics and achievements: not searched.
        break;
    }
}

// A seat recounts its shown values when the changes aimed at it end; the
// node's copy recounts the same way, so both end with the same ratings.
void AIAtomicExecutor::TargetFinished(PlayerImage& image) { image.RecountStats(false, false); }

// A search tries moves on positions the live game never reaches: a change
// that does not fit them is no fault of the game, so it is only traced.
void AIAtomicExecutor::ReportFault(const char* message) {
    static int traced = 0;
    ++faults;
    if (traced < kTracedFaults) {
        ++traced;
        IwTrace(GAME, ("AI simulation left a change out: %s", message));
    }
}

} // namespace VURN
