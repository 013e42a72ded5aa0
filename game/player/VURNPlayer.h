#pragma once
// One seat of the game. Here: its rules model and the transaction
// machinery — performing a transaction, the lists of done and undone
// transactions, undo and redo, with joined transactions taken as one step.
#include "QORPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNTransaction.h"

#include <vector>

namespace VURN {

class Player : public QOR::Player {
public:
    explicit Player(Brask::GameSession* session = nullptr);
    ~Player() override;

    PlayerImage* GetPlayerImage() const { return image.get(); }

    void PerformTransaction(Transaction* transaction);
    void EvaluateAtomicActions(Transaction* transaction, bool redo);
    void UndoAtomicActions(Transaction* transaction);
    // The last transaction undone; null when the done list ran empty first.
    Brask::Ptr<Transaction> UndoLastTransaction();
    // The last transaction of the done list after redoing; null when there was nothing to redo.
    Brask::Ptr<Transaction> RedoTransaction();
    void ClearTransactionsForUndoRedo();
    int DoneTransactionsCount() const { return (int)done.size(); }
    int UndoneTransactionsCount() const { return (int)undone.size(); }
    bool CanUndo() const { return !done.empty(); }
    bool CanRedo() const { return !undone.empty(); }

    // Carries one atomic change out on this seat, forwards or backwards.
    void DoOrUndoAtomicAction(Brask::Ptr<Atomic> atomic, Brask::Ptr<Transaction> transaction, bool forward,
                              bool redo);
    // Refreshes the shown values (ratings, tokens, action counts) on the board.
    virtual void UpdateInfo(bool, bool) {}

private:
    Player* playerOfId(int32_t id);

    Brask::Ptr<PlayerImage> image;
    std::vector<Brask::Ptr<Transaction>> done;
    std::vector<Brask::Ptr<Transaction>> undone;
};

} // namespace VURN
