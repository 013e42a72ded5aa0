// The seat's transactions: performing one (its atomic changes forwards on
// the rules images and the board), the lists of done and undone
// transactions, undo of the latest step and its redo. A transaction joined
// to the one before it is undone and redone together with it.
#include "VURNPlayer.h"

#include "VURNImageAtomicExecutor.h"

namespace VURN {

void Player::PerformTransaction(Transaction* transaction) {
    if (!transaction)
        return;
    Brask::Ptr<Transaction> held(transaction);
    EvaluateAtomicActions(transaction, false);
    transaction->DoLogging();
    CheckState();
    UpdateInfo(false, false);
    // An irreversible step makes everything before it permanent.
    if (transaction->irreversible)
        done.clear();
    else
        done.push_back(held);
    undone.clear();
}

void Player::EvaluateAtomicActions(Transaction* transaction, bool redo) {
    if (!transaction)
        return;
    Brask::Ptr<Transaction> held(transaction);
    AtomicRun run(*this, transaction, true);
    ImageAtomicExecutor(this).Perform(*transaction, *image, true, redo);
}

void Player::UndoAtomicActions(Transaction* transaction) {
    if (!transaction)
        return;
    Brask::Ptr<Transaction> held(transaction);
    AtomicRun run(*this, transaction, false);
    ImageAtomicExecutor(this).Perform(*transaction, *image, false, false);
}

Brask::Ptr<Transaction> Player::UndoLastTransaction() {
    while (!done.empty()) {
        Brask::Ptr<Transaction> last = done.back();
        UndoAtomicActions(last.get());
        last->UndoLogging();
        undone.push_back(last);
        done.pop_back();
        if (!last->continuesPrevious) {
            CheckState();
            UpdateInfo(false, false);
            return last;
        }
    }
    // The list ran empty before the first piece of the step: nothing
    // whole was undone, so there is nothing to check or return.
    return nullptr;
}

Brask::Ptr<Transaction> Player::RedoTransaction() {
    if (undone.empty())
        return nullptr;
    do {
        Brask::Ptr<Transaction> next = undone.back();
        EvaluateAtomicActions(next.get(), true);
        next->RedoLogging();
        CheckState();
        UpdateInfo(false, false);
        undone.pop_back();
        done.push_back(next);
    } while (!undone.empty() && undone.back()->continuesPrevious);
    return done.back();
}

void Player::ClearTransactionsForUndoRedo() {
    done.clear();
    undone.clear();
}

// ---- the run over one transaction ------------------------------------------

Player::AtomicRun::AtomicRun(Player& seat, Transaction* transaction, bool forward)
    : seat(seat), previous(seat.currentRun) {
    this->transaction = transaction;
    this->forward = forward;
    seat.currentRun = this;
}

Player::AtomicRun::~AtomicRun() { seat.currentRun = previous; }

} // namespace VURN
