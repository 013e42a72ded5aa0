#pragma once
// One chat group of the signed-in user: a private chat (a member list), the
// chat of an online session (its session id), or a group known by name,
// with the messages downloaded so far and its unseen count.
#include "BraskRefCount.h"
#include "QORChatMessages.h"

#include <set>
#include <vector>

namespace QOR {

class ChatGroup : public Brask::RefCount {
public:
    using Messages = std::set<NetChatMessage>;

    ChatGroup() = default;
    explicit ChatGroup(int groupId) : groupId(groupId) {}
    ~ChatGroup() override = default;

    // Takes id, name, members, unseen count and session id from a group
    // list entry; stops being downloaded when it does not hold the entry's
    // newest message.
    void Set(const NewChatMessagesInfoResponse::GroupInfo& info);
    // Downloaded records: held ids stay as they are; the group becomes
    // downloaded.
    void AddMessages(const std::vector<NetChatMessage>& records);
    // One new record; downloaded is unchanged. The stored record for that id.
    const NetChatMessage& AddMessage(const NetChatMessage& record);
    // Computed from the held messages for a downloaded private group or one
    // with a last seen id; else the server's count (-1: none).
    int GetUnseenMsgsCnt() const;
    void SetLastSeenMsgID(int id);
    void SetAllMessagesSeen();
    bool IsPrivate() const { return !privateUsers.empty() || sessionId > 0; }
    // -1 without messages.
    int GetOldestMsgID() const { return messages.empty() ? -1 : messages.begin()->messageId; }
    int GetNewestMsgID() const { return messages.empty() ? -1 : messages.rbegin()->messageId; }
    bool HoldsMessage(int messageId) const;

    int GetGroupId() const { return groupId; }
    const Brask::String& GetName() const { return name; }
    const std::vector<int32_t>& GetPrivateUsers() const { return privateUsers; }
    int GetSessionId() const { return sessionId; }
    const Messages& GetMessages() const { return messages; }
    int GetLastSeenMsgID() const { return lastSeenMsgId; }
    int GetStoredUnseenCount() const { return unseenCount; }
    void SetStoredUnseenCount(int count) { unseenCount = count; }
    int GetTotalCount() const { return totalCount; }
    void SetTotalCount(int count) { totalCount = count; }
    bool IsDownloaded() const { return downloaded; }
    void SetDownloaded(bool value) { downloaded = value; }
    // What a group first made from a messages response takes from it.
    void SetIdentity(const Brask::String& groupName, const std::vector<int32_t>& members, int session);

private:
    void countNew(int records);

    int32_t groupId = -1;
    Brask::String name;
    std::vector<int32_t> privateUsers;
    int32_t sessionId = -1;
    Messages messages;
    int32_t lastSeenMsgId = -1;
    int32_t unseenCount = -1; // the server's count; -1 means none
    int32_t totalCount = -1;
    bool downloaded = false;
};

} // namespace QOR
