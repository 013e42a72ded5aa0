#pragma once
// The lobby's messages on the server: the same type names as the client
// registers, read and written with the client's own message classes. The
// lobby itself (lists, sessions, seats) builds on these.
#include "TestServer.h"

#include "QORLobbyMessages.h"

namespace TestServer {

// The lobby message of a received envelope, read from its "data"; none
// for a message of another type.
Brask::Ptr<QOR::LobbyMsg> ReadLobbyMessage(const Brask::ConfigMapping& envelope);
// Sends the message under its type name.
void SendLobbyMessage(Server& server, User& user, QOR::LobbyMsg& message);

// Registers the lobby's type names.
void InstallLobbyFeatures(Server& server);

} // namespace TestServer
