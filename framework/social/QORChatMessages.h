#pragma once
// The chat vocabulary between the client and the game server: the message
// record and the seven typed messages (four asked by the client, three
// answered by the server). Reading keeps a field whose key is missing.
#include "BraskConfig.h"
#include "BraskNetMessageObject.h"

#include <vector>

namespace QOR {

// What a chat shows of text from outside: the newest lines, each cut to a
// length. A line keeps as many characters as our own input box takes; an
// account's login is far shorter than its bound.
constexpr size_t kChatLinesKept = 200;
constexpr int kChatTextChars = 200;
constexpr int kChatLoginChars = 32;

// The first `maxChars` code points of `text`, cut where a UTF-8 sequence
// begins; reads no further into the text than it keeps.
Brask::String CutChatText(const Brask::String& text, int maxChars);

// One chat line. Records order by message id alone, so a group's set holds
// one record per id.
class NetChatMessage {
public:
    int32_t messageId = -1;
    int32_t authorId = -1;
    Brask::String text;
    int64_t timestamp = 0;
    Brask::String login;
    Brask::Ptr<Brask::Config> customData; // the received node itself, may be absent

    void Init(Brask::Config* tree);
    Brask::Ptr<Brask::ConfigMapping> CreateDataConfig() const;
    // The texts the server puts in place of a line when a user joins or
    // leaves a session's chat.
    bool IsPredefinedMessage() const;

    bool operator<(const NetChatMessage& other) const { return messageId < other.messageId; }
    bool operator==(const NetChatMessage& other) const { return messageId == other.messageId; }

    static const char* const JOIN_SESSION_TEXT; // "user_joined_session"
    static const char* const LEFT_SESSION_TEXT; // "user_left_session"
};

// Asks for the messages of one group, named by id, by name (session chats)
// or by member list (a private chat).
class AskChatMessagesMsg : public Brask::NetMessageObject {
public:
    AskChatMessagesMsg();
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    void Init(Brask::Config* tree) override;
    Brask::Ptr<Brask::Config> CreateDataConfig(int version) override;

    void AddUser(int userId) { privateUsers.push_back(userId); }
    // "#_!#$<id>#_!#$": the chat group of an online session.
    static Brask::String GetSessionChatGroupName(const Brask::SessionId& session);

    Brask::String groupName;
    int32_t groupId = -1;
    int32_t lastMsgId = -1; // the oldest message the client holds, -1 for none
    int32_t count = 100;
    std::vector<int32_t> privateUsers;

    static const char* const CLASS_NAME; // "BRASK_AskChatMessagesMsg"
    static bool _registeredInMessageFactory;
};

// The messages of one group with its counts. Results 2 and 3 report a
// failed delivery.
class ChatMessagesResponse : public Brask::NetMessageObject {
public:
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    void Init(Brask::Config* tree) override;
    Brask::Ptr<Brask::Config> CreateDataConfig(int version) override;

    // -1 without messages.
    int GetLastMsgID() const { return messages.empty() ? -1 : messages.back().messageId; }
    void SetMessages(const std::vector<NetChatMessage>& list) { messages = list; }
    void AddMessage(const NetChatMessage& message) { messages.push_back(message); }
    bool IsFailure() const { return result == 2 || result == 3; }

    int32_t groupId = -1;
    Brask::String groupName;
    std::vector<int32_t> privateUsers;
    int32_t result = 0; // a response without "_result" counts as delivered
    std::vector<NetChatMessage> messages;
    int32_t totalMessagesCount = 0;
    int32_t lastSeenMsgId = -1;

    static const char* const CLASS_NAME; // "BRASK_ChatMessagesResponse"
    static bool _registeredInMessageFactory;
};

class SendChatMessageMsg : public Brask::NetMessageObject {
public:
    SendChatMessageMsg();
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    void Init(Brask::Config* tree) override;
    Brask::Ptr<Brask::Config> CreateDataConfig(int version) override;

    int32_t groupId = -1;
    Brask::String text;
    Brask::Ptr<Brask::Config> customData;
    std::vector<int32_t> receivers; // only appended to on reading

    static const char* const CLASS_NAME; // "BRASK_SendChatMessageMsg"
    static bool _registeredInMessageFactory;
};

class ChatMessageReceiveMsg : public Brask::NetMessageObject {
public:
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    void Init(Brask::Config* tree) override;
    Brask::Ptr<Brask::Config> CreateDataConfig(int version) override;

    int32_t groupId = -1;
    NetChatMessage message;

    static const char* const CLASS_NAME; // "BRASK_ChatMessageReceiveMsg"
    static bool _registeredInMessageFactory;
};

class AskNewChatMessagesInfoMsg : public Brask::NetMessageObject {
public:
    AskNewChatMessagesInfoMsg();
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    void Init(Brask::Config*) override {}
    Brask::Ptr<Brask::Config> CreateDataConfig(int version) override;

    static const char* const CLASS_NAME; // "BRASK_AskNewChatMessagesInfoMsg"
    static bool _registeredInMessageFactory;
};

// The user's chat groups with their unseen counts.
class NewChatMessagesInfoResponse : public Brask::NetMessageObject {
public:
    struct GroupInfo {
        int32_t groupId = -1;
        Brask::String groupName;
        std::vector<int32_t> privateUsers;
        int32_t unseenMsgsCnt = 0;
        int32_t lastMsgId = 0;
        int32_t sessionId = 0;
    };

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    void Init(Brask::Config* tree) override;
    Brask::Ptr<Brask::Config> CreateDataConfig(int version) override;

    std::vector<GroupInfo> groups;

    static const char* const CLASS_NAME; // "BRASK_NewChatMessagesInfoResponse"
    static bool _registeredInMessageFactory;
};

class SetChatGroupSeenMsg : public Brask::NetMessageObject {
public:
    SetChatGroupSeenMsg();
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    void Init(Brask::Config* tree) override;
    Brask::Ptr<Brask::Config> CreateDataConfig(int version) override;

    int32_t groupId = -1;

    static const char* const CLASS_NAME; // "BRASK_SetChatGroupSeenMsg"
    static bool _registeredInMessageFactory;
};

// Registers the seven chat messages with the message factory; registering
// twice changes nothing.
void RegisterChatMessages();

} // namespace QOR
