#pragma once
// Facts the client tells the game server as configuration messages named by
// a query: its online state and a session it dropped out of. Each message is
// stamped with the client's identity ("gameID", "version", "appID") and goes
// out through the engine's SendConfigEvent; without a connection the net
// client sends nothing and the answer is false.
#include "BraskBaseGame.h"
#include "BraskPlayerID.h"

namespace QOR {

// Where the client is: in the lobby, in a session, in a running game.
enum class ClientOnlineState { InLobby = 0, InSession = 1, InGame = 2 };

// "set_client_online_state" with "client_online_state" = state.
bool SendClientOnlineState(Brask::BaseGame& game, ClientOnlineState state);
// "user_dropped_game" with "sessionID" and "userID"; kept for a reconnect.
bool SendDroppSession(Brask::BaseGame& game, const Brask::SessionId& session, int userId);

} // namespace QOR
