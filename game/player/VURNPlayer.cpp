#include "VURNPlayer.h"

#include "QORLogArea.h"
#include "VURNButtonRound.h"
#include "VURNGameSession.h"
#include "VURNGameStats.h"
#include "VURNImageAtomicExecutor.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayerArea.h"
#include "VURNSeatBoard.h"
#include "VURNTacticToken.h"
#include "s3eDebug.h"

#include <algorithm>

namespace VURN {

void Player::SetConfigPlayer(Brask::Ptr<ConfigPlayer> record) {
    configPlayer = std::move(record);
    scienceBonus = GetFlagIntValue("bonusScience");
    cultureBonus = GetFlagIntValue("bonusCulture");
    strengthBonus = HasFlag("geometricStrength") ? GetFlagIntValue("geometricStrength") : GetFlagIntValue("bonusStrength");
}

void Player::SetPlayerArea(PlayerArea* area) { playerArea = area; }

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
    CheckState();
    if (transaction->irreversible)
        done.clear();
    else
        done.push_back(held);
    undone.clear();
}

void Player::EvaluateAtomicActions(Transaction* transaction, bool redo) {
    Brask::Ptr<Transaction> held(transaction);
    ImageAtomicExecutor(this).Perform(*transaction, *image, true, redo);
}

void Player::UndoAtomicActions(Transaction* transaction) {
    Brask::Ptr<Transaction> held(transaction);
    ImageAtomicExecutor(this).Perform(*transaction, *image, false, false);
}

Brask::Ptr<Transaction> Player::UndoLastTransaction() {
    while (!done.empty()) {
        Brask::Ptr<Transaction> last = done.back();
        UndoAtomicActions(last.get());
        undone.push_back(last);
        done.pop_back();
        if (!last->continuesPrevious) {
            UpdateInfo(false, false);
            CheckState();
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
    CheckState();
    return done.back();
}

void Player::ClearTransactionsForUndoRedo() {
    done.clear();
    undone.clear();
}

// ---- atomic changes -----------------------------------------------------

void Player::DoOrUndoAtomicAction(Brask::Ptr<Atomic> atomic, Brask::Ptr<Transaction>, bool forward, bool redo) {
    if (atomic)
        ImageAtomicExecutor(this).DoOrUndo(*atomic, *image, forward, redo);
}

PlayerImage* Player::GetImageOfPlayer(int32_t playerId) {
    Player* seat = playerOfId(playerId);
    return seat ? seat->GetPlayerImage() : nullptr;
}

int Player::GetImageCount() {
    Brask::GameSession* session = GetSession();
    return session ? session->GetPlayersCount() : 1;
}

PlayerImage* Player::GetImageAt(int index) {
    Brask::GameSession* session = GetSession();
    if (!session)
        return index == 0 ? image.get() : nullptr;
    auto* seat = dynamic_cast<Player*>(session->GetPlayer(index).get());
    return seat ? seat->GetPlayerImage() : nullptr;
}

void Player::TargetFinished(PlayerImage& target) {
    if (Player* seat = target.GetPlayer())
        seat->UpdateInfo(false, false);
}

void Player::CarryOutOutside(Atomic& atomic, PlayerImage& target, bool forward, bool) {
    Player* seat = target.GetPlayer() ? target.GetPlayer() : this;
    switch (atomic.type) {
    case Atomic::AChangeScience:
    case Atomic::AChangeCulture:
        seat->UpdateInfo(false, false);
        break;
    case Atomic::AGameStat:
        if (GameSession* session = GetVURNGameSession()) {
            if (forward)
                session->GetStats()->AddItem(atomic.statsItem);
            else
                // Undo takes back this atomic's own line, not whatever line came last.
                session->GetStats()->RemoveItem(atomic.statsItem);
        }
        break;
    case Atomic::AFeat:
        // Undone only when this change registered it.
        if (forward) {
            atomic.memo1 = seat->HasFeat(atomic.text1.c_str()) ? 0 : 1;
            if (atomic.memo1 != 0)
                seat->RegisterFeat(atomic.text1.c_str());
        } else if (atomic.memo1 != 0) {
            seat->UnregisterFeat(atomic.text1.c_str());
        }
        break;
    case Atomic::ADrawMilitaryCards:
    case Atomic::ASetPlayedPolitic:
    case Atomic::ASetPhase:
    case Atomic::ARevealMilitaryToOpponents:
    case Atomic::AAchievement:
    case Atomic::AAchManhattan:
    case Atomic::AAchColonies:
    case Atomic::ASkipsNextPolitics:
    case Atomic::AZorrickLog:
        // Decks, the session's phase, achievements and the reveal
        // log come with their own parts of the game; the seat has none yet.
        IwTrace(GAME, ("Atomic change %d is not carried out by this seat", (int)atomic.type));
        break;
    default:
        break;
    }
}

// ---- what the rules model asks of the seat --------------------------------

void Player::DarkenPlayerColors(Brask::String& text) {
    static const char* const kColours[4][2] = {
        {"f06040", "a02010"}, {"60a0f0", "1070a0"}, {"80e040", "40a010"}, {"f0e060", "907000"}};
    for (const auto& pair : kColours)
        text.replaceAll(pair[0], pair[1]);
}

Brask::Ptr<TacticToken> Player::GetTacticToken() const { return tacticToken; }

void Player::SetTacticToken(Brask::Ptr<TacticToken> token) { tacticToken = token; }

const SeatBoard* Player::GetSeatBoard() const { return playerArea ? &playerArea->GetSeatBoard() : nullptr; }

void Player::CopyState() {
    if (const SeatBoard* board = GetSeatBoard())
        image->CopyState(*board);
}

void Player::CheckState() {
    if (const SeatBoard* board = GetSeatBoard())
        image->CheckState(*board);
}

} // namespace VURN
