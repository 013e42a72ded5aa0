#pragma once
// The game's one connection to the online service. For the active profile
// it logs in to the account server, opens a WebSocket to a game-server
// endpoint with the token it got, waits until the server confirms the
// client, and then keeps the connection: numbered outgoing messages held
// until acknowledged, received frames dispatched, and on every error or
// disconnection a new login with a reason and a delay. Tries that keep
// failing wait longer each time (a jittered delay doubling up to a minute)
// and go on until the connection is back or the client is closed; only
// answers that another try cannot change (credentials, version, ban, the
// account taken over) end in FAILED. Main thread only.
#include "BraskDataModules.h"
#include "BraskInfoMsgID.h"
#include "BraskLoginServer.h"
#include "BraskNetClientProfile.h"
#include "BraskNetClientStatus.h"
#include "BraskNetMessages.h"
#include "BraskPlayerID.h"
#include "BraskWebSocket.h"

#include <cstdint>
#include <memory>

namespace Brask {

class BaseEvent;
class BaseGame;
class NetMessage;
class NetMessageConfig;
class NetMessageObject;
class OnlineAccount;
class OnlineResponseController;
class PacketIncommingMessages;

// The signed distance from `b` to `a` on the circle of 65536 message ids,
// in -32768..32768.
int DiffMsgIds(uint16_t a, uint16_t b);

class NetClient : public DataProvider {
public:
    enum State : uint8_t { INACTIVE, LOGGING_IN, CONNECTING, CONNECTING_WAITING, CONNECTED, FAILED };
    enum FailedReason : uint8_t {
        FAILED_REASON_NONE = 0,
        FAILED_REASON_LOGIN = 1,        // the login server's reply was not a success
        FAILED_REASON_CLIENT = 2,       // a local error
        FAILED_REASON_REFUSED = 3,      // the server refused or disconnected the client
        FAILED_REASON_OTHER_CLIENT = 4, // another client took over the account
        FAILED_REASON_MERGE = 5,        // an account merge failed
        FAILED_REASON_SERVER = 6,       // the server's answer cannot be used (no endpoint with TLS)
    };
    using MessageList = NetMessages::MessageList;
    using ConnectionParams = LoginServer::LoginResult::ConnectionParams;

    // What one received frame asks of the client.
    struct ReceiveResult {
        bool connected = false;
        FailedReason failureReason = FAILED_REASON_NONE;
        const char* retryReason = nullptr;
        String failureText;
        float retryDelay = 0;
    };

    explicit NetClient(BaseGame* game);
    ~NetClient() override;

    // ---- connection ----
    // Logs in for the profile, then connects. False (and FAILED) without a
    // profile or online account.
    bool OpenConnectionAutomatic(const Ptr<NetClientProfile>& profile);
    // Connects with the parameters of a login made elsewhere.
    bool OpenConnection(const Ptr<NetClientProfile>& profile, const ConnectionParams& params);
    void CloseConnection();
    void CloseConnectionInternal();
    // The player's "Reconnect": while the client waits for its next try,
    // the try starts now; in FAILED with a profile, a new login starts. The
    // growing wait is not reset. False, and nothing done, while a try is
    // already running or connected, and in INACTIVE (no connection wanted).
    bool Reconnect();
    void Update(float ms) override;
    void OnListenerRegistered(WeakPtr<DataListener>) override {}

    State GetState() const { return state; }
    static const char* ToString(State state);
    FailedReason GetFailedReason() const { return failedReason; }
    const String& GetFailureText() const { return failureText; }
    bool IsConnected() const { return state == CONNECTED && !webSocket.IsEmpty(); }
    bool HasOpenedCommServerConnection() const;
    const Ptr<NetClientProfile>& GetActiveProfile() const { return activeProfile; }
    Ptr<OnlineAccount> GetActiveAccount() const;

    // ---- public status ----
    NetClientStatus AnalyzeState() const;
    static NetClientStatus AnalyzeLoginProgress(const LoginServer::LoginRequest& request);
    static NetClientStatus AnalyzeLoginStatus(LoginServer::ResponseStatus status, const String& errorText);

    // ---- response controller ----
    // Takes ownership; null removes it.
    void SetResponseController(OnlineResponseController* controller);
    OnlineResponseController* GetOnlineResponseController() const { return responseController.get(); }
    void ClearExcessWaitingOnlineResponseControllerEvents();

    // ---- listeners ----
    void RegisterNetMsgListener(const char* typeName, NetMessagesListener* listener, int priority);
    void RemoveNetMsgListener(const char* typeName, NetMessagesListener* listener);
    void RemoveNetMsgListener(NetMessagesListener* listener);
    static Ptr<NetMessage> CloneMessage(const NetMessage& message);
    NetMessages& GetMessages() { return messages; }

    // ---- sending; `outId` gets the id the message is numbered with ----
    bool SendMessageObjectToServer(NetMessageObject& message, unsigned short* outId, bool clone);
    bool SendMessageConfigToServer(NetMessageConfig* message, const char* query, unsigned short* outId, bool clone);
    bool SendMessageConfigToServer(NetMessageConfig* message, unsigned short* outId, bool clone) {
        return SendMessageConfigToServer(message, nullptr, outId, clone);
    }
    bool SendGameEventToServer(BaseEvent* event, unsigned short* outId, bool clone);

    // ---- the numbered stream ----
    void FlushOutgoingMessages();
    // Records the server's acknowledgement; answers the number of messages
    // it newly acknowledged.
    int SetLastAckedMsgId(uint16_t id);
    uint16_t GetLastAckedMsgId() const { return lastAckedMsgId; }
    uint16_t GetNextMsgId() const;
    int GetVersion() const;
    int GetVersionToCreateDataConfig();
    void ManageSentMessagesDuringReconnect();
    void FilterMessagesToResend(SessionId session);
    void SendEventMessagesToResend();
    void ClearEventMessagesToResend();
    bool IsEventMessagesToResendEmpty() const { return resendList.empty(); }
    size_t GetEventMessagesToResendCount() const { return resendList.size(); }
    bool IsSomeEventNotReturned() const;
    int GetUnackedEventsCount() const;
    static MessageList GetGameEventMessages(const MessageList& list);
    static MessageList GetNonGameEventMessages(const MessageList& list);
    const MessageList& GetOutgoingQueue() const { return outgoingQueue; }
    // A session the player left before the server took its moves: its game
    // events and kept configuration messages, in the order they were made,
    // taken out of the lists so that no reconnect or closed session drops
    // them. Without an open connection, the sent ones stay in the sent list
    // unkept (the next connection's acknowledgement counts them) and a copy
    // is taken; with one, only what waits for a reload is taken. With
    // `programEnds` the connection delivers nothing more: everything is
    // taken as without one.
    MessageList TakeMessagesOfLeftSession(SessionId session, bool programEnds = false);
    // Copies, kept, of what TakeMessagesOfLeftSession would take without a
    // connection, the lists left as they are: a running board's moves
    // written to disk in case the program never gets to leave it.
    MessageList CopyMessagesOfSession(SessionId session) const;
    // Whether any of those still waits here (queued, held back or sent
    // and not acknowledged).
    bool HoldsMessagesOfSession(SessionId session) const;
    // Queues messages taken so, kept, behind the queue; answers the id the
    // last of them gets.
    uint16_t QueueHeldMessages(const MessageList& held);
    const MessageList& GetSentMessages() const { return sentList; }
    const MessageList& GetEventMessagesToResend() const { return resendList; }

    // ---- session ----
    SessionId GetCurrentSessionId() const { return currentSessionId; }
    SessionId GetPreviousSessionId() const { return previousSessionId; }
    // Handles the server's "session_loaded" tree.
    void OnSessionLoaded(ConfigMapping* tree);
    // Leaves the session on the client side.
    void CloseSession();
    bool IsInSession() const { return currentSessionId != SessionId(); }
    bool IsWaitingForSession() const { return waitingForSession; }
    int GetLastSessionEventID() const { return lastSessionEventId; }
    void SetLastSessionEventID(int id) { lastSessionEventId = id; }
    // Asks the server for a session: to enter it (waiting for its answer)
    // or only to read it. The server sends the events after the last one
    // this client has when it re-enters the current session, else all.
    bool SendLoadSessionRequest(const SessionId& session, bool enter, bool spectateForce);
    // The same for a prepared load message (the framework's); the second
    // form does not wait for the answer.
    bool SendLoadSessionRequest(NetMessageObject& message);
    bool SendLoadSessionRequestMessage(NetMessageObject& message);
    // Asks the server to start a session; the first form waits for it.
    bool SendStartSessionRequest(const SessionId& session);
    bool SendStartSessionRequestMessage(const SessionId& session);
    // Stamps and sends an info message of the current session; false, and
    // nothing sent, while waiting for a session, for another session, or
    // when the server has seen the stamp already.
    bool SendInfoMessageToServer(InfoMessageStamp& message, int gameEventId, unsigned short* outId, bool clone);
    // The same message of the current session stamped as that would stamp
    // it and wrapped as it would go, kept, but queued nowhere: the held
    // moves of a left board send it later. Null, and no stamp used, for
    // another session or when the server has seen the stamp already.
    Ptr<NetMessage> StampInfoMessageForLater(InfoMessageStamp& message, int gameEventId);
    bool HasServerSeenLastInfoMsg() const { return lastSentInfoId <= serverSeenInfoId; }
    void ResetInfoMsg() { lastSentInfoId.Set(0, 0); }

    // ---- receiving ----
    // One received WebSocket message.
    void ReceivePacket(const WebSocketEvent& event);
    ReceiveResult ReceiveMessages(PacketIncommingMessages& frame);

    // The login again for an unmarked WebSocket error or a marked one:
    // reason and delay in seconds; may move the retry window.
    struct Retry {
        const char* reason;
        float delay;
    };
    static Retry ConnectionErrorRetry(State state, const char* text, int64_t now, int64_t& retryWindowEnd);
    // The wait before the next try after `failures` failed tries in a row:
    // none for the first two (a dropped connection and a stale token come
    // back at once), then 2 s doubling up to 60 s, spread by -25%..+25% with
    // `random` (any 32-bit value) so that clients failing together do not
    // come back together.
    static int64_t RetryDelayMs(uint32_t failures, uint32_t random);
    // The "reason" of a "Brask_DisconnectClientMsg" (0, unknown, when the
    // data has none or is no mapping).
    static int ReadDisconnectReason(const Config* data);

protected:
    void DoTransition(State next, const char* reason);
    void TransitionToFailed(FailedReason reason, const String& text);
    void TransitionToLoggingIn(const char* reason, float delaySeconds);
    // A new login after a failed try: at least `minDelaySeconds` (plus a
    // spread of under 3 s) and at least the growing wait; `waitState` and
    // `cause` tell the public status meanwhile.
    void RetryLater(const char* reason, float minDelaySeconds, NetClientStatus::State waitState,
                    NetClientStatus::Cause cause);
    void StartLoginRequest();
    void OnLoginFailed(const LoginServer::LoginResult& result);
    void TransitionToConnecting(const ConnectionParams& params);
    void TransitionForRetryAfterConnectionError(const WebSocketEvent& event);
    bool OpenConnectionInternal(const Ptr<NetClientProfile>& profile);
    void CreateCommServerConnection();
    void UpdateHandleLoggingIn();
    void UpdateHandleConnecting();
    void UpdateHandleConnectingWaiting();
    void UpdateHandleConnected();
    void ReportStuckConnection();
    // The events of an open WebSocket that both waiting and connected
    // handle alike; false ends the polling.
    bool HandleOpenSocketEvent(const WebSocketEvent& event);
    void RaiseEvent(DataEvent* event);
    void ActOnReceiveResult(const ReceiveResult& result);
    // The queue and lists after a close or a new open.
    void ResetStreamForOpen();

    std::unique_ptr<OnlineResponseController> responseController;
    BaseGame* game;
    NetMessages messages;
    uint64_t attemptCounter = 0;
    ConnectionParams connectionParams;
    State state = INACTIVE;
    FailedReason failedReason = FAILED_REASON_NONE;
    String failureText;
    LoginServer::ResponseStatus lastLoginStatus = LoginServer::STATUS_NONE;
    String loginErrorText;
    int64_t attemptStart = 0;
    int64_t retryWindowEnd = 0;
    bool wasConnected = false;
    int64_t lastActivity = 0;
    uint8_t retryPermits = 0;
    uint32_t lastStuckReport = 0;
    int32_t rememberedVersion = 0;
    // Failed tries in a row since the last connection that held.
    uint32_t failedTries = 0;
    // While LOGGING_IN waits for its next login: when it starts (ms), why.
    int64_t retryAt = 0;
    NetClientStatus::State waitState = NetClientStatus::CONNECTING_SERVER_OFFLINE;
    NetClientStatus::Cause waitCause = NetClientStatus::CAUSE_NONE;
    int64_t connectedAt = 0;
    uint32_t jitterState = 0;
    LoginServer::LoginRequest loginRequest;
    WebSocket webSocket;
    Ptr<NetClientProfile> activeProfile;

    // The numbered stream.
    SessionId previousSessionId;
    SessionId currentSessionId;
    bool waitingForSession = false;
    bool eventSendBlock = false;
    int lastSessionEventId = -1;
    uint16_t lastAckedMsgId = 65535;
    // The server's count of this client's messages is known: set by the
    // first connection after an open.
    bool streamShared = false;
    MessageList outgoingQueue;
    MessageList resendList;
    MessageList sentList;
    bool resendHandled = true;
    // Info message stamps: the last sent, the last the server reports seen.
    InfoMsgID lastSentInfoId{0, 0};
    InfoMsgID serverSeenInfoId{0, 0};

private:
    // The configuration message that carries `message` to the server.
    Ptr<NetMessageConfig> WrapMessageObject(NetMessageObject& message);
    // Sets the load message's "lastSessionEvent"; answers whether it enters.
    bool PrepareLoadSessionRequest(NetMessageObject& message);
    bool SendPreparedLoadSessionRequest(NetMessageObject& message, bool wait);
    bool SendStartSession(const SessionId& session, bool wait);
};

} // namespace Brask
