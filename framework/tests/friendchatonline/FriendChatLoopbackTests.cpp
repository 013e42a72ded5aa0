// The friend scene of a signed-in game object (B) against the test server,
// with a friend (A) on a client of its own: A's line raises B's row and
// button counts and shows in B's chat window once B opens it; a line B
// types and sends reaches A.
#include "BraskNetClient.h"
#include "FriendPanelFixture.h"
#include "LoopbackGame.h"
#include "QORFriendItemUI.h"
#include "QORFriendScene.h"
#include "QORIngameChatLine.h"
#include "QORLobbyMessages.h"
#include "QORRelationMessages.h"
#include "TestServerClient.h"
#include "TestServerSignIn.h"

#include <functional>
#include <memory>
#include <unistd.h>

using Brask::Ptr;

namespace {

// The friend: a client with the relations and chat providers.
class FriendClient : public LoopbackTest::LoopbackGame {
public:
    using LoopbackGame::LoopbackGame;
    bool SignIn() {
        if (!Open())
            return false;
        relations = new QOR::UserRelations();
        chat = new QOR::ChatCommunicationData();
        AddDataProvider(relations.get());
        AddDataProvider(chat.get());
        if (!WaitConnected())
            return false;
        Ptr<Brask::OnlineAccount> account = Brask::OnlineAccount::CreateEmpty();
        account->userId = userId;
        account->login = name.c_str();
        OnLoginNotifyProviders(account.get());
        return PollUntil([&] { return chat->IsGroupListKnown() && Received(QOR::RelationsListMsg::CLASS_NAME) == 1; });
    }
    Ptr<QOR::UserRelations> relations;
    Ptr<QOR::ChatCommunicationData> chat;
};

int FriendClientId() {
    static int next = 0;
    return 4000000 + (int)(::getpid() % 100000) * 10 + ++next;
}

class FriendChatLoopback : public FriendChatTest::PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        TestServerSignIn::Use(*game);
        QOR::RegisterLobbyMessages();
        chatGame->online = true;
    }
    void TearDown() override {
        TestServerSignIn::Release(game.get());
        friendScene = nullptr;
        friends.clear();
        PanelFixture::TearDown();
    }
    // B: a new account of the server's, signed in through the game's net
    // client, with the friend scene on the stack.
    bool SignInOnServer(const std::string& login) {
        friendScene = new QOR::FriendScene("", panel.get(), QOR::CORNER_TOP_LEFT, false);
        game->AddScene(friendScene.get());
        friendScene->GetOpenButton()->SetSize(110, 110);
        friendScene->SetIconPos(kScreenWidth - 150, 40);
        Brask::NetClient* client = game->GetNetClient();
        // The game hears its net client, as the program's start-up makes it:
        // the opened connection tells the providers who signed in.
        client->RegisterListener(Brask::WeakPtr<Brask::DataListener>(game.get()));
        if (!TestServerSignIn::OpenAccount(*game, *profiles, login) ||
            !Pump([&] { return client->GetState() == Brask::NetClient::CONNECTED && panel->IsOnline(); }))
            return false;
        return Pump([&] { return chat->IsGroupListKnown() && chat->GetOnlineUserID() == panel->GetAccount()->userId; });
    }
    FriendClient& Friend(const char* prefix) {
        friends.push_back(std::make_unique<FriendClient>(TestServerClient::UniqueUser(prefix), FriendClientId()));
        FriendClient& other = *friends.back();
        EXPECT_TRUE(other.SignIn()) << other.name;
        Brask::currentGame = game.get();
        return other;
    }
    // Frames of B (net client, HTTP queue, scenes) until `done` holds.
    bool Pump(const std::function<bool()>& done, int ms = 10000) {
        return TestServerSignIn::Pump(*game, [&] { Tick(); }, done, ms);
    }
    // A asks B for friendship, B says yes; both know the private chat.
    int Befriend(FriendClient& a) {
        const int me = panel->GetAccount()->userId;
        a.Act();
        a.relations->SendFriendRequest(me);
        Brask::currentGame = game.get();
        EXPECT_TRUE(Pump([&] { return relations->IsRequestForMe(a.userId); }));
        relations->AcceptRequest(a.userId);
        EXPECT_TRUE(Pump([&] { return panel->IsFriend(a.userId); }));
        EXPECT_TRUE(a.PollUntil([&] { return a.relations->IsFriend(me); }));
        a.chat->AskMessages(me, 100, -1);
        EXPECT_TRUE(a.PollUntil([&] { return a.chat->IsDirectChatGroupAvailable(me); }));
        Brask::currentGame = game.get();
        return me;
    }
    QOR::FriendItemUI* RowOf(int userId) {
        for (const auto& [index, view] : panel->GetFriendsList()->GetViews()) {
            auto* row = dynamic_cast<QOR::FriendItemUI*>(view.get());
            if (row && row->GetRelation() && row->GetRelation()->userId == userId)
                return row;
        }
        return nullptr;
    }
    int ButtonTotal() const {
        return friendScene->GetCounter() ? friendScene->GetCounter()->GetNumber() : 0;
    }
    std::vector<std::string> ShownLines() const {
        std::vector<std::string> texts;
        for (const auto& [index, view] : Window()->GetMessageList()->GetViews())
            if (auto* line = dynamic_cast<QOR::IngameChatLine*>(view.get()))
                texts.push_back(line->GetText()->GetText().c_str());
        return texts;
    }

    Ptr<QOR::FriendScene> friendScene;
    std::vector<std::unique_ptr<FriendClient>> friends;
};

TEST_F(FriendChatLoopback, AFriendsLineCountsOnTheRowAndTheButtonUntilTheChatIsOpened) {
    ASSERT_TRUE(SignInOnServer(TestServerClient::UniqueUser("chat-b")));
    FriendClient& a = Friend("chat-a");
    const int me = Befriend(a);
    Tap(*friendScene->GetOpenButton());
    ASSERT_TRUE(Pump([&] { return friendScene->IsShown() && RowOf(a.userId); }));
    Ticks(70); // the panel slides in

    a.Act();
    const int group = a.chat->GetDirectChatGroup(me)->GetGroupId();
    ASSERT_TRUE(a.chat->SendMessage("hi", group, nullptr, Brask::SessionId()));
    Brask::currentGame = game.get();
    ASSERT_TRUE(Pump([&] {
        QOR::FriendItemData* row = panel->GetFriendItemData(a.userId);
        return row && row->unreadCount == 1 && ButtonTotal() == 1;
    })) << "row unread 1, total 1 on the button";

    Tap(*RowOf(a.userId));
    ASSERT_TRUE(Pump([&] { return panel->IsChatWindowOpen() && !ShownLines().empty(); }));
    Ticks(70);
    EXPECT_EQ(std::vector<std::string>{"hi"}, ShownLines());
    EXPECT_EQ(std::string(a.name), Window()->GetTitle()->GetText().c_str()) << "the friend in the header";
    EXPECT_EQ(0, panel->GetFriendItemData(a.userId)->unreadCount);
    EXPECT_EQ(0, ButtonTotal());
}

TEST_F(FriendChatLoopback, ALineTypedAndSentReachesTheFriend) {
    ASSERT_TRUE(SignInOnServer(TestServerClient::UniqueUser("send-b")));
    FriendClient& a = Friend("send-a");
    const int me = Befriend(a);
    Tap(*friendScene->GetOpenButton());
    ASSERT_TRUE(Pump([&] { return friendScene->IsShown() && RowOf(a.userId); }));
    Ticks(70); // the panel slides in
    Tap(*RowOf(a.userId));
    ASSERT_TRUE(Pump([&] { return panel->IsChatWindowOpen() && Window()->GetChatGroupID() > 0; }));
    Ticks(70);

    const char* typed = "see you at the table";
    Window()->GetInputBox()->onBufferChange(typed, int(strlen(typed)), int(strlen(typed)), 0, 0);
    Tap(*Window()->GetSendButton());
    EXPECT_EQ("", std::string(Window()->GetInputBox()->GetText().c_str()));
    Pump([] { return false; }, 500); // B's net client sends what is queued
    Ptr<QOR::ChatGroup> groupOfA = a.chat->GetDirectChatGroup(me);
    ASSERT_TRUE(a.PollUntil([&] { return !groupOfA->GetMessages().empty(); }));
    const QOR::NetChatMessage& line = *groupOfA->GetMessages().rbegin();
    EXPECT_EQ(std::string(typed), line.text.c_str());
    EXPECT_EQ(me, line.authorId);
    Brask::currentGame = game.get();
    ASSERT_TRUE(Pump([&] { return ShownLines().size() == 1; })) << "B's own line comes back from the server";
}

} // namespace
