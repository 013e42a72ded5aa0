// The chat messages as they travel: which keys each writes under which
// conditions, what a reader keeps when a key is missing, and that every
// registered reader takes back what its writer wrote.
#include "BraskMessageFactory.h"
#include "QORChatMessages.h"
#include "SocialTestGame.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace QOR;

namespace {

// Writes chat messages into config trees and reads them back, checking both directions against
// fixed key lists and values. The helpers turn trees into something comparable: sorted key names
// for the tests on conditions, and plain bytes for the round trip. Small YAML texts stand for
// received data, so a test can leave out a key and see what the reader does. The last tests go
// through the message factory, which needs RegisterChatMessages first, and check where the
// messages are addressed.
std::vector<std::string> sortedKeys(const Brask::Config& tree) {
    std::vector<std::string> keys = SocialTest::KeysOf(tree);
    std::sort(keys.begin(), keys.end());
    return keys;
}

// Gives null when the text does not parse or its top level is not a mapping. Callers pass the
// result on with get() in the same expression, while the temporary still holds the mapping.
Brask::Ptr<Brask::ConfigMapping> chatYaml(const char* text) {
    Brask::Ptr<Brask::Config> tree = Brask::Config::LoadFromYamlString(Brask::String(text));
    return Brask::Ptr<Brask::ConfigMapping>(tree && tree->IsMap() ? &tree->AsMapping() : nullptr);
}

// The string is built with its length, so zero bytes in the binary form do not cut it short.
// EXPECT is used because ASSERT cannot stand in a function that returns a value.
std::string chatBinary(const Brask::Config& tree) {
    Brask::String out;
    EXPECT_TRUE(tree.SaveAsBinaryString(out, Brask::Config::COMPRESSION_NONE));
    return std::string(out.c_str(), (size_t)out.getLength());
}

} // namespace

TEST(ChatMessages, WrittenKeysFollowTheirConditions) {
    AskChatMessagesMsg plainAsk;
    EXPECT_EQ(sortedKeys(*plainAsk.CreateDataConfig(350)), (std::vector<std::string>{"_count", "_lastMsgID", "_sessionID"}))
        << "empty name, group -1, no members";

    // Zero is the border case: the ask leaves it out, while the seen mark and the received message
    // write it as a real id.
    AskChatMessagesMsg zeroGroup;
    zeroGroup.groupId = 0;
    EXPECT_FALSE(zeroGroup.CreateDataConfig(350)->HasKey("_groupID")) << "the ask writes a group id only above 0";
    SetChatGroupSeenMsg seen;
    seen.groupId = 0;
    // The fallback of -1 differs from the expected 0, so a missing key cannot pass for a written
    // one.
    EXPECT_EQ(seen.CreateDataConfig(350)->AsMapping().GetValueAsInt("_groupID", -1), 0);
    ChatMessageReceiveMsg received;
    received.groupId = 0;
    EXPECT_TRUE(received.CreateDataConfig(350)->HasKey("_groupID"));

    AskChatMessagesMsg full;
    full.groupName = "g";
    full.groupId = 4;
    // The larger id goes in first, so a sorted list would be noticed.
    full.AddUser(12);
    full.AddUser(7);
    Brask::Ptr<Brask::Config> fullTree = full.CreateDataConfig(350);
    EXPECT_EQ(sortedKeys(*fullTree), (std::vector<std::string>{"_count", "_groupID", "_groupName", "_lastMsgID",
                                                               "_privateUsersList", "_sessionID"}));
    EXPECT_EQ((*fullTree)["_privateUsersList"][1].AsInt(), 7) << "members in list order";

    // A response writes its group name even when empty, but leaves out the message list when it
    // has no messages.
    ChatMessagesResponse unnamed;
    Brask::Ptr<Brask::Config> responseTree = unnamed.CreateDataConfig(350);
    ASSERT_TRUE(responseTree->HasKey("_groupName"));
    EXPECT_EQ(std::string((*responseTree)["_groupName"].AsString().c_str()), "");
    EXPECT_FALSE(responseTree->HasKey("_messages"));
    EXPECT_EQ(unnamed.GetLastMsgID(), -1);

    NetChatMessage record;
    // The record has no id in the text, so it keeps -1, and without custom data the key is not
    // written back.
    record.Init(chatYaml("{authorID: 3, text: hi}").get());
    EXPECT_EQ(record.messageId, -1);
    EXPECT_EQ(record.authorId, 3);
    EXPECT_FALSE(record.CreateDataConfig()->HasKey("customData"));
}

TEST(ChatMessages, ReadersKeepDefaultsForMissingKeys) {
    NewChatMessagesInfoResponse info;
    info.Init(chatYaml("{_groups: [{groupID: 4, groupName: x}]}").get());
    ASSERT_EQ(info.groups.size(), 1u);
    // A group info starts its newest id at 0, unlike a chat message, whose id starts at -1.
    EXPECT_EQ(info.groups[0].lastMsgId, 0) << "not -1";
    EXPECT_EQ(info.groups[0].unseenMsgsCnt, 0);

    ChatMessagesResponse response;
    // The response is filled beforehand to show that reading replaces the messages and empties the
    // members, although the tree has no key for the latter.
    response.messages.push_back(NetChatMessage());
    response.privateUsers = {1, 2};
    response.Init(chatYaml("{_groupID: 9, _messages: [{messageID: 5}, {text: t}]}").get());
    EXPECT_TRUE(response.privateUsers.empty()) << "lists are emptied when reading reaches them";
    ASSERT_EQ(response.messages.size(), 2u);
    // The second record has no id of its own and must not inherit the 5 of the one before.
    EXPECT_EQ(response.messages[1].messageId, -1) << "each record starts from the defaults";
    // The answer follows the last record, whose id is -1, and not the highest id in the list.
    EXPECT_EQ(response.GetLastMsgID(), -1);
    EXPECT_FALSE(response.IsFailure()) << "no result counts as delivered";

    SendChatMessageMsg send;
    send.receivers = {1};
    // This message spells its session key without the leading underscore the others use.
    send.Init(chatYaml("{sessionID: 44, receivers: [2]}").get());
    EXPECT_EQ(send.receivers, (std::vector<int32_t>{1, 2})) << "receivers are only appended to";
    EXPECT_EQ(send.GetSessionId().id, 44);
}

TEST(ChatMessages, SessionGroupNamesAndPredefinedTexts) {
    // The session number stands between two equal marks and keeps its sign, so different sessions
    // get different names.
    const std::pair<int, const char*> names[] = {{-5, "#_!#$-5#_!#$"}, {0, "#_!#$0#_!#$"}, {1234, "#_!#$1234#_!#$"}};
    for (const auto& [session, name] : names)
        EXPECT_EQ(std::string(AskChatMessagesMsg::GetSessionChatGroupName(Brask::SessionId(session)).c_str()), name);

    // The whole text has to match: one trailing space already makes it an ordinary message.
    const std::pair<const char*, bool> texts[] = {
        {"user_joined_session", true}, {"user_left_session", true}, {"user_joined_session ", false}, {"hello", false}};
    for (const auto& [text, predefined] : texts) {
        NetChatMessage record;
        record.text = text;
        EXPECT_EQ(record.IsPredefinedMessage(), predefined) << text;
    }
}

TEST(ChatMessages, EveryRegisteredReaderTakesBackWhatItsWriterWrote) {
    RegisterChatMessages();
    RegisterChatMessages(); // twice changes nothing
    EXPECT_TRUE(AskChatMessagesMsg::_registeredInMessageFactory);
    EXPECT_TRUE(SetChatGroupSeenMsg::_registeredInMessageFactory);

    // The record has its fields set away from the defaults, so a value lost on the way shows up.
    // The timestamp is larger than 32 bits can hold and would change if it were narrowed.
    NetChatMessage line;
    line.messageId = 8;
    line.authorId = 1001;
    line.text = "hello";
    line.timestamp = 1700000000123LL;
    line.login = "ada";
    line.customData = chatYaml("{kind: note}").get();

    AskChatMessagesMsg ask;
    ask.groupName = "n";
    ask.groupId = 3;
    ask.AddUser(5);
    ask.SetSessionId(Brask::SessionId(77));
    ChatMessagesResponse response;
    response.groupId = 3;
    response.groupName = "n";
    response.privateUsers = {5, 6};
    response.result = 2;
    response.totalMessagesCount = 40;
    response.lastSeenMsgId = 7;
    response.AddMessage(line);
    SendChatMessageMsg send;
    send.groupId = 3;
    send.text = "x";
    send.customData = line.customData;
    send.receivers = {9};
    ChatMessageReceiveMsg receive;
    receive.groupId = 3;
    receive.message = line;
    AskNewChatMessagesInfoMsg askInfo;
    NewChatMessagesInfoResponse info;
    // The values are positional: members 5 and 6, then an unseen count of 2, the newest id 8 and
    // session 77. Reordering the fields of the struct would shift them.
    info.groups.push_back({3, "n", {5, 6}, 2, 8, 77});
    SetChatGroupSeenMsg seen;
    seen.groupId = 3;

    Brask::NetMessageObject* messages[] = {&ask, &response, &send, &receive, &askInfo, &info, &seen};
    for (Brask::NetMessageObject* message : messages) {
        Brask::Ptr<Brask::Config> written = message->CreateDataConfig(350);
        // The class name picks the registered reader, just as the type name of a received message
        // does.
        Brask::Ptr<Brask::NetMessageObject> back(
            Brask::MessageFactory::GetInstance()->CreateAndInitMessage(message->GetQORClassName(), written.get()));
        ASSERT_TRUE(back) << message->GetQORClassName();
        EXPECT_EQ(back->GetQORClassName(), message->GetQORClassName());
        // The message read back is written again and the two writings are compared byte by byte,
        // so a key that is dropped, renamed or changed in reading makes them differ.
        EXPECT_EQ(chatBinary(*back->CreateDataConfig(350)), chatBinary(*written)) << message->GetQORClassName();
    }
}

TEST(ChatMessages, ClientMessagesGoToTheGameServiceServerOnesKeepTheDefaults) {
    AskChatMessagesMsg ask;
    SendChatMessageMsg send;
    AskNewChatMessagesInfoMsg askInfo;
    SetChatGroupSeenMsg seen;
    // The list type is spelled out because the pointers have different types and a plain braced
    // list could not deduce one.
    for (Brask::NetMessage* m : std::initializer_list<Brask::NetMessage*>{&ask, &send, &askInfo, &seen}) {
        EXPECT_EQ(std::string(m->GetMessageServiceType().c_str()), "QorGame") << m->GetQORClassName();
        EXPECT_EQ(m->GetRoutingDirectiveType(), 2);
        EXPECT_EQ(m->GetSessionId().id, Brask::NetMessage::NO_SESSION_ID);
    }
    ChatMessagesResponse response;
    ChatMessageReceiveMsg receive;
    NewChatMessagesInfoResponse info;
    for (Brask::NetMessage* m : std::initializer_list<Brask::NetMessage*>{&response, &receive, &info}) {
        // Messages made by the server need no address on the client, so service and routing stay
        // at their defaults.
        EXPECT_TRUE(m->GetMessageServiceType().isEmpty()) << m->GetQORClassName();
        EXPECT_EQ(m->GetRoutingDirectiveType(), -1);
        EXPECT_TRUE(m->Is(Brask::NetMessageObject_ClassName));
    }
}
