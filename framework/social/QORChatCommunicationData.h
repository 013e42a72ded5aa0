#pragma once
// The signed-in user's chat groups with the messages downloaded so far:
// asks the game server for group lists and messages, sends messages and
// seen marks, and tells its listeners what changed. Found by its class
// name "ChatCommunicationData"; main thread only.
#include "BraskDataModules.h"
#include "QORChatGroup.h"

#include <map>

namespace QOR {

// The events carry the group by counted reference.
class ChatGroupEvent : public Brask::DataEvent {
public:
    explicit ChatGroupEvent(ChatGroup* group = nullptr) : group(group) {}
    Brask::Ptr<ChatGroup> group;
};

// The group list is known.
class ChatGroupsInfoAvailable : public Brask::DataEvent {
public:
    static const char* const CLASS_NAME;
    bool Is(const char* className) const override { return className == CLASS_NAME || Brask::DataEvent::Is(className); }
    const char* GetQORClassName() const override { return CLASS_NAME; }
};

#define QOR_CHAT_EVENT(Name)                                                                                           \
    class Name : public ChatGroupEvent {                                                                               \
    public:                                                                                                            \
        using ChatGroupEvent::ChatGroupEvent;                                                                          \
        static const char* const CLASS_NAME;                                                                           \
        bool Is(const char* className) const override {                                                                \
            return className == CLASS_NAME || Brask::DataEvent::Is(className);                                         \
        }                                                                                                              \
        const char* GetQORClassName() const override { return CLASS_NAME; }                                            \
    }

QOR_CHAT_EVENT(ChatMessagesDownloaded);
QOR_CHAT_EVENT(ChatMessagesDownloadFail);
QOR_CHAT_EVENT(ChatGroupUnreadMsgsCount);
QOR_CHAT_EVENT(ChatSessionMessageSent);
#undef QOR_CHAT_EVENT

// One new message: the group and the record stored in it (valid while the
// group holds it).
class ChatMessageReceived : public ChatGroupEvent {
public:
    ChatMessageReceived(ChatGroup* group, const NetChatMessage* message) : ChatGroupEvent(group), message(message) {}
    static const char* const CLASS_NAME;
    bool Is(const char* className) const override { return className == CLASS_NAME || Brask::DataEvent::Is(className); }
    const char* GetQORClassName() const override { return CLASS_NAME; }
    const NetChatMessage* message;
};

class ChatCommunicationData : public Brask::NetMessagesDataProvider {
public:
    using Groups = std::map<int, Brask::Ptr<ChatGroup>>;

    static const char* const CLASS_NAME; // "ChatCommunicationData"
    // What lookups that find nothing return; test by identity.
    static const Brask::Ptr<ChatGroup>& InvalidGroup();

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    void OnListenerRegistered(Brask::WeakPtr<Brask::DataListener> listener) override;
    void RegisterMessages(Brask::NetMessages& messages) override;
    void ChangeOnlineAccount(const Brask::Ptr<Brask::OnlineAccount>& account) override;
    void OnlineAccountRemoved(const Brask::Ptr<Brask::OnlineAccount>& account) override;
    bool ProcessNetMessage(const Brask::NetMessage& message) override;

    // Lookups. By id creates the group when there is none.
    Brask::Ptr<ChatGroup> GetChatGroup(int groupId);
    bool IsGroupKnown(const Brask::String& name) const;
    Brask::Ptr<ChatGroup> GetGroup(const Brask::String& name) const;
    bool IsGroupKnown(const std::vector<int32_t>& members) const;
    Brask::Ptr<ChatGroup> GetGroup(const std::vector<int32_t>& members) const;
    static bool CompareUsersLists(const std::vector<int32_t>& a, const std::vector<int32_t>& b);
    bool IsDirectChatGroupAvailable(int userId) const;
    Brask::Ptr<ChatGroup> GetDirectChatGroup(int userId) const;
    bool IsSessionGroupKnown(const Brask::SessionId& session) const;
    Brask::Ptr<ChatGroup> GetSessionGroup(const Brask::SessionId& session) const;
    static bool IsSessionGroup(const Brask::SessionId& session, const ChatGroup& group);
    const Groups& GetGroups() const { return groups; }
    bool IsGroupListKnown() const { return groupListKnown; }

    // Requests to the game server.
    void AskGroupsInfo();
    void AskMessages(const Brask::String& groupName, int count);
    void AskMessagesbyGroupId(int groupId, int count);
    // The private chat with one user.
    void AskMessages(int userId, int count, int lastMsgId);
    void AskSessionMessages(const Brask::SessionId& session, int count, int lastMsgId);
    void AskServerSessionMessages(const Brask::SessionId& session, int count, int lastMsgId);
    // Whether the engine queued the message.
    bool SendMessage(const Brask::String& text, int groupId, Brask::Config* customData, const Brask::SessionId& session);
    void SendSessionMessage(const Brask::String& text, const Brask::SessionId& session, Brask::Config* customData);
    void MarkGroupMsgsAsSeen(int groupId);
    void MarkSessionMsgsAsSeen(const Brask::SessionId& session);

    // The lobby chat's lines (the server's lobby information), the newest
    // kChatLinesKept, kept for every lobby the player opens while the same
    // user is signed in: a lobby left and opened again, after a lost
    // connection for one, shows what the last one showed.
    void KeepLobbyLines(const std::vector<NetChatMessage>& lines);
    const std::vector<NetChatMessage>& GetLobbyLines() const { return lobbyLines; }

private:
    void processGroupsInfo(const NewChatMessagesInfoResponse& response);
    void processMessages(const ChatMessagesResponse& response);
    void processNewMessage(const ChatMessageReceiveMsg& message);
    Brask::Ptr<ChatGroup> findGroup(int groupId) const;
    void post(Brask::DataEvent* event) { InvokeListeners(Brask::Ptr<Brask::DataEvent>(event).get()); }

    Groups groups;
    bool groupListKnown = false;
    std::vector<NetChatMessage> lobbyLines;
};

} // namespace QOR
