// The chat groups and their provider, fed through the message registry as
// the net client feeds them: unseen counts, group lists, messages
// responses, new messages, and the requests the provider sends.
#include "BraskMessageFactory.h"
#include "BraskNetMessageConfig.h"
#include "BraskNetMessages.h"
#include "BraskOnlineAccount.h"
#include "QORChatCommunicationData.h"
#include "SocialTestGame.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace QOR;

namespace {

// Feeds a chat provider with YAML messages through the message registry and checks three things:
// the state of its groups, the events its listener logs, and the requests the game would have
// sent. The first two tests use groups alone, for the counting rules the provider relies on. The
// others share a fixture with user 1001 logged in, and clear the sent or logged lists in between
// so that a later check sees just the latest step. Adding messages marks a group as downloaded,
// which many expected results depend on.
NetChatMessage line(int id, int author = 2) {
    NetChatMessage record;
    record.messageId = id;
    record.authorId = author;
    record.text = "x";
    return record;
}

class ChatProvider : public ::testing::Test {
protected:
    // The login comes after the registrations and sends a request for the group infos. Clearing
    // the sent list last lets the tests count from zero.
    void SetUp() override {
        RegisterChatMessages();
        chat = new ChatCommunicationData();
        chat->RegisterMessages(registry);
        chat->RegisterListener(&log);
        me = Brask::OnlineAccount::CreateEmpty();
        me->userId = 1001;
        chat->ChangeOnlineAccount(me);
        game.sent.clear();
    }

    // As the net client hands a received typed message to its listeners.
    void Receive(const char* type, const char* yaml) {
        // The type name set as message id is what the registry uses to find the listeners, so it
        // has to be a registered chat class name.
        Brask::Ptr<Brask::NetMessageConfig> message(new Brask::NetMessageConfig("", Brask::SessionId(), false));
        message->SetMessageID(type);
        message->SetData(Brask::Config::LoadFromYamlString(Brask::String(yaml)).get());
        registry.InvokeListeners(*message);
    }
    void Receive(Brask::NetMessageObject& message) {
        Brask::Ptr<Brask::NetMessageConfig> wrapped(new Brask::NetMessageConfig("", Brask::SessionId(), false));
        wrapped->SetMessageID(message.GetQORClassName());
        wrapped->SetData(message.CreateDataConfig(350).get());
        registry.InvokeListeners(*wrapped);
    }

    // Members are destroyed in reverse order, so the chat pointer is let go before the log and the
    // registry it was registered with, and the game outlives them.
    SocialTest::SentMessagesGame game;
    Brask::NetMessages registry;
    SocialTest::EventLog log;
    Brask::Ptr<ChatCommunicationData> chat;
    Brask::Ptr<Brask::OnlineAccount> me;
};

using Names = std::vector<std::string>;

} // namespace

TEST(ChatGroups, UnseenCountsFromHeldMessagesOrTheServersCount) {
    struct Case {
        const char* name;
        std::vector<int32_t> members;
        int session;
        bool download;
        int lastSeen;
        int serverCount;
        int expected;
    };
    // The group holds 5, 7 and 9. With 7 seen, one message follows; with 8, which is not held, all
    // three count as unseen. The public group counts 7 and 9 after a seen 5 without being
    // downloaded. Without download or seen id, the server's count is used.
    const Case cases[] = {
        {"private downloaded, last seen held", {1, 2}, -1, true, 7, 0, 1},
        {"private downloaded, last seen not held", {1, 2}, -1, true, 8, 0, 3},
        {"session group downloaded, nothing seen", {}, 5, true, -1, 0, 3},
        {"public with a last seen id counts held", {}, -1, false, 5, 0, 2},
        {"public, not downloaded, server count", {}, -1, false, -1, 4, 4},
        {"private, not downloaded, server count", {1, 2}, -1, false, -1, 6, 6},
    };
    for (const Case& c : cases) {
        Brask::Ptr<ChatGroup> group(new ChatGroup(3));
        group->SetIdentity("g", c.members, c.session);
        group->AddMessages({line(5), line(7), line(9)});
        // This has to follow AddMessages, which marks the group as downloaded and would undo a
        // false set earlier.
        group->SetDownloaded(c.download);
        group->SetLastSeenMsgID(c.lastSeen);
        // A zero in the table means that no count is stored, which leaves the group at its own
        // starting state.
        if (c.serverCount)
            group->SetStoredUnseenCount(c.serverCount);
        EXPECT_EQ(group->GetUnseenMsgsCnt(), c.expected) << c.name;
    }

    Brask::Ptr<ChatGroup> privateGroup(new ChatGroup(4));
    privateGroup->SetIdentity("p", {1, 2}, -1);
    privateGroup->SetLastSeenMsgID(-1);
    EXPECT_EQ(privateGroup->GetUnseenMsgsCnt(), -1) << "a private group has no count until downloaded";
    // Adding messages is what makes the private group downloaded, so the count goes from -1 to the
    // two held.
    privateGroup->AddMessages({line(1), line(2)});
    EXPECT_EQ(privateGroup->GetUnseenMsgsCnt(), 2);
    // A public group answers 0 where a private one answers -1, so callers have to tell the two
    // apart.
    Brask::Ptr<ChatGroup> publicGroup(new ChatGroup(5));
    publicGroup->SetLastSeenMsgID(-1);
    EXPECT_EQ(publicGroup->GetUnseenMsgsCnt(), 0);
}

TEST(ChatGroups, HeldRecordsStayAndTheListEntryDecidesDownloaded) {
    Brask::Ptr<ChatGroup> group(new ChatGroup(3));
    NetChatMessage first = line(7);
    first.text = "first";
    group->AddMessages({first});
    NetChatMessage again = line(7);
    again.text = "again";
    // Adding an id that is already held returns the earlier record and does not replace or
    // duplicate it.
    EXPECT_EQ(std::string(group->AddMessage(again).text.c_str()), "first") << "the held record stays";
    EXPECT_EQ(group->GetMessages().size(), 1u);
    EXPECT_EQ(group->GetOldestMsgID(), 7);

    // The newest id is the fifth value. With 7 the group holds that message and counts as
    // downloaded; once the list says 9, something is missing and the mark is taken back.
    NewChatMessagesInfoResponse::GroupInfo info{3, "g", {}, 2, 7, 0};
    group->Set(info);
    EXPECT_TRUE(group->IsDownloaded()) << "holds the newest message";
    info.lastMsgId = 9;
    group->Set(info);
    EXPECT_FALSE(group->IsDownloaded());
}

TEST_F(ChatProvider, GroupInfosWithFallingNumbersBeforeTheListMarkAreIgnored) {
    // The first name has 12 before 5 ahead of the list mark and is refused; 5 before 12 passes. A
    // name without the mark passes too, and in the last name the falling numbers come after the
    // mark and do not matter.
    const std::pair<const char*, bool> names[] = {
        {"ABCDEFG12,5,[x]", false}, {"ABCDEFG5,12,[x]", true}, {"ABCDEFGplain", true}, {"AB,[12,5", true}};
    int id = 10;
    for (const auto& [name, applied] : names) {
        // The name is quoted because its commas and brackets would otherwise split the YAML. A
        // fresh id per name is needed since a group that is already known keeps its old name.
        Receive(NewChatMessagesInfoResponse::CLASS_NAME,
                (std::string("{_groups: [{groupID: ") + std::to_string(++id) + ", groupName: '" + name + "'}]}").c_str());
        EXPECT_EQ(chat->IsGroupKnown(Brask::String(name)), applied) << name;
    }
    EXPECT_TRUE(chat->IsGroupListKnown());
    // The event is sent for the refused info as well: four messages, four events.
    EXPECT_EQ(std::count(log.names.begin(), log.names.end(), "ChatGroupsInfoAvailable"), 4);
}

TEST_F(ChatProvider, AResponseMakesItsGroupAndStoresCountsAndMessages) {
    Receive(ChatMessagesResponse::CLASS_NAME,
            "{_groupID: 5, _groupName: pub, _lastSeenMsgId: 0, _totalMessagesCount: 30, _sessionID: -1,"
            " _messages: [{messageID: 1}, {messageID: 2}, {messageID: 3}]}");
    Brask::Ptr<ChatGroup> group = chat->GetGroup(Brask::String("pub"));
    ASSERT_NE(group, ChatCommunicationData::InvalidGroup());
    EXPECT_EQ(group->GetTotalCount(), 30);
    EXPECT_TRUE(group->IsDownloaded());
    // Last seen is 0, which is not among the ids 1 to 3, so all three are unseen. The total of 30
    // is stored apart and does not enter this count.
    EXPECT_EQ(group->GetUnseenMsgsCnt(), 3) << "a group without a count starts counting from 0";
    EXPECT_EQ(log.names, (Names{"ChatMessagesDownloaded", "ChatGroupUnreadMsgsCount"}));

    log.names.clear();
    // The result 3 marks a failure. The message 9 and the new name that come along must both be
    // ignored, and no count event may follow.
    Receive(ChatMessagesResponse::CLASS_NAME, "{_groupID: 5, _groupName: other, _result: 3, _messages: [{messageID: 9}]}");
    EXPECT_EQ(log.names, (Names{"ChatMessagesDownloadFail"}));
    EXPECT_EQ(group->GetMessages().size(), 3u) << "a failed delivery changes nothing";
    EXPECT_EQ(std::string(group->GetName().c_str()), "pub") << "a known group keeps its name";
}

TEST_F(ChatProvider, NewMessagesOfKnownGroupsAreStoredOthersAskedFor) {
    Receive(ChatMessageReceiveMsg::CLASS_NAME, "{_groupID: 8, _chatMessage: {messageID: 1, authorID: 2}}");
    EXPECT_TRUE(log.names.empty());
    ASSERT_EQ(game.SentTypes(), (Names{AskChatMessagesMsg::CLASS_NAME}));
    EXPECT_EQ(game.sent[0].body().GetValueAsInt("_groupID", 0), 8);
    // The fallback 0 differs from the expected -1, so a missing key would fail the check.
    EXPECT_EQ(game.sent[0].body().GetValueAsInt("_lastMsgID", 0), -1);
    EXPECT_EQ(game.sent[0].body().GetValueAsInt("_count", 0), 100);
    // The map is looked at directly because GetChatGroup would create the group it is asked for.
    EXPECT_EQ(chat->GetGroups().count(8), 0u) << "made when the response comes";

    Brask::Ptr<ChatGroup> group = chat->GetChatGroup(8);
    // My own id 1001 among the members makes this a private group between two users.
    group->SetIdentity("", {1001, 2}, -1);
    group->AddMessages({line(4)});
    group->SetLastSeenMsgID(4);
    Receive(ChatMessageReceiveMsg::CLASS_NAME, "{_groupID: 8, _chatMessage: {messageID: 6, authorID: 2}}");
    EXPECT_EQ(group->GetUnseenMsgsCnt(), 1);
    // The check stops the test on a mismatch, which the next line needs: its index and its cast
    // hold only if the first event is a received message.
    ASSERT_EQ(log.names, (Names{"ChatMessageReceived", "ChatGroupUnreadMsgsCount"}));
    EXPECT_EQ(static_cast<ChatMessageReceived&>(*log.events[0]).message->messageId, 6);

    Receive(ChatMessageReceiveMsg::CLASS_NAME, "{_groupID: 8, _chatMessage: {messageID: 5, authorID: 1001}}");
    EXPECT_EQ(group->GetUnseenMsgsCnt(), 1) << "my own line is seen; only the later one counts";
    Receive(ChatMessageReceiveMsg::CLASS_NAME, "{_groupID: 8, _chatMessage: {messageID: 7, authorID: 1001}}");
    EXPECT_EQ(group->GetUnseenMsgsCnt(), 0);
}

TEST_F(ChatProvider, PrivateAndSessionAsksNameTheOldestHeldMessage) {
    // No group with user 12 exists yet, so the id of the caller goes out unchanged, and the
    // request names both members.
    chat->AskMessages(12, 100, -1);
    ASSERT_EQ(game.sent.size(), 1u);
    Brask::ConfigMapping& first = game.sent[0].body();
    EXPECT_EQ(first.GetValueAsInt("_lastMsgID", 0), -1);
    EXPECT_EQ(first["_privateUsersList"][0].AsInt(), 12);
    EXPECT_EQ(first["_privateUsersList"][1].AsInt(), 1001);

    Brask::Ptr<ChatGroup> direct = chat->GetChatGroup(20);
    // The members stand in the other order than in the request above, and the group is still
    // found.
    direct->SetIdentity("", {1001, 12}, -1);
    // With 30 and 31 held, the next older page starts from 30, so the caller's 99 is overruled.
    direct->AddMessages({line(30), line(31)});
    chat->AskMessages(12, 50, 99);
    EXPECT_EQ(game.sent.back().body().GetValueAsInt("_lastMsgID", 0), 30) << "downloaded: the oldest held";
    direct->SetDownloaded(false);
    chat->AskMessages(12, 50, 99);
    EXPECT_EQ(game.sent.back().body().GetValueAsInt("_lastMsgID", 0), 99) << "not downloaded: the caller's id";
    EXPECT_EQ(chat->GetDirectChatGroup(12), direct);

    const Brask::SessionId session(44);
    Brask::Ptr<ChatGroup> sessionGroup = chat->GetChatGroup(21);
    // The name has to be the one derived from the session, as the provider finds the group of a
    // session through it.
    sessionGroup->SetIdentity(AskChatMessagesMsg::GetSessionChatGroupName(session), {}, 44);
    sessionGroup->AddMessages({line(3)});
    game.sent.clear();
    log.names.clear();
    // A downloaded session group needs no request, yet the listener still gets the event, so a
    // caller can wait for it in both cases.
    chat->AskSessionMessages(session, 100, -1);
    EXPECT_TRUE(game.sent.empty()) << "downloaded: answered at once";
    EXPECT_EQ(log.names, (Names{"ChatMessagesDownloaded"}));
    sessionGroup->SetDownloaded(false);
    chat->AskSessionMessages(session, 100, 17);
    ASSERT_EQ(game.sent.size(), 1u);
    EXPECT_EQ(game.sent[0].body().GetValueAsInt("_lastMsgID", 0), 17);
    EXPECT_EQ(game.sent[0].body().GetValueAsInt("_sessionID", 0), 44);
}

TEST_F(ChatProvider, SeenMarksAndSessionMessages) {
    chat->SendSessionMessage("hi", Brask::SessionId(60), nullptr);
    EXPECT_TRUE(game.sent.empty()) << "no group for that session";
    EXPECT_TRUE(log.names.empty());

    // Marking an unknown group creates it with a stored count of 0 and still tells the server.
    chat->MarkGroupMsgsAsSeen(70);
    EXPECT_EQ(chat->GetGroups().count(70), 1u) << "made for the mark";
    EXPECT_EQ(chat->GetChatGroup(70)->GetStoredUnseenCount(), 0);
    EXPECT_EQ(game.SentTypes(), (Names{SetChatGroupSeenMsg::CLASS_NAME}));

    Brask::Ptr<ChatGroup> sessionGroup = chat->GetChatGroup(71);
    sessionGroup->SetIdentity(AskChatMessagesMsg::GetSessionChatGroupName(Brask::SessionId(60)), {}, 60);
    sessionGroup->AddMessages({line(1), line(2)});
    // Drops the seen mark sent for group 70, so the next check finds the chat message alone.
    game.sent.clear();
    log.names.clear();
    chat->SendSessionMessage("hi", Brask::SessionId(60), nullptr);
    ASSERT_EQ(game.SentTypes(), (Names{SendChatMessageMsg::CLASS_NAME}));
    EXPECT_EQ(game.sent[0].body().GetValueAsInt("_groupID", 0), 71);
    EXPECT_EQ(game.sent[0].body().GetValueAsInt("sessionID", 0), 60);
    EXPECT_EQ(log.names, (Names{"ChatSessionMessageSent"}));
    chat->MarkSessionMsgsAsSeen(Brask::SessionId(60));
    // Marking a session takes the newest held id, here 2, as last seen, which leaves nothing to
    // count.
    EXPECT_EQ(sessionGroup->GetLastSeenMsgID(), 2);
    EXPECT_EQ(sessionGroup->GetUnseenMsgsCnt(), 0);
}

TEST_F(ChatProvider, ListenersAndLogins) {
    SocialTest::EventLog early;
    chat->RegisterListener(&early);
    EXPECT_TRUE(early.names.empty()) << "no list yet";
    // The list reaches the listener that was already there. One that registers afterwards is told
    // at once, so both end up with one event.
    Receive(NewChatMessagesInfoResponse::CLASS_NAME, "{_groups: [{groupID: 3, groupName: g, lastMsgID: 5}]}");
    SocialTest::EventLog late;
    chat->RegisterListener(&late);
    EXPECT_EQ(early.names, (Names{"ChatGroupsInfoAvailable"}));
    EXPECT_EQ(late.names, (Names{"ChatGroupsInfoAvailable"}));

    Brask::Ptr<ChatGroup> group = chat->GetChatGroup(3);
    // Holding message 5, the newest in the list, makes the group downloaded, so the login below
    // has a mark to take back.
    group->AddMessages({line(5)});
    chat->ChangeOnlineAccount(me);
    EXPECT_FALSE(group->IsDownloaded()) << "the same user again: messages kept, not downloaded";
    EXPECT_EQ(chat->GetChatGroup(3)->GetMessages().size(), 1u);
    // A login asks for the group infos again, and the listed groups are not requested one by one.
    EXPECT_EQ(game.SentTypes(), (Names{AskNewChatMessagesInfoMsg::CLASS_NAME}));

    chat->OnlineAccountRemoved(me);
    EXPECT_EQ(chat->GetGroups().size(), 1u) << "a reset for the own account keeps the groups";
    // An account other than the current one clears the groups, where the same call with my own
    // kept them.
    chat->OnlineAccountRemoved(Brask::OnlineAccount::CreateEmpty());
    EXPECT_TRUE(chat->GetGroups().empty());
    Brask::Ptr<Brask::OnlineAccount> other = Brask::OnlineAccount::CreateEmpty();
    // Creates a group again, as the map was just emptied and the change of user needs something to
    // drop.
    chat->GetChatGroup(9);
    chat->ChangeOnlineAccount(other);
    EXPECT_TRUE(chat->GetGroups().empty()) << "another user: every group dropped";
}
