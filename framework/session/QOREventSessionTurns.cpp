// The online turn messages of the event session: whose turn starts or ends
// and how long it may take.
#include "BraskBaseGame.h"
#include "BraskNetMessageConfig.h"
#include "QOREventSession.h"

namespace QOR {

int EventSession::GetTimeForAction(TimePeriodType period) {
    if (period == TPT_TURN)
        return 600;
    if (period == TPT_LONG_TURN)
        return 1200;
    return 300;
}

namespace {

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

bool EventSession::turnMessagesSuppressed() const {
    if (!IsLoading() || !eventManager || eventManager->GetEventsCount() == 0)
        return false;
    Brask::Ptr<Brask::BaseEvent> head = eventManager->GetEventFromStack();
    return !(head && head->lastLoaded);
}

bool EventSession::sendTurnMessage(const char* query, Brask::Ptr<Brask::ConfigMapping> data) {
    if (!game || game->IsDestroying())
        return false;
    Brask::Ptr<Brask::NetMessageConfig> message(new Brask::NetMessageConfig(sessionId));
    message->SetData(data.get());
    return game->SendConfigEvent(message.get(), query, nullptr, true);
}

bool EventSession::SendStartTurnConfigEvent(int inGameState, const std::vector<int>& users, TimePeriodType period,
                                            Brask::Config* info, bool resetReserve) {
    if (turnMessagesSuppressed())
        return false;
    Brask::Ptr<Brask::ConfigMapping> data = GetConfigDataForStartTurnMessage(inGameState, users, period);
    data->Add("reset_reserve", new Brask::ConfigScalar(resetReserve));
    if (info)
        data->Add("info", info);
    return sendTurnMessage("start_turn", data);
}

bool EventSession::SendEndTurnConfigEvent(int inGameState, const std::vector<int>& users, Brask::Config* info) {
    if (turnMessagesSuppressed())
        return false;
    Brask::Ptr<Brask::ConfigMapping> data = GetConfigDataForEndTurnMessage(inGameState, users);
    if (info)
        data->Add("info", info);
    return sendTurnMessage("end_turn", data);
}

} // namespace QOR
