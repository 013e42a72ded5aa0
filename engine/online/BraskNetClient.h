#pragma once
// The online client as the engine's game object uses it: the engine's base
// data provider, the registry of message listeners and the session the
// client is in. Connecting to the servers comes with the online client.
#include "BraskDataModules.h"
#include "BraskLoginServer.h"
#include "BraskNetClientStatus.h"
#include "BraskNetMessages.h"
#include "BraskPlayerID.h"

namespace Brask {

class BaseEvent;
class BaseGame;
class NetMessage;
class NetMessageConfig;
class NetMessageObject;

class NetClient : public DataProvider {
public:
    enum State { INACTIVE, LOGGING_IN, CONNECTING, CONNECTING_WAITING, CONNECTED, FAILED };

    explicit NetClient(BaseGame* game);
    ~NetClient() override;

    void Update(float ms) override;
    void OnListenerRegistered(WeakPtr<DataListener>) override {}

    State GetState() const { return state; }
    SessionId GetCurrentSessionId() const { return currentSessionId; }
    void SetCurrentSessionId(SessionId id) { currentSessionId = id; }
    // Leaves the session on the client side.
    void CloseSession();
    int GetLastSessionEventID() const { return lastSessionEventId; }
    void SetLastSessionEventID(int id) { lastSessionEventId = id; }

    void RegisterNetMsgListener(const char* typeName, NetMessagesListener* listener, int priority);
    NetMessages& GetMessages() { return messages; }

    // No connection exists yet: nothing is queued and the answer is false.
    bool SendMessageConfigToServer(NetMessageConfig* message, const char* query, unsigned short* outId, bool flag);
    bool SendMessageObjectToServer(NetMessageObject& message, unsigned short* outId, bool flag);
    bool SendGameEventToServer(BaseEvent* event, unsigned short* outId, bool flag);
    // A sent game event has not come back from the server yet.
    bool IsSomeEventNotReturned() const { return eventsNotReturned > 0; }

    // The public status of a running login and of a failed one (defined
    // with the status type).
    static NetClientStatus AnalyzeLoginProgress(const LoginServer::LoginRequest& request);
    static NetClientStatus AnalyzeLoginStatus(LoginServer::ResponseStatus status, const String& errorText);

protected:
    BaseGame* game;
    State state = INACTIVE;
    SessionId currentSessionId;
    int lastSessionEventId = -1;
    NetMessages messages;
    // Game events sent and not yet echoed back (kept by the connection).
    int eventsNotReturned = 0;
};

} // namespace Brask
