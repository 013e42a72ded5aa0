/*
 * Caches the chat groups by id and stands between the game server and the data listeners. Requests
 * build a message and pass it to sendToServer; answers arrive through ProcessNetMessage, which
 * updates the groups first and posts events afterwards, so listeners find the new state in place.
 * The group list and a session's messages are answered from the cache by an event at once when
 * they are already held. groupListKnown and each group's downloaded mark decide that, and a change
 * of account resets them or drops the groups.
 */
#include "QORChatCommunicationData.h"

#include "BraskBaseGame.h"
#include "BraskNetMessages.h"
#include "BraskOnlineAccount.h"

#include <algorithm>
#include <cstdlib>

namespace QOR {

const char* const ChatGroupsInfoAvailable::CLASS_NAME = "ChatGroupsInfoAvailable";
const char* const ChatMessagesDownloaded::CLASS_NAME = "ChatMessagesDownloaded";
const char* const ChatMessagesDownloadFail::CLASS_NAME = "ChatMessagesDownloadFail";
const char* const ChatMessageReceived::CLASS_NAME = "ChatMessageReceived";
const char* const ChatGroupUnreadMsgsCount::CLASS_NAME = "ChatGroupUnreadMsgsCount";
const char* const ChatSessionMessageSent::CLASS_NAME = "ChatSessionMessageSent";

const char* const ChatCommunicationData::CLASS_NAME = "ChatCommunicationData";

namespace {

bool sendToServer(Brask::NetMessageObject* message) {
    // Gives the newly made message an owner, so it is released even when there is no game. Callers
    // must therefore not touch the message after this call.
    Brask::Ptr<Brask::NetMessageObject> held(message);
    Brask::BaseGame* game = Brask::GetGame();
    return game && game->SendMessageObject(*message, nullptr, false);
}

bool holdsAll(const std::vector<int32_t>& inner, const std::vector<int32_t>& outer) {
    return std::all_of(inner.begin(), inner.end(),
                       [&](int32_t id) { return std::find(outer.begin(), outer.end(), id) != outer.end(); });
}

// Group names of the form "xxxxxxx1,2,3,[..." carry numbers that must not
// fall; such an entry is stale and skipped.
bool isOutOfOrderGroupName(const Brask::String& name) {
    if (name.getLength() <= 7)
        return false;
    // Skips the seven leading characters and reads the numbers up to ",[". For "xxxxxxx3,5,4,["
    // they are 3, 5 and 4, and the 4 after the 5 makes the name stale. Equal neighbours pass, and
    // a name without ",[" is never stale.
    std::string rest(name.c_str() + 7);
    size_t end = rest.find(",[");
    if (end == std::string::npos)
        return false;
    long previous = 0;
    size_t at = 0;
    while (at <= end) {
        size_t comma = rest.find(',', at);
        if (comma == std::string::npos || comma > end)
            comma = end;
        long value = std::strtol(rest.substr(at, comma - at).c_str(), nullptr, 10);
        // A previous value of 0, which is also what strtol gives for text that is no number, is
        // not compared with its successor.
        if (at > 0 && previous > 0 && value < previous)
            return true;
        previous = value;
        at = comma + 1;
    }
    return false;
}

} // namespace

const Brask::Ptr<ChatGroup>& ChatCommunicationData::InvalidGroup() {
    // One shared object made on first use. It is never put into groups, so comparing with it tells
    // a failed lookup from a real group; its contents should be left alone.
    static const Brask::Ptr<ChatGroup> invalid(new ChatGroup());
    return invalid;
}

bool ChatCommunicationData::Is(const char* className) const {
    return className == CLASS_NAME || Brask::NetMessagesDataProvider::Is(className);
}

void ChatCommunicationData::OnListenerRegistered(Brask::WeakPtr<Brask::DataListener> listener) {
    // A listener that arrives after the group list is told at once, and only that listener. One
    // that arrives earlier hears of it from processGroupsInfo.
    if (listener.get() && groupListKnown)
        InvokeListener(listener.get(), Brask::Ptr<Brask::DataEvent>(new ChatGroupsInfoAvailable()).get());
}

void ChatCommunicationData::RegisterMessages(Brask::NetMessages& messages) {
    // These three classes match the branches of ProcessNetMessage; a further message type needs an
    // entry in both places.
    messages.RegisterListener(ChatMessagesResponse::CLASS_NAME, this, 2);
    messages.RegisterListener(ChatMessageReceiveMsg::CLASS_NAME, this, 2);
    messages.RegisterListener(NewChatMessagesInfoResponse::CLASS_NAME, this, 2);
}

void ChatCommunicationData::ChangeOnlineAccount(const Brask::Ptr<Brask::OnlineAccount>& account) {
    // Compared before the base class is told of the change, because the test needs the account
    // that was in use until now.
    if (account == onlineAccount) {
        // The same user again: the messages stay, but may have missed some.
        for (auto& [id, group] : groups)
            group->SetDownloaded(false);
    } else {
        groups.clear();
        lobbyLines.clear();
    }
    Brask::NetMessagesDataProvider::ChangeOnlineAccount(account);
    // Must be cleared before AskGroupsInfo, which would otherwise announce the old list instead of
    // asking the server.
    groupListKnown = false;
    AskGroupsInfo();
}

void ChatCommunicationData::OnlineAccountRemoved(const Brask::Ptr<Brask::OnlineAccount>& account) {
    if (account != onlineAccount) {
        groups.clear();
        lobbyLines.clear();
    }
}

void ChatCommunicationData::KeepLobbyLines(const std::vector<NetChatMessage>& lines) {
    // Drops the surplus of the new lines first, then as many old ones as are needed. With a limit
    // of 5, four lines kept and three new, total is 7, so the two oldest go and two old and three
    // new remain. If the new lines alone fill the limit, all old ones go.
    const size_t from = lines.size() > kChatLinesKept ? lines.size() - kChatLinesKept : 0;
    const size_t total = lobbyLines.size() + (lines.size() - from);
    if (total > kChatLinesKept)
        lobbyLines.erase(lobbyLines.begin(), lobbyLines.begin() + long(total - kChatLinesKept));
    lobbyLines.insert(lobbyLines.end(), lines.begin() + long(from), lines.end());
}

bool ChatCommunicationData::ProcessNetMessage(const Brask::NetMessage& message) {
    // The class test is what makes each cast valid. The result is false whether or not the message
    // was handled.
    if (message.Is(NewChatMessagesInfoResponse::CLASS_NAME))
        processGroupsInfo(static_cast<const NewChatMessagesInfoResponse&>(message));
    else if (message.Is(ChatMessagesResponse::CLASS_NAME))
        processMessages(static_cast<const ChatMessagesResponse&>(message));
    else if (message.Is(ChatMessageReceiveMsg::CLASS_NAME))
        processNewMessage(static_cast<const ChatMessageReceiveMsg&>(message));
    return false;
}

// ---- lookups ---------------------------------------------------------------------

Brask::Ptr<ChatGroup> ChatCommunicationData::findGroup(int groupId) const {
    // Gives null for an unknown id, not InvalidGroup, and creates nothing. The answer handlers
    // rely on this to notice a group they have not met.
    auto found = groups.find(groupId);
    return found == groups.end() ? nullptr : found->second;
}

Brask::Ptr<ChatGroup> ChatCommunicationData::GetChatGroup(int groupId) {
    // A reference into the map, so the assignment below fills the entry that operator[] has just
    // made. This is the only place that adds entries, which is why the loops over groups need no
    // null check.
    Brask::Ptr<ChatGroup>& group = groups[groupId];
    if (!group)
        group = new ChatGroup(groupId);
    return group;
}

bool ChatCommunicationData::IsGroupKnown(const Brask::String& name) const { return GetGroup(name) != InvalidGroup(); }

Brask::Ptr<ChatGroup> ChatCommunicationData::GetGroup(const Brask::String& name) const {
    for (const auto& [id, group] : groups)
        if (group->GetName() == name)
            return group;
    return InvalidGroup();
}

bool ChatCommunicationData::IsGroupKnown(const std::vector<int32_t>& members) const {
    return GetGroup(members) != InvalidGroup();
}

Brask::Ptr<ChatGroup> ChatCommunicationData::GetGroup(const std::vector<int32_t>& members) const {
    for (const auto& [id, group] : groups)
        if (group->GetSessionId() < 1 && CompareUsersLists(group->GetPrivateUsers(), members))
            return group;
    return InvalidGroup();
}

bool ChatCommunicationData::CompareUsersLists(const std::vector<int32_t>& a, const std::vector<int32_t>& b) {
    // Order does not matter: {4, 9} matches {9, 4}. Equal sizes and a one-way search are enough as
    // long as no id occurs twice in a list.
    return a.size() == b.size() && holdsAll(a, b);
}

bool ChatCommunicationData::IsDirectChatGroupAvailable(int userId) const {
    return GetDirectChatGroup(userId) != InvalidGroup();
}

Brask::Ptr<ChatGroup> ChatCommunicationData::GetDirectChatGroup(int userId) const {
    for (const auto& [id, group] : groups) {
        const std::vector<int32_t>& members = group->GetPrivateUsers();
        // The id may stand in either place, so it should be the other person's: the signed-in
        // user's own id would match the first two-person chat found.
        if (group->GetSessionId() < 1 && members.size() == 2 && (members[0] == userId || members[1] == userId))
            return group;
    }
    return InvalidGroup();
}

bool ChatCommunicationData::IsSessionGroupKnown(const Brask::SessionId& session) const {
    // Goes by the group's name, whereas GetSessionGroup goes by the session id stored in the
    // group.
    return IsGroupKnown(AskChatMessagesMsg::GetSessionChatGroupName(session));
}

Brask::Ptr<ChatGroup> ChatCommunicationData::GetSessionGroup(const Brask::SessionId& session) const {
    for (const auto& [id, group] : groups)
        if (group->GetSessionId() == session.id)
            return group;
    return InvalidGroup();
}

bool ChatCommunicationData::IsSessionGroup(const Brask::SessionId& session, const ChatGroup& group) {
    return group.GetName() == AskChatMessagesMsg::GetSessionChatGroupName(session);
}

// ---- requests -----------------------------------------------------------------------

void ChatCommunicationData::AskGroupsInfo() {
    if (groupListKnown)
        post(new ChatGroupsInfoAvailable());
    else
        sendToServer(new AskNewChatMessagesInfoMsg());
}

void ChatCommunicationData::AskMessages(const Brask::String& groupName, int count) {
    auto* ask = new AskChatMessagesMsg();
    ask->groupName = groupName;
    ask->count = count;
    Brask::Ptr<ChatGroup> group = GetGroup(groupName);
    // Only a downloaded group supplies the oldest id held; otherwise lastMsgId keeps the message's
    // own default.
    if (group != InvalidGroup() && group->IsDownloaded())
        ask->lastMsgId = group->GetOldestMsgID();
    sendToServer(ask);
}

void ChatCommunicationData::AskMessagesbyGroupId(int groupId, int count) {
    auto* ask = new AskChatMessagesMsg();
    ask->groupId = groupId;
    ask->count = count;
    sendToServer(ask);
}

void ChatCommunicationData::AskMessages(int userId, int count, int lastMsgId) {
    auto* ask = new AskChatMessagesMsg();
    ask->AddUser(userId);
    ask->AddUser(GetOnlineUserID());
    ask->count = count;
    // Looks the group up by the two members just added. The caller's lastMsgId is used only if
    // that group is known but not downloaded; for an unknown group it is ignored.
    Brask::Ptr<ChatGroup> group = GetGroup(ask->privateUsers);
    if (group != InvalidGroup())
        ask->lastMsgId = group->IsDownloaded() ? group->GetOldestMsgID() : lastMsgId;
    sendToServer(ask);
}

void ChatCommunicationData::AskSessionMessages(const Brask::SessionId& session, int count, int lastMsgId) {
    Brask::Ptr<ChatGroup> named = GetGroup(AskChatMessagesMsg::GetSessionChatGroupName(session));
    // Messages already held are announced without a request, and count and lastMsgId then play no
    // part.
    if (named != InvalidGroup() && named->IsDownloaded())
        post(new ChatMessagesDownloaded(named.get()));
    else
        AskServerSessionMessages(session, count, lastMsgId);
}

void ChatCommunicationData::AskServerSessionMessages(const Brask::SessionId& session, int count, int lastMsgId) {
    auto* ask = new AskChatMessagesMsg();
    ask->groupName = AskChatMessagesMsg::GetSessionChatGroupName(session);
    ask->count = count;
    ask->SetSessionId(session);
    if (IsGroupKnown(ask->groupName)) {
        Brask::Ptr<ChatGroup> group = GetSessionGroup(session);
        ask->lastMsgId = group->IsDownloaded() ? group->GetOldestMsgID() : lastMsgId;
    }
    sendToServer(ask);
}

bool ChatCommunicationData::SendMessage(const Brask::String& text, int groupId, Brask::Config* customData,
                                        const Brask::SessionId& session) {
    auto* send = new SendChatMessageMsg();
    send->text = text;
    send->groupId = groupId;
    send->customData = customData;
    send->SetSessionId(session);
    // Nothing is stored in the group here; the text enters it through processNewMessage or a later
    // download.
    return sendToServer(send);
}

void ChatCommunicationData::SendSessionMessage(const Brask::String& text, const Brask::SessionId& session,
                                               Brask::Config* customData) {
    Brask::Ptr<ChatGroup> group = GetSessionGroup(session);
    if (group == InvalidGroup())
        return;
    // The event means that the engine accepted the message for sending, not that the server has
    // answered. An unknown session ends above without any event.
    if (SendMessage(text, group->GetGroupId(), customData, session))
        post(new ChatSessionMessageSent(group.get()));
}

void ChatCommunicationData::MarkGroupMsgsAsSeen(int groupId) {
    // Creates the group if the id is new, so there is always one for the event below.
    Brask::Ptr<ChatGroup> group = GetChatGroup(groupId);
    // Without downloaded messages there is nothing to mark, so the stored count is set to zero
    // instead.
    if (group->GetMessages().empty())
        group->SetStoredUnseenCount(0);
    else
        group->SetAllMessagesSeen();
    auto* seen = new SetChatGroupSeenMsg();
    seen->groupId = groupId;
    sendToServer(seen);
    // Posted whether or not the message could be sent, since the local count has changed either
    // way.
    post(new ChatGroupUnreadMsgsCount(group.get()));
}

void ChatCommunicationData::MarkSessionMsgsAsSeen(const Brask::SessionId& session) {
    if (!IsSessionGroupKnown(session))
        return;
    Brask::Ptr<ChatGroup> group = GetSessionGroup(session);
    // The check above went by name and this lookup by session id, so it can still come back
    // empty-handed.
    if (group != InvalidGroup())
        MarkGroupMsgsAsSeen(group->GetGroupId());
}

// ---- answers --------------------------------------------------------------------------

void ChatCommunicationData::processGroupsInfo(const NewChatMessagesInfoResponse& response) {
    groupListKnown = true;
    // Updates or adds the listed groups. Groups the answer does not mention stay, and a stale
    // entry leaves a group already held under its id unchanged.
    for (const NewChatMessagesInfoResponse::GroupInfo& info : response.groups)
        if (!isOutOfOrderGroupName(info.groupName))
            GetChatGroup(info.groupId)->Set(info);
    post(new ChatGroupsInfoAvailable());
}

void ChatCommunicationData::processMessages(const ChatMessagesResponse& response) {
    Brask::Ptr<ChatGroup> group = findGroup(response.groupId);
    if (!group) {
        group = GetChatGroup(response.groupId);
        // Done before the failure check, so that even a failed first download reports a group with
        // its name, members and session.
        group->SetIdentity(response.groupName, response.privateUsers, response.GetSessionId().id);
    }
    if (response.IsFailure()) {
        post(new ChatMessagesDownloadFail(group.get()));
        return;
    }
    group->SetTotalCount(response.totalMessagesCount);
    group->SetLastSeenMsgID(response.lastSeenMsgId);
    group->AddMessages(response.messages);
    post(new ChatMessagesDownloaded(group.get()));
    // Comes last, when the messages and the last seen mark behind the unread count are both in
    // place.
    post(new ChatGroupUnreadMsgsCount(group.get()));
}

void ChatCommunicationData::processNewMessage(const ChatMessageReceiveMsg& message) {
    Brask::Ptr<ChatGroup> group = findGroup(message.groupId);
    if (!group) {
        // The single message is not kept and no ChatMessageReceived goes out. The group's messages
        // are asked for instead, and processMessages creates the group when they arrive.
        AskMessagesbyGroupId(message.groupId, 100);
        return;
    }
    const NetChatMessage& stored = group->AddMessage(message.message);
    // The user's own message moves the last seen mark up to itself before the unread count is
    // announced.
    if (message.message.authorId == GetOnlineUserID())
        group->SetLastSeenMsgID(message.message.messageId);
    // Points at the record inside the group, not at the incoming message, which need not outlive
    // this call.
    post(new ChatMessageReceived(group.get(), &stored));
    post(new ChatGroupUnreadMsgsCount(group.get()));
}

} // namespace QOR
