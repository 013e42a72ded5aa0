/*
 * Drives a state machine in which Update runs one handler for the current state, and the handlers
 * leave it through the transition functions. These all end in DoTransition, which drops the login
 * request or socket of the state being left, sets the new state and then raises the connection
 * events. Failures split two ways: RetryLater counts them and goes back to a login, now or after a
 * wait, while TransitionToFailed stops the polling. A login's connectionParams feed the WebSocket,
 * and its acknowledgement count links the message stream of one connection to the next. Handlers
 * must look at the state again after calls that may have changed it.
 */
#include "BraskNetClient.h"

#include "BraskBaseGame.h"
#include "BraskConsoleLog.h"
#include "BraskHttpActiveRequest.h"
#include "BraskNetClientEvents.h"
#include "BraskOnlineAccount.h"
#include "BraskOnlineResponseController.h"
#include "BraskUtils.h"
#include "netlib.h"
#include "s3eFirebase.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>

namespace Brask {

namespace {

constexpr const char* kLog = "NetClient";
// Relogins that ReportStuckConnection may start by itself; ResetStreamForOpen refills them.
constexpr uint8_t kRetryPermits = 2;
constexpr uint32_t kStuckReportStep = 5;  // seconds between stuck lines
constexpr int64_t kStuckRelogin = 21;      // seconds without "client connected" before a new login
constexpr int64_t kRetryWindowMs = 5000;   // unmarked errors within it wait for its end
constexpr uint32_t kImmediateTries = 2;    // failed tries in a row that are retried at once
constexpr int64_t kRetryFirstMs = 2000;    // the first wait, doubled with every further failure
constexpr int64_t kRetryMaxMs = 60000;
// A connection that held this long starts the count of failed tries again;
// one dropped at once does not, so a server that accepts and drops is not
// flooded either.
constexpr int64_t kStableConnectionMs = 10000;

// Milliseconds since the epoch. The time fields set here come from this one clock, so they can be
// compared and subtracted.
int64_t netNow() { return Utils::GetTimeSinceEpochMS(); }

bool isTlsEndpoint(const String& endpoint) {
    static const char kScheme[] = "wss://";
    // sizeof counts the terminator as well, hence the minus one. Without this check a shorter
    // endpoint would be read past its end in the loop.
    if (endpoint.getLength() < (int)sizeof(kScheme) - 1)
        return false;
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char can hold for non-ASCII text.
    for (size_t i = 0; i + 1 < sizeof(kScheme); ++i)
        if (std::tolower((unsigned char)endpoint.c_str()[i]) != kScheme[i])
            return false;
    return true;
}

// What the player is told while the next login waits: the state a login
// request shows in that progress (a delayed login, or a retry of that kind).
// Why the server could not be reached is the status's cause, not its state.
NetClientStatus::State waitStateOf(uint8_t progress) {
    switch (progress) {
    case LoginServer::PROGRESS_RETRY_ERROR: return NetClientStatus::CONNECTING_HAS_ERRORS;
    case LoginServer::PROGRESS_RETRY_OVERLOADED: return NetClientStatus::CONNECTING_SERVER_OVERLOADED;
    case LoginServer::PROGRESS_RETRY_NETWORK: return NetClientStatus::CONNECTING_CLIENT_OFFLINE;
    default: return NetClientStatus::CONNECTING_SERVER_OFFLINE; // delayed, or no server
    }
}

// The two states in which the WebSocket has opened. They differ in whether the server has
// confirmed the client yet.
bool connectedState(NetClient::State state) {
    return state == NetClient::CONNECTING_WAITING || state == NetClient::CONNECTED;
}

// Adds the state in which the socket exists but has not reported that it is open. DoTransition
// uses this to decide whether there is a socket to drop.
bool socketState(NetClient::State state) { return state == NetClient::CONNECTING || connectedState(state); }

} // namespace

NetClient::NetClient(BaseGame* owner)
    : game(owner), jitterState((uint32_t)netNow() ^ (uint32_t)(uintptr_t)this ^ 0x9E3779B9u) {
    // A xorshift generator that starts at zero stays at zero, so each wait would get the same,
    // lowest spread.
    if (jitterState == 0)
        jitterState = 1;
}

NetClient::~NetClient() = default;

const char* NetClient::ToString(State value) {
    // Indexed by the enum's value, so the names must stay in the order of State. A value past the
    // end gets the fallback text.
    static const char* const kNames[] = {"INACTIVE", "LOGGING_IN", "CONNECTING", "CONNECTING_WAITING", "CONNECTED",
                                         "FAILED"};
    return (unsigned)value < sizeof(kNames) / sizeof(kNames[0]) ? kNames[value] : "?State?";
}

bool NetClient::HasOpenedCommServerConnection() const { return !webSocket.IsEmpty() && connectedState(state); }

Ptr<OnlineAccount> NetClient::GetActiveAccount() const {
    return activeProfile ? activeProfile->GetNetOnlineAccount() : Ptr<OnlineAccount>();
}

// Replacing the controller destroys the former one at once, so a pointer taken earlier from
// GetOnlineResponseController must not be used after this call.
void NetClient::SetResponseController(OnlineResponseController* controller) { responseController.reset(controller); }

void NetClient::ClearExcessWaitingOnlineResponseControllerEvents() {
    if (responseController)
        responseController->ClearExcessWaitingEvents((int)GetEventMessagesToResendCount());
}

void NetClient::RegisterNetMsgListener(const char* typeName, NetMessagesListener* listener, int priority) {
    messages.RegisterListener(typeName, listener, priority);
}

void NetClient::RemoveNetMsgListener(const char* typeName, NetMessagesListener* listener) {
    messages.RemoveListener(typeName, listener);
}

void NetClient::RemoveNetMsgListener(NetMessagesListener* listener) { messages.RemoveListener(listener); }

Ptr<NetMessage> NetClient::CloneMessage(const NetMessage& message) { return NetMessages::CloneMessage(message, 0); }

// ---- opening and closing ------------------------------------------------------

void NetClient::ResetStreamForOpen() {
    // Only the sent list is emptied; outgoingQueue and resendList keep their messages. The
    // acknowledged id goes to 65535, the one just before 0 on the circle of ids, and with
    // streamShared false the next connection replaces it by the server's own count.
    sentList.clear();
    lastAckedMsgId = 65535;
    streamShared = false;
    eventSendBlock = false;
    activeProfile = nullptr;
    retryPermits = kRetryPermits;
    lastStuckReport = 0;
    failedTries = 0;
}

void NetClient::CloseConnection() {
    ConsoleLog::Info(kLog, "CloseConnection");
    s3eFirebaseLogCrashContextMessage("NetClient::CloseConnection");
    CloseConnectionInternal();
}

void NetClient::CloseConnectionInternal() {
    // The transition must come before the reset: it flushes the queue through the open socket and
    // raises the closing events for activeProfile, which the reset clears. When the client is
    // already INACTIVE the transition does nothing and only the reset takes effect.
    DoTransition(INACTIVE, "closing connection");
    ResetStreamForOpen();
}

bool NetClient::Reconnect() {
    if (state == LOGGING_IN && retryAt != 0) {
        ConsoleLog::Info(kLog, "Reconnect: the next try starts now");
        StartLoginRequest();
        // StartLoginRequest ends in FAILED when the account has no usable credentials, so the
        // answer is read from the state instead of being assumed.
        return state == LOGGING_IN;
    }
    if (state == FAILED && activeProfile) {
        ConsoleLog::Info(kLog, "Reconnect");
        TransitionToLoggingIn("reconnect", 0);
        return state == LOGGING_IN;
    }
    return false;
}

bool NetClient::OpenConnectionInternal(const Ptr<NetClientProfile>& profile) {
    // The old connection is closed even if the new profile then proves unusable. Such an opening
    // leaves activeProfile null, so Reconnect cannot start from the FAILED state it ends in.
    CloseConnectionInternal();
    if (!profile) {
        TransitionToFailed(FAILED_REASON_CLIENT, "OpenConnection with null profile");
        return false;
    }
    Ptr<OnlineAccount> account = profile->GetNetOnlineAccount();
    if (!account) {
        TransitionToFailed(FAILED_REASON_CLIENT, "OpenConnection with null account");
        return false;
    }
    // Set before the caller makes its transition, because DoTransition raises
    // ConnectionOpenedEvent only when there is an active profile.
    activeProfile = profile;
    attemptStart = netNow();
    s3eFirebaseSetCrashUser(account->login.c_str());
    // Built-in servers are logged by name. An index outside 0 to kBuiltInServerCount - 1, a
    // negative one included, is logged by its URL.
    const int server = account->loginServerIndex;
    String serverName = server >= 0 && server < LoginServer::kBuiltInServerCount
                            ? String(LoginServer::GetLoginServerLegacyName(server))
                            : LoginServer::GetLoginServerURL(server);
    s3eFirebaseLogCrashContextMessage(
        String::Format("OpenConnectionInternal(%s, %s)", account->login.c_str(), serverName.c_str()).c_str());
    return true;
}

namespace {

// Runs before the profile is checked, so a null profile or account must give a printable
// placeholder.
String openLine(const char* operation, const Ptr<NetClientProfile>& profile) {
    Ptr<OnlineAccount> account = profile ? profile->GetNetOnlineAccount() : Ptr<OnlineAccount>();
    return String::Format("%s(%s [%s])", operation, profile ? profile->GetNetProfileName().c_str() : "<null>",
                          account ? account->login.c_str() : "<null>");
}

} // namespace

bool NetClient::OpenConnectionAutomatic(const Ptr<NetClientProfile>& profile) {
    ConsoleLog::Info(kLog, openLine("OpenConnectionAutomatic", profile));
    if (!OpenConnectionInternal(profile))
        return false;
    // The true that follows says only that a profile and an account were found. Unusable
    // credentials can already have moved the state to FAILED.
    TransitionToLoggingIn("automatic login", 0);
    return true;
}

bool NetClient::OpenConnection(const Ptr<NetClientProfile>& profile, const ConnectionParams& params) {
    ConsoleLog::Info(kLog, openLine("OpenConnection", profile));
    if (!OpenConnectionInternal(profile))
        return false;
    TransitionToConnecting(params);
    return true;
}

// ---- transitions -------------------------------------------------------------

void NetClient::RaiseEvent(DataEvent* event) {
    // Callers pass a newly made event; this reference holds it while the listeners run and gives
    // it up on return.
    Ptr<DataEvent> held(event);
    InvokeListeners(held.get());
}

void NetClient::DoTransition(State next, const char* reason) {
    // Moving to the state already held does nothing at all: no log line, no event and no clean-up.
    // Callers that need their fields reset in that case must do it themselves, as
    // TransitionToLoggingIn does.
    const State old = state;
    if (next == old)
        return;
    String line = String::Format("%s -> %s (%s)", ToString(old), ToString(next), reason ? reason : "");
    ConsoleLog::Info(kLog, line);
    s3eFirebaseLogCrashContextMessage(line.c_str());
    if (next == INACTIVE || next == LOGGING_IN) {
        // A new login of the same opening finds the same server: what the
        // game queues meanwhile is written at its version, not the lowest
        // (which has no user ids), as it would have been while connected.
        const int32_t serverVersion = next == LOGGING_IN ? connectionParams.serverVersion : 0;
        connectionParams = ConnectionParams();
        connectionParams.serverVersion = serverVersion;
        // The next login brings its own endpoint list, which is then walked from its first entry.
        attemptCounter = 0;
    }
    if (old == LOGGING_IN) {
        loginRequest = LoginServer::LoginRequest();
        retryAt = 0;
    }
    // Going from CONNECTING to CONNECTING_WAITING keeps the socket, since it has just opened.
    // Other ways out of a socket state drop it. The flush has to happen here, while the state is
    // still the old one and the socket is still in place.
    if (socketState(old) && !connectedState(next)) {
        // What the game queued before closing still goes out.
        if (connectedState(old) && (next == INACTIVE || next == CONNECTING) && !webSocket.IsEmpty() &&
            !outgoingQueue.empty())
            FlushOutgoingMessages();
        webSocket = WebSocket();
    }
    state = next;
    if (next == CONNECTED) {
        // Survives a relogin and is cleared when the client becomes INACTIVE, so it tells a
        // connection that was lost from one that was never made.
        wasConnected = true;
        connectedAt = netNow();
    }
    if (next == INACTIVE) {
        wasConnected = false;
        lastLoginStatus = LoginServer::STATUS_NONE;
        loginErrorText = String();
    }
    if (activeProfile) {
        // A copy of the pointer keeps the profile alive and the same for both events, even if a
        // listener of the first one leads to activeProfile being cleared. The state is already the
        // new one when listeners run.
        Ptr<NetClientProfile> profile = activeProfile;
        if (old == INACTIVE)
            RaiseEvent(new ConnectionOpenedEvent(profile));
        else if (old == CONNECTED)
            RaiseEvent(new ConnectionLostEvent(profile));
        if (next == CONNECTING_WAITING)
            RaiseEvent(new RawConnectionEstablishedEvent(profile));
        else if (next == CONNECTED)
            RaiseEvent(new ConnectionEstablishedEvent(profile));
        else if (next == INACTIVE)
            RaiseEvent(new ConnectionClosedEvent(profile));
    }
    // The controller is told last, after the listeners of ConnectionEstablishedEvent have run.
    if (next == CONNECTED && responseController)
        responseController->OnConnected();
}

void NetClient::TransitionToFailed(FailedReason reason, const String& text) {
    // The reason and text are stored even when the client was in FAILED before, so the latest
    // failure is the one reported.
    DoTransition(FAILED, text.c_str());
    failedReason = reason;
    failureText = text;
}

void NetClient::TransitionToLoggingIn(const char* reason, float delaySeconds) {
    DoTransition(LOGGING_IN, reason);
    // Cleared here as well because DoTransition returns early when a failed login is followed by
    // another while the state is still LOGGING_IN.
    loginRequest = LoginServer::LoginRequest();
    retryAt = 0;
    if (delaySeconds <= 0) {
        StartLoginRequest();
        return;
    }
    attemptStart = netNow();
    // Rounding brings back the milliseconds that RetryLater divided into float seconds; cutting
    // off the fraction could lose one. A retryAt other than 0 is what marks the login as waiting.
    retryAt = attemptStart + (int64_t)std::llround(delaySeconds * 1000.0);
}

void NetClient::StartLoginRequest() {
    retryAt = 0;
    Ptr<OnlineAccount> account = GetActiveAccount();
    LoginServer::AuthData auth = LoginServer::CreateAuthData(account.get());
    // A login name alone is not enough: at least one of the four credentials must come with it.
    // Trying again would not change that, so the client goes to FAILED and not to RetryLater.
    const bool usable = !auth.login.isEmpty() && (!auth.password.isEmpty() || !auth.hashedPassword.isEmpty() ||
                                                  !auth.googlePlayGamesUserId.isEmpty() || !auth.clientToken.isEmpty());
    if (!account || !usable) {
        TransitionToFailed(FAILED_REASON_CLIENT, "Active account has invalid auth");
        return;
    }
    attemptStart = netNow();
    loginRequest = LoginServer::RequestLogin(LoginServer::CreateCommonRequestData(account.get()), auth, 0);
}

int64_t NetClient::RetryDelayMs(uint32_t failures, uint32_t random) {
    // Also keeps the subtraction below from wrapping around, as it is unsigned and needs at least
    // three failures.
    if (failures <= kImmediateTries)
        return 0;
    // The limit of 6 keeps the shift small however long the failures go on. Three failures give
    // 2000 ms, seven give 32000, and eight would give 64000, which the maximum cuts to 60000.
    const uint32_t doublings = std::min<uint32_t>(failures - kImmediateTries - 1, 6);
    const int64_t base = std::min<int64_t>(kRetryMaxMs, kRetryFirstMs << doublings);
    // Starts at three quarters of the base and adds up to half of it. For a base of 2000 the wait
    // runs from 1500 ms with random 0 to 2500 ms with the largest value; at the maximum base it
    // runs from 45000 to 75000.
    return base - base / 4 + (int64_t)((base / 2) * (double)random / 4294967295.0);
}

void NetClient::RetryLater(const char* reason, float minDelaySeconds, NetClientStatus::State waitingState,
                           NetClientStatus::Cause cause) {
    const int64_t now = netNow();
    // Must be looked at before the transition below changes the state. A connection that held for
    // 10 seconds makes its loss count as the first failure, which is retried at once.
    if (state == CONNECTED && now - connectedAt >= kStableConnectionMs)
        failedTries = 0;
    // Stops at the largest value, since wrapping to 0 would bring back the immediate tries.
    if (failedTries < UINT32_MAX)
        ++failedTries;
    // xorshift32: only a spread, nothing that needs a good generator.
    jitterState ^= jitterState << 13;
    jitterState ^= jitterState >> 17;
    jitterState ^= jitterState << 5;
    int64_t wait = RetryDelayMs(failedTries, jitterState);
    // The larger of the two waits wins; they are not added. On a first failure with a minimum of 5
    // seconds, the growing wait is 0 and the login starts after 5000 ms plus the jitter.
    if (minDelaySeconds > 0)
        wait = std::max(wait, (int64_t)(minDelaySeconds * 1000.0f) + LoginServer::LoginRequestJitter(now));
    if (wait > 0)
        ConsoleLog::Info(kLog, String::Format("Next try in %lld ms (failed tries in a row: %u)", (long long)wait,
                                              (unsigned)failedTries));
    TransitionToLoggingIn(reason, (float)wait / 1000.0f);
    waitState = waitingState;
    waitCause = cause;
}

void NetClient::OnLoginFailed(const LoginServer::LoginResult& result) {
    // Answers about the account or the version stand; a server that is
    // down, busy or failing, or one that asks for patience (too many
    // logins), is tried again.
    const uint8_t kind = result.status == LoginServer::STATUS_TOO_MANY_LOGINS
                             ? (uint8_t)LoginServer::PROGRESS_RETRY_OVERLOADED
                             : LoginServer::RetryProgressOf(result);
    // Here "finished" means that no retry applies to this answer. The status and error text are
    // stored for the public status and stay until the client becomes INACTIVE.
    if (kind == LoginServer::PROGRESS_FINISHED) {
        TransitionToFailed(FAILED_REASON_LOGIN, "Bad login server response");
        lastLoginStatus = result.status;
        loginErrorText = result.errorText;
        return;
    }
    ConsoleLog::Info(kLog, String::Format("Login failed (status %d)", (int)result.status));
    const NetClientStatus::Cause cause = NetClientStatus::CauseOfErrorText(result.errorText);
    RetryLater("login failed", 0, waitStateOf(kind), cause);
}

void NetClient::TransitionToConnecting(const ConnectionParams& params) {
    DoTransition(CONNECTING, "connecting");
    connectionParams = params;
    // Messages the server took before the connection broke are acknowledged
    // first, so that they are not sent a second time. The first connection
    // after an open only learns where the server's count stands.
    if (streamShared)
        SetLastAckedMsgId((uint16_t)params.lastAckMsg);
    else
        lastAckedMsgId = (uint16_t)params.lastAckMsg;
    // From now on a login within the same opening acknowledges messages. If the first one reported
    // 120 and the next reports 123, SetLastAckedMsgId is given 123 and can settle the three
    // messages between.
    streamShared = true;
    if (connectionParams.endpoints.empty() || connectionParams.token.isEmpty()) {
        TransitionToFailed(FAILED_REASON_CLIENT, "Connection params are incomplete");
        return;
    }
    CreateCommServerConnection();
}

void NetClient::CreateCommServerConnection() {
    webSocket = WebSocket();
    if (state != CONNECTING) {
        TransitionToFailed(FAILED_REASON_CLIENT, "State is not CONNECTING, cannot create comm server connection");
        return;
    }
    if (connectionParams.endpoints.empty() || connectionParams.token.isEmpty()) {
        TransitionToFailed(FAILED_REASON_CLIENT, "Missing connection params, cannot create comm server connection");
        return;
    }
    // The token opens the account's games: it never goes over a plain
    // connection, whatever the account server names.
    const size_t count = connectionParams.endpoints.size();
    // Looks at each endpoint at most once, passing over those without TLS, and stops at the first
    // that qualifies.
    for (size_t tried = 0; tried < count; ++tried) {
        const String& endpoint = connectionParams.endpoints[attemptCounter % count];
        ++attemptCounter;
        if (!isTlsEndpoint(endpoint)) {
            ConsoleLog::Error(kLog, String::Format("Refusing game server endpoint without TLS: %s",
                                                   HttpActiveRequest::UrlForLog(endpoint).c_str()));
            continue;
        }
        // The URL form of Base64 has no plus sign, which a query string may turn into a space.
        String token = connectionParams.token.Base64Encode(String::BASE64_URL);
        String url = String::Format("%s?token=%s", endpoint.c_str(), token.c_str());
        // The outcome is not known here; UpdateHandleConnecting learns it by polling for the
        // opened or error event.
        webSocket = WebSocket(url.c_str());
        return;
    }
    TransitionToFailed(FAILED_REASON_SERVER, "No game server endpoint with TLS");
}

// ---- per state ------------------------------------------------------------------

void NetClient::Update(float) {
    // INACTIVE and FAILED have no handler, so nothing is polled or retried in them until a call
    // such as Reconnect or OpenConnection moves the client on.
    switch (state) {
    case LOGGING_IN: UpdateHandleLoggingIn(); break;
    case CONNECTING: UpdateHandleConnecting(); break;
    case CONNECTING_WAITING: UpdateHandleConnectingWaiting(); break;
    case CONNECTED: UpdateHandleConnected(); break;
    default: break;
    }
}

void NetClient::UpdateHandleLoggingIn() {
    if (retryAt != 0) {
        if (netNow() < retryAt)
            return;
        StartLoginRequest();
        // The start may have ended in FAILED, and then there is no request to poll.
        if (state != LOGGING_IN)
            return;
    }
    // Every attempt is judged here, so that failed ones wait as the
    // connection's other failures do.
    if (loginRequest.UpdateLoginRequest(false, nullptr) != LoginServer::PROGRESS_FINISHED)
        return;
    // A copy, because the transitions below replace loginRequest while the result is still being
    // used.
    const LoginServer::LoginResult result = loginRequest.GetResult();
    // An open privacy policy does not stop the connection, except for app id 3 or when there is no
    // game object; in those cases it is handled as a failed login.
    const bool privacyOnly = result.status == LoginServer::STATUS_PRIVACY_POLICY && game && game->GetAppID() != 3;
    if (result.status != LoginServer::STATUS_SUCCESS && !privacyOnly) {
        OnLoginFailed(result);
        return;
    }
    lastActivity = netNow();
    // The profile takes in the login's answer before the event, so listeners find it up to date.
    if (activeProfile)
        activeProfile->UpdateWithLoginResponse(result);
    RaiseEvent(new SuccessfulLoginEvent(activeProfile, result));
    // A listener of the event may have closed the client; going on regardless would open a
    // connection nobody wants any more.
    if (state == LOGGING_IN)
        TransitionToConnecting(result.connectionParams);
}

void NetClient::UpdateHandleConnecting() {
    if (webSocket.IsEmpty()) {
        TransitionToFailed(FAILED_REASON_CLIENT, "CONNECTING: No connection");
        return;
    }
    WebSocketEvent event = webSocket.Poll();
    switch (event.GetEventType()) {
    case WS_EVENT_OPENED:
        lastActivity = netNow();
        // Messages left from the broken connection are dealt with before the transition raises
        // RawConnectionEstablishedEvent, so its listeners run after that is done.
        ManageSentMessagesDuringReconnect();
        DoTransition(CONNECTING_WAITING, "connection opened");
        break;
    case WS_EVENT_CLOSED: TransitionToFailed(FAILED_REASON_CLIENT, "CONNECTING: Got unexpected Close event"); break;
    case WS_EVENT_ERROR: TransitionForRetryAfterConnectionError(event); break;
    case WS_EVENT_MESSAGE:
        TransitionToFailed(FAILED_REASON_CLIENT, "CONNECTING: Got unexpected Message event");
        break;
    default: break;
    }
}

void NetClient::UpdateHandleConnectingWaiting() {
    if (webSocket.IsEmpty()) {
        TransitionToFailed(FAILED_REASON_CLIENT, "CONNECTING_WAITING: No connection");
        return;
    }
    // A received message can confirm the client and move it to CONNECTED. The loop then ends, and
    // what is still unread is taken by UpdateHandleConnected on the next Update.
    while (state == CONNECTING_WAITING && !webSocket.IsEmpty()) {
        WebSocketEvent event = webSocket.Poll();
        // The stuck check runs only once the socket has nothing left to read, so a message that
        // has already arrived renews lastActivity first.
        if (event.GetEventType() == WS_EVENT_NONE) {
            ReportStuckConnection();
            return;
        }
        if (event.GetEventType() == WS_EVENT_OPENED) {
            TransitionToFailed(FAILED_REASON_CLIENT, "CONNECTING_WAITING: Got unexpected Open event");
            return;
        }
        if (!HandleOpenSocketEvent(event))
            return;
    }
}

void NetClient::ReportStuckConnection() {
    const int64_t waited = (netNow() - lastActivity) / 1000;
    if (waited >= (int64_t)lastStuckReport + kStuckReportStep) {
        ConsoleLog::Info(kLog, String::Format("Stuck in CONNECTING_WAITING for %d sec (retry permits: %d)", (int)waited,
                                              (int)retryPermits));
        lastStuckReport = (uint32_t)waited;
    }
    // Whole seconds count, so 20999 ms is still 20 and does not trigger it. With no permits left
    // the client stays in this state and goes on polling.
    if (waited >= kStuckRelogin && retryPermits > 0) {
        --retryPermits;
        RetryLater("server may have not been ready", 0, NetClientStatus::CONNECTING_SERVER_OFFLINE,
                   NetClientStatus::CAUSE_NONE);
    }
}

void NetClient::UpdateHandleConnected() {
    if (webSocket.IsEmpty()) {
        TransitionToFailed(FAILED_REASON_CLIENT, "CONNECTED: No connection");
        return;
    }
    // Queued messages go out before reading, so a close found by the polling below does not keep
    // them from being tried.
    if (!outgoingQueue.empty())
        FlushOutgoingMessages();
    while (state == CONNECTED && !webSocket.IsEmpty()) {
        WebSocketEvent event = webSocket.Poll();
        if (event.GetEventType() == WS_EVENT_OPENED)
            continue;
        if (!HandleOpenSocketEvent(event))
            return;
    }
}

bool NetClient::HandleOpenSocketEvent(const WebSocketEvent& event) {
    switch (event.GetEventType()) {
    case WS_EVENT_CLOSED:
        // Losing a confirmed connection sets no minimum wait, so a first loss is retried at once.
        // A close before the confirmation waits at least 5 seconds.
        if (state == CONNECTED)
            RetryLater("server just disconnected us", 0, NetClientStatus::CONNECTING_SERVER_OFFLINE,
                       NetClientStatus::CAUSE_NONE);
        else
            RetryLater("server is probably shutting down", 5, NetClientStatus::CONNECTING_SERVER_OFFLINE,
                       NetClientStatus::CAUSE_NONE);
        return false;
    case WS_EVENT_ERROR: TransitionForRetryAfterConnectionError(event); return false;
    case WS_EVENT_MESSAGE:
        // Restarts the silence that ReportStuckConnection measures.
        lastActivity = netNow();
        ReceivePacket(event);
        return true;
    default: return false;
    }
}

// ---- errors ------------------------------------------------------------------------

NetClient::Retry NetClient::ConnectionErrorRetry(State state, const char* text, int64_t now, int64_t& windowEnd) {
    const String message(text ? text : "");
    // Tested before the general kinds so that it keeps its own reason. It applies only while
    // opening, when the token is being presented; the login that follows brings a new one.
    if (state == CONNECTING && message.indexOf("[[[HTTP:403]]]") >= 0)
        return {"connection token rejected", 0};
    if (HttpActiveRequest::isNetworkError(message))
        return {"network error", 0};
    if (HttpActiveRequest::isServerError(message))
        return {"server error", 5};
    if (message.indexOf("[[[InternalError]]]") >= 0)
        return {"internal error", 1};
    // The first unmarked error opens a window and is retried at once; later ones wait for its end.
    // With an error at 10000 ms the window ends at 15000, and another at 12000 gives a delay of 3
    // seconds.
    if (now > windowEnd) {
        windowEnd = now + kRetryWindowMs;
        return {"network error", 0};
    }
    return {"unknown error", (float)(windowEnd - now) / 1000.0f};
}

void NetClient::TransitionForRetryAfterConnectionError(const WebSocketEvent& event) {
    if (state == CONNECTED)
        attemptStart = netNow();
    // Built from pointer and length, so it does not depend on the message having a terminator.
    String text(event.GetMsg(), (int)event.GetMsgLen());
    Retry retry = ConnectionErrorRetry(state, text.c_str(), netNow(), retryWindowEnd);
    const NetClientStatus::Cause cause = NetClientStatus::CauseOfErrorText(text);
    // A delayed login reads "server offline". The wait after a network error
    // is the growing one of a connection that keeps failing (a first login
    // goes at once) and reads as a login's network retry does, "client
    // offline": telling a player whose own network is down that the server
    // is would be wrong.
    const uint8_t kind = HttpActiveRequest::isNetworkError(text) ? LoginServer::PROGRESS_RETRY_NETWORK
                                                                  : LoginServer::PROGRESS_DELAYED;
    // The delay is only a minimum, which RetryLater weighs against the growing wait. The reason is
    // a string literal, so the pointer stays valid through the transition.
    RetryLater(retry.reason, retry.delay, waitStateOf(kind), cause);
}

} // namespace Brask
