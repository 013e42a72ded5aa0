// The numbered outgoing stream: the queue not yet sent, the messages sent
// and not yet acknowledged, the game events held back after a reconnect,
// and the send operations the framework and the game call.
#include "BraskBaseGame.h"
#include "BraskNetClient.h"
#include "BraskNetMessageConfig.h"
#include "BraskNetMessageGameEvent.h"
#include "BraskNetMessageObject.h"
#include "BraskOnlineResponseController.h"
#include "BraskPacketOutgoingMessages.h"

#include <algorithm>
#include <iterator>

namespace Brask {

namespace {

// Floor for GetVersion: without a game, or with a lower server version, it still returns 253.
constexpr int kLowestVersion = 253;

// A null entry counts as no game event, so the list filters can use this without checking first.
bool isGameEventMessage(const Ptr<NetMessage>& message) {
    return message && message->Is(NetMessageGameEvent_ClassName);
}

// Sends frames through the client's WebSocket.
class WebSocketPeer : public PacketOutgoingMessagesPeer {
public:
    // Keeps only a reference, so the socket must outlive the peer.
    explicit WebSocketPeer(WebSocket& socket) : socket(socket) {}
    void Send(const unsigned char* bytes, size_t length) override {
        socket.SendBinary(reinterpret_cast<const char*>(bytes), length);
    }

private:
    WebSocket& socket;
};

} // namespace

// Signed distance from b to a on the 16-bit circle of ids, so that order survives the wrap. For a
// = 2 and b = 65534 the plain difference is -65532, and adding 65536 gives 4: a is four ids ahead.
int DiffMsgIds(uint16_t a, uint16_t b) {
    int d = (int)a - (int)b;
    if (d > 32768)
        return d - 65536;
    if (d < -32768)
        return d + 65536;
    return d;
}

// Ids are not stored with the messages: sentList[0] has lastAckedMsgId + 1 and the rest follow by
// position. Removing or inserting an entry in the middle would therefore renumber those behind it.
// The cast wraps 65536 to 0.
uint16_t NetClient::GetNextMsgId() const { return (uint16_t)(lastAckedMsgId + sentList.size() + 1); }

// The lower of the client's and the server's version, but at least kLowestVersion: 300 and 280
// give 280, 300 and 200 give 253.
int NetClient::GetVersion() const {
    const int client = game ? game->clientApiVersion : 0;
    return std::max(kLowestVersion, std::min(client, (int)connectionParams.serverVersion));
}

// Refreshed only while connected, so a message built offline uses the version remembered from the
// last call made with an open connection.
int NetClient::GetVersionToCreateDataConfig() {
    if (HasOpenedCommServerConnection())
        rememberedVersion = GetVersion();
    return rememberedVersion;
}

// ---- sending -------------------------------------------------------------------------

Ptr<NetMessageConfig> NetClient::WrapMessageObject(NetMessageObject& message) {
    // The session id and the keep flag are copied to the wrapper because the queues filter on the
    // wrapper, not on the object inside it.
    Ptr<NetMessageConfig> wrapper(new NetMessageConfig(message.GetSessionId(), message.IsKept()));
    Ptr<Config> data = message.CreateDataConfig(GetVersionToCreateDataConfig());
    wrapper->SetData(data.get());
    wrapper->SetMessageID(message.GetQORClassName());
    return wrapper;
}

bool NetClient::SendMessageObjectToServer(NetMessageObject& message, unsigned short* outId, bool clone) {
    if (responseController)
        responseController->OnMessageSent(message.GetQORClassName());
    Ptr<NetMessageConfig> wrapper = WrapMessageObject(message);
    // The query is null because the response controller has been told of this message above;
    // passing the name would report it twice.
    return SendMessageConfigToServer(wrapper.get(), nullptr, outId, clone);
}

bool NetClient::SendMessageConfigToServer(NetMessageConfig* message, const char* query, unsigned short* outId,
                                          bool clone) {
    if (query && responseController)
        responseController->OnMessageSent(query);
    // Refused in every state: there is nothing to send.
    if (!message)
        return false;
    const bool connected = HasOpenedCommServerConnection();
    // While a session is awaited on an open connection, messages tied to a session are refused;
    // those with NO_SESSION_ID still pass.
    if (waitingForSession && message->GetSessionId() != SessionId(NetMessage::NO_SESSION_ID) && !IsInSession() &&
        connected)
        return false;
    // The id the message will get once everything ahead of it is sent: with 10 acknowledged, 2
    // sent and 3 queued it is 16.
    if (outId)
        *outId = (unsigned short)(lastAckedMsgId + sentList.size() + outgoingQueue.size() + 1);
    // Without a connection the message joins sentList as if sent and unacknowledged.
    // ManageSentMessagesDuringReconnect then queues it again if it is marked as kept, and drops it
    // otherwise.
    return NetMessages::QueueMessageConfig(connected ? outgoingQueue : sentList, message, query, clone) != nullptr;
}

bool NetClient::SendGameEventToServer(BaseEvent* event, unsigned short* outId, bool clone) {
    // One refused event blocks all later ones until OnSessionLoaded lifts the block, so the server
    // does not get events that follow a lost one.
    if (!IsInSession() || eventSendBlock) {
        eventSendBlock = true;
        return false;
    }
    if (!event)
        return false;
    if (responseController)
        responseController->OnEventSent(event);
    if (outId)
        *outId = (unsigned short)(lastAckedMsgId + sentList.size() + outgoingQueue.size() + 1);
    // New events stay behind the held-back ones until the game decides.
    MessageList& list = resendHandled ? outgoingQueue : resendList;
    return NetMessages::QueueGameEvent(list, event, currentSessionId, GetVersion(), clone) != nullptr;
}

void NetClient::FlushOutgoingMessages() {
    if (outgoingQueue.empty())
        return;
    WebSocketPeer peer(webSocket);
    PacketOutgoingMessages writer(&peer, GetVersion());
    // sentList does not grow until the loop is over, so GetNextMsgId would keep giving the same
    // id; the loop advances its own copy by the size of each batch.
    uint16_t id = GetNextMsgId();
    size_t index = 0;
    bool failed = false;
    while (index < outgoingQueue.size()) {
        int sent = writer.SendMessagesBatch(id, outgoingQueue, (int32_t)index, false);
        // A batch that takes no message would leave index where it is and the loop without an end.
        if (sent < 1) {
            failed = true;
            break;
        }
        index += (size_t)sent;
        id = (uint16_t)(id + sent);
    }
    webSocket.Flush();
    // Must run before the erase, which removes these entries from the queue. Appending in sending
    // order keeps each position in sentList matched to its id.
    sentList.insert(sentList.end(), outgoingQueue.begin(), outgoingQueue.begin() + (ptrdiff_t)index);
    // After a failed batch the whole queue is emptied, including the messages that were not sent;
    // otherwise only the sent ones leave it.
    outgoingQueue.erase(outgoingQueue.begin(), failed ? outgoingQueue.end() : outgoingQueue.begin() + (ptrdiff_t)index);
}

// ---- acknowledgements ----------------------------------------------------------------

int NetClient::SetLastAckedMsgId(uint16_t id) {
    // Capped at the size of sentList so that the erase stays in range when the id lies beyond what
    // was sent. With 65534 acknowledged, id 1 and three messages sent, covered is 3 and the game
    // hears of 65535, 0 and 1.
    const int covered = std::min(DiffMsgIds(id, lastAckedMsgId), (int)sentList.size());
    const uint16_t first = (uint16_t)(lastAckedMsgId + 1);
    if (covered >= 1) {
        sentList.erase(sentList.begin(), sentList.begin() + covered);
        for (int i = 0; i < covered; ++i)
            if (game)
                game->OnNetMessageAck((uint16_t)(first + i));
    }
    lastAckedMsgId = id;
    return covered;
}

// ---- reconnecting ---------------------------------------------------------------------

void NetClient::FilterMessagesToResend(SessionId session) {
    // Only clears the keep flag of messages from other sessions; ManageSentMessagesDuringReconnect
    // does the removing. Messages without a session stay as they are.
    const SessionId none(NetMessage::NO_SESSION_ID);
    for (MessageList* list : {&sentList, &outgoingQueue})
        for (Ptr<NetMessage>& message : *list)
            if (message && message->GetSessionId() != none && message->GetSessionId() != session)
                message->SetKeep(false);
}

// Sorts unacknowledged and unsent messages for a new connection. With c for configuration messages
// and e for events, all kept, sent [c1, e1] and queued [c2, e2] become outgoingQueue [c1, c2] and
// resendList [e1, e2].
void NetClient::ManageSentMessagesDuringReconnect() {
    FilterMessagesToResend(currentSessionId);
    auto notKept = [](const Ptr<NetMessage>& message) { return !message || !message->IsKept(); };
    for (MessageList* list : {&sentList, &outgoingQueue})
        list->erase(std::remove_if(list->begin(), list->end(), notKept), list->end());
    MessageList configs = GetNonGameEventMessages(sentList);
    // Inserted in front because these were sent before anything still in the queue.
    outgoingQueue.insert(outgoingQueue.begin(), configs.begin(), configs.end());
    MessageList sentEvents = GetGameEventMessages(sentList);
    MessageList queuedEvents = GetGameEventMessages(outgoingQueue);
    resendList.insert(resendList.end(), sentEvents.begin(), sentEvents.end());
    resendList.insert(resendList.end(), queuedEvents.begin(), queuedEvents.end());
    // From here SendGameEventToServer adds new events to resendList, behind the older ones, until
    // they are sent or cleared.
    resendHandled = false;
    // Only after queuedEvents has been copied, or the queued events would be lost.
    outgoingQueue.erase(std::remove_if(outgoingQueue.begin(), outgoingQueue.end(), isGameEventMessage),
                        outgoingQueue.end());
    // Everything worth keeping has moved on, and numbering starts again at lastAckedMsgId + 1.
    sentList.clear();
}

void NetClient::SendEventMessagesToResend() {
    // The held events go in before resendHandled is set, so events raised later queue up behind
    // them.
    outgoingQueue.insert(outgoingQueue.end(), resendList.begin(), resendList.end());
    resendList.clear();
    resendHandled = true;
}

void NetClient::ClearEventMessagesToResend() {
    resendList.clear();
    resendHandled = true;
}

bool NetClient::IsSomeEventNotReturned() const {
    return !resendList.empty() || std::any_of(sentList.begin(), sentList.end(), isGameEventMessage);
}

// Events whose keep flag was cleared are left out, since a reconnect would not send them again.
int NetClient::GetUnackedEventsCount() const {
    return (int)std::count_if(sentList.begin(), sentList.end(), [](const Ptr<NetMessage>& message) {
        return isGameEventMessage(message) && message->IsKept();
    });
}

// ---- a left session -------------------------------------------------------------------

namespace {

// Game events always; configuration messages only when a reconnect would
// send them again.
bool heldOfSession(const Ptr<NetMessage>& message, SessionId session) {
    return message && message->GetSessionId() == session && (isGameEventMessage(message) || message->IsKept());
}

} // namespace

// Hands over what the connection will no longer deliver for a session, oldest first: sent, held
// back, then queued. On an open connection only the held-back messages are taken, as the others
// are still on their way.
NetClient::MessageList NetClient::TakeMessagesOfLeftSession(SessionId session, bool programEnds) {
    MessageList taken;
    if (session == SessionId(NetMessage::NO_SESSION_ID))
        return taken;
    auto held = [&](const Ptr<NetMessage>& message) { return heldOfSession(message, session); };
    // A program that ends delivers nothing more, connected or not.
    const bool open = HasOpenedCommServerConnection() && !programEnds;
    if (!open) {
        for (Ptr<NetMessage>& message : sentList) {
            if (!held(message))
                continue;
            // The original stays in sentList because ids depend on position. The caller gets a
            // copy, and the original loses its keep flag so that a reconnect does not send it as
            // well.
            if (Ptr<NetMessage> copy = NetMessages::CloneMessage(*message, GetVersion()))
                taken.push_back(copy);
            message->SetKeep(false);
        }
    }
    // Held back for a reload that will not come now.
    for (MessageList* list : {&resendList, open ? nullptr : &outgoingQueue}) {
        if (!list)
            continue;
        std::copy_if(list->begin(), list->end(), std::back_inserter(taken), held);
        // These messages have no id yet, so they can be moved out instead of cloned.
        list->erase(std::remove_if(list->begin(), list->end(), held), list->end());
    }
    // Marked as kept so that a later reconnect does not drop them once they are queued again.
    for (const Ptr<NetMessage>& message : taken)
        message->SetKeep(true);
    return taken;
}

NetClient::MessageList NetClient::CopyMessagesOfSession(SessionId session) const {
    MessageList copies;
    if (session == SessionId(NetMessage::NO_SESSION_ID))
        return copies;
    for (const MessageList* list : {&sentList, &resendList, &outgoingQueue})
        for (const Ptr<NetMessage>& message : *list)
            if (heldOfSession(message, session))
                if (Ptr<NetMessage> copy = NetMessages::CloneMessage(*message, GetVersion())) {
                    // Set on the clone only; the queued original keeps its own flag.
                    copy->SetKeep(true);
                    copies.push_back(copy);
                }
    return copies;
}

// Looks through the same lists with the same test as CopyMessagesOfSession, but clones nothing.
bool NetClient::HoldsMessagesOfSession(SessionId session) const {
    for (const MessageList* list : {&sentList, &resendList, &outgoingQueue})
        for (const Ptr<NetMessage>& message : *list)
            if (heldOfSession(message, session))
                return true;
    return false;
}

// Queues the given messages themselves, not clones, and returns the id the last one will get: with
// 10 acknowledged, 1 sent, an empty queue and 2 held, that is 13.
uint16_t NetClient::QueueHeldMessages(const MessageList& held) {
    for (const Ptr<NetMessage>& message : held) {
        if (!message)
            continue;
        message->SetKeep(true);
        outgoingQueue.push_back(message);
    }
    return (uint16_t)(lastAckedMsgId + sentList.size() + outgoingQueue.size());
}

NetClient::MessageList NetClient::GetGameEventMessages(const MessageList& list) {
    MessageList out;
    std::copy_if(list.begin(), list.end(), std::back_inserter(out), isGameEventMessage);
    return out;
}

// Null entries land here, not among the game events; ManageSentMessagesDuringReconnect removes
// them beforehand.
NetClient::MessageList NetClient::GetNonGameEventMessages(const MessageList& list) {
    MessageList out;
    std::copy_if(list.begin(), list.end(), std::back_inserter(out),
                 [](const Ptr<NetMessage>& message) { return !isGameEventMessage(message); });
    return out;
}

} // namespace Brask
