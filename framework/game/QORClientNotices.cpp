#include "QORClientNotices.h"

#include "BraskNetMessageConfig.h"

namespace QOR {

namespace {

// The data with the client's identity added, sent without a session; a kept
// message is sent again after a reconnect.
bool SendStamped(Brask::BaseGame& game, const char* query, const Brask::Ptr<Brask::ConfigMapping>& data, bool keep) {
    data->Set("gameID", int(game.GetGameID()));
    data->Set("version", int(game.version));
    data->Set("appID", game.GetApplicationIdentifier());
    Brask::Ptr<Brask::NetMessageConfig> message(new Brask::NetMessageConfig());
    message->SetData(data.get());
    return game.SendConfigEvent(message.get(), query, nullptr, keep);
}

} // namespace

bool SendClientOnlineState(Brask::BaseGame& game, ClientOnlineState state) {
    Brask::Ptr<Brask::ConfigMapping> data(new Brask::ConfigMapping());
    data->Set("client_online_state", int(state));
    return SendStamped(game, "set_client_online_state", data, false);
}

bool SendDroppSession(Brask::BaseGame& game, const Brask::SessionId& session, int userId) {
    Brask::Ptr<Brask::ConfigMapping> data(new Brask::ConfigMapping());
    data->Set("sessionID", int(session.id));
    data->Set("userID", userId);
    return SendStamped(game, "user_dropped_game", data, true);
}

} // namespace QOR
