#pragma once
// Carries a transaction out on the rules images of one search node. The
// search never undoes a move and never touches the live game, so only the
// changes that alter the rules state are carried out, forwards, straight
// on the node's images; what only the board, the log, statistics and
// achievements need is skipped (drawn cards, a technology leaving play,
// the phase, revealed cards, records, a wonder started from the hand, the
// virtual KIDNAPPING card and a few leader marks the evaluation never reads).
//
// A node never writes an image it shares with its parent: the first change
// that reaches a shared image (a target switch, a steal, a pact) replaces
// it by the node's own copy from the session's pool. The card row is
// copied the same way before a card leaves it.
//
// Hand indices mean the acting civil hand as it was when the transaction
// started: the cards it plays or discards are marked and leave the hand
// after the last change, highest index first.
//
// The opponent does not model another player's decisions: a decision
// queued for an opponent takes one worker off that player's cheapest
// occupied building instead.
#include "VURNAI.h"

#include <cstdint>
#include <vector>

namespace VURN {

class Atomic;
class UnresolvedAction;
class PlayerImage;
class Transaction;

class AIAtomicExecutor {
public:
    explicit AIAtomicExecutor(AI::TreeNode& node) : node(node) {}

    // Every change in order on the node's images, the opponent's seat
    // acting. `undo` goes to every change, and only spent civil and
    // military actions and the extra civil action's mark honour it: they
    // give back what the same transaction spent (a trial payment).
    void Perform(Transaction& transaction, bool undo);
    // One change on the target image (never a target switch).
    void DoAtomicAction(Atomic& atomic, PlayerImage& target, bool undo);
    // Changes left out because an index, slot or seat did not fit the node's images.
    int GetFaultCount() const { return faults; }

    // Takes one worker off the image's occupied technology slot of the
    // lowest building cost (the first of equals); false when no developed
    // slot with a card holds a worker.
    static bool TakeWorkerFromCheapestBuilding(PlayerImage& image);

private:
    // The seat whose image belongs to the player; -1 when none does.
    int seatOfPlayer(int32_t playerId) const;
    // The node's own image of the player (copied first while shared), or
    // for reading only the image as it stands; null when none.
    PlayerImage* ownImageOfPlayer(int32_t playerId);
    PlayerImage* readImageOfPlayer(int32_t playerId) const;
    bool isActing(const PlayerImage& image) const;
    // Marks an index of the acting hand to leave after the last change;
    // false for an index that holds no card or a target other than the acting image.
    bool markForRemoval(PlayerImage& target, int index);
    void removeMarked();
    void createDecision(Atomic& atomic, PlayerImage& target);
    // Offers the choices of the action when it became the image's current one.
    static void offerChoicesWhenCurrent(PlayerImage& image, UnresolvedAction* action, PlayerImage* other);
    void fault(const Atomic& atomic, const char* message);

    AI::TreeNode& node;
    PlayerImage* acting = nullptr;
    // One flag per card of the acting hand when the transaction started.
    std::vector<bool> marks;
    // Cards the same transaction put into the hand and then played: they
    // lie beyond the flags and leave the hand with the marked ones.
    std::vector<int> addedAndPlayed;
    int faults = 0;
};

} // namespace VURN
