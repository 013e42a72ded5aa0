#pragma once
// Carries a transaction out on the rules images of one search node. The
// rules' own executor does the work, so a node ends a transaction with the
// very images the seats would have; this world of the node keeps the rest
// of each change to what the search needs (the node's card row, the
// decision choices, the science prize) and leaves the board, the log,
// statistics and achievements alone.
//
// A node never writes an image it shares with its parent: the first change
// that reaches a shared image (a target switch, a steal, a pact) replaces
// it by the node's own copy from the session's pool. The card row is
// copied the same way before a card leaves it.
//
// The opponent does not model another player's decisions: a decision
// queued for an opponent takes one worker off that player's cheapest
// occupied building instead.
#include "VURNAI.h"
#include "VURNAtomicWorld.h"
#include "VURNImageAtomicExecutor.h"

#include <cstdint>

namespace VURN {

class Transaction;

class AIAtomicExecutor : public AtomicWorld, public ImageAtomicExecutor::Policy {
public:
    explicit AIAtomicExecutor(AI::TreeNode& node) : node(node) {}

    // Forwards on the node's image of the opponent's seat; with `undo` the
    // backward run, which gives back what the forward run of the same
    // transaction did (a trial payment). Every change runs backwards, not
    // only the spent actions: run forwards again, a payment's resources and
    // used marks would be taken twice.
    void Perform(Transaction& transaction, bool undo);
    // Changes left out because an index, slot or seat did not fit the node's images.
    int GetFaultCount() const { return faults; }

    // Takes one worker off the image's occupied technology slot of the
    // lowest building cost (the first of equals); false when no developed
    // slot with a card holds a worker.
    static bool TakeWorkerFromCheapestBuilding(PlayerImage& image);

    // ---- the world of the rules executor ----
    PlayerImage* GetImageOfPlayer(int32_t playerId) override;
    int GetImageCount() override;
    PlayerImage* GetImageAt(int index) override;
    void CarryOutOutside(Atomic& atomic, PlayerImage& image, bool forward, bool redo) override;
    void TargetFinished(PlayerImage& image) override;

    // ---- what the search asks of the rules executor ----
    bool CarriesOutItself(Atomic& atomic, PlayerImage& image) override;
    void ReportFault(const char* message) override;

private:
    // The seat whose image belongs to the player; -1 when none does.
    int seatOfPlayer(int32_t playerId) const;
    // The node's image of the player, without copying (for reading only).
    PlayerImage* readImageOfPlayer(int32_t playerId) const;
    void createChoicesWhenCurrent(Atomic& atomic, PlayerImage& image, PlayerImage* other);

    AI::TreeNode& node;
    int faults = 0;
};

} // namespace VURN
