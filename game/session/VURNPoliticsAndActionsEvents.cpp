// The politics-and-actions state applies the game events of a turn: every
// event is checked again on receipt, turned into one transaction (or a
// chain that undo treats as one step) on the acting seat, performed, and
// shown; the phase change it implies follows.
#include "BraskConsoleLog.h"
#include "VURNGameSessionStates.h"
#include "VURNPlayer.h"
#include "VURNTransaction.h"

namespace VURN {

void GameSession::PoliticsAndActions::PerformTransaction(Player* player, Transaction* t) {
    if (!player || !t)
        return;
    player->PerformTransaction(t);
    if (!session || session->GetLoadingState() != QOR::EventSession::LOADING_REPLAY)
        SetUI();
}

Brask::Ptr<Transaction> GameSession::PoliticsAndActions::PartialyEvaluateTransaction(Player* player, Transaction* t) {
    Brask::Ptr<Transaction> next(new Transaction());
    next->continuesPrevious = true;
    if (!t)
        return next;
    next->irreversible = t->irreversible;
    if (player)
        player->PerformTransaction(t);
    return next;
}

GameSession::PoliticsAndActions::EventExit GameSession::PoliticsAndActions::RefuseEvent(const BaseGameEvent& event,
                                                                                       const char* why) {
    const Brask::String message =
        Brask::String::Format("%s refused: %s", VURNGEvent::GetTypeName(event.GetType()), why ? why : "");
    Brask::ConsoleLog::Error("GameSession", message);
    if (session)
        session->ConsistencyCheck(false, message.c_str());
    return EventExit::Quiet;
}

} // namespace VURN
