// Chat, friends and online states between signed-in clients over the test
// server: each client is a game object whose providers send through its own
// WebSocket and receive what its frames carry, as the net client does.
#include "BraskBaseGame.h"
#include "BraskConsoleLog.h"
#include "BraskMessageFactory.h"
#include "BraskNetClient.h"
#include "LoopbackGame.h"
#include "QORChatCommunicationData.h"
#include "QORLobbyMessages.h"
#include "QORUserRelations.h"
#include "QORUsersData.h"
#include "SocialTestGame.h"
#include "TestServerClient.h"
#include "netlib.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <unistd.h>

using namespace QOR;

namespace {

// One signed-in user: a game object with the three social providers.
class LoopbackClient : public LoopbackTest::LoopbackGame {
public:
    using LoopbackGame::LoopbackGame;

    // Signs in: a token for the user's id, the connection, the providers
    // told of the account (which asks for the chat groups and relations).
    bool SignIn() {
        // Order matters here: Open() makes the socket and this client the running game, then the
        // providers are added, and only WaitConnected() starts reading frames. So no frame is read
        // before the providers are there to receive it.
        if (!Open())
            return false;
        users = new UsersData();
        chat = new ChatCommunicationData();
        relations = new UserRelations();
        for (Brask::DataProvider* provider : {(Brask::DataProvider*)users.get(), (Brask::DataProvider*)chat.get(),
                                              (Brask::DataProvider*)relations.get()}) {
            AddDataProvider(provider);
            provider->RegisterListener(&log);
        }
        if (!WaitConnected())
            return false;
        account = Brask::OnlineAccount::CreateEmpty();
        account->userId = userId;
        account->login = name.c_str();
        // Done after the connection notice, because what the providers ask for on login goes out
        // through this client's socket.
        OnLoginNotifyProviders(account.get());
        // Two separate answers are awaited. The relations list is counted among the type names
        // this client has read, so the provider is not asked for it.
        return PollUntil([&] {
            return chat->IsGroupListKnown() &&
                   std::count(received.begin(), received.end(), RelationsListMsg::CLASS_NAME) == 1;
        });
    }

    // The log is shared by all three providers and is not cleared after sign-in, so a count covers
    // the client's whole life. Tests compare with 1 or with a count taken earlier.
    size_t Count(const char* event) const { return (size_t)std::count(log.names.begin(), log.names.end(), event); }

    SocialTest::EventLog log;
    Brask::Ptr<UsersData> users;
    Brask::Ptr<ChatCommunicationData> chat;
    Brask::Ptr<UserRelations> relations;
    Brask::Ptr<Brask::OnlineAccount> account;
};

int LoopbackUserId() { return TestServerClient::UniqueUserId(); }

class SocialLoopback : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        RegisterChatMessages();
        RegisterRelationMessages();
        RegisterLobbyMessages();
    }
    void SetUp() override {
        const TestServerClient::Endpoint& server = TestServerClient::Server();
        // A fatal failure in SetUp keeps the test body from running, so no client is made without
        // a server.
        ASSERT_TRUE(server.ok) << server.error;
        // The server's certificate has to be known before the first client opens its connection.
        ASSERT_EQ(qorhttp_set_extra_root_certificates(server.caPem.c_str()), 0);
    }
    // The clients are locals of the test body and already destroyed here. Clearing the pointer
    // keeps the next test from starting with the last client that called Act().
    void TearDown() override { Brask::currentGame = nullptr; }

    std::unique_ptr<LoopbackClient> SignedIn(const char* prefix) {
        auto client = std::make_unique<LoopbackClient>(TestServerClient::UniqueUser(prefix), LoopbackUserId());
        // A function that returns a value cannot use ASSERT, so a failed sign-in is recorded and
        // the client is still returned.
        EXPECT_TRUE(client->SignIn()) << client->name << " did not sign in";
        return client;
    }

    // A and B friends, through a request and its acceptance.
    void Befriend(LoopbackClient& a, LoopbackClient& b) {
        // Providers send through the running game, so a client must Act() before its provider is
        // used. PollUntil() hands over the polled client's Act(), which is why b needs no call of
        // its own before accepting below.
        a.Act();
        a.relations->SendFriendRequest(b.userId);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(b.PollUntil([&] { return b.relations->IsRequestForMe(a.userId); }));
        b.relations->AcceptRequest(a.userId);
        ASSERT_TRUE(b.PollUntil([&] { return b.relations->IsFriend(a.userId); }));
        ASSERT_TRUE(a.PollUntil([&] { return a.relations->IsFriend(b.userId); }));
    }

    // The private chat of A and B, known to both.
    Brask::Ptr<ChatGroup> PrivateChat(LoopbackClient& a, LoopbackClient& b) {
        // Each side asks with the other's user id and waits for its own copy of the group. The
        // result is A's object, and B's has to be fetched from b.chat. After a failed wait the
        // caller still gets a value, so tests compare it with InvalidGroup().
        a.Act();
        a.chat->AskMessages(b.userId, 100, -1);
        EXPECT_TRUE(a.PollUntil([&] { return a.chat->IsDirectChatGroupAvailable(b.userId); }));
        b.Act();
        b.chat->AskMessages(a.userId, 100, -1);
        EXPECT_TRUE(b.PollUntil([&] { return b.chat->IsDirectChatGroupAvailable(a.userId); }));
        return a.chat->GetDirectChatGroup(b.userId);
    }
};

} // namespace

TEST_F(SocialLoopback, AFriendRequestAcceptedMakesBothFriends) {
    auto a = SignedIn("friend-a");
    auto b = SignedIn("friend-b");
    a->Act();
    a->relations->SendFriendRequest(b->userId);
    // Nothing has been polled since the request was sent, so this state comes from the provider
    // itself and not from a server answer.
    EXPECT_TRUE(a->relations->IsRequested(b->userId)) << "moved at once";
    ASSERT_TRUE(b->PollUntil([&] { return b->Count("NewRequestForMeDE") == 1; }));
    Brask::Ptr<Relation> request = b->relations->GetRelation(Relation::REQUEST_FOR_ME, a->userId);
    ASSERT_TRUE(request);
    EXPECT_FALSE(request->seen);
    ASSERT_TRUE(request->account);
    EXPECT_EQ(std::string(request->account->login.c_str()), a->name);

    b->relations->AcceptRequest(a->userId);
    ASSERT_TRUE(b->PollUntil([&] { return b->Count("RequestAnswerACKDE") == 1; }));
    EXPECT_TRUE(b->relations->IsFriend(a->userId));
    ASSERT_TRUE(a->PollUntil([&] { return a->Count("MyRequestAcceptedDE") == 1; }));
    EXPECT_TRUE(a->relations->IsFriend(b->userId));
    EXPECT_EQ(a->relations->GetRelation(b->userId)->account->userId, b->userId);

    // A second request to a friend is refused by the server as by the client.
    b->Act();
    // Removing the friend from B's own list lets the request past the client's check, so that the
    // server has to refuse it.
    b->relations->GetRelationList(Relation::FRIEND).erase(a->userId);
    b->relations->SendFriendRequest(a->userId);
    // Absence can only be shown by waiting: A reads for 300 ms, and its count must still be zero.
    a->Drain();
    EXPECT_EQ(a->Count("NewRequestForMeDE"), 0u);
}

TEST_F(SocialLoopback, APrivateMessageReachesBothAndIsSeenAfterTheMark) {
    auto a = SignedIn("chat-a");
    auto b = SignedIn("chat-b");
    Brask::Ptr<ChatGroup> groupOfA = PrivateChat(*a, *b);
    ASSERT_NE(groupOfA, ChatCommunicationData::InvalidGroup());
    Brask::Ptr<ChatGroup> groupOfB = b->chat->GetDirectChatGroup(a->userId);
    EXPECT_EQ(groupOfA->GetGroupId(), groupOfB->GetGroupId());

    // PrivateChat() polled B last, so A has to become the running game again.
    a->Act();
    ASSERT_TRUE(a->chat->SendMessage("hello", groupOfA->GetGroupId(), nullptr, Brask::SessionId()));
    ASSERT_TRUE(b->PollUntil([&] { return b->Count("ChatMessageReceived") == 1; }));
    EXPECT_EQ(groupOfB->GetUnseenMsgsCnt(), 1);
    const NetChatMessage& line = *groupOfB->GetMessages().rbegin();
    EXPECT_EQ(std::string(line.text.c_str()), "hello");
    EXPECT_EQ(line.authorId, a->userId);
    // The two bounds tell the units apart: a present-day time is about 1.7 billion in seconds,
    // between them, but about 1.7 trillion in milliseconds, above the upper one.
    EXPECT_GT(line.timestamp, 1600000000LL) << "the server's time in seconds";
    EXPECT_LT(line.timestamp, 100000000000LL) << "not in milliseconds";
    ASSERT_TRUE(a->PollUntil([&] { return a->Count("ChatMessageReceived") == 1; })) << "the author gets it too";
    EXPECT_EQ(groupOfA->GetUnseenMsgsCnt(), 0) << "one's own line counts as seen";

    b->Act();
    b->chat->MarkGroupMsgsAsSeen(groupOfB->GetGroupId());
    // Checked without a poll in between, so the local count must drop at once.
    EXPECT_EQ(groupOfB->GetUnseenMsgsCnt(), 0);
    // The server keeps the mark: a new sign-in's group list shows no unseen line.
    b->chat->ChangeOnlineAccount(b->account);
    ASSERT_TRUE(b->PollUntil([&] { return b->chat->IsGroupListKnown(); }));
    // Looked up again by id, since groupOfB was obtained before the account change.
    EXPECT_EQ(b->chat->GetChatGroup(groupOfB->GetGroupId())->GetStoredUnseenCount(), 0);
}

TEST_F(SocialLoopback, AUserWhoSignsOutIsOfflineForTheirFriends) {
    auto a = SignedIn("presence-a");
    auto b = SignedIn("presence-b");
    Befriend(*a, *b);
    // The account object is kept across the sign-out. The wait below reads this same object, so
    // the state has to be updated in place and not in a replacement.
    Brask::Ptr<Brask::OnlineAccount> accountOfB = a->relations->GetRelation(b->userId)->account;
    ASSERT_TRUE(accountOfB);
    EXPECT_NE(accountOfB->onlineState, Brask::BraskOnlineState::OFFLINE);
    // Becoming friends may already have raised this event, so the test looks for an increase and
    // not for a fixed count.
    const size_t before = a->Count("RelationStatusChangeDE");

    // SignOut() only drops the socket, without a farewell message, so the server must conclude
    // from the closed connection that B is offline.
    b->SignOut();
    ASSERT_TRUE(a->PollUntil([&] { return accountOfB->onlineState == Brask::BraskOnlineState::OFFLINE; }));
    EXPECT_GT(a->Count("RelationStatusChangeDE"), before);
}

TEST_F(SocialLoopback, AMessageFromANonMemberIsDroppedAndLogged) {
    auto a = SignedIn("drop-a");
    auto b = SignedIn("drop-b");
    auto c = SignedIn("drop-c");
    Brask::Ptr<ChatGroup> group = PrivateChat(*a, *b);
    ASSERT_NE(group, ChatCommunicationData::InvalidGroup());

    c->Act();
    // The send succeeds on C's side although C only borrowed the group id from A, which leaves the
    // refusal to the server.
    ASSERT_TRUE(c->chat->SendMessage("intruder", group->GetGroupId(), nullptr, Brask::SessionId()));
    // Each client reads only its own socket, so each is drained separately.
    a->Drain();
    b->Drain();
    c->Drain();
    // C is included because an author normally receives their own line too.
    for (LoopbackClient* client : {a.get(), b.get(), c.get()})
        EXPECT_EQ(std::count(client->received.begin(), client->received.end(), ChatMessageReceiveMsg::CLASS_NAME), 0)
            << client->name;
    // Silence alone could also mean a lost message. The server's own count for C shows that the
    // line arrived and was dropped.
    TestServerClient::Reply reply =
        TestServerClient::Control("{\"command\":\"social\",\"user\":" + TestServerClient::Quoted(c->name) + "}");
    EXPECT_NE(reply.body.find("\"chatDropped\":1"), std::string::npos) << reply.body;
}

TEST_F(SocialLoopback, IgnoringBlocksRequestsUntilUnignored) {
    auto a = SignedIn("ignore-a");
    auto b = SignedIn("ignore-b");
    a->Act();
    a->relations->IgnoreUser(b->userId);
    ASSERT_TRUE(a->PollUntil([&] { return a->Count("UserIgnoredDE") == 1; }));
    EXPECT_TRUE(a->relations->IsIgnored(b->userId));
    EXPECT_TRUE(a->relations->GetRelation(b->userId)->seen);

    // Refused by the server: to a user who ignores the sender, and to oneself.
    b->Act();
    b->relations->SendFriendRequest(a->userId);
    b->relations->SendFriendRequest(b->userId);
    a->Drain();
    b->Drain();
    EXPECT_EQ(a->Count("NewRequestForMeDE"), 0u);
    EXPECT_EQ(b->Count("NewRequestForMeDE"), 0u);

    a->Act();
    a->relations->UnignoreUser(b->userId);
    ASSERT_TRUE(a->PollUntil([&] { return a->Count("UserUnignoredDE") == 1; }));
    // The relation can still be looked up after unignoring; only its type has changed.
    EXPECT_EQ(a->relations->GetRelation(b->userId)->type, Relation::NONE);
    b->Act();
    // Sending moves a relation to REQUESTED at once, so the refused request left an entry for A.
    // It is cleared so that the next request starts afresh.
    b->relations->GetRelationList(Relation::REQUESTED).clear();
    b->relations->SendFriendRequest(a->userId);
    EXPECT_TRUE(a->PollUntil([&] { return a->Count("NewRequestForMeDE") == 1; }));
}
