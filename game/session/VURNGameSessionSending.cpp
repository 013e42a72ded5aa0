// Sending the events of this device's players. Outside batch mode an event
// goes straight to the event manager. In batch mode (online games and
// pass-and-play games with reload) it is applied at once and kept in the
// local queue; the queue goes out in one go before an event others must
// answer, and each queued event leaves the queue when its echo comes back.
// Undo and redo of queued events that were never sent stay on this device;
// an event already sent is taken back by an undo event like any other.
#include "VURNGameSession.h"

#include "BraskBaseGame.h"
#include "BraskConsoleLog.h"
#include "BraskEventManagers.h"
#include "VURNPlayer.h"

namespace VURN {

bool GameSession::SendEventsAsBatch() const {
    return online || (GetGameType() == GTHotSeat && ReloadInPassAndPlay());
}

void GameSession::CreateEventManager() {
    if (online)
        eventManager = new Brask::MultiPlayerEventManager(game ? game->GetNetClient() : nullptr);
    else
        eventManager = new Brask::SinglePlayerEventManager();
}

void GameSession::ApplyLocally(Brask::Ptr<BaseGameEvent> event) {
    // This device made the event for its own seat: it is the sender, as the
    // states check on receipt.
    if (event && !event->GetSendingPlayerID().IsValid())
        event->SetSendingPlayerID(event->GetActingPlayerID());
    if (Brask::Ptr<QOR::State> state = currentState)
        state->ProcessGameEvent(Brask::Ptr<QOR::BaseGameEvent>(event.get()));
}

void GameSession::CustomSendEvent(BaseGameEvent* event, Player* player, bool commitFirst) {
    Brask::Ptr<BaseGameEvent> held(event);
    if (!event || !player)
        return;
    if (SendEventsAsBatch()) {
        if (!commitFirst) {
            eventQueue.push_back(held);
            ++unsentQueuedEvents;
            ApplyLocally(held);
            return;
        }
        awaitingEcho = true;
        CommitEventsInQueue();
    }
    SendEvent(Brask::Ptr<Brask::BaseEvent>(event), player->GetID());
    // The turn's end (or a decision others wait for) went out: on disk until
    // the server has it, in case the program is killed before.
    if (commitFirst && SendEventsAsBatch())
        KeepUnsentMovesOnDisk();
    SetUI();
}

void GameSession::CommitEventsInQueue() {
    // What was taken back locally can no longer be redone.
    redoQueue.clear();
    Brask::Ptr<Brask::Player> local = GetThisPlayer();
    if (!local) {
        Brask::ConsoleLog::Error("GameSession", "queued events cannot be sent without a local player");
        return;
    }
    // Only the events not sent yet go out: the queue keeps the sent ones until
    // their echoes return, and sending those again on a second commit would
    // have every peer apply them twice and this device take the extra echo
    // for a new event.
    for (size_t i = eventQueue.size() - unsentQueuedEvents; i < eventQueue.size(); ++i)
        SendEvent(Brask::Ptr<Brask::BaseEvent>(eventQueue[i].get()), local->GetID());
    unsentQueuedEvents = 0;
}

void GameSession::SendUndoEvent(Player* player) {
    if (!player)
        return;
    Brask::Ptr<EventUndo> undo(new EventUndo(player));
    // Only an event this device has not sent yet can be taken back here.
    const bool takeBackLocally = SendEventsAsBatch() && unsentQueuedEvents > 0 &&
                                 eventQueue.back()->GetType() != VURNGEvent::VURNETEventUndo;
    if (!takeBackLocally) {
        CustomSendEvent(undo.get(), player, false);
        return;
    }
    redoQueue.push_back(eventQueue.back());
    eventQueue.pop_back();
    --unsentQueuedEvents;
    ApplyLocally(Brask::Ptr<BaseGameEvent>(undo.get()));
}

void GameSession::SendRedoEvent(Player* player) {
    if (!player)
        return;
    Brask::Ptr<EventRedo> redo(new EventRedo(player));
    if (!SendEventsAsBatch() || redoQueue.empty()) {
        CustomSendEvent(redo.get(), player, false);
        return;
    }
    eventQueue.push_back(redoQueue.back());
    redoQueue.pop_back();
    ++unsentQueuedEvents;
    ApplyLocally(Brask::Ptr<BaseGameEvent>(redo.get()));
}

void GameSession::RecieveEventUndo(EventUndo* undo) {
    if (Player* player = undo ? undo->GetPlayer() : nullptr)
        player->UndoLastTransaction();
}

void GameSession::RecieveEventRedo(EventRedo* redo) {
    if (Player* player = redo ? redo->GetPlayer() : nullptr)
        player->RedoTransaction();
}

} // namespace VURN
