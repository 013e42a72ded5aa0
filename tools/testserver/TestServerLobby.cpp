/*
 * Turns received envelopes into the client's lobby message objects and sends such objects back as
 * typed messages. The message factory links the parts: InstallLobbyFeatures registers the type
 * names that ReadLobbyMessage then looks up.
 */
#include "TestServerLobby.h"

#include "BraskMessageFactory.h"

namespace TestServer {

Brask::Ptr<QOR::LobbyMsg> ReadLobbyMessage(const Brask::ConfigMapping& envelope)
{
    const Brask::String type = envelope.GetValueAsString("messageID", "");
    Brask::Ptr<Brask::NetMessageObject> message(Brask::MessageFactory::GetInstance()->CreateMessage(type));
    if (!message || !message->Is(QOR::LobbyMsg::CLASS_NAME))
        return nullptr;
    message->Init(envelope.GetValue("data").get());
    // The class check above makes this cast valid.
    return Brask::Ptr<QOR::LobbyMsg>(static_cast<QOR::LobbyMsg*>(message.get()));
}

void SendLobbyMessage(Server& server, User& user, QOR::LobbyMsg& message)
{
    server.SendTyped(user, message.GetQORClassName(), message.CreateDataConfig(server.Protocol()));
}

void InstallLobbyFeatures(Server&)
{
    QOR::RegisterLobbyMessages();
}

} // namespace TestServer
