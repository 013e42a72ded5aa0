// Received frames: the acknowledgement they carry, their messages handed to
// the session, the listeners and the game, and the connection messages
// that move the client; and the session the client is in.
#include "BraskBaseGame.h"
#include "BraskConsoleLog.h"
#include "BraskNetClient.h"
#include "BraskNetMessageConfig.h"
#include "BraskNetMessageGameEvent.h"
#include "BraskOnlineResponseController.h"
#include "BraskPacketIncommingMessages.h"

#include <cstring>

namespace Brask {

namespace {

constexpr float kShutdownRetrySeconds = 30;

// Gives an empty string when the message has no data or its data is not a map.
String dataText(const NetMessageConfig& message, const char* key) {
    Config* data = message.GetData();
    return data && data->IsMap() ? static_cast<ConfigMapping*>(data)->GetValueAsString(key, "") : String();
}

// The connection messages of the server, recognised by their query.
void readConnectionMessage(const String& query, const NetMessageConfig& message, NetClient::ReceiveResult& result) {
    // Only records what the message asks for. The client changes state in ActOnReceiveResult,
    // after the whole frame has been read, and other queries leave the result as it is.
    if (query == "Brask_ClientConnectedMsg") {
        result.connected = true;
    } else if (query == "BRASK_DisconnectByOtherClientMsg") {
        result.failureReason = NetClient::FAILED_REASON_OTHER_CLIENT;
    } else if (query == "Brask_ConnectionFailedMsg") {
        result.failureReason = NetClient::FAILED_REASON_REFUSED;
        result.failureText = dataText(message, "reasonDesc");
    } else if (query == "Brask_DisconnectAllClientsMsg") {
        result.retryReason = "Server shutdown";
        result.retryDelay = kShutdownRetrySeconds;
    } else if (query == "Brask_DisconnectClientMsg") {
        // Reason 1 is the only one that leads to a retry; the others, unknown ones included, end
        // in a failure.
        switch (NetClient::ReadDisconnectReason(message.GetData())) {
        case 0:
            result.failureReason = NetClient::FAILED_REASON_REFUSED;
            result.failureText = "Disconnected (Unknown)";
            break;
        case 1:
            result.retryReason = "Server shutdown";
            result.retryDelay = kShutdownRetrySeconds;
            break;
        case 2:
            result.failureReason = NetClient::FAILED_REASON_REFUSED;
            result.failureText = "Disconnected (Shutdown)";
            break;
        case 3:
            result.failureReason = NetClient::FAILED_REASON_MERGE;
            result.failureText = "Merge failed";
            break;
        default:
            result.failureReason = NetClient::FAILED_REASON_REFUSED;
            result.failureText = "Disconnected (Unsupported reason)";
            break;
        }
    }
}

} // namespace

// Missing data, or data without a reason, reads as 0 and is thus treated as an unknown disconnect.
int NetClient::ReadDisconnectReason(const Config* data) {
    return data && data->IsMap() ? static_cast<const ConfigMapping*>(data)->GetValueAsInt("reason", 0) : 0;
}

void NetClient::ReceivePacket(const WebSocketEvent& event) {
    PacketIncommingMessagesEvent bytes;
    // Points into the event's own buffer, so the event must stay alive until the frame has been
    // read.
    bytes.data = reinterpret_cast<const unsigned char*>(event.GetMsg());
    bytes.length = event.GetMsgLen();
    PacketIncommingMessages frame(bytes);
    uint16_t id = 0;
    if (frame.ReadHead(id) == 0)
        return;
    // Compared with the wrap in mind: after 65535, id 0 is one ahead and accepted. An equal id
    // passes too, since a frame can bring messages without acknowledging anything new.
    if (DiffMsgIds(id, lastAckedMsgId) < 0) {
        ConsoleLog::Error("NetClient", String::Format("Received old msg from the server, ignoring (got: %d, expected: %d)",
                                                      (int)id, (int)lastAckedMsgId));
        return;
    }
    // Acknowledged messages leave sentList before any handler runs, so messages sent in reply are
    // numbered from the new state.
    SetLastAckedMsgId(id);
    ActOnReceiveResult(ReceiveMessages(frame));
}

void NetClient::ActOnReceiveResult(const ReceiveResult& result) {
    // One frame may set several results: a failure outranks a retry, and a retry outranks a
    // connection.
    if (result.failureReason != FAILED_REASON_NONE) {
        TransitionToFailed(result.failureReason, result.failureText);
    } else if (result.retryReason) {
        RetryLater(result.retryReason, result.retryDelay, NetClientStatus::CONNECTING_SERVER_OFFLINE,
                   NetClientStatus::CAUSE_NONE);
    } else if (result.connected && state == CONNECTING_WAITING) {
        // Reached only from CONNECTING_WAITING, so a repeated connected message neither restores
        // the retry permits nor repeats the transition.
        retryPermits = 2;
        lastStuckReport = 0;
        DoTransition(CONNECTED, "got client connected message");
    }
}

NetClient::ReceiveResult NetClient::ReceiveMessages(PacketIncommingMessages& frame) {
    ReceiveResult result;
    // Set before the first message is read, because the archive is what the messages are read
    // through.
    if (game)
        frame.GetArchive().appId = game->GetAppID();
    while (Ptr<NetMessage> message = frame.ReadNextMessage()) {
        // The frame's kind decides which cast is valid: configuration messages here, game events
        // below.
        if (frame.GetKind() == TRANSFER_CONFIGS) {
            NetMessageConfig& config = static_cast<NetMessageConfig&>(*message);
            const String query = config.GetQuery();
            if (responseController)
                responseController->OnMessageReceived(query.c_str());
            if (query == "session_loaded") {
                OnSessionLoaded(config.GetConfig());
                // Handled here alone: listeners and readConnectionMessage do not see this message.
                continue;
            }
            messages.InvokeListeners(config);
            readConnectionMessage(query, config, result);
            continue;
        }
        NetMessageGameEvent& received = static_cast<NetMessageGameEvent&>(*message);
        // Events of another session, and those taken already, go nowhere.
        if (!received.IsEventOk() || !game || !game->IsCurrentSession(received.GetSessionId()) ||
            received.GetEventId() <= lastSessionEventId)
            continue;
        // Advanced before the event is processed, so a load request made while handling it already
        // counts it as taken. With 7 stored, 6 and 7 are skipped and 8 is accepted.
        lastSessionEventId = received.GetEventId();
        if (responseController)
            responseController->OnEventRecieved();
        game->ProcessEventFromNetwork(received.GetEvent());
    }
    return result;
}

// ---- the session ---------------------------------------------------------------------

void NetClient::OnSessionLoaded(ConfigMapping* tree) {
    // The wait ends even if the game turns the response down; in that case the current session
    // stays unchanged.
    waitingForSession = false;
    if (game && !game->OnSessionResponse(tree))
        return;
    previousSessionId = currentSessionId;
    Config* data = tree ? tree->GetValue("data").get() : nullptr;
    ConfigMapping* mapping = data && data->IsMap() ? static_cast<ConfigMapping*>(data) : nullptr;
    // An answer without a usable session id gives -1.
    currentSessionId = SessionId(mapping ? mapping->GetValueAsInt("sessionID", -1) : -1);
    // Lets SendGameEventToServer accept events again after an earlier refusal.
    eventSendBlock = false;
    // What the server has seen of this session's info messages; an answer
    // without a stamp has seen none (a stamp of another session says nothing).
    if (mapping && mapping->HasKey("info_msg_id") && mapping->HasKey("info_msg_order"))
        serverSeenInfoId.Set(mapping->GetValueAsInt("info_msg_id", 0), mapping->GetValueAsInt("info_msg_order", 0));
    else
        serverSeenInfoId.Set(0, 0);
}

void NetClient::CloseSession() {
    // Events held back for this session are discarded, and new ones go straight to outgoingQueue
    // again.
    ClearEventMessagesToResend();
    // Saved before the next line overwrites it.
    previousSessionId = currentSessionId;
    currentSessionId = SessionId();
    waitingForSession = false;
    // Back below any event id from 0 up, so the next session's first events are not taken for old
    // ones.
    lastSessionEventId = -1;
    if (responseController)
        responseController->ClearWaitingEvents();
}

} // namespace Brask
