#pragma once
// Registers the framework's connection, account, session and notice
// messages with the message factory, so that received ones are made by
// their type name, and names the query message type. Called by the game
// object's constructor and by tests; a second call changes nothing.
namespace QOR {

void RegisterNetMessages();

} // namespace QOR
