#include "VURNPlayer.h"

#include "VURNGameSession.h"
#include "VURNGameStats.h"
#include "s3eDebug.h"

#include <algorithm>

namespace VURN {

Player::Player(Brask::GameSession* session) : QOR::Player(session), image(new PlayerImage()) {}

Player::~Player() { ClearTransactionsForUndoRedo(); }

Player* Player::playerOfId(int32_t id) {
    if (id == (int32_t)GetID())
        return this;
    GameSession* session = GetVURNGameSession();
    if (!session)
        return nullptr;
    Brask::Ptr<Brask::Player> player = session->GetPlayerByID(Brask::PlayerID(id));
    return dynamic_cast<Player*>(player.get());
}

// ---- transactions -------------------------------------------------------

void Player::PerformTransaction(Transaction* transaction) {
    if (!transaction)
        return;
    Brask::Ptr<Transaction> held(transaction);
    EvaluateAtomicActions(transaction, false);
    UpdateInfo(false, false);
    if (transaction->irreversible)
        done.clear();
    else
        done.push_back(held);
    undone.clear();
}

void Player::EvaluateAtomicActions(Transaction* transaction, bool redo) {
    Brask::Ptr<Transaction> held(transaction);
    Player* target = this;
    for (const Brask::Ptr<Atomic>& atomic : transaction->atomics) {
        if (atomic->type == Atomic::ASetTargetPlayer) {
            atomic->memo1 = (int32_t)target->GetID();
            Player* next = playerOfId(atomic->value1);
            if (!next)
                IwTrace(GAME, ("Transaction names player %d, who is not in the session", (int)atomic->value1));
            target = next ? next : this;
        } else if (atomic->type == Atomic::AResetTargetPlayer) {
            target->UpdateInfo(false, false);
            atomic->memo1 = (int32_t)target->GetID();
            target = this;
        } else {
            target->DoOrUndoAtomicAction(atomic, held, true, redo);
        }
    }
}

void Player::UndoAtomicActions(Transaction* transaction) {
    Brask::Ptr<Transaction> held(transaction);
    Player* target = this;
    for (auto it = transaction->atomics.rbegin(); it != transaction->atomics.rend(); ++it) {
        const Brask::Ptr<Atomic>& atomic = *it;
        if (atomic->type == Atomic::ASetTargetPlayer || atomic->type == Atomic::AResetTargetPlayer) {
            target->UpdateInfo(false, false);
            Player* previous = playerOfId(atomic->memo1);
            target = previous ? previous : this;
        } else {
            target->DoOrUndoAtomicAction(atomic, held, false, false);
        }
    }
}

Brask::Ptr<Transaction> Player::UndoLastTransaction() {
    while (!done.empty()) {
        Brask::Ptr<Transaction> last = done.back();
        UndoAtomicActions(last.get());
        undone.push_back(last);
        done.pop_back();
        if (!last->continuesPrevious) {
            UpdateInfo(false, false);
            return last;
        }
    }
    return nullptr;
}

Brask::Ptr<Transaction> Player::RedoTransaction() {
    if (undone.empty())
        return nullptr;
    do {
        Brask::Ptr<Transaction> next = undone.back();
        EvaluateAtomicActions(next.get(), true);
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

// ---- atomic changes -----------------------------------------------------

namespace {

// Adds to a stock that never falls below zero; the change actually made.
int32_t addFloored(int32_t& stock, int32_t amount) {
    int32_t before = stock;
    int64_t next = std::clamp<int64_t>((int64_t)stock + amount, 0, INT32_MAX);
    stock = (int32_t)next;
    return stock - before;
}

} // namespace

void Player::DoOrUndoAtomicAction(Brask::Ptr<Atomic> atomic, Brask::Ptr<Transaction>, bool forward, bool) {
    PlayerImage& im = *image;
    Atomic& a = *atomic;
    switch (a.type) {
    case Atomic::AChangeScience:
        // Undo takes back what was actually applied, not the amount asked
        // for: a loss cut at zero must not turn into a gain on undo.
        if (forward) {
            a.memo1 = addFloored(im.sciencePoints, a.value1);
            if (a.value2 == 0)
                im.totalProducedScience += a.memo1;
        } else {
            addFloored(im.sciencePoints, -a.memo1);
            if (a.value2 == 0)
                im.totalProducedScience -= a.memo1;
        }
        UpdateInfo(false, false);
        break;
    case Atomic::AChangeCulture:
        if (forward)
            a.memo1 = addFloored(im.culturePoints, a.value1);
        else
            addFloored(im.culturePoints, -a.memo1);
        UpdateInfo(false, false);
        break;
    case Atomic::AChangeTotalProducedResources:
        im.totalProducedResources += forward ? a.value1 : -a.value1;
        break;
    case Atomic::AChangeTotalProducedScience:
        im.totalProducedScience += forward ? a.value1 : -a.value1;
        break;
    case Atomic::ABuiltOpponentWonderStage:
        // The mark comes back as it was before this stage, so undoing one
        // of two stages built this turn leaves it set.
        if (forward) {
            a.memo1 = im.opponentWonderBuilt ? 1 : 0;
            im.opponentWonderBuilt = true;
            ++im.opponentWonderStages;
        } else {
            im.opponentWonderBuilt = a.memo1 == 1;
            im.opponentWonderStages = std::max(0, im.opponentWonderStages - 1);
        }
        break;
    case Atomic::AGameStat:
        // Undo takes back this atomic's own line, not whatever line came last.
        if (GameSession* session = GetVURNGameSession()) {
            if (forward)
                session->GetStats()->AddItem(a.statsItem);
            else
                session->GetStats()->RemoveItem(a.statsItem);
        }
        break;
    case Atomic::AReserved11:
    case Atomic::AReserved12:
    case Atomic::AReserved13:
    case Atomic::AMolvedariBuildUnit:
    case Atomic::AReserved84:
        break;
    default:
        // Changes of hands, the board and the other rules-model fields come
        // with the seat's board operations; they are not carried out here.
        IwTrace(GAME, ("Atomic change %d is not carried out by this seat", (int)a.type));
        break;
    }
}

} // namespace VURN
