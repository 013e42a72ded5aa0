// The online turn and info messages of the event session: whose turn starts
// or ends, how long it may take, and at which point of the event stream.
#include "BraskBaseGame.h"
#include "BraskNetClient.h"
#include "BraskNetMessageConfig.h"
#include "QOREndTurnMessage.h"
#include "QOREventSession.h"
#include "QORStartTurnMessage.h"

namespace QOR {

// Periods other than the two turn lengths share the value 300, among them TPT_RESERVE and
// TPT_POLL, which SendGameTimeParametersConfigEvent asks for.
int EventSession::GetTimeForAction(TimePeriodType period) {
    if (period == TPT_TURN)
        return 600;
    if (period == TPT_LONG_TURN)
        return 1200;
    return 300;
}

namespace {

// Builds the part that start and end messages share. Session 7, state 3 and users 11 and 12 give
// sessionID 7, in_game_state 3 and a users sequence of 11, 12. With no users the key is still
// there, holding an empty sequence.
Brask::Ptr<Brask::ConfigMapping> turnData(int sessionId, int inGameState, const std::vector<int>& users) {
    Brask::Ptr<Brask::ConfigMapping> data(new Brask::ConfigMapping());
    data->Add("sessionID", new Brask::ConfigScalar(sessionId));
    data->Add("in_game_state", new Brask::ConfigScalar(inGameState));
    Brask::ConfigSequence* ids = new Brask::ConfigSequence();
    for (int user : users)
        ids->Add(new Brask::ConfigScalar(user));
    data->Add("users", ids);
    return data;
}

} // namespace

// Adds the time limit to the shared data; TPT_TURN, for instance, adds a time of 600. The end
// message has no such key.
Brask::Ptr<Brask::ConfigMapping> EventSession::GetConfigDataForStartTurnMessage(int inGameState,
                                                                              const std::vector<int>& users,
                                                                              TimePeriodType period) {
    Brask::Ptr<Brask::ConfigMapping> data = turnData(sessionId.id, inGameState, users);
    data->Add("time", new Brask::ConfigScalar(GetTimeForAction(period)));
    return data;
}

Brask::Ptr<Brask::ConfigMapping> EventSession::GetConfigDataForEndTurnMessage(int inGameState,
                                                                            const std::vector<int>& users) {
    return turnData(sessionId.id, inGameState, users);
}

// While a stored game loads with events still queued, turn messages are held back until the head
// of the queue is the last loaded event. Turns replayed before that point are old ones and must
// not be announced again. A null head also counts as held back.
bool EventSession::turnMessagesSuppressed() const {
    if (!IsLoading() || !eventManager || eventManager->GetEventsCount() == 0)
        return false;
    Brask::Ptr<Brask::BaseEvent> head = eventManager->GetEventFromStack();
    return !(head && head->lastLoaded);
}

Brask::Ptr<TurnMessage> EventSession::MakeStartTurnMessage(int inGameState, const std::vector<int>& users,
                                                           TimePeriodType period, Brask::Config* info,
                                                           bool resetReserve) {
    Brask::Ptr<StartTurnMessage> message(
        new StartTurnMessage(sessionId, inGameState, std::vector<Brask::UserId>(users.begin(), users.end())));
    message->time = GetTimeForAction(period);
    message->resetReserve = resetReserve;
    message->infoCustomData = info;
    // Both pointers refer to the same object, which needs the reference count to live in the
    // object itself. The same holds wherever a Ptr is built from another one's get().
    return Brask::Ptr<TurnMessage>(message.get());
}

Brask::Ptr<TurnMessage> EventSession::MakeEndTurnMessage(int inGameState, const std::vector<int>& users,
                                                         Brask::Config* info) {
    Brask::Ptr<TurnMessage> message(
        new EndTurnMessage(sessionId, inGameState, std::vector<Brask::UserId>(users.begin(), users.end())));
    message->infoCustomData = info;
    return message;
}

// Passes two gates: the replay check here, then the checks in sendInfoMessageToServer. False means
// that nothing was sent.
bool EventSession::SendStartTurnConfigEvent(int inGameState, const std::vector<int>& users, TimePeriodType period,
                                            Brask::Config* info, bool resetReserve) {
    if (turnMessagesSuppressed())
        return false;
    // The temporary pointer keeps the message alive until the send call returns; code that keeps
    // the message longer needs its own Ptr.
    return sendInfoMessageToServer(*MakeStartTurnMessage(inGameState, users, period, info, resetReserve));
}

bool EventSession::SendEndTurnConfigEvent(int inGameState, const std::vector<int>& users, Brask::Config* info) {
    if (turnMessagesSuppressed())
        return false;
    return sendInfoMessageToServer(*MakeEndTurnMessage(inGameState, users, info));
}

std::vector<Brask::Ptr<TurnMessage>> EventSession::TurnMessagesAfterUnechoedMoves(
    const std::vector<Brask::Ptr<Brask::BaseEvent>>&) {
    return {};
}

// Goes straight to the common checks and skips turnMessagesSuppressed, so an info message can
// leave during a replay that would still hold back a turn message.
bool EventSession::SendInfoMsg(InfoMessage& message) { return sendInfoMessageToServer(message); }

// The common way out for info and turn messages. During loading, up to 4 unsent events let a
// message pass and 5 stop it; outside loading the number does not matter.
bool EventSession::sendInfoMessageToServer(InfoMessage& message) {
    // A watcher's board follows the game; it never tells the server whose
    // turn it is.
    if (spectate)
        return false;
    // A replay far from its end would stamp the message with an old point
    // of the event stream.
    if (IsLoading() && GetNotSentEventsNum() > 4)
        return false;
    // A game that is missing or being destroyed gives no client, and the call then answers false.
    Brask::NetClient* client = game && !game->IsDestroying() ? game->GetNetClient() : nullptr;
    return client && client->SendInfoMessageToServer(message, processedEventCount, nullptr, true);
}

// Does not use the info message path: it has its own checks for the game and for watchers, ignores
// the loading state and goes out through the game object.
void EventSession::SendGameTimeParametersConfigEvent() {
    if (!game || game->IsDestroying() || spectate)
        return;
    Brask::Ptr<Brask::NetMessageConfig> message(new Brask::NetMessageConfig(sessionId));
    Brask::Ptr<Brask::ConfigMapping> data(new Brask::ConfigMapping());
    data->Set("time_reserve", GetTimeForAction(TPT_RESERVE));
    data->Set("time_for_poll", GetTimeForAction(TPT_POLL));
    data->Set("sessionID", sessionId.id);
    message->SetData(data.get());
    // The message carries the current number and the counter then moves on, so two calls starting
    // at 4 send 4 and 5.
    message->GetConfig()->Set("message_number", messageNumber++);
    game->SendConfigEvent(message.get(), "session_time_parameters", nullptr, false);
}

} // namespace QOR
