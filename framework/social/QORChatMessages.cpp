/*
 * Turns the chat record and the chat messages into config trees and back. An Init that reads
 * fields starts from mappingOf, and the read helpers touch a field only when its key is there; the
 * lists of responses are emptied first, so one object can be read into again. CreateDataConfig
 * writes the keys that Init reads, so a key renamed on one side has to be renamed on the other.
 * Requests set their routing in their constructors, and RegisterChatMessages hands each class to
 * the message factory under its CLASS_NAME.
 */
#include "QORChatMessages.h"

#include "BraskMessageFactory.h"

#include <cstring>

namespace QOR {

namespace {

const char* const kQorGameService = "QorGame";

// Messages the client sends go to the game service, directive 2.
void routeToGameService(Brask::NetMessage& message) {
    message.SetMessageServiceType(kQorGameService);
    message.SetRoutingDirectiveType(2);
}

// Null for an absent tree and for one that is not a mapping, so a caller needs one check before it
// reads.
const Brask::ConfigMapping* mappingOf(const Brask::Config* tree) {
    return tree && tree->IsMap() ? &tree->AsMapping() : nullptr;
}

// The current value doubles as the fallback handed to GetValueAsInt, while an absent key skips the
// call altogether.
void readInt(const Brask::ConfigMapping& m, const char* key, int32_t& field) {
    if (m.HasKey(key))
        field = m.GetValueAsInt(key, field);
}

void readText(const Brask::ConfigMapping& m, const char* key, Brask::String& field) {
    if (m.HasKey(key))
        field = m.GetValueAsString(key, "");
}

// Appends the integers of the sequence under `key`; anything else adds nothing.
void appendIds(const Brask::ConfigMapping& m, const char* key, std::vector<int32_t>& ids) {
    // The list is not emptied here, so a caller that wants only the new ids clears it first.
    if (!m.HasSeq(key))
        return;
    // Null items and nested nodes are passed over, so the list can end up shorter than the
    // sequence.
    for (const Brask::Ptr<Brask::Config>& item : m.GetValueAsSeq(key))
        if (item && item->IsScalar())
            ids.push_back(item->AsInt());
}

void writeIds(Brask::ConfigMapping& m, const char* key, const std::vector<int32_t>& ids) {
    // An empty list writes no key, which appendIds reads back as nothing to add. A key already in
    // the mapping stays as it is.
    if (ids.empty() || m.HasKey(key))
        return;
    auto* list = new Brask::ConfigSequence();
    for (int32_t id : ids)
        list->AddScalar(int(id));
    m.Add(key, list);
}

// Compares addresses, not characters: equal text stored elsewhere does not match, so callers have
// to pass the CLASS_NAME constant itself. The two general message names match for each chat class
// too.
bool isChatMessage(const char* className, const char* own) {
    return className == own || className == Brask::NetMessageObject_ClassName || className == Brask::NetMessage_ClassName;
}

} // namespace

// Counts a lead byte together with its continuation bytes, so a valid sequence is not split. With
// maxChars 2, the four bytes of "aéb" give steps of 1 and 2, and the first three bytes come back
// as "aé".
Brask::String CutChatText(const Brask::String& text, int maxChars) {
    const unsigned char* s = (const unsigned char*)text.c_str();
    const int length = text.getLength();
    int end = 0;
    // A code point is a lead byte and at most three continuation bytes;
    // stray continuation bytes count in fours, so the cut bounds bytes too.
    for (int kept = 0; end < length && kept < maxChars; ++kept) {
        int step = 1;
        // The first byte is taken whatever it is, so each round moves forward even on malformed
        // text; the length check keeps a sequence broken off at the end from being read past it.
        while (step < 4 && end + step < length && (s[end + step] & 0xC0) == 0x80)
            ++step;
        end += step;
    }
    return end == length ? text : Brask::String(text.c_str(), end);
}

// ---- the record -----------------------------------------------------------------

const char* const NetChatMessage::JOIN_SESSION_TEXT = "user_joined_session";
const char* const NetChatMessage::LEFT_SESSION_TEXT = "user_left_session";

void NetChatMessage::Init(Brask::Config* tree) {
    const Brask::ConfigMapping* m = mappingOf(tree);
    if (!m)
        return;
    readInt(*m, "messageID", messageId);
    readInt(*m, "authorID", authorId);
    readText(*m, "text", text);
    if (m->HasKey("timestamp"))
        timestamp = m->GetValueAsLLInt("timestamp", timestamp);
    if (m->HasKey("customData"))
        customData = m->GetValue("customData");
    readText(*m, "login", login);
}

Brask::Ptr<Brask::ConfigMapping> NetChatMessage::CreateDataConfig() const {
    Brask::Ptr<Brask::ConfigMapping> m(new Brask::ConfigMapping());
    m->AddScalar("messageID", int(messageId));
    m->AddScalar("authorID", int(authorId));
    m->AddScalar("text", text);
    m->AddScalar("timestamp", (long long)timestamp);
    if (customData)
        m->Add("customData", customData.get());
    m->AddScalar("login", login);
    return m;
}

// The whole text has to equal one of the two; a longer line that contains it is an ordinary
// message.
bool NetChatMessage::IsPredefinedMessage() const {
    return text == JOIN_SESSION_TEXT || text == LEFT_SESSION_TEXT;
}

// ---- asking for a group's messages --------------------------------------------------

const char* const AskChatMessagesMsg::CLASS_NAME = "BRASK_AskChatMessagesMsg";
bool AskChatMessagesMsg::_registeredInMessageFactory = false;

AskChatMessagesMsg::AskChatMessagesMsg() { routeToGameService(*this); }

bool AskChatMessagesMsg::Is(const char* className) const { return isChatMessage(className, CLASS_NAME); }

void AskChatMessagesMsg::Init(Brask::Config* tree) {
    // Emptied before the tree is checked, so no members of an earlier read remain even when there
    // is nothing to read.
    privateUsers.clear();
    const Brask::ConfigMapping* m = mappingOf(tree);
    if (!m)
        return;
    readText(*m, "_groupName", groupName);
    readInt(*m, "_groupID", groupId);
    readInt(*m, "_lastMsgID", lastMsgId);
    readInt(*m, "_count", count);
    readInt(*m, "_sessionID", sessionId.id);
    appendIds(*m, "_privateUsersList", privateUsers);
}

Brask::Ptr<Brask::Config> AskChatMessagesMsg::CreateDataConfig(int) {
    Brask::Ptr<Brask::ConfigMapping> m(new Brask::ConfigMapping());
    m->AddScalar("_lastMsgID", int(lastMsgId));
    m->AddScalar("_count", int(count));
    m->AddScalar("_sessionID", int(sessionId.id));
    // The name, the id and the members are each written only when set, so the keys present tell
    // which of them names the group. Ids count as set from 1 up.
    if (!groupName.isEmpty())
        m->AddScalar("_groupName", groupName);
    if (groupId > 0)
        m->AddScalar("_groupID", int(groupId));
    writeIds(*m, "_privateUsersList", privateUsers);
    // A second counted pointer to the same mapping, which outlives m. This holds because the count
    // is kept in the node and not in the pointer.
    return Brask::Ptr<Brask::Config>(m.get());
}

Brask::String AskChatMessagesMsg::GetSessionChatGroupName(const Brask::SessionId& session) {
    // Session 42 gives "#_!#$42#_!#$", which a request can carry as its groupName.
    return Brask::String::Format("#_!#$%d#_!#$", int(session.id));
}

// ---- a group's messages ---------------------------------------------------------------

const char* const ChatMessagesResponse::CLASS_NAME = "BRASK_ChatMessagesResponse";
bool ChatMessagesResponse::_registeredInMessageFactory = false;

bool ChatMessagesResponse::Is(const char* className) const { return isChatMessage(className, CLASS_NAME); }

// Both lists start empty, but the counts, the name and the result keep their earlier values when
// their keys are missing, so a reused object can carry old ones over.
void ChatMessagesResponse::Init(Brask::Config* tree) {
    privateUsers.clear();
    messages.clear();
    const Brask::ConfigMapping* m = mappingOf(tree);
    if (!m)
        return;
    readText(*m, "_groupName", groupName);
    readInt(*m, "_groupID", groupId);
    appendIds(*m, "_privateUsersList", privateUsers);
    readInt(*m, "_totalMessagesCount", totalMessagesCount);
    readInt(*m, "_lastSeenMsgId", lastSeenMsgId);
    readInt(*m, "_result", result);
    readInt(*m, "_sessionID", sessionId.id);
    if (!m->HasSeq("_messages"))
        return;
    // Each item gives one record in the order received, even an item that is not a mapping, which
    // comes out with id -1. GetLastMsgID relies on this order, as it takes the last record.
    for (const Brask::Ptr<Brask::Config>& item : m->GetValueAsSeq("_messages")) {
        NetChatMessage record;
        record.Init(item.get());
        messages.push_back(std::move(record));
    }
}

Brask::Ptr<Brask::Config> ChatMessagesResponse::CreateDataConfig(int) {
    Brask::Ptr<Brask::ConfigMapping> m(new Brask::ConfigMapping());
    m->AddScalar("_groupName", groupName);
    m->AddScalar("_groupID", int(groupId));
    writeIds(*m, "_privateUsersList", privateUsers);
    m->AddScalar("_totalMessagesCount", int(totalMessagesCount));
    m->AddScalar("_lastSeenMsgId", int(lastSeenMsgId));
    m->AddScalar("_result", int(result));
    m->AddScalar("_sessionID", int(sessionId.id));
    if (!messages.empty()) {
        auto* list = new Brask::ConfigSequence();
        // The pointer returned by CreateDataConfig is a temporary that keeps the node alive until
        // Add has returned.
        for (const NetChatMessage& record : messages)
            list->Add(record.CreateDataConfig().get());
        m->Add("_messages", list);
    }
    return Brask::Ptr<Brask::Config>(m.get());
}

// ---- posting a message ----------------------------------------------------------------------

const char* const SendChatMessageMsg::CLASS_NAME = "BRASK_SendChatMessageMsg";
bool SendChatMessageMsg::_registeredInMessageFactory = false;

SendChatMessageMsg::SendChatMessageMsg() { routeToGameService(*this); }

bool SendChatMessageMsg::Is(const char* className) const { return isChatMessage(className, CLASS_NAME); }

void SendChatMessageMsg::Init(Brask::Config* tree) {
    // The base class reads its own part first. CreateDataConfig below starts from the base's tree
    // in the same way, so the two calls belong together.
    Brask::NetMessageObject::Init(tree);
    const Brask::ConfigMapping* m = mappingOf(tree);
    if (!m)
        return;
    readInt(*m, "sessionID", sessionId.id);
    readInt(*m, "_groupID", groupId);
    readText(*m, "_text", text);
    if (m->HasKey("_customData"))
        customData = m->GetValue("_customData");
    appendIds(*m, "receivers", receivers);
}

Brask::Ptr<Brask::Config> SendChatMessageMsg::CreateDataConfig(int version) {
    Brask::Ptr<Brask::Config> tree = Brask::NetMessageObject::CreateDataConfig(version);
    Brask::ConfigMapping& m = tree->AsMapping();
    m.AddScalar("_groupID", int(groupId));
    m.AddScalar("sessionID", int(sessionId.id));
    m.AddScalar("_text", text);
    // The tree comes from the base class and may hold keys already; _customData is added only when
    // it is missing, as writeIds does for receivers.
    if (customData && !m.HasKey("_customData"))
        m.Add("_customData", customData.get());
    writeIds(m, "receivers", receivers);
    return tree;
}

// ---- one new message ---------------------------------------------------------------------------

const char* const ChatMessageReceiveMsg::CLASS_NAME = "BRASK_ChatMessageReceiveMsg";
bool ChatMessageReceiveMsg::_registeredInMessageFactory = false;

bool ChatMessageReceiveMsg::Is(const char* className) const { return isChatMessage(className, CLASS_NAME); }

void ChatMessageReceiveMsg::Init(Brask::Config* tree) {
    const Brask::ConfigMapping* m = mappingOf(tree);
    if (!m)
        return;
    readInt(*m, "_groupID", groupId);
    if (m->HasKey("_chatMessage")) {
        // Starts from a fresh record, so a field missing from the new message does not keep the
        // value of the one before.
        message = NetChatMessage();
        message.Init(m->GetValue("_chatMessage").get());
    }
}

Brask::Ptr<Brask::Config> ChatMessageReceiveMsg::CreateDataConfig(int) {
    Brask::Ptr<Brask::ConfigMapping> m(new Brask::ConfigMapping());
    m->AddScalar("_groupID", int(groupId));
    m->Add("_chatMessage", message.CreateDataConfig().get());
    return Brask::Ptr<Brask::Config>(m.get());
}

// ---- the group list ---------------------------------------------------------------------------------

const char* const AskNewChatMessagesInfoMsg::CLASS_NAME = "BRASK_AskNewChatMessagesInfoMsg";
bool AskNewChatMessagesInfoMsg::_registeredInMessageFactory = false;

AskNewChatMessagesInfoMsg::AskNewChatMessagesInfoMsg() { routeToGameService(*this); }

bool AskNewChatMessagesInfoMsg::Is(const char* className) const { return isChatMessage(className, CLASS_NAME); }

Brask::Ptr<Brask::Config> AskNewChatMessagesInfoMsg::CreateDataConfig(int) {
    // The request has no fields, so an empty mapping is its whole body.
    return Brask::Ptr<Brask::Config>(new Brask::ConfigMapping());
}

const char* const NewChatMessagesInfoResponse::CLASS_NAME = "BRASK_NewChatMessagesInfoResponse";
bool NewChatMessagesInfoResponse::_registeredInMessageFactory = false;

bool NewChatMessagesInfoResponse::Is(const char* className) const { return isChatMessage(className, CLASS_NAME); }

void NewChatMessagesInfoResponse::Init(Brask::Config* tree) {
    // Emptied first, so a response without _groups reads as no groups and not as the earlier ones.
    groups.clear();
    const Brask::ConfigMapping* m = mappingOf(tree);
    if (!m || !m->HasSeq("_groups"))
        return;
    for (const Brask::Ptr<Brask::Config>& item : m->GetValueAsSeq("_groups")) {
        GroupInfo info;
        // An item that is not a mapping still adds an entry, with the default id of -1, so the
        // list has as many entries as the sequence.
        if (const Brask::ConfigMapping* g = mappingOf(item.get())) {
            readInt(*g, "groupID", info.groupId);
            readText(*g, "groupName", info.groupName);
            readInt(*g, "sessionID", info.sessionId);
            readInt(*g, "unseenMsgsCnt", info.unseenMsgsCnt);
            appendIds(*g, "privateUsersList", info.privateUsers);
            readInt(*g, "lastMsgID", info.lastMsgId);
        }
        groups.push_back(std::move(info));
    }
}

Brask::Ptr<Brask::Config> NewChatMessagesInfoResponse::CreateDataConfig(int) {
    Brask::Ptr<Brask::ConfigMapping> m(new Brask::ConfigMapping());
    if (groups.empty())
        return Brask::Ptr<Brask::Config>(m.get());
    auto* list = new Brask::ConfigSequence();
    for (const GroupInfo& info : groups) {
        auto* g = new Brask::ConfigMapping();
        g->AddScalar("groupID", int(info.groupId));
        g->AddScalar("groupName", info.groupName);
        g->AddScalar("sessionID", int(info.sessionId));
        g->AddScalar("unseenMsgsCnt", int(info.unseenMsgsCnt));
        g->AddScalar("lastMsgID", int(info.lastMsgId));
        writeIds(*g, "privateUsersList", info.privateUsers);
        list->Add(g);
    }
    m->Add("_groups", list);
    return Brask::Ptr<Brask::Config>(m.get());
}

// ---- seen marks -------------------------------------------------------------------------------------------

const char* const SetChatGroupSeenMsg::CLASS_NAME = "BRASK_SetChatGroupSeenMsg";
bool SetChatGroupSeenMsg::_registeredInMessageFactory = false;

SetChatGroupSeenMsg::SetChatGroupSeenMsg() { routeToGameService(*this); }

bool SetChatGroupSeenMsg::Is(const char* className) const { return isChatMessage(className, CLASS_NAME); }

void SetChatGroupSeenMsg::Init(Brask::Config* tree) {
    if (const Brask::ConfigMapping* m = mappingOf(tree))
        readInt(*m, "_groupID", groupId);
}

Brask::Ptr<Brask::Config> SetChatGroupSeenMsg::CreateDataConfig(int) {
    Brask::Ptr<Brask::ConfigMapping> m(new Brask::ConfigMapping());
    m->AddScalar("_groupID", int(groupId));
    return Brask::Ptr<Brask::Config>(m.get());
}

// A chat class added to these needs its line here too, under the same CLASS_NAME that its
// GetQORClassName returns.
void RegisterChatMessages() {
    Brask::RegisterMessageClass<AskChatMessagesMsg>(AskChatMessagesMsg::CLASS_NAME);
    Brask::RegisterMessageClass<ChatMessagesResponse>(ChatMessagesResponse::CLASS_NAME);
    Brask::RegisterMessageClass<SendChatMessageMsg>(SendChatMessageMsg::CLASS_NAME);
    Brask::RegisterMessageClass<ChatMessageReceiveMsg>(ChatMessageReceiveMsg::CLASS_NAME);
    Brask::RegisterMessageClass<AskNewChatMessagesInfoMsg>(AskNewChatMessagesInfoMsg::CLASS_NAME);
    Brask::RegisterMessageClass<NewChatMessagesInfoResponse>(NewChatMessagesInfoResponse::CLASS_NAME);
    Brask::RegisterMessageClass<SetChatGroupSeenMsg>(SetChatGroupSeenMsg::CLASS_NAME);
}

} // namespace QOR
