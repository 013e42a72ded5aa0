/*
 * Keeps one group's messages in a set ordered by id and works out how many are unseen. A last seen
 * id of 1 or more makes the count come from the held messages; without one it is the stored count,
 * except for a downloaded private group.
 */
#include "QORChatGroup.h"

namespace QOR {

void ChatGroup::Set(const NewChatMessagesInfoResponse::GroupInfo& info) {
    groupId = info.groupId;
    name = info.groupName;
    privateUsers = info.privateUsers;
    unseenCount = info.unseenMsgsCnt;
    sessionId = info.sessionId;
    if (!HoldsMessage(info.lastMsgId))
        downloaded = false;
}

bool ChatGroup::HoldsMessage(int messageId) const {
    NetChatMessage probe;
    probe.messageId = messageId;
    return messages.count(probe) != 0;
}

// Without a last seen id the stored count is all there is. A group with no
// count yet starts from 0, else the first record would be lost to the -1.
void ChatGroup::countNew(int records) {
    if (lastSeenMsgId >= 1)
        return;
    unseenCount = (unseenCount < 0 ? 0 : unseenCount) + records;
}

void ChatGroup::AddMessages(const std::vector<NetChatMessage>& records) {
    countNew((int)records.size());
    for (const NetChatMessage& record : records)
        messages.insert(record);
    downloaded = true;
}

const NetChatMessage& ChatGroup::AddMessage(const NetChatMessage& record) {
    countNew(1);
    return *messages.insert(record).first;
}

int ChatGroup::GetUnseenMsgsCnt() const {
    if (!((IsPrivate() && downloaded) || lastSeenMsgId >= 1))
        return unseenCount;
    int after = 0;
    bool found = false;
    // Counts the records after the last seen one: ids 3, 5 and 8 with last seen 5 give 1. When
    // that id is not held, all held messages count as unseen.
    for (const NetChatMessage& record : messages) {
        if (found)
            ++after;
        else if (record.messageId == lastSeenMsgId)
            found = true;
    }
    return found ? after : (int)messages.size();
}

void ChatGroup::SetLastSeenMsgID(int id) {
    lastSeenMsgId = id;
    // A negative id on a group without members or session stores 0; any other case stores -1, no
    // count.
    unseenCount = (id < 0 && privateUsers.empty() && sessionId < 1) ? 0 : -1;
}

void ChatGroup::SetAllMessagesSeen() {
    if (messages.empty())
        unseenCount = 0;
    else
        lastSeenMsgId = GetNewestMsgID();
}

void ChatGroup::SetIdentity(const Brask::String& groupName, const std::vector<int32_t>& members, int session) {
    name = groupName;
    privateUsers = members;
    sessionId = session;
}

} // namespace QOR
