#include "BraskNetClient.h"

#include "BraskConsoleLog.h"
#include "BraskNetMessageConfig.h"
#include "BraskNetMessageObject.h"

namespace Brask {

NetClient::NetClient(BaseGame* owner) : game(owner) {}

NetClient::~NetClient() = default;

void NetClient::Update(float) {
    // Nothing to poll while no connection is open.
}

void NetClient::CloseSession() {
    currentSessionId = SessionId();
    lastSessionEventId = -1;
}

void NetClient::RegisterNetMsgListener(const char* typeName, NetMessagesListener* listener, int priority) {
    messages.RegisterListener(typeName, listener, priority);
}

bool NetClient::SendMessageConfigToServer(NetMessageConfig* message, const char* query, unsigned short*, bool) {
    if (!message)
        return false;
    if (query)
        message->SetQuery(query);
    ConsoleLog::Info("NetClient", String::Format("not connected: \"%s\" not sent", query ? query : ""));
    return false;
}

bool NetClient::SendMessageObjectToServer(NetMessageObject& message, unsigned short*, bool) {
    ConsoleLog::Info("NetClient", String::Format("not connected: %s not sent", message.GetQORClassName()));
    return false;
}

bool NetClient::SendGameEventToServer(BaseEvent*, unsigned short*, bool) {
    ConsoleLog::Info("NetClient", "not connected: game event not sent");
    return false;
}

} // namespace Brask
